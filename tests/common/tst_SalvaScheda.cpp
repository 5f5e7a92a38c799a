/*
 * Starts the program and, for each of three card windows, saves two records into its archive, then
 * overwrites the second while the file cannot grow past the middle of that record. The save must
 * report the archive warning in one message box of the row's kind, leave the file byte for byte as
 * it was and keep the position label on record 2.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "app/Applicazione.h"
#include "common/Archivio.h"

#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QtTest>

// The save of the three card windows, over a stored record.
class TestSalvaScheda : public QObject
{
    Q_OBJECT

private slots:
    void sovrascritturaInterrottaLasciaLaScheda_data();
    void sovrascritturaInterrottaLasciaLaScheda();
};

namespace {

QWidget *Finestra(const QString &classe)
{
    // qFatal ends the process, so a missing window stops the whole run and no return has to
    // follow.
    for (QWidget *finestra : FinestrePrincipali())
        if (QLatin1String(finestra->metaObject()->className()) == classe)
            return finestra;
    qFatal("window %s not found", qPrintable(classe));
}

} // namespace

void TestSalvaScheda::sovrascritturaInterrottaLasciaLaScheda_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("archivio");
    // dimensione is the byte size of one record in that archive, checked as half the file after
    // two saves.
    QTest::addColumn<int>("dimensione");
    // The boxes the save requires; the first one starts the record.
    QTest::addColumn<QStringList>("caselle");
    QTest::addColumn<Messaggi::Tipo>("riquadro");

    QTest::newRow("product") << "TfrmMagazzino" << "Magazzino.qvr" << 4874 << QStringList{"txtCodice"}
                             << Messaggi::Tipo::Avviso;
    QTest::newRow("customer") << "TfrmAnagrafica" << "Clienti.qvr" << 4043
                              << QStringList{"txtCognome", "txtNome"} << Messaggi::Tipo::Errore;
    QTest::newRow("supplier") << "TfrmFornitori" << "Fornitori.qvr" << 3643 << QStringList{"txtDitta"}
                              << Messaggi::Tipo::Errore;
}

void TestSalvaScheda::sovrascritturaInterrottaLasciaLaScheda()
{
    QFETCH(QString, classe);
    QFETCH(QString, archivio);
    QFETCH(int, dimensione);
    QFETCH(QStringList, caselle);
    QFETCH(Messaggi::Tipo, riquadro);
    Ambiente amb;
    AvviaProgramma();
    QWidget *scheda = Finestra(classe);
    scheda->show();
    const auto casella = [scheda](const QString &nome) {
        return Controllo<QLineEdit>(scheda, qPrintable(nome));
    };
    QAbstractButton *cmdSalva = Controllo<QAbstractButton>(scheda, "cmdSalva");

    // Two records; the second, the last of the file, is saved over.
    for (const QString &valore : {QStringLiteral("PRIMA"), QStringLiteral("VECCHIA")}) {
        // Clearing the position before each save makes it store a new record, as the size check
        // below confirms.
        scheda->findChild<QLabel *>(QStringLiteral("lblPosizione"))->clear();
        for (const QString &nome : caselle)
            casella(nome)->setText(valore);
        cmdSalva->click();
    }
    const QByteArray prima = LeggiFile(amb.percorso(archivio));
    QCOMPARE(prima.size(), 2 * dimensione);
    amb.messaggi.clear();

    // The file system takes no byte past the middle of the record: the
    // overwrite is cut after its first half.
    casella(caselle.first())->setText(QStringLiteral("NUOVA"));
    {
        // dimensione + dimensione / 2 is the end of the first half of record 2; for the product,
        // 4874 + 2437 = 7311.
        const LimiteFile limite(dimensione + dimensione / 2);
        cmdSalva->click();
    }

    QCOMPARE(Mostrati(amb), QStringList{Riquadro(riquadro, AvvisoArchivio())});
    QCOMPARE(LeggiFile(amb.percorso(archivio)), prima);
    // The window still shows record 2, the one saved over.
    QCOMPARE(scheda->findChild<QLabel *>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
}

QUARVEL_TEST_MAIN(TestSalvaScheda)
#include "tst_SalvaScheda.moc"
