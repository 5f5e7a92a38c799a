/*
 * Builds the window that lists the loadings or unloadings of a period. The constructor picks the
 * title and bar image by kind. FormShow reads the movement file's name, the period and the code
 * filter from the owning query window and fills the list through RiepilogoMovimenti; the search
 * and print buttons then work on that list. The count and period at the foot are set only after a
 * complete read, and printing reads them back from those labels.
 */
#include "movements/RiepilogoMovimenti.h"
#include "ui_RiepilogoMovimenti.h"

#include "common/Cartella.h"
#include "common/Messaggi.h"
#include "common/Prodotto.h"
#include "common/Testi.h"
#include "movements/RigaMovimento.h"

TfrmRiepilogoMovimenti::TfrmRiepilogoMovimenti(QWidget *interrogazione, TipoMovimento tipo)
    : TfrmElencoRiepilogo(interrogazione, TestiGuida::Movimenti), ui(new Ui::TfrmRiepilogoMovimenti), tipo(tipo)
{
    ui->setupUi(this);
    // The kind given at construction decides the title, the bar image and the print heading; only
    // the constructor sets tipo.
    const bool carico = tipo == TipoMovimento::Carico;
    setWindowTitle(Prodotto::Titolo(carico ? QStringLiteral("Riepilogo movimenti di carico merce")
                                           : QStringLiteral("Riepilogo movimenti di scarico merce")));
    ui->imgBarra->setPixmap(QPixmap(carico ? QStringLiteral(":/img/bar_carico.png")
                                           : QStringLiteral(":/img/bar_scarico.png")));
    Prepara();
}

TfrmRiepilogoMovimenti::~TfrmRiepilogoMovimenti()
{
    delete ui;
}

void TfrmRiepilogoMovimenti::FormShow()
{
    // The filter goes on untrimmed, because codes are matched against it as typed; only the
    // heading shows it trimmed, and a blank one as "Tutti gli articoli".
    const QString filtro = TestoInterrogazione("txtTipologia");
    const QString codice = Trim(filtro);
    ui->titTipologia->setText(codice.isEmpty() ? QStringLiteral("Tutti gli articoli") : codice);

    // A label the query window lacks gives an empty text rather than a failure.
    const auto testo = [this](const char *nome) {
        const QLabel *etichetta = Interrogazione(nome);
        return etichetta ? Trim(etichetta->text()) : QString();
    };
    const QString inizio = testo("lblDataInizio");
    const QString fine = testo("lblDataFine");
    TRiepilogoMovimenti riepilogo
        = RiepilogoMovimenti(NomeNellaCartella(testo("lblFile")), tipo, inizio, fine, filtro);
    // Counted before Righe is moved into the list, after which it can no longer be relied on.
    const qsizetype movimenti = riepilogo.Righe.size();
    Elenco().Riempi(std::move(riepilogo.Righe), 12, 1600, false);
    // After a failed read, the rows read so far are still listed, but the count, the period and
    // the focus are left as they were.
    if (!riepilogo.Completo)
        return;
    ui->lblTotCosti->setText(QString::number(movimenti));
    ui->lblIntervallo->setText(QStringLiteral("Dal   ") + inizio + QStringLiteral("   al   ") + fine);
    ui->txtTrova->setFocus();
}

void TfrmRiepilogoMovimenti::btnTrovaClick()
{
    Elenco().Trova();
}

void TfrmRiepilogoMovimenti::btnStampaClick()
{
    // An empty list is refused with a warning before the user is even asked.
    if (Elenco().NumeroRighe() == 0) {
        Messaggi::Avviso(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
        return;
    }
    if (!Messaggi::Domanda(QStringLiteral("Si vuole stampare il presente riepilogo?")))
        return;
    const QString titolo = tipo == TipoMovimento::Carico
                               ? QStringLiteral("Movimenti di carico merce - Codice articolo: ")
                               : QStringLiteral("Movimenti di scarico merce - Codice articolo: ");
    // The heading joins the kind's title with the code shown, and the foot repeats the period and
    // count labels that FormShow filled.
    Elenco().Stampa(titolo + Trim(ui->titTipologia->text()),
                    {QStringLiteral("- - - - - - - - - - - - - - - -"),
                     QStringLiteral("INTERVALLO SELEZIONATO:    ") + Trim(ui->lblIntervallo->text()),
                     QStringLiteral("TOTALE MOVIMENTI:  ") + Trim(ui->lblTotCosti->text())});
}
