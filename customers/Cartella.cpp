/*
 * Builds the path of a customer's document folder from a card number, and runs the small window
 * that opens it. ApriCartella stores the number in lblMemory through ImpostaMemoria and runs the
 * window modally. btnApriCartellaClick turns the label text back into a path, creates the folder
 * and opens it.
 */
#include "customers/Cartella.h"
#include "ui_Cartella.h"

#include "common/Cartella.h"
#include "common/Formati.h"
#include "common/OpenURL.h"
#include "common/Testi.h"

#include <QDir>
#include <QFileInfo>

QString PercorsoCartellaCliente(const QString &numero)
{
    // Trimming comes first, so " 12 " gives the data folder plus Cliente_12, while "012" or an
    // all-blank text gives an empty path.
    const QString testo = Trim(numero);
    if (testo.isEmpty() || testo.front() == QLatin1Char('0') || !IsStrANumber(testo))
        return QString();
    return CartellaProgramma() + QStringLiteral("Cliente_") + testo;
}

TfrmCartella::TfrmCartella(QWidget *parent) : TfrmDialogo(parent), ui(new Ui::TfrmCartella)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ImpostaFormatiProgramma();
    connect(ui->btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCartella::btnChiudiClick);
}

TfrmCartella::~TfrmCartella()
{
    delete ui;
}

void TfrmCartella::ImpostaMemoria(const QString &numero)
{
    ui->lblMemory->setText(numero);
}

void TfrmCartella::btnApriCartellaClick()
{
    const QString percorso = PercorsoCartellaCliente(ui->lblMemory->text());
    // A folder that cannot be made is not reported; only a folder is opened.
    if (!percorso.isEmpty() && QDir().mkpath(percorso) && QFileInfo(percorso).isDir())
        TMisc::Open(percorso);
    // The window is accepted whether or not a folder was opened.
    accept();
}

void TfrmCartella::btnChiudiClick()
{
    reject();
}

void ApriCartella(QWidget *scheda, const QString &numero)
{
    TfrmCartella finestra(scheda);
    finestra.ImpostaMemoria(numero);
    finestra.exec();
}
