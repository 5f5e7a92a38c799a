/*
 * Checks what the supplier card sends to print: the title and value pairs from
 * VociSchedaFornitore, the PDF export and its failure message, and the print and preview dialogs.
 * ApriScheda starts the program and shows a card of short field names with number 1 and the flag
 * ticked. init fixes the clock before each test so that the PDF footer time is known. The PDF text
 * is read back through TestoPdf.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Schede.h"

#include "app/Applicazione.h"
#include "common/Orologio.h"
#include "suppliers/Fornitori.h"
#include "suppliers/StampaFornitore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QtTest>

using S = TSchedaFornitore;
using Tipo = Messaggi::Tipo;

namespace {

void Premi(const char *comando)
{
    Clic<QPushButton>(frmFornitori, comando);
}

// The card on show: every field its name and 1 with blanks around, the flag "Sì".
void ApriScheda()
{
    AvviaProgramma();
    frmFornitori->show();
    TSchedaFornitore scheda = SchedaDiNomiCorti<TSchedaFornitore>(1);
    scheda[S::Ricontatta] = RicontattaSi;
    // Shown as record 1, as if loaded from the archive.
    frmFornitori->MostraScheda(scheda, 1);
}

} // namespace

class TestStampaFornitore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void voci();
    void pdf();
    void pdfNonScritto();
    void stampaEAnteprima();
};

void TestStampaFornitore::init()
{
    // Runs before every test, so every print carries the same date and time.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
}

void TestStampaFornitore::voci()
{
    Ambiente amb;
    ApriScheda();
    // Unsaved edits print as they stand, trimmed; the tick as it stands.
    Controllo<QLineEdit>(frmFornitori, "txtDitta")->setText(QStringLiteral("  Rossi srl  "));
    Controllo<QComboBox>(frmFornitori, "txtProvRes")->lineEdit()->setText(QStringLiteral(" T"));
    Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->setChecked(false);

    const std::pair<const char *, const char *> righe[] = {
        {"Denominazione Ditta:", "Rossi srl"},
        {"Titolare o responsabile:", "Titolare1"},
        {"Recapito preferenziale:", "Recapito1"},
        {"Indirizzo:", "IndirizzoRes1"},
        {"Città:", "ComuneRes1"},
        {"Provincia:", "T"},
        {"CAP:", "CapR1"},
        {"Modalità pagamento:", "Pagamento1"},
        {"Tel. casa:", "TelCasa1"},
        {"Tel. ufficio:", "TelUff1"},
        {"Tel. cellulare:", "TelCel1"},
        {"Fax:", "Fax1"},
        {"E-mail:", "Email1"},
        {"Codice fiscale:", "CodFisc1"},
        {"Partita IVA:", "PartitaIva1"},
        {"Carta di credito n.", "Carta1"},
        {"Scadenza carta di credito:", "ScadeCarta1"},
        {"IBAN:", "Iban1"},
        {"Articoli forniti:", "Articoli1"},
        {"Offerte e sconti:", "Offerte1"},
        {"Modalità di ordine merce:", "Ordine1"},
        {"Questioni in sospeso:", "Questioni1"},
        {"Da ricontattare:", "No"},
        {"Note:", "Note1"},
    };
    // NumeroVociScheda entries are compared in order with righe; the flag row shows "No" because
    // the tick was cleared, not the stored "Sì".
    const TVociScheda voci = VociSchedaFornitore(frmFornitori);
    for (int n = 0; n < NumeroVociScheda; ++n) {
        QCOMPARE(voci[n].Titolo, QString::fromUtf8(righe[n].first));
        QCOMPARE(voci[n].Valore, QString::fromUtf8(righe[n].second));
    }

    // A blank card prints empty values and the tick as it stands.
    Premi("cmdNuovo");
    Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->setChecked(true);
    const TVociScheda vuota = VociSchedaFornitore(frmFornitori);
    QCOMPARE(vuota[0].Valore, QString());
    // Entry 22 is "Da ricontattare:"; on an empty card the tick alone sets it.
    QCOMPARE(vuota[22].Valore, QStringLiteral("Sì"));
}

void TestStampaFornitore::pdf()
{
    Ambiente amb;
    ApriScheda();
    const QString file = amb.percorso(QStringLiteral("Fornitore.pdf"));
    // An older file with that name must be replaced without any question about it.
    QFile vecchio(file);
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();

    // The export's one question, whether to open the file, is answered no, so nothing is opened.
    amb.risposte = {false};
    Premi("cmdPDF");
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Tipo::Domanda);
    QCOMPARE(amb.messaggi[0].testo,
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                            "Si vuole aprire il file?"));
    QVERIFY(amb.aperture.isEmpty());
    const QString testo = TestoPdf(file).simplified();
    const QStringList attese{"SCHEDA ANAGRAFICA FORNITORE", "Denominazione Ditta: Ditta1", "Città: ComuneRes1",
                             "Provincia: P1", "Partita IVA: PartitaIva1", "Carta di credito n. Carta1",
                             "Da ricontattare: Sì", "Note: Note1",
                             "Stampa eseguita in data 05/03/2024 alle ore 09:07:03"};
    // Each phrase must be found after the previous one, which proves the order. dove starts at -1,
    // so the first search begins at 0, and a -1 from indexOf always fails qui > dove.
    qsizetype dove = -1;
    for (const QString &attesa : attese) {
        const qsizetype qui = testo.indexOf(attesa, dove + 1);
        QVERIFY2(qui > dove, qPrintable(attesa + QStringLiteral(" in: ") + testo));
        dove = qui;
    }

    // Answered yes, the file path is handed on to be opened.
    amb.risposte = {true};
    Premi("cmdPDF");
    QCOMPARE(amb.aperture, QStringList{file});
}

void TestStampaFornitore::pdfNonScritto()
{
    Ambiente amb;
    // A folder where the file should go cannot be replaced.
    QVERIFY(QDir(amb.cartella()).mkdir(QStringLiteral("Fornitore.pdf")));
    ApriScheda();
    Premi("cmdPDF");
    // Expects a single warning naming the file and nothing opened.
    VerificaPdfNonScritto(amb, QStringLiteral("Fornitore.pdf"));
}

void TestStampaFornitore::stampaEAnteprima()
{
    Ambiente amb;
    ApriScheda();
    QString finestre;
    // Records each modal window's class name and rejects the window, so the press returns.
    const auto chiudi = [&finestre](QWidget *modale) {
        finestre += QString::fromLatin1(modale->metaObject()->className()) + QLatin1Char(' ');
        qobject_cast<QDialog *>(modale)->reject();
    };
    SuFinestraModale(chiudi);
    Premi("cmdStampa");
    SuFinestraModale(chiudi);
    Premi("cmdAnteprima");
    // Print opens the print dialog and preview opens the preview dialog, one each, with no
    // message.
    QCOMPARE(finestre, QStringLiteral("QPrintDialog QPrintPreviewDialog "));
    QVERIFY(amb.messaggi.isEmpty());
}

QUARVEL_TEST_MAIN(TestStampaFornitore)
#include "tst_StampaFornitore.moc"
