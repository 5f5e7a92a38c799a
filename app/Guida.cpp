/*
 * The help dialog. Imposta fills it from one TestoGuida, and both the link label and the PDF
 * picture open the manual in the data folder, changing the label's colour while pressed.
 * MostraGuida runs it modally for a caller.
 */
#include "app/Guida.h"
#include "ui_Guida.h"

#include "app/Figure.h"
#include "app/Link.h"
#include "common/Cartella.h"
#include "common/OpenURL.h"

TfrmGuida::TfrmGuida(QWidget *parent) : TfrmDialogo(parent), ui(new Ui::TfrmGuida)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ui->imgLogo->setPixmap(Figure::Titolo(QStringLiteral("Guida all'utilizzo del software"),
                                          ui->imgLogo->size(), QStringLiteral(":/img/guida.png")));
    ui->imgPDF->setPixmap(Figure::DocumentoPDF(ui->imgPDF->width()));
    ColoraLink(ui->lnkWeb, ColoreLink);

    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
    CollegaLink(this, {ui->lnkWeb, ui->imgPDF}, &TfrmGuida::lnkWebMouseDown,
                &TfrmGuida::lnkWebMouseUp, &TfrmGuida::lnkWebClick);
}

TfrmGuida::~TfrmGuida()
{
    delete ui;
}

void TfrmGuida::Imposta(const TestoGuida &guida)
{
    ui->lblTitolo->setText(guida.titolo);
    // Kept so that Testo returns the text shown.
    testo = guida.Testo();
    ui->txtGuida->setPlainText(testo);
}

QString TfrmGuida::Testo() const
{
    return testo;
}

void TfrmGuida::btnChiudiClick() { accept(); }
void TfrmGuida::lnkWebMouseDown() { ColoraLink(ui->lnkWeb, ColoreLinkPremuto); }
void TfrmGuida::lnkWebMouseUp() { ColoraLink(ui->lnkWeb, ColoreLink); }

void TfrmGuida::lnkWebClick()
{
    // Restores the normal colour before opening the manual.
    ColoraLink(ui->lnkWeb, ColoreLink);
    TMisc::Open(PercorsoDati(NomeManuale));
}

void MostraGuida(QWidget *chiamante, const TestoGuida &guida)
{
    // On the stack with the caller as parent, so it is destroyed when exec returns.
    TfrmGuida guidaFinestra(chiamante);
    guidaFinestra.Imposta(guida);
    guidaFinestra.exec();
}
