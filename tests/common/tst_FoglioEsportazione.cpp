/*
 * Checks the spreadsheet export. FoglioEsportazione builds one HTML document in Windows-1252 with
 * no line breaks, compared byte by byte with pieces built here: Testa, then the header, one Riga
 * for each row, then Coda. Each cell's column type decides whether it is marked with the text
 * format. SalvaFile replaces a file whole and refuses paths that hold something other than a file.
 * SalvaFoglioEsportazione takes its cells through a callback and either writes everything or keeps
 * the earlier file. A document written in pieces must give its memory back.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "common/FoglioEsportazione.h"
#include "common/Formati.h"
#include "common/Memoria.h"
#include "common/SalvaFile.h"
#include "common/Testi.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <optional>
#include <vector>

namespace {

// The document's opening, piece by piece, up to the worksheet name.
QByteArray Testa(const QByteArray &foglio)
{
    // The pieces are joined with no separator, which is why a whole document holds neither "\n"
    // nor "\r".
    const QList<QByteArray> pezzi{
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
        "<!--[if gte mso 9]><xml>",
        "<x:ExcelWorkbook>",
        "<x:ExcelWorksheets>",
        "<x:ExcelWorksheet>",
        "<x:Name>" + foglio + "</x:Name>",
        "<x:WorksheetOptions>",
        "<x:Selected/>",
        "<x:Panes>",
        "<x:Pane>",
        "<x:Number>1</x:Number>",
        "<x:ActiveRow>3</x:ActiveRow>",
        "</x:Pane>",
        "</x:Panes>",
        "<x:ProtectContents>False</x:ProtectContents>",
        "<x:ProtectObjects>False</x:ProtectObjects>",
        "<x:ProtectScenarios>False</x:ProtectScenarios>",
        "</x:WorksheetOptions>",
        "</x:ExcelWorksheet>",
        "</x:ExcelWorksheets>",
        "</x:ExcelWorkbook>",
        "</xml><![endif]-->",
        "</head>",
        "<body>",
        "<table x:str>",
    };
    return pezzi.join();
}

const QByteArray Coda = "</table></body></html>";

// Two columns as a movement export has them: a text column on the left, a
// number column on the right.
constexpr TColonnaFoglio Colonne[] = {
    {"Codice articolo", 250},
    {"Pezzi caricati", 180, TTipoColonna::Numero, TAllineamento::Destra},
};

// The cell format "text" of the spreadsheet program.
const QByteArray Testo = " sdnum=\"1040;0;@\"";

// Header cells are always left-aligned and bold, even over the right-aligned number column.
const QByteArray Intestazione =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Codice articolo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Pezzi caricati</td></tr>";

// A data row; the right cell is marked as text when it holds no number.
QByteArray Riga(const QByteArray &sinistra, const QByteArray &destra, bool destraTesto = false)
{
    // The left column is a text column, so each of its cells carries the text format; the right
    // cell gets it only when destraTesto says the cell is no number.
    return "<tr><td style=\"text-align: left;\"" + Testo + ">" + sinistra
        + "</td><td style=\"text-align: right;\"" + (destraTesto ? Testo : QByteArray()) + ">" + destra
        + "</td></tr>";
}

} // namespace

class TestFoglioEsportazione : public QObject
{
    Q_OBJECT

private slots:
    void documento_data();
    void documento();
    void celleDiTesto_data();
    void celleDiTesto();
    void dateSuMolteRighe();
    void salvataggio();
    void salvataggioAPezzi_data();
    void salvataggioAPezzi();
    void memoriaRestituita();
};

void TestFoglioEsportazione::documento_data()
{
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<QList<QStringList>>("righe");
    QTest::addColumn<QByteArray>("atteso");

    QTest::newRow("empty archive: the header row alone")
        << "Magazzino" << QList<QStringList>{}
        << Testa("Magazzino") + Intestazione + Coda;
    // Trimming turns "\t" into an empty cell; "3" and "12" are numbers, and an empty number cell
    // is not marked.
    QTest::newRow("rows in order, cells trimmed, blank cell empty")
        << "Registro Carico"
        << QList<QStringList>{{"  A1 ", "3"}, {"B2", "\t"}, {"", "12"}}
        << Testa("Registro Carico") + Intestazione + Riga("A1", "3") + Riga("B2", "")
               + Riga("", "12") + Coda;
    // "è" is no number, so the right cell is marked as text.
    QTest::newRow("accents and euro as single Windows-1252 bytes")
        << u"Perché"_qs << QList<QStringList>{{u"Modalità €"_qs, u"è"_qs}}
        << Testa("Perch\xE9") + Intestazione + Riga("Modalit\xE0 \x80", "\xE8", true) + Coda;
    QTest::newRow("markup characters escaped")
        << "A&B" << QList<QStringList>{{"<b>&", "x > y"}}
        << Testa("A&amp;B") + Intestazione + Riga("&lt;b&gt;&amp;", "x &gt; y", true) + Coda;
    // "1" is still a number, so only the left cell, whose character falls outside the code page,
    // differs from the input.
    QTest::newRow("a character outside the code page")
        << "Magazzino" << QList<QStringList>{{u"Ω1"_qs, "1"}}
        << Testa("Magazzino") + Intestazione + Riga("?1", "1") + Coda;
    // Enough rows for them to be made in stretches side by side: still in order.
    QList<QStringList> molte;
    QByteArray attese;
    for (int i = 0; i < 30000; ++i) {
        const QByteArray codice = "A" + QByteArray::number(i);
        // Every third count starts with "n", so those right cells are no number and are expected
        // with the text format.
        const QByteArray pezzi = i % 3 ? QByteArray::number(i) : "n" + QByteArray::number(i);
        molte.append({QString::fromLatin1(codice), QString::fromLatin1(pezzi)});
        attese += Riga(codice, pezzi, i % 3 == 0);
    }
    QTest::newRow("many rows") << "Magazzino" << molte << Testa("Magazzino") + Intestazione + attese + Coda;
}

void TestFoglioEsportazione::documento()
{
    QFETCH(QString, foglio);
    QFETCH(QList<QStringList>, righe);
    QFETCH(QByteArray, atteso);
    const QByteArray documento = FoglioEsportazione(foglio, Colonne, righe);
    QCOMPARE(documento, atteso);
    // A line break anywhere would break the byte comparison with pieces that contain none.
    QVERIFY(!documento.contains('\n') && !documento.contains('\r'));
}

void TestFoglioEsportazione::celleDiTesto_data()
{
    QTest::addColumn<TTipoColonna>("tipo");
    QTest::addColumn<QString>("cella");
    QTest::addColumn<bool>("testo");

    const auto t = TTipoColonna::Testo, n = TTipoColonna::Numero, d = TTipoColonna::Data;
    QTest::newRow("text: leading zeros") << t << "00184" << true;
    QTest::newRow("text: exponent") << t << "1E5" << true;
    QTest::newRow("text: blank") << t << "" << true;
    QTest::newRow("number: money") << n << "12,50" << false;
    QTest::newRow("number: negative") << n << "-3" << false;
    QTest::newRow("number: exponent") << n << "1,5E3" << false;
    QTest::newRow("number: blank") << n << "" << false;
    QTest::newRow("number: formula") << n << "=1+1" << true;
    QTest::newRow("number: link") << n << "=HYPERLINK(\"x\")" << true;
    // With the program's formats the decimal sign is a comma, so "1.234" is not read as a number.
    QTest::newRow("number: point") << n << "1.234" << true;
    QTest::newRow("number: fraction") << n << "3/4" << true;
    QTest::newRow("number: with currency") << n << u"12,50 €"_qs << true;
    QTest::newRow("date") << d << "12/03/2024" << false;
    QTest::newRow("date: blank") << d << "" << false;
    QTest::newRow("date: no such day") << d << "31/02/2024" << true;
    QTest::newRow("date: two-digit year") << d << "12/03/24" << true;
    QTest::newRow("date: number") << d << "45000" << true;
    QTest::newRow("date: formula") << d << "=TODAY()" << true;
}

void TestFoglioEsportazione::celleDiTesto()
{
    QFETCH(TTipoColonna, tipo);
    QFETCH(QString, cella);
    QFETCH(bool, testo);
    // The program's number and date formats decide what counts as a number or a date.
    ImpostaFormatiProgramma();
    const TColonnaFoglio colonna[] = {{"Colonna", 200, tipo}};
    const QByteArray documento = FoglioEsportazione(QStringLiteral("Foglio"), colonna, {{cella}});
    // The only row is the last thing before Coda, so the end of the document is compared.
    const QByteArray attesa = "<tr><td style=\"text-align: left;\"" + (testo ? Testo : QByteArray()) + ">"
        + CodificaWindows1252(cella) + "</td></tr>" + Coda;
    QVERIFY2(documento.endsWith(attesa), documento.constData());
}

// A date column checked in stretches side by side, with the date format just
// set as the start menu sets it: every cell judged as on a short list.
void TestFoglioEsportazione::dateSuMolteRighe()
{
    ImpostaFormatiProgramma();
    const TColonnaFoglio colonna[] = {{"Data", 120, TTipoColonna::Data}};
    QList<QStringList> righe;
    QByteArray attese;
    for (int i = 0; i < 30000; ++i) {
        // Every fifth date gets "!", which makes it no date, so only those cells are expected with
        // the text format.
        const QString data = DateToStr(QDate(2024, 1, 1).addDays(i % 366)) + (i % 5 ? "" : "!");
        righe.append({data});
        attese += "<tr><td style=\"text-align: left;\"" + (i % 5 ? QByteArray() : Testo) + ">"
                  + data.toLatin1() + "</td></tr>";
    }
    // The formats are set again just before the document is built.
    ImpostaFormatiProgramma();
    const QByteArray documento = FoglioEsportazione(QStringLiteral("Foglio"), colonna, righe);
    QVERIFY(documento.endsWith(attese + Coda));
}

void TestFoglioEsportazione::salvataggio()
{
    Ambiente amb;
    const QString percorso = amb.percorso(QStringLiteral("Magazzino.xls"));
    const QByteArray primo = FoglioEsportazione(QStringLiteral("Magazzino"), Colonne, {{"a", "1"}});
    // With no rows, this document is shorter than the first, so a replacement that only overwrote
    // would leave bytes behind.
    const QByteArray secondo = FoglioEsportazione(QStringLiteral("Magazzino"), Colonne, {});

    // Created, then replaced whole by a shorter document.
    QVERIFY(SalvaFile(percorso, primo));
    QCOMPARE(LeggiFile(percorso), primo);
    QVERIFY(SalvaFile(percorso, secondo));
    QCOMPARE(LeggiFile(percorso), secondo);

    // Something that is not a file stands in the way: nothing is written.
    const QString occupato = amb.percorso(QStringLiteral("Clienti.xls"));
    // A directory at the path makes the save fail, and the directory must survive.
    QVERIFY(QDir().mkdir(occupato));
    QVERIFY(!SalvaFile(occupato, primo));
    QVERIFY(QFileInfo(occupato).isDir());
    // Nor is a named pipe opened, which nothing reads.
    const QString tubo = amb.percorso(QStringLiteral("Fornitori.xls"));
    // CreaTubo puts a named pipe at the path; opening it for writing could block, since nothing
    // reads from it.
    CreaTubo(tubo);
    QVERIFY(!SalvaFile(tubo, primo));
    QVERIFY(!QFileInfo(tubo).isFile());
    // Only the one real save left a regular file behind.
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files), QStringList{"Magazzino.xls"});
}

void TestFoglioEsportazione::salvataggioAPezzi_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<qint64>("limite"); // bytes a file may reach; 0: no limit
    QTest::newRow("one piece") << 10 << qint64(0);
    QTest::newRow("several pieces") << 40000 << qint64(0);
    // Three mebibytes, much less than the 40000-row document, so writing stops after some pieces.
    QTest::newRow("the disk fills up after the first pieces") << 40000 << qint64(3) * 1024 * 1024;
}

void TestFoglioEsportazione::salvataggioAPezzi()
{
    QFETCH(int, righe);
    QFETCH(qint64, limite);
    Ambiente amb;
    const QString percorso = amb.percorso(QStringLiteral("Magazzino.xls"));
    const QByteArray vecchio = "export precedente";
    QVERIFY(SalvaFile(percorso, vecchio));

    // Cells given as stored bytes, one of them with markup to escape.
    QList<QStringList> testi;
    for (int r = 0; r < righe; ++r)
        testi.append({QStringLiteral("Codice %1 & <altro>").arg(r), QString::number(r % 97)});
    // Each cell is converted into the buffer that the caller passes in, and the view returned
    // points into that buffer.
    const auto cella = [&](qsizetype r, qsizetype c, QByteArray &testo) -> QByteArrayView {
        testo = testi[r][c].toLatin1();
        return testo;
    };
    const QByteArray atteso = FoglioEsportazione(QStringLiteral("Magazzino"), Colonne, testi);
    // The many-row documents exceed the 3 MiB limit, so the limited row really fails part way.
    QVERIFY(atteso.size() > (righe > 10 ? 3 : 0) * 1024 * 1024);

    bool salvato = false;
    {
        // The limit lives only inside this block, so reading the file back afterwards is not
        // limited.
        std::optional<LimiteFile> limitato;
        if (limite > 0)
            limitato.emplace(limite);
        salvato = SalvaFoglioEsportazione(percorso, QStringLiteral("Magazzino"), Colonne, righe, cella);
    }

    // Whole or not at all: a failure half way leaves the earlier file and no temporary one.
    QCOMPARE(salvato, limite == 0);
    QCOMPARE(LeggiFile(percorso), salvato ? atteso : vecchio);
    // Hidden entries are listed too, so a leftover temporary file would show up here.
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files | QDir::Hidden), QStringList{"Magazzino.xls"});
}

// Under the program's setting that keeps freed memory, what a long document
// was made in, in stretches side by side, goes back to the system within 12
// seconds once it is written and handed back.
void TestFoglioEsportazione::memoriaRestituita()
{
    if (!MemoriaDelSistema())
        QSKIP("freed memory is not the C library's to hand back here");
    ImpostaMemoria();
    const double prima = Residente();
    // Ten columns by 60000 rows of 200 bytes give 120,000,000 bytes of cell text; the markup
    // around each cell takes the output past 120 MiB.
    const std::vector<TColonnaFoglio> colonne(10, {"Colonna", 100});
    const QByteArray testo(200, 'x');
    qint64 scritti = 0;
    QVERIFY(ScriviFoglioEsportazione(
        QStringLiteral("Foglio"), colonne, 60000,
        [&](qsizetype, qsizetype, QByteArray &) { return QByteArrayView(testo); },
        [&](QByteArrayView pezzo) {
            scritti += pezzo.size();
            return true;
        }));
    QCOMPARE_GT(scritti, qint64(120) * 1024 * 1024);
    // Memory is handed back on request after writing, and the drop below 30 is retried for up to
    // 12000 ms.
    RestituisciMemoria();
    QTRY_VERIFY_WITH_TIMEOUT(Residente() - prima < 30.0, 12000);
}

QTEST_MAIN(TestFoglioEsportazione)
#include "tst_FoglioEsportazione.moc"
