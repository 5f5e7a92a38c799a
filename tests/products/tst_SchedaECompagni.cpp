/*
 * Drives the stock card through the windows that write into it. The search window reloads a chosen
 * record into the card, the movement window raises the stock and logs a load movement, and saving
 * writes the new stock and value to the archive. Each modal window is handled by a callback
 * registered before the button that opens it is clicked.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"

#include "app/Applicazione.h"
#include "common/Archivio.h"
#include "common/Orologio.h"
#include "movements/SchedaMovimento.h"
#include "products/Magazzino.h"
#include "products/SchedaArticolo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

// The product card together with the windows that write into it.
class TestSchedaECompagni : public QObject
{
    Q_OBJECT

private slots:
    void ricaricaDallaRicercaECarico();
};

void TestSchedaECompagni::ricaricaDallaRicercaECarico()
{
    Ambiente amb;
    // The clock is fixed so the load movement lands in the 2025 movement file opened below.
    ImpostaAdesso(QDateTime(QDate(2025, 3, 4), QTime(9, 30, 0)));
    QList<TSchedaArticolo> schede;
    for (const char *codice : {"A1", "B2"})
        schede << SchedaCon<TSchedaArticolo>({{TSchedaArticolo::Codice, QString::fromLatin1(codice)},
                                              {TSchedaArticolo::Giacenza, QStringLiteral("10")},
                                              {TSchedaArticolo::Costo, QStringLiteral("2,50")}});
    ScriviArchivio(schede);
    AvviaProgramma();
    frmMagazzino->show();

    // "Trova": search everything, double-click the second line.
    SuFinestraModale([](QWidget *cerca) {
        Controllo<QPushButton>(cerca, "btnCerca")->click();
        QCOMPARE(Controllo<QListView>(cerca, "lstRecords")->model()->rowCount(), 2);
        // Row 1 is the second of the two results. The card then shows B2 at position 2, the same
        // 1-based numbering that Leggi(2, …) uses below.
        DoppioClic(cerca, 1);
    });
    Controllo<QPushButton>(frmMagazzino, "cmdTrova")->click();
    QCOMPARE(Controllo<QLineEdit>(frmMagazzino, "txtCodice")->text(), QStringLiteral("B2"));
    QCOMPARE(Controllo<QLabel>(frmMagazzino, "lblPosizione")->text(), QStringLiteral("2"));

    // "+": load 5; the movement is recorded and the card shows the new stock.
    SuFinestraModale([](QWidget *movimento) {
        QTest::keyClicks(Controllo<QLineEdit>(movimento, "txtAggiunta"), QStringLiteral("5"));
        Controllo<QPushButton>(movimento, "btnAggiorna")->click();
    });
    Controllo<QPushButton>(frmMagazzino, "btnAggiungi")->click();
    // The 10 in stock plus the 5 loaded gives 15 on the card, before any save.
    QCOMPARE(Controllo<QLineEdit>(frmMagazzino, "txtGiacenza")->text(), QStringLiteral("15"));
    std::optional<TArchivio> movimenti =
        ApriArchivio(FileMovimenti(TipoMovimento::Carico, u"2025"), TracciatoMovimento);
    QVERIFY(movimenti);
    // One record for the single load.
    QCOMPARE(movimenti->NumeroSchede(), 1);

    // The stock reaches the archive with the save.
    Controllo<QPushButton>(frmMagazzino, "cmdSalva")->click();
    std::optional<TArchivio> archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    TSchedaArticolo salvata;
    QVERIFY(archivio->Leggi(2, salvata));
    QCOMPARE(salvata[TSchedaArticolo::Giacenza], QStringLiteral("15"));
    // The stored value is stock times cost, 15 × 2,50 = 37,50, written with a decimal comma.
    QCOMPARE(salvata[TSchedaArticolo::Valore], QStringLiteral("37,50"));
}

QUARVEL_TEST_MAIN(TestSchedaECompagni)
#include "tst_SchedaECompagni.moc"
