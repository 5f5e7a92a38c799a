/*
 * Shows the about window centred on its owner. The site link turns the pressed colour on mouse
 * down and back on release or click, a click opens the site, and Chiudi accepts the dialog.
 */
#include "app/Splash.h"
#include "ui_Splash.h"

#include "common/Link.h"
#include "common/OpenURL.h"
#include "common/Prodotto.h"

TfrmSplash::TfrmSplash(QWidget *parent) : TfrmDialogo(parent), ui(new Ui::TfrmSplash)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Prodotto::Titolo(Prodotto::Crediti));
    ui->lnkWeb->setText(Prodotto::SitoWeb);
    ColoraLink(ui->lnkWeb, ColoreLink);
    CentraSulProprietario();

    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    CollegaLink(this, {ui->lnkWeb, ui->imgWeb}, &TfrmSplash::lnkWebMouseDown,
                &TfrmSplash::lnkWebMouseUp, &TfrmSplash::lnkWebClick);
}

TfrmSplash::~TfrmSplash()
{
    delete ui;
}

void TfrmSplash::btnChiudiClick() { accept(); }
void TfrmSplash::lnkWebMouseDown() { ColoraLink(ui->lnkWeb, ColoreLinkPremuto); }
void TfrmSplash::lnkWebMouseUp() { ColoraLink(ui->lnkWeb, ColoreLink); }

void TfrmSplash::lnkWebClick()
{
    // The normal colour is set again before the site opens, whatever the release handler did.
    ColoraLink(ui->lnkWeb, ColoreLink);
    TMisc::Open(Prodotto::SitoWeb);
}
