/*
 * Checks the two report kinds, the information card TSchedaInformativa and the list
 * TRiepilogoDati: where their objects sit, PDF export, printing over several pages or a page
 * range, and failing export or printing. Results are read back from the written PDF with the
 * poppler command-line tools through Poppler, as text, page count, document information or a
 * rendered crop. Ambiente supplies the folder for the files, records the messages shown and hands
 * out queued answers, while ImpostaFormatiProgramma and ImpostaAdesso fix formats and clock so the
 * printed footer is known in advance.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "common/Formati.h"
#include "common/Orologio.h"
#include "common/RiepilogoDati.h"
#include "common/SchedaInformativa.h"
#include "common/StampaScheda.h"

#include <QAction>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

namespace {

// Output of a poppler tool on a PDF file.

// Runs of blanks as one: the text extractor spaces words as it measures them.
QString Compatta(QString testo)
{
    // Only spaces are joined, not line breaks, so checks that end a line with \n still work.
    static const QRegularExpression blanchi(QStringLiteral(" +"));
    return testo.replace(blanchi, QStringLiteral(" "));
}

QString TestoCompatto(const QString &file, int pagina = 0)
{
    // -layout keeps each printed line together and - as output file sends the text to standard
    // output; a pagina of 0 or less extracts the whole document, a positive one only that page.
    QStringList argomenti = {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout")};
    if (pagina > 0)
        argomenti << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
                  << QString::number(pagina);
    return Compatta(Poppler(QStringLiteral("pdftotext"), argomenti << file << QStringLiteral("-")));
}

int PaginePdf(const QString &file)
{
    const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 when pdfinfo gives no page count, so an unreadable file fails any page-count comparison.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TVociScheda VociProva()
{
    TVociScheda voci;
    // Every entry gets a numbered title and value; three are then replaced by text with accented
    // letters, a euro sign and, in entry 23, a value longer than its box ending in CODA, so at
    // least 24 entries are needed.
    for (int n = 0; n < NumeroVociScheda; ++n)
        voci[n] = {QStringLiteral("Voce %1:").arg(n + 1), QStringLiteral("Valore %1").arg(n + 1)};
    voci[10] = {QStringLiteral("Modalità ordine merce:"), QStringLiteral("Città di Forlì, però è così")};
    voci[12] = {QStringLiteral("Costo:"), QStringLiteral("€ 1234,50")};
    voci[23] = {QStringLiteral("Note:"), QStringLiteral("Nota lunga") + QString(64, QLatin1Char('x'))
                                             + QStringLiteral(" CODA")};
    return voci;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void posizioni_data();
    void posizioni();
    void oggettoMancante();
    void schedaInPdf();
    void informazioniPdf_data();
    void informazioniPdf();
    void elencoSuPiuPagine_data();
    void elencoSuPiuPagine();
    void intervalloDiPagine();
    void pdfNonScrivibile();
    void dialogoAnnullatoEAnteprima();
};

void TestReport::posizioni_data()
{
    QTest::addColumn<bool>("scheda");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRectF>("rettangolo");

    // Expected rectangles of named objects in report units; txtTitolo exists in both reports, so
    // the scheda column says which one is searched.
    QTest::newRow("imgLogo") << true << "imgLogo" << QRectF(11.3386, 11.3386, 64.252, 49.1339);
    QTest::newRow("txtTitolo") << true << "txtTitolo" << QRectF(86.9292, 11.3386, 623.622, 34.0158);
    QTest::newRow("linSepara01") << true << "linSepara01" << QRectF(86.9292, 60.4725, 623.622, 0);
    QTest::newRow("titCampo01") << true << "titCampo01" << QRectF(11.3386, 90.7087, 196.536, 22.6772);
    QTest::newRow("txtCampo13") << true << "txtCampo13" << QRectF(226.772, 544.2523, 483.78, 22.6772);
    QTest::newRow("titCampo24") << true << "titCampo24" << QRectF(11.3386, 960.001, 196.536, 22.6772);
    QTest::newRow("linSepara02") << true << "linSepara02" << QRectF(11.3386, 1001.58, 699.213, 0);
    QTest::newRow("txtCalce") << true << "txtCalce" << QRectF(11.3386, 1016.69, 699.213, 22.6772);
    QTest::newRow("elenco txtTitolo") << false << "txtTitolo" << QRectF(7.55906, 3.77953, 1031.81, 18.8976);
    QTest::newRow("txtRiepilogo") << false << "txtRiepilogo" << QRectF(11.3386, 0, 1031.81, 102.047);
    QTest::newRow("txtPagina") << false << "txtPagina" << QRectF(11.3386, 7.55906, 1028.03, 18.8976);
}

void TestReport::posizioni()
{
    QFETCH(bool, scheda);
    QFETCH(QString, nome);
    QFETCH(QRectF, rettangolo);

    TSchedaInformativa card;
    TRiepilogoDati elenco;
    // Both reports are built on every row and the reference binds to one of them through the
    // common TReport base.
    const TReport &report = scheda ? static_cast<TReport &>(card) : elenco;
    const TOggettoReport *oggetto = report.Trova(nome);
    QVERIFY(oggetto);
    // Each side is compared within 0.001, since the expected values are rounded.
    QVERIFY2(qAbs(oggetto->Posizione.left() - rettangolo.left()) < 0.001, qPrintable(nome));
    QVERIFY2(qAbs(oggetto->Posizione.top() - rettangolo.top()) < 0.001, qPrintable(nome));
    QVERIFY2(qAbs(oggetto->Posizione.width() - rettangolo.width()) < 0.001, qPrintable(nome));
    QVERIFY2(qAbs(oggetto->Posizione.height() - rettangolo.height()) < 0.001, qPrintable(nome));
}

void TestReport::oggettoMancante()
{
    TSchedaInformativa card;
    TRiepilogoDati elenco;
    // Each report has only its own objects: the card stops at txtCampo24, and the list has no
    // footer object and no PageHeader band but does have a MasterData band.
    QVERIFY(!card.Trova(QStringLiteral("txtCampo25")));
    QVERIFY(!elenco.Trova(QStringLiteral("txtCalce")));
    QVERIFY(!elenco.TrovaBanda(QStringLiteral("PageHeader")));
    QVERIFY(elenco.TrovaBanda(QStringLiteral("MasterData")));
    // The printable areas, A4 less 10 mm on every side.
    QVERIFY(qAbs(card.AreaStampabile().width() - 718.110) < 0.01);
    // (210 - 20) mm x 96 / 25.4 = 718.11 and (297 - 20) mm gives 1046.93; the list's width
    // matching the card's height means the list lies across the page.
    QVERIFY(qAbs(card.AreaStampabile().height() - 1046.929) < 0.01);
    QVERIFY(qAbs(elenco.AreaStampabile().width() - 1046.929) < 0.01);
}

void TestReport::schedaInPdf()
{
    Ambiente amb;
    ImpostaFormatiProgramma();
    // A fixed clock makes the footer text checked further down predictable.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    const QString file = amb.percorso(QStringLiteral("Articolo.pdf"));

    TSchedaInformativa scheda;
    scheda.Compila(QStringLiteral("SCHEDA FORNITORE"), VociProva());
    QVERIFY(scheda.EsportaPDF(file));
    // A second export replaces the file.
    scheda.Compila(QStringLiteral("SCHEDA ARTICOLO"), VociProva());
    QVERIFY(scheda.EsportaPDF(file));

    const QString testo = TestoCompatto(file);
    QVERIFY2(testo.contains(QStringLiteral("SCHEDA ARTICOLO")), qPrintable(testo));
    // The first title is gone, so the second export neither appended to nor kept the first file.
    QVERIFY(!testo.contains(QStringLiteral("SCHEDA FORNITORE")));
    for (const TVoceScheda &voce : VociProva()) {
        QVERIFY2(testo.contains(voce.Titolo), qPrintable(voce.Titolo));
        // Only the first 40 characters of each value are looked for, since the long value of entry
        // 23 is cut at its box and its tail never reaches the page.
        QVERIFY2(testo.contains(Compatta(voce.Valore).left(40)), qPrintable(voce.Valore));
    }
    // A value longer than its box is cut at the box, on its one line: the
    // paper right of the last value's box (1 pixel = 1 unit, 10 mm margin) is blank.
    const QString ritaglio = amb.percorso(QStringLiteral("ritaglio"));
    // pdftoppm renders at 96 dpi only a 35 x 30 crop from x 752, y 995. The value boxes end at
    // 226.772 + 483.78 = 710.55, 748.3 on paper after the 37.8 margin, and the last one spans
    // about 997.8 to 1020.5 down, so the crop sits just right of it.
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-x"), QStringLiteral("752"),
                                         QStringLiteral("-y"), QStringLiteral("995"), QStringLiteral("-W"),
                                         QStringLiteral("35"), QStringLiteral("-H"), QStringLiteral("30"), file,
                                         ritaglio});
    // With -singlefile pdftoppm adds .png to the given name instead of a page number.
    const QImage destra(ritaglio + QStringLiteral(".png"));
    QCOMPARE(destra.size(), QSize(35, 30));
    for (int y = 0; y < destra.height(); ++y) {
        for (int x = 0; x < destra.width(); ++x)
            QVERIFY2(destra.pixelColor(x, y) == Qt::white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    QVERIFY(testo.contains(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03")));

    // pdfinfo lists the document information and page size; -meta prints the XMP metadata, where
    // the creator is expected as well.
    const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda informativa\n"))),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Tarnwick Software\n"))));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
    QVERIFY(info.contains(QStringLiteral("(A4)")));
    const QString xmp = Poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    QVERIFY2(xmp.contains(QStringLiteral("<rdf:li>Tarnwick Software</rdf:li>")), qPrintable(xmp));
}

void TestReport::informazioniPdf_data()
{
    QTest::addColumn<QString>("nomeFile");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("product card") << "Articolo.pdf" << "SCHEDA ARTICOLO";
    QTest::newRow("supplier card") << "Fornitore.pdf" << "SCHEDA ANAGRAFICA FORNITORE";
}

void TestReport::informazioniPdf()
{
    QFETCH(QString, nomeFile);
    QFETCH(QString, titolo);
    Ambiente amb;
    const QString file = amb.percorso(nomeFile);
    // Bytes of an earlier file that a failed export must leave unchanged.
    const QByteArray vecchio = "%PDF-1.4 scheda precedente";
    QFile precedente(file);
    QVERIFY(precedente.open(QIODevice::WriteOnly));
    precedente.write(vecchio);
    precedente.close();

    // A disk that fills up on the way: a warning, no question, the earlier file whole.
    {
        // The 4000-byte limit covers only the export inside the braces, so the later export runs
        // without it.
        LimiteFile limite(4000);
        EsportaSchedaPDF(titolo, VociProva(), nomeFile);
    }
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QVERIFY(amb.messaggi[0].testo.contains(nomeFile));
    QCOMPARE(LeggiFile(file), vecchio);

    // The queued false answers the one question the second export asks, and the file is still
    // expected to hold the new title.
    amb.risposte = {false};
    EsportaSchedaPDF(titolo, VociProva(), nomeFile);
    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(amb.messaggi[1].tipo, Messaggi::Tipo::Domanda);
    QVERIFY(TestoCompatto(file).contains(titolo));
    // The document information of the card report, in the information dictionary.
    const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
    for (const char *voce : {"Title:\\s+Scheda informativa\n", "Subject:\\s+Scheda informativa\n",
                             "Author:\\s+Tarnwick Software\n", "Creator:\\s+Tarnwick Software\n"})
        QVERIFY2(info.contains(QRegularExpression(QString::fromLatin1(voce))), qPrintable(info));
    // The writer's own entries stay.
    QVERIFY(info.contains(QStringLiteral("Producer:")));
    QVERIFY(info.contains(QStringLiteral("CreationDate:")));
    // Written uncompressed.
    const QByteArray dati = LeggiFile(file);
    QVERIFY(dati.contains("stream"));
    QVERIFY(!dati.contains("/FlateDecode"));
    // What is no PDF file cannot be finished, so it is never written.
    QVERIFY(!CompletaPdf(vecchio, {}));
}

void TestReport::elencoSuPiuPagine_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("pagine");
    QTest::addColumn<QList<int>>("ultimaPerPagina"); // last body line of each page but the last

    // With no lines one page still holds title and footer; with 300 lines, 53 + 4 x 56 = 277 fill
    // five pages and the sixth holds the last 23.
    QTest::newRow("vuoto: titolo e piede") << 0 << 1 << QList<int>();
    // 53 lines on the first page under the title, 56 on each next one.
    QTest::newRow("300 righe") << 300 << 6 << QList<int>{53, 109, 165, 221, 277};
}

void TestReport::elencoSuPiuPagine()
{
    QFETCH(int, righe);
    QFETCH(int, pagine);
    QFETCH(QList<int>, ultimaPerPagina);

    Ambiente amb;
    ImpostaFormatiProgramma();
    ImpostaAdesso(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0)));
    QStringList corpo;
    for (int i = 1; i <= righe; ++i)
        corpo << QStringLiteral("Riga %1 Cod. ART-%1  Costo: € 12,50  Giacenza: 7").arg(i, 3, 10, QLatin1Char('0'));
    QStringList cercate; // as the text extractor gives them back
    for (const QString &riga : corpo)
        cercate << Compatta(riga);

    TRiepilogoDati report;
    report.Compila(QStringLiteral("Riepilogo articoli in magazzino"), corpo);
    // Each body line takes 12.822 units, so for 300 lines the summary object is 3846.6 high.
    QCOMPARE(report.Trova(QStringLiteral("txtRiepilogo"))->Posizione.height(), righe * 12.822);
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const QString file = amb.percorso(QStringLiteral("elenco.pdf"));
    stampante.setOutputFileName(file);
    QVERIFY(report.Stampa(stampante));
    QCOMPARE(PaginePdf(file), pagine);

    const QString piede = QStringLiteral("Stampa eseguita in data 31/12/2024");
    const QString titolo = QStringLiteral("Riepilogo articoli in magazzino");
    const QString tutto = TestoCompatto(file);
    // Title and footer each appear once, on the first and the last page only.
    QCOMPARE(tutto.count(titolo), 1);
    QCOMPARE(tutto.count(piede), 1);
    QVERIFY(TestoCompatto(file, 1).contains(titolo));
    QVERIFY(TestoCompatto(file, pagine).contains(piede));
    // Every line once, in order, the footer after the last one.
    qsizetype dove = 0;
    for (const QString &riga : cercate) {
        QCOMPARE(tutto.count(riga), 1);
        const qsizetype qui = tutto.indexOf(riga);
        // Each line must start after the one before, so lines come out in order across page
        // breaks.
        QVERIFY2(qui > dove, qPrintable(riga));
        dove = qui;
    }
    QVERIFY(tutto.indexOf(piede) > dove);
    // Pages break between whole lines.
    for (int p = 0; p < ultimaPerPagina.size(); ++p) {
        const QString pagina = TestoCompatto(file, p + 1);
        // cercate is 0-based: index n-1 is line n, which must be on page p+1, while index n, line
        // n+1, must not.
        QVERIFY2(pagina.contains(cercate[ultimaPerPagina[p] - 1]), qPrintable(QString::number(p + 1)));
        QVERIFY(!pagina.contains(cercate[ultimaPerPagina[p]]));
    }
}

void TestReport::intervalloDiPagine()
{
    Ambiente amb;
    QStringList corpo;
    for (int i = 1; i <= 300; ++i)
        corpo << QStringLiteral("Riga %1").arg(i);
    TRiepilogoDati report;
    report.Compila(QStringLiteral("Titolo"), corpo);
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const QString file = amb.percorso(QStringLiteral("elenco.pdf"));
    stampante.setOutputFileName(file);
    stampante.setPrintRange(QPrinter::PageRange);
    stampante.setFromTo(2, 3);
    QVERIFY(report.Stampa(stampante));
    QCOMPARE(PaginePdf(file), 2);
    const QString testo = TestoCompatto(file);
    QVERIFY(testo.startsWith(QStringLiteral("Riga 54\n")));
    QVERIFY(testo.contains(QStringLiteral("Riga 165\n")));
    QVERIFY(!testo.contains(QStringLiteral("Riga 166\n")));
    QVERIFY(!testo.contains(QStringLiteral("Titolo")));
}

void TestReport::pdfNonScrivibile()
{
    Ambiente amb;
    const QString file = amb.percorso(QStringLiteral("Fornitore.pdf"));
    // A folder with the file's name makes the path unwritable as a file.
    QVERIFY(QDir().mkdir(file));
    TSchedaInformativa scheda;
    scheda.Compila(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), VociProva());
    QVERIFY(!scheda.EsportaPDF(file));
    QVERIFY(QFileInfo(file).isDir());
    // No file at all is left in the folder, not even a partial one.
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files), QStringList());
    // A missing folder on the way fails too.
    QVERIFY(!scheda.EsportaPDF(amb.percorso(QStringLiteral("manca/Fornitore.pdf"))));
}

void TestReport::dialogoAnnullatoEAnteprima()
{
    Ambiente amb;
    TSchedaInformativa scheda;
    scheda.Compila(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), VociProva());

    bool dialogo = false;
    SuFinestraModale([&dialogo](QWidget *finestra) {
        dialogo = qobject_cast<QPrintDialog *>(finestra) != nullptr;
        // The callback gets the modal window; rejecting the print dialog cancels printing, so
        // StampaConDialogo is expected to return false.
        qobject_cast<QDialog *>(finestra)->reject();
    });
    QVERIFY(!scheda.StampaConDialogo(nullptr));
    QVERIFY(dialogo);

    int pagine = -1;
    QStringList visibili;
    SuFinestraModale([&](QWidget *finestra) {
        // The preview's page count and visible action texts are read before the window is closed;
        // the texts are those of Qt's own preview dialog.
        if (auto *vista = finestra->findChild<QPrintPreviewWidget *>())
            pagine = vista->pageCount();
        for (QAction *azione : finestra->findChildren<QAction *>()) {
            if (azione->isVisible())
                visibili << azione->text();
        }
        qobject_cast<QDialog *>(finestra)->reject();
    });
    scheda.Anteprima(nullptr);
    QCOMPARE(pagine, 1);
    QVERIFY(visibili.contains(QStringLiteral("Print")));
    QVERIFY(!visibili.contains(QStringLiteral("Page setup")));
    QVERIFY(!visibili.contains(QStringLiteral("Landscape")));
}

QTEST_MAIN(TestReport)
#include "tst_Report.moc"
