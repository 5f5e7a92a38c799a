/*
 * Checks the help texts and the help window. Each TestiGuida text must have its expected title and
 * paragraph count, trimmed single-line paragraphs, and a Testo() that joins them with blank CRLF
 * lines. The start-menu text must repeat the section texts in fixed slices, and the five export
 * texts must share all but their first paragraph. The window opened from the start menu is checked
 * through a modal handler installed before the opening click. The manual PDF is written and, where
 * pdftotext exists, searched for every title and paragraph.
 */
#include "Ambiente.h"
#include "Schede.h"

#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "common/Guida.h"
#include "app/Manuale.h"
#include "app/Password.h"
#include "common/TestiGuida.h"
#include "common/Immagine.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

// Lets QTest data columns and QFETCH carry TestoGuida values.
Q_DECLARE_METATYPE(TestoGuida)

class TestGuida : public QObject
{
    Q_OBJECT

private slots:
    void testi_data();
    void testi();
    void sguardoDalleSezioni();
    void finestraDalMenu();
    void manualeConGliStessiTesti();
};

void TestGuida::testi_data()
{
    // Each row gives a help text, its exact title and how many paragraphs it must have.
    QTest::addColumn<TestoGuida>("guida");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("paragrafi");
    using namespace TestiGuida;
    QTest::newRow("start menu") << Avvio() << "Uno sguardo a Quarvel 2.0." << 42;
    QTest::newRow("product card") << Magazzino() << "Magazzino Prodotti." << 14;
    QTest::newRow("supplier card") << Fornitori() << "Archivio Fornitori." << 9;
    QTest::newRow("customer card") << Anagrafica() << "Anagrafica Clienti." << 7;
    QTest::newRow("inventory") << Inventario() << "Inventario Merce." << 4;
    QTest::newRow("movement lists") << Movimenti() << "Riepilogo Movimenti." << 3;
    QTest::newRow("product export")
        << EsportaMagazzino() << "Esportazione archivio prodotti e servizi in Microsoft Excel." << 3;
    QTest::newRow("supplier export")
        << EsportaFornitori() << "Esportazione archivio Fornitori in Microsoft Excel." << 3;
    QTest::newRow("customer export")
        << EsportaClienti() << "Esportazione archivio Clienti in Microsoft Excel." << 3;
    QTest::newRow("loadings export")
        << EsportaCarico()
        << "Esportazione archivio movimenti di carico merce in Microsoft Excel." << 3;
    QTest::newRow("unloadings export")
        << EsportaScarico()
        << "Esportazione archivio movimenti di scarico merce in Microsoft Excel." << 3;
}

void TestGuida::testi()
{
    QFETCH(TestoGuida, guida);
    QFETCH(QString, titolo);
    QFETCH(int, paragrafi);
    QCOMPARE(guida.titolo, titolo);
    QCOMPARE(guida.paragrafi.size(), paragrafi);
    for (const QString &p : guida.paragrafi) {
        // Paragraphs must be non-empty with no surrounding blanks, so the join below adds the only
        // separators.
        QVERIFY2(!p.isEmpty() && p == p.trimmed(), qPrintable(p));
        QVERIFY2(!p.contains(QLatin1Char('\r')) && !p.contains(QLatin1Char('\n')), qPrintable(p));
    }
    const QString testo = guida.Testo();
    // Splitting on a blank CRLF line returns exactly the paragraphs only because no paragraph
    // holds CR or LF, as checked above.
    QCOMPARE(testo.split(QStringLiteral("\r\n\r\n")), guida.paragrafi);
    QVERIFY(!testo.startsWith(QLatin1Char('\r')) && !testo.endsWith(QLatin1Char('\n')));
}

void TestGuida::sguardoDalleSezioni()
{
    using namespace TestiGuida;
    const QStringList p = Avvio().paragrafi;
    const QStringList prodotti = Magazzino().paragrafi;
    const QStringList fornitori = Fornitori().paragrafi;
    const QStringList clienti = Anagrafica().paragrafi;
    // The slices tile the start text: 2–14 are the product text minus its first paragraph (14 − 1
    // = 13), then movements 15–17, inventory 18–21, customers 22–28, and suppliers 29–31 and
    // 32–36.
    QCOMPARE(p.mid(2, 13), prodotti.mid(1));
    QCOMPARE(p.mid(15, 3), Movimenti().paragrafi);
    QCOMPARE(p.mid(18, 4), Inventario().paragrafi);
    QCOMPARE(p.mid(22, 7), clienti);
    QCOMPARE(p.mid(29, 3), fornitori.mid(0, 3));
    // Supplier paragraph 3 is left out of the start text; its twin is customer paragraph 4,
    // already at index 26.
    QCOMPARE(p.mid(32, 5), fornitori.mid(4));
    // The supplier card's new-card paragraph is the customer card's, given once.
    QCOMPARE(fornitori[3], clienti[4]);
    QVERIFY(p[38].contains(QStringLiteral("\"vorticelampone\"")));
    // The five exports differ only in their first paragraph.
    const QList<TestoGuida> esportazioni = {EsportaMagazzino(), EsportaFornitori(),
                                            EsportaClienti(), EsportaCarico(), EsportaScarico()};
    QSet<QString> primi;
    for (const TestoGuida &e : esportazioni) {
        QCOMPARE(e.paragrafi.mid(1), EsportaMagazzino().paragrafi.mid(1));
        primi.insert(e.paragrafi[0]);
    }
    // Five distinct first paragraphs prove that no two exports share an opening.
    QCOMPARE(primi.size(), 5);
}

void TestGuida::finestraDalMenu()
{
    Ambiente amb;
    ApriMenu();
    bool visto = false;
    // The handler is installed before the click that opens the window; visto proves it ran.
    SuFinestraModale([&](QWidget *modale) {
        visto = true;
        auto *guida = qobject_cast<TfrmGuida *>(modale);
        QVERIFY(guida);
        QCOMPARE(guida->parentWidget(), frmAvvio);
        QCOMPARE(guida->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        QCOMPARE(Controllo<QLabel>(guida, "lblTitolo")->text(),
                 QStringLiteral("Uno sguardo a Quarvel 2.0."));
        QCOMPARE(guida->Testo(), TestiGuida::Avvio().Testo());
        auto *memo = Controllo<QPlainTextEdit>(guida, "txtGuida");
        // The memo separates paragraphs with a plain blank line, and the 42 pieces match the start
        // text's paragraph count.
        QCOMPARE(memo->toPlainText().split(QStringLiteral("\n\n")).size(), 42);
        QVERIFY(memo->isReadOnly());
        const QString prima = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        // The memo is read-only, so keys and Backspace leave its text as it was.
        QCOMPARE(memo->toPlainText(), prima);

        auto *link = Controllo<TImmagine>(guida, "lnkWeb");
        const auto colore = [link] { return link->palette().color(QPalette::WindowText); };
        QCOMPARE(colore(), QColor(0x00, 0x00, 0x8B));
        // Pressing the PDF image turns the web link orange, and releasing it restores dark blue,
        // so the two controls share one pressed look.
        QTest::mousePress(Controllo<TImmagine>(guida, "imgPDF"), Qt::LeftButton);
        QCOMPARE(colore(), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(Controllo<TImmagine>(guida, "imgPDF"), Qt::LeftButton);
        QCOMPARE(colore(), QColor(0x00, 0x00, 0x8B));
        QTest::mouseClick(link, Qt::LeftButton);
        const QString manuale = amb.cartella() + QStringLiteral("Guida.pdf");
        // Two openings of the same PDF: one from the image press and release, one from the link
        // click.
        QCOMPARE(amb.aperture, QStringList({manuale, manuale}));
        QVERIFY(guida->isVisible());
        QTest::keyClick(guida, Qt::Key_Escape);
        // Escape does not close the window; only btnChiudi does.
        QVERIFY(guida->isVisible());
        Controllo<QPushButton>(guida, "btnChiudi")->click();
    });
    QTest::mouseClick(Controllo<TImmagine>(frmAvvio, "imgGuida"), Qt::LeftButton);
    QVERIFY(visto);
    // Once closed, no dialog is left under the start form.
    QVERIFY(frmAvvio->findChildren<QDialog *>().isEmpty());
    QVERIFY(amb.messaggi.isEmpty());
}

void TestGuida::manualeConGliStessiTesti()
{
    Ambiente amb;
    const QString pdf = amb.percorso(QStringLiteral("Guida.pdf"));
    // The manual is written before the pdftotext check, so ScriviManuale is tested even when the
    // comparison is skipped.
    QVERIFY(ScriviManuale(pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess estrai;
    estrai.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                             QStringLiteral("-")});
    QVERIFY(estrai.waitForFinished(20000));
    QCOMPARE(estrai.exitCode(), 0);
    // Compare words only: the PDF breaks lines and pages, numbers the pages
    // and may set ligatures.
    const auto parole = [](const QString &s) {
        // NFKC folds ligatures such as "ﬁ" into "fi", and simplified() turns every line break and
        // run of blanks into one space.
        return s.normalized(QString::NormalizationForm_KC).simplified();
    };
    QStringList righe = QString::fromUtf8(estrai.readAllStandardOutput()).split(QLatin1Char('\n'));
    righe.removeIf([](const QString &riga) {
        // Drops lines that hold only digits, optionally after the form feed pdftotext puts between
        // pages; these are page numbers.
        return QRegularExpression(QStringLiteral("^\\f?\\d+$")).match(riga).hasMatch();
    });
    const QString testo = parole(righe.join(QLatin1Char(' ')));
    for (const TestoGuida &guida : TestiGuida::Tutti()) {
        QVERIFY2(testo.contains(parole(guida.titolo)), qPrintable(guida.titolo));
        for (const QString &p : guida.paragrafi)
            QVERIFY2(testo.contains(parole(p)), qPrintable(p));
    }
    // Writing into a folder that does not exist must fail.
    QVERIFY(!ScriviManuale(amb.percorso(QStringLiteral("mancante/Guida.pdf"))));
}

QTEST_MAIN(TestGuida)
#include "tst_Guida.moc"
