#include "app/Splash.h"
#include "ui_Splash.h"

#include "common/OpenURL.h"
#include "common/Prodotto.h"

namespace {
const QColor BluScuro(0x00, 0x00, 0x8B);
const QColor Arancione(0xFF, 0xA5, 0x00);
} // namespace

TfrmSplash::TfrmSplash(QWidget *parent) : TfrmDialogo(parent), ui(new Ui::TfrmSplash)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Prodotto::Titolo(Prodotto::Crediti));
    ui->lnkWeb->setText(Prodotto::SitoWeb);
    ColoraLink(BluScuro);

    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    for (TImmagine *link : {ui->lnkWeb, ui->imgWeb}) {
        connect(link, &TImmagine::premuta, this, &TfrmSplash::lnkWebMouseDown);
        connect(link, &TImmagine::rilasciata, this, &TfrmSplash::lnkWebMouseUp);
        connect(link, &TImmagine::clicked, this, &TfrmSplash::lnkWebClick);
    }
}

TfrmSplash::~TfrmSplash()
{
    delete ui;
}

void TfrmSplash::ColoraLink(const QColor &colore)
{
    QPalette tavolozza = ui->lnkWeb->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    ui->lnkWeb->setPalette(tavolozza);
}

void TfrmSplash::btnChiudiClick() { accept(); }
void TfrmSplash::lnkWebMouseDown() { ColoraLink(Arancione); }
void TfrmSplash::lnkWebMouseUp() { ColoraLink(BluScuro); }

void TfrmSplash::lnkWebClick()
{
    ColoraLink(BluScuro);
    TMisc::Open(Prodotto::SitoWeb);
}
