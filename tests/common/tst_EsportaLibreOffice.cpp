// The five exports opened in LibreOffice (headless, in one run), saved as
// CSV, and every cell compared with what the export's grid shows. Skipped
// when LibreOffice is not installed.

#include "Aiuti.h"
#include "Ambiente.h"

#include "common/Archivio.h"
#include "common/Formati.h"
#include "common/Immagine.h"
#include "common/Numeri.h"
#include "common/Testi.h"
#include "customers/ExpClienti.h"
#include "customers/SchedaCliente.h"
#include "movements/ExpMovimenti.h"
#include "products/ExpMagazzino.h"
#include "products/SchedaArticolo.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/SchedaFornitore.h"

#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Texts a spreadsheet program likes to read as something else. Record r
// holds in field f the text (r + f) modulo their number, so every field of
// every archive meets every one of them (cut to the field's capacity).
const QStringList Provocazioni{
    "007", "00184", "07643520567", "0612345678", "12345678901234567890", "1E5", "3/4",
    "12/03/2024", "=1+1", "=HYPERLINK(\"http://x\")", "=HYPERLINK(\"x\")", u"Città è più"_qs,
    u"€ 12"_qs, "A & B", "<b>", "x > y", "", "12,50", "-3", "1234,5678", "0,00", "1,5E3", "09:07:03",
};

void ScriviArchivio(const QString &nomeFile, const TTracciato &tracciato)
{
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, tracciato);
    QVERIFY(archivio);
    for (int r = 0; r < Provocazioni.size(); ++r) {
        TScheda scheda(tracciato);
        for (int f = 0; f < tracciato.NumeroCampi(); ++f)
            scheda[f] = Provocazioni[(r + f) % Provocazioni.size()];
        QVERIFY(archivio->Aggiungi(scheda));
    }
}

// A stand-in for the movement query window: the year's file in its label.
class Interrogazione : public QWidget
{
public:
    explicit Interrogazione(const QString &percorso)
    {
        auto *lblFile = new QLabel(percorso, this);
        lblFile->setObjectName(QStringLiteral("lblFile"));
    }
};

// One cell of the CSV file, and whether it came quoted: LibreOffice quotes
// every text cell and no number cell (numbers never hold a ";").
struct CellaCsv {
    QString testo;
    bool testuale = false;
};

QList<QList<CellaCsv>> LeggiCsv(const QString &testo)
{
    QList<QList<CellaCsv>> righe;
    QList<CellaCsv> riga;
    CellaCsv cella;
    bool tra = false; // inside quotes
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (tra) {
            if (c == u'"' && i + 1 < testo.size() && testo[i + 1] == u'"')
                cella.testo += testo[++i];
            else if (c == u'"')
                tra = false;
            else
                cella.testo += c;
        } else if (c == u'"') {
            tra = cella.testuale = true;
        } else if (c == u';' || c == u'\n') {
            riga.append(std::exchange(cella, {}));
            if (c == u'\n')
                righe.append(std::exchange(riga, {}));
        } else if (c != u'\r') {
            cella.testo += c;
        }
    }
    return righe;
}

// The file's columns that hold numbers and dates (from 0); the others hold texts.
struct Colonne {
    QList<int> numeri;
    QList<int> date;
};

} // namespace

Q_DECLARE_METATYPE(Colonne)

class TestEsportaLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void celle_data();
    void celle();

private:
    void Esporta(TfrmEsporta &finestra);

    std::unique_ptr<Ambiente> amb;
    QTemporaryDir lavoro;
    QMap<QString, QList<QStringList>> griglie; // by file name: the grid's columns 1 on
};

void TestEsportaLibreOffice::Esporta(TfrmEsporta &finestra)
{
    finestra.show();
    auto *grd = Controllo<QTableView>(&finestra, "grdRecords");
    QList<QStringList> righe;
    for (int r = 0; r < grd->model()->rowCount(); ++r) {
        QStringList riga;
        for (int c = 1; c < grd->model()->columnCount(); ++c)
            riga << Cella(grd, r, c);
        righe << riga;
    }
    griglie[QFileInfo(finestra.PercorsoFile()).completeBaseName()] = righe;
    amb->risposte = {true, false};
    QTest::mouseClick(Controllo<TImmagine>(&finestra, "cmdEsporta"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(finestra.PercorsoFile()));
}

void TestEsportaLibreOffice::initTestCase()
{
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed (no soffice or libreoffice on PATH): "
              "the exports are not checked in a spreadsheet program");

    amb = std::make_unique<Ambiente>();
    ImpostaFormatiProgramma();
    ScriviArchivio(QString::fromLatin1(FileMagazzino), TracciatoArticolo);
    ScriviArchivio(QString::fromLatin1(FileClienti), TracciatoCliente);
    ScriviArchivio(QString::fromLatin1(FileFornitori), TracciatoFornitore);
    const QString carico = FileMovimenti(TipoMovimento::Carico, u"2024");
    const QString scarico = FileMovimenti(TipoMovimento::Scarico, u"2024");
    ScriviArchivio(carico, TracciatoMovimento);
    ScriviArchivio(scarico, TracciatoMovimento);

    QStringList file;
    {
        TfrmExpMagazzino finestra;
        Esporta(finestra);
        file << finestra.PercorsoFile();
    }
    {
        Interrogazione interrogazione(amb->percorso(carico));
        TfrmExpCarico finestra(&interrogazione);
        Esporta(finestra);
        file << finestra.PercorsoFile();
    }
    {
        Interrogazione interrogazione(amb->percorso(scarico));
        TfrmExpScarico finestra(&interrogazione);
        Esporta(finestra);
        file << finestra.PercorsoFile();
    }
    {
        TfrmExpClienti finestra;
        Esporta(finestra);
        file << finestra.PercorsoFile();
    }
    {
        TfrmExpFornitori finestra;
        Esporta(finestra);
        file << finestra.PercorsoFile();
    }

    // One run for the five files, with a profile of its own so that no other
    // LibreOffice interferes, in the Italian locale of the program's users
    // (decimal comma). Token 7 quotes every text cell; ";" keeps the decimal
    // comma of a number out of the quotes.
    QVERIFY(lavoro.isValid());
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    ambiente.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                        QStringLiteral("-env:UserInstallation=")
                                            + QUrl::fromLocalFile(lavoro.filePath("profilo")).toString(),
                                        QStringLiteral("--convert-to"),
                                        QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true"),
                                        QStringLiteral("--outdir"), lavoro.path()}
                                + file);
    QVERIFY(processo.waitForFinished(90000));
    const QByteArray uscita = processo.readAll();
    for (const QString &nome : griglie.keys())
        QVERIFY2(QFileInfo::exists(lavoro.filePath(nome + QStringLiteral(".csv"))), uscita.constData());
}

void TestEsportaLibreOffice::cleanupTestCase()
{
    amb.reset();
}

void TestEsportaLibreOffice::celle_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<Colonne>("tipi");

    // Products: purchase date; stock, cost, value, price, VAT rate, price with VAT.
    QTest::newRow("Magazzino.xls") << "Magazzino" << 23 << Colonne{{11, 12, 13, 14, 15, 16}, {8}};
    // Movements: date; pieces and amount.
    QTest::newRow("Registro_Carico.xls") << "Registro_Carico" << 9 << Colonne{{6, 7}, {0}};
    QTest::newRow("Registro_Scarico.xls") << "Registro_Scarico" << 9 << Colonne{{6, 7}, {0}};
    // Customers: birth date, issue and expiry of the document.
    QTest::newRow("Clienti.xls") << "Clienti" << 25 << Colonne{{}, {2, 19, 20}};
    // Suppliers: the payment card's expiry.
    QTest::newRow("Fornitori.xls") << "Fornitori" << 22 << Colonne{{}, {15}};
}

void TestEsportaLibreOffice::celle()
{
    QFETCH(QString, nome);
    QFETCH(int, colonne);
    QFETCH(Colonne, tipi);

    const QList<QStringList> griglia = griglie.value(nome);
    QCOMPARE(griglia.size(), Provocazioni.size());
    QFile csv(lavoro.filePath(nome + QStringLiteral(".csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QList<CellaCsv>> righe = LeggiCsv(QString::fromUtf8(csv.readAll()));
    QCOMPARE(righe.size(), griglia.size() + 1);

    QCOMPARE(righe[0].size(), colonne);
    for (int r = 0; r < griglia.size(); ++r) {
        QCOMPARE(righe[r + 1].size(), colonne);
        for (int c = 0; c < colonne; ++c) {
            const QString atteso = Trim(griglia[r][c]);
            const CellaCsv &letta = righe[r + 1][c];
            const QString dove = QStringLiteral("row %1, column %2: %3 read as %4")
                                     .arg(r + 1).arg(c + 1).arg(atteso, letta.testo);
            // A number text of the program in a money or quantity column opens
            // as that number ("12,50", "-3", "1,5E3", "1E5", "007" alike); any
            // other text there opens as text, formulas included.
            const std::optional<double> valore = tipi.numeri.contains(c) ? StrToFloat(atteso) : std::nullopt;
            if (valore) {
                QVERIFY2(!letta.testuale && StrToFloat(letta.testo) == valore, qPrintable(dove));
                continue;
            }
            QVERIFY2(letta.testo == atteso, qPrintable(dove));
            // A date text of the program may open as a date that shows the same.
            QVERIFY2(letta.testuale || atteso.isEmpty() || (tipi.date.contains(c) && IsDate(atteso)),
                     qPrintable(dove));
        }
    }
}

QUARVEL_TEST_MAIN(TestEsportaLibreOffice)
#include "tst_EsportaLibreOffice.moc"
