#include "Ambiente.h"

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

const QString DomandaApri = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

QString Memo(const char *nome)
{
    return frmFornitori->repScheda.Trova(QString::fromLatin1(nome))->Testo();
}

QString Nome(const char *prefisso, int n)
{
    return QString::fromLatin1(prefisso) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void Premi(const char *comando)
{
    QTest::mouseClick(Controllo<QPushButton>(frmFornitori, comando), Qt::LeftButton);
}

// The card on show: every field its name and 1, the flag "Sì".
void ApriScheda()
{
    AvviaProgramma();
    frmFornitori->show();
    TSchedaFornitore scheda;
    for (int campo = 0; campo < S::NumeroCampi; ++campo)
        scheda[campo] = QString::fromLatin1(CampiFornitore[campo].Nome).left(CampiFornitore[campo].Capacita - 1)
            + QLatin1Char('1');
    scheda[S::Ricontatta] = RicontattaSi;
    frmFornitori->MostraScheda(scheda, 1);
}

QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestStampaFornitore : public QObject
{
    Q_OBJECT

private slots:
    void compilazione();
    void pdf();
    void pdfNonScritto();
    void stampaEAnteprima();
};

void TestStampaFornitore::compilazione()
{
    Ambiente amb;
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    ApriScheda();
    // Unsaved edits print as they stand, trimmed; the tick as it stands.
    Controllo<QLineEdit>(frmFornitori, "txtDitta")->setText(QStringLiteral("  Rossi srl  "));
    Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->setChecked(false);
    Premi("cmdPDF");

    const std::pair<const char *, const char *> righe[] = {
        {"Denominazione Ditta:", "Rossi srl"},
        {"Titolare o responsabile:", "Titolare1"},
        {"Recapito preferenziale:", "Recapito1"},
        {"Indirizzo:", "IndirizzoRes1"},
        {"Città:", "ComuneRes1"},
        {"Provincia:", "P1"},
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
    QCOMPARE(Memo("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"));
    for (int n = 1; n <= 24; ++n) {
        QCOMPARE(frmFornitori->repScheda.Trova(Nome("titCampo", n))->Testo(), QString::fromUtf8(righe[n - 1].first));
        QCOMPARE(frmFornitori->repScheda.Trova(Nome("txtCampo", n))->Testo(), QString::fromUtf8(righe[n - 1].second));
    }
    QCOMPARE(Memo("txtCalce"), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    QCOMPARE(frmFornitori->repScheda.Orientamento(), QPageLayout::Portrait);

    // A blank card prints empty values and "No".
    Premi("cmdNuovo");
    Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->setChecked(true);
    Premi("cmdPDF");
    QCOMPARE(Memo("txtCampo01"), QString());
    QCOMPARE(Memo("txtCampo23"), QStringLiteral("Sì"));
}

void TestStampaFornitore::pdf()
{
    Ambiente amb;
    ApriScheda();
    const QString percorso = amb.percorso(QStringLiteral("Fornitore.pdf"));
    QFile vecchio(percorso);
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();

    amb.risposte = {false};
    Premi("cmdPDF");
    QVERIFY(Contenuto(percorso).startsWith("%PDF"));
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Tipo::Domanda);
    QCOMPARE(amb.messaggi[0].testo, DomandaApri);
    QVERIFY(amb.aperture.isEmpty());

    amb.risposte = {true};
    Premi("cmdPDF");
    QCOMPARE(amb.aperture, QStringList{percorso});
}

void TestStampaFornitore::pdfNonScritto()
{
    Ambiente amb;
    // A folder where the file should go: the file cannot be written.
    QVERIFY(QDir(amb.cartella()).mkdir(QStringLiteral("Fornitore.pdf")));
    ApriScheda();
    Premi("cmdPDF");
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo,
             QStringLiteral("Attenzione: il sistema non permette di esportare la scheda in formato PDF.\n\r\n\r"
                            "Accertarsi che il file Fornitore.pdf non sia già aperto."));
    QVERIFY(amb.aperture.isEmpty());
}

void TestStampaFornitore::stampaEAnteprima()
{
    Ambiente amb;
    ApriScheda();
    bool dialogo = false;
    SuFinestraModale([&dialogo](QWidget *modale) {
        dialogo = qobject_cast<QPrintDialog *>(modale) != nullptr;
        qobject_cast<QDialog *>(modale)->reject();
    });
    Premi("cmdStampa");
    QVERIFY(dialogo);
    QCOMPARE(Memo("txtCampo01"), QStringLiteral("Ditta1"));

    Controllo<QLineEdit>(frmFornitori, "txtDitta")->setText(QStringLiteral("Anteprima srl"));
    bool anteprima = false;
    SuFinestraModale([&anteprima](QWidget *modale) {
        anteprima = qobject_cast<QPrintPreviewDialog *>(modale) != nullptr;
        qobject_cast<QDialog *>(modale)->reject();
    });
    Premi("cmdAnteprima");
    QVERIFY(anteprima);
    QCOMPARE(Memo("txtCampo01"), QStringLiteral("Anteprima srl"));
    QVERIFY(amb.messaggi.isEmpty());
}

QUARVEL_TEST_MAIN(TestStampaFornitore)
#include "tst_StampaFornitore.moc"
