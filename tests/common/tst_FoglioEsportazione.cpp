#include "Aiuti.h"
#include "Ambiente.h"

#include "common/FoglioEsportazione.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

namespace {

// The document's opening, piece by piece, up to the worksheet name.
QByteArray Testa(const QByteArray &foglio)
{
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

// Two columns as a movement export has them: one left, one right.
constexpr TColonnaFoglio Colonne[] = {
    {"Codice articolo", 250},
    {"Pezzi caricati", 180, TAllineamento::Destra},
};

const QByteArray Intestazione =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Codice articolo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Pezzi caricati</td></tr>";

QByteArray Riga(const QByteArray &sinistra, const QByteArray &destra)
{
    return "<tr><td style=\"text-align: left;\">" + sinistra + "</td><td style=\"text-align: right;\">"
        + destra + "</td></tr>";
}

} // namespace

class TestFoglioEsportazione : public QObject
{
    Q_OBJECT

private slots:
    void documento_data();
    void documento();
    void salvataggio();
    void salvataggioAPezzi_data();
    void salvataggioAPezzi();
};

void TestFoglioEsportazione::documento_data()
{
    QTest::addColumn<QString>("foglio");
    QTest::addColumn<QList<QStringList>>("righe");
    QTest::addColumn<QByteArray>("atteso");

    QTest::newRow("empty archive: the header row alone")
        << "Magazzino" << QList<QStringList>{}
        << Testa("Magazzino") + Intestazione + Coda;
    QTest::newRow("rows in order, cells trimmed, blank cell empty")
        << "Registro Carico"
        << QList<QStringList>{{"  A1 ", "3"}, {"B2", "\t"}, {"", "12"}}
        << Testa("Registro Carico") + Intestazione + Riga("A1", "3") + Riga("B2", "")
               + Riga("", "12") + Coda;
    QTest::newRow("accents and euro as single Windows-1252 bytes")
        << u"Perché"_qs << QList<QStringList>{{u"Modalità €"_qs, u"è"_qs}}
        << Testa("Perch\xE9") + Intestazione + Riga("Modalit\xE0 \x80", "\xE8") + Coda;
    QTest::newRow("markup characters escaped")
        << "A&B" << QList<QStringList>{{"<b>&", "x > y"}}
        << Testa("A&amp;B") + Intestazione + Riga("&lt;b&gt;&amp;", "x &gt; y") + Coda;
    QTest::newRow("a character outside the code page")
        << "Magazzino" << QList<QStringList>{{u"Ω1"_qs, "1"}}
        << Testa("Magazzino") + Intestazione + Riga("?1", "1") + Coda;
}

void TestFoglioEsportazione::documento()
{
    QFETCH(QString, foglio);
    QFETCH(QList<QStringList>, righe);
    QFETCH(QByteArray, atteso);
    const QByteArray documento = FoglioEsportazione(foglio, Colonne, righe);
    QCOMPARE(documento, atteso);
    QVERIFY(!documento.contains('\n') && !documento.contains('\r'));
}

void TestFoglioEsportazione::salvataggio()
{
    Ambiente amb;
    const QString percorso = amb.percorso(QStringLiteral("Magazzino.xls"));
    const QByteArray primo = FoglioEsportazione(QStringLiteral("Magazzino"), Colonne, {{"a", "1"}});
    const QByteArray secondo = FoglioEsportazione(QStringLiteral("Magazzino"), Colonne, {});

    // Created, then replaced whole by a shorter document.
    QVERIFY(SalvaFoglioEsportazione(percorso, primo));
    QCOMPARE(LeggiFile(percorso), primo);
    QVERIFY(SalvaFoglioEsportazione(percorso, secondo));
    QCOMPARE(LeggiFile(percorso), secondo);

    // Something that is not a file stands in the way: nothing is written.
    const QString occupato = amb.percorso(QStringLiteral("Clienti.xls"));
    QVERIFY(QDir().mkdir(occupato));
    QVERIFY(!SalvaFoglioEsportazione(occupato, primo));
    QVERIFY(QFileInfo(occupato).isDir());
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files), QStringList{"Magazzino.xls"});
}

void TestFoglioEsportazione::salvataggioAPezzi_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<qint64>("limite"); // bytes a file may reach; 0: no limit
    QTest::newRow("one piece") << 10 << qint64(0);
    QTest::newRow("several pieces") << 40000 << qint64(0);
    QTest::newRow("the disk fills up after the first pieces") << 40000 << qint64(3) * 1024 * 1024;
}

void TestFoglioEsportazione::salvataggioAPezzi()
{
    QFETCH(int, righe);
    QFETCH(qint64, limite);
    Ambiente amb;
    const QString percorso = amb.percorso(QStringLiteral("Magazzino.xls"));
    const QByteArray vecchio = "export precedente";
    QVERIFY(SalvaFoglioEsportazione(percorso, vecchio));

    // Cells given as stored bytes, one of them with markup to escape.
    QList<QStringList> testi;
    for (int r = 0; r < righe; ++r)
        testi.append({QStringLiteral("Codice %1 & <altro>").arg(r), QString::number(r % 97)});
    const auto cella = [&](qsizetype r, qsizetype c, QByteArray &testo) -> QByteArrayView {
        testo = testi[r][c].toLatin1();
        return testo;
    };
    const QByteArray atteso = FoglioEsportazione(QStringLiteral("Magazzino"), Colonne, testi);
    QVERIFY(atteso.size() > (righe > 10 ? 3 : 0) * 1024 * 1024);

    struct rlimit limiteVecchio {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limiteVecchio), 0);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    if (limite > 0) {
        struct rlimit stretto = limiteVecchio;
        stretto.rlim_cur = static_cast<rlim_t>(limite);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &stretto), 0);
    }
    const bool salvato = SalvaFoglioEsportazione(percorso, QStringLiteral("Magazzino"), Colonne, righe, cella);
    setrlimit(RLIMIT_FSIZE, &limiteVecchio);
    std::signal(SIGXFSZ, segnale);

    // Whole or not at all: a failure half way leaves the earlier file and no temporary one.
    QCOMPARE(salvato, limite == 0);
    QCOMPARE(LeggiFile(percorso), salvato ? atteso : vecchio);
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files | QDir::Hidden), QStringList{"Magazzino.xls"});
}

QTEST_MAIN(TestFoglioEsportazione)
#include "tst_FoglioEsportazione.moc"
