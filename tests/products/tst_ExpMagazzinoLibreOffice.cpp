// Opens a produced "Magazzino.xls" in LibreOffice (headless), has it saved
// as CSV and checks the cells a spreadsheet program reads from the file.
// Skipped when LibreOffice is not installed.

#include "Ambiente.h"
#include "Archivi.h"
#include "Esportazioni.h"

#include "common/Archivio.h"
#include "common/Immagine.h"
#include "products/ExpMagazzino.h"
#include "products/SchedaArticolo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using S = TSchedaArticolo;

// Holds a single test slot; QTEST_MAIN at the end builds the test application and runs it.
class TestExpMagazzinoLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void celleLetteDaLibreOffice();
};

// Produces a real Magazzino.xls from a two-card archive, has LibreOffice convert it to a CSV file
// in a temporary folder, and then checks chosen header and data cells by row and column.
void TestExpMagazzinoLibreOffice::celleLetteDaLibreOffice()
{
    // The executable is looked up first as soffice and then as libreoffice on PATH, so either
    // install name is enough to run the test.
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed (no soffice or libreoffice on PATH): "
              "Magazzino.xls is not checked in a spreadsheet program");

    Ambiente amb;
    // The first card puts markup characters, an ampersand, accented letters and the euro sign into
    // separate columns, so any escaping or encoding fault shows up as a changed cell. The second
    // card fills only Codice and Marca, so its last column must come back as an empty cell.
    QList<TSchedaArticolo> schede(2);
    schede[0][S::Codice] = QStringLiteral("A-1");
    schede[0][S::Tipologia] = QStringLiteral("Pneumatici");
    schede[0][S::Descrizione] = QStringLiteral("<b>& più €");
    schede[0][S::Ordine] = QStringLiteral("Perché sì");
    schede[0][S::Note] = QStringLiteral("Ultima colonna");
    schede[1][S::Codice] = QStringLiteral("B-2");
    schede[1][S::Marca] = QStringLiteral("x < y > z");
    ScriviArchivio(schede);
    TfrmExpMagazzino finestra;
    finestra.show();
    Esporta(amb, &finestra, {true, false});
    // The export must have written the file before LibreOffice is started; otherwise the
    // conversion would fail with a less clear message.
    QVERIFY(QFileInfo::exists(amb.percorso("Magazzino.xls")));

    // Its own profile, so that no running LibreOffice or earlier run interferes.
    QTemporaryDir lavoro;
    QVERIFY(lavoro.isValid());
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    // The user installation must be given as a file URL, so QUrl::fromLocalFile builds it from the
    // temporary folder. The output goes to that same folder and keeps the base name, which is why
    // Magazzino.csv is opened there next.
    processo.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QStringLiteral("-env:UserInstallation=")
                                 + QUrl::fromLocalFile(lavoro.filePath("profilo")).toString(),
                             QStringLiteral("--convert-to"),
                             QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76"),
                             QStringLiteral("--outdir"), lavoro.path(), amb.percorso("Magazzino.xls")});
    // A run longer than 90 seconds fails the test instead of hanging it.
    QVERIFY(processo.waitForFinished(90000));
    QFile csv(lavoro.filePath("Magazzino.csv"));
    // If the CSV was not produced, the merged stdout and stderr of LibreOffice become the failure
    // message.
    QVERIFY2(csv.open(QIODevice::ReadOnly), processo.readAll().constData());
    // SkipEmptyParts drops the empty piece left after the final newline, so only real rows are
    // counted.
    const QStringList righe = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // Tab-separated; no cell here holds a tab or a quote.
    QList<QStringList> celle;
    for (const QString &riga : righe)
        celle.append(riga.split(QLatin1Char('\t')));
    // Three rows are the header plus the two cards, and each row has 23 columns, so index 22 is
    // the last column, Note.
    QCOMPARE(celle.size(), 3);
    for (const QStringList &riga : celle)
        QCOMPARE(riga.size(), 23);
    QCOMPARE(celle[0][0], QStringLiteral("Codice articolo"));
    QCOMPARE(celle[0][10], QStringLiteral("Modalità ordine merce"));
    QCOMPARE(celle[0][22], QStringLiteral("Note"));
    QCOMPARE(celle[1][0], QStringLiteral("A-1"));
    QCOMPARE(celle[1][1], QStringLiteral("Pneumatici"));
    QCOMPARE(celle[1][4], QStringLiteral("<b>& più €"));
    QCOMPARE(celle[1][10], QStringLiteral("Perché sì"));
    QCOMPARE(celle[1][22], QStringLiteral("Ultima colonna"));
    QCOMPARE(celle[2][0], QStringLiteral("B-2"));
    QCOMPARE(celle[2][2], QStringLiteral("x < y > z"));
    // split keeps empty parts by default, so a trailing empty cell still counts toward the 23
    // columns and reads as an empty string.
    QCOMPARE(celle[2][22], QString());
}

QTEST_MAIN(TestExpMagazzinoLibreOffice)
#include "tst_ExpMagazzinoLibreOffice.moc"
