/*
 * Tests the product card's report, both exported to PDF and printed, by reading the output back
 * with the Poppler tools. The card's controls are filled from a fixed list of entries, each
 * holding the text typed and the caption-and-value line the report must show. The text check then
 * expects the title, those 24 lines in order, and a closing line stamped with the clock fixed
 * before every test. Further tests check word positions and fill colours on the rendered page, a
 * failed file write, and the print dialog both accepted and cancelled.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Schede.h"

#include "app/Applicazione.h"
#include "common/Orologio.h"
#include "products/Magazzino.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using Tipo = Messaggi::Tipo;

namespace {

// The question asked after a PDF export; the answer decides whether the file is opened.
const QString Domanda = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// Its date and time match the clock set in init.
const QString Chiusura = QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03");

// A product card's control, the text put in it and each pair the report shows.
struct Voce {
    const char *controllo;
    QString testo;
    QString titolo;
    QString valore;
};

QList<Voce> Voci()
{
    // When no value is given, the report is expected to show the typed text unchanged.
    auto v = [](const char *controllo, const char *testo, const char *titolo, const char *valore = nullptr) {
        return Voce{controllo, QString::fromUtf8(testo), QString::fromUtf8(titolo),
                    QString::fromUtf8(valore ? valore : testo)};
    };
    // Codice is expected trimmed, and Sottoscorta trimmed and followed by " pezzi rimasti". The
    // mem entries appear under captions that differ from their control names.
    return {
        v("txtCodice", "  ART-001 ", "Codice articolo:", "ART-001"),
        v("txtTipologia", "Pneumatico", "Tipologia:"),
        v("txtMarca", "Città & Co.", "Marca:"),
        v("txtModello", "Modèle Ü", "Modello:"),
        v("txtDescrizione", "Gomma però più resistente", "Descrizione:"),
        v("txtAccessori", "Valvola", "Accessori:"),
        v("txtFornitore", "Forlì Gomme S.r.l.", "Fornitore:"),
        v("txtRecapiti", "0543 123456", "Recapito preferenziale:"),
        v("txtData", "05/03/2024", "Data acquisto:"),
        v("txtDocumento", "Fattura n. 12", "Documento acquisto:"),
        v("txtOrdine", "Telefono", "Modalità ordine merce:"),
        v("txtGiacenza", "4", "Giacenza:"),
        v("txtCosto", "12,50", "Costo:"),
        v("txtValore", "50,00", "Valore (costo x giacenza):"),
        v("txtSottoscorta", " 2 ", "Preavviso sottoscorta:", "2 pezzi rimasti"),
        v("txtPrezzo", "20,00", "Prezzo:"),
        v("txtPercIva", "22", "Aliquota IVA:"),
        v("txtPrezzo_con_Iva", "24,40", "Prezzo con IVA:"),
        v("txtCollocazione", "Scaffale B", "Collocazione in magazzino:"),
        v("memConsumo", "10 cm", "Altezza:"),
        v("memAderenza", "20 cm", "Larghezza:"),
        v("memRumore", "30 cm", "Lunghezza:"),
        v("memOnde", "31/12/2026", "Scadenza:"),
        v("txtNote", "Sconto € 5 sull'ordine", "Note:"),
    };
}

void ApriScheda()
{
    AvviaProgramma();
    frmMagazzino->show();
    // Waits for the window to be exposed before any control is used.
    QVERIFY(QTest::qWaitForWindowExposed(frmMagazzino));
}

void Compila(const QList<Voce> &voci)
{
    for (const Voce &voce : voci) {
        // Line edits take the text directly; any other named control is looked up as a label.
        if (auto *casella = frmMagazzino->findChild<QLineEdit *>(QLatin1String(voce.controllo)))
            casella->setText(voce.testo);
        else
            Controllo<QLabel>(frmMagazzino, voce.controllo)->setText(voce.testo);
    }
}

void Premi(const char *comando)
{
    Clic<QPushButton>(frmMagazzino, comando);
}

// The page's text lines, runs of blanks made one.
QStringList RighePdf(const QString &file)
{
    // Static, so the pattern is built once for all calls.
    static const QRegularExpression blanchi(QStringLiteral(" +"));
    QStringList righe;
    for (QString riga : TestoPdf(file).split(QLatin1Char('\n'))) {
        // Runs of blanks in the extracted text become one blank and the line is trimmed; empty
        // lines are dropped.
        riga = riga.replace(blanchi, QStringLiteral(" ")).trimmed();
        if (!riga.isEmpty())
            righe << riga;
    }
    return righe;
}

// Title, the 24 pairs each on its own line in order, then the closing line.
void VerificaTesto(const QString &file, const QList<Voce> &voci)
{
    const QStringList righe = RighePdf(file);
    QStringList attese{QStringLiteral("SCHEDA ARTICOLO")};
    for (const Voce &voce : voci)
        attese << voce.titolo + QLatin1Char(' ') + voce.valore;
    attese << Chiusura;
    // The comparison is exact, so any extra, missing or reordered line fails.
    QCOMPARE(righe, attese);
}

} // namespace

class TestStampaArticolo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdf();
    void posizioniEColori();
    void scritturaFallita();
    void stampa();
};

void TestStampaArticolo::init()
{
    // init runs before each test slot, so every test sees 05/03/2024 09:07:03.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
}

void TestStampaArticolo::pdf()
{
    Ambiente amb;
    ApriScheda();
    const QString file = amb.percorso(QStringLiteral("Articolo.pdf"));

    // A blank card exports its zeros; answered No, nothing is opened.
    amb.risposte = {false};
    Premi("cmdPDF");
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Tipo::Domanda);
    QCOMPARE(amb.messaggi[0].testo, Domanda);
    QVERIFY(amb.aperture.isEmpty());
    const QStringList vuota = RighePdf(file);
    // "Codice articolo:" alone shows that an empty value leaves only the caption once the line is
    // trimmed.
    QVERIFY2(vuota.contains(QStringLiteral("Preavviso sottoscorta: 0 pezzi rimasti")), qPrintable(vuota.join('\n')));
    QVERIFY(vuota.contains(QStringLiteral("Prezzo con IVA: 0,00")));
    QVERIFY(vuota.contains(QStringLiteral("Codice articolo:")));

    // The card as it shows, saved or not, replaces the file; Yes opens it.
    const QList<Voce> voci = Voci();
    Compila(voci);
    Premi("cmdPDF");
    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(amb.messaggi[1].testo, Domanda);
    // After the second question, the file is opened once, at the export path.
    QCOMPARE(amb.aperture, QStringList{file});
    VerificaTesto(file, voci);
    // No archive file appears, so exporting does not save the card.
    QVERIFY(!QFileInfo::exists(amb.percorso(QString::fromLatin1("Magazzino.qvr"))));

    const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
    // pdfinfo must report the document title, a single page and an A4 page size.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda informativa\n"))), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
    QVERIFY(info.contains(QStringLiteral("(A4)")));
}

void TestStampaArticolo::posizioniEColori()
{
    Ambiente amb;
    ApriScheda();
    Compila(Voci());
    Premi("cmdPDF");
    const QString file = amb.percorso(QStringLiteral("Articolo.pdf"));

    // Every word with its box, in points (3/4 of a report unit).
    struct Parola {
        QString testo;
        QRectF box;
    };
    QList<Parola> parole;
    // pdftotext -bbox writes each word as an HTML word element with its box in points. The pattern
    // captures the four coordinates and the word's text.
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto m = parola.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        parole.append({p.captured(5), QRectF(QPointF(p.captured(1).toDouble(), p.captured(2).toDouble()),
                                            QPointF(p.captured(3).toDouble(), p.captured(4).toDouble()))});
    }
    QVERIFY(!parole.isEmpty());
    // The first word of a text starts at the memo's left edge (frame gap of 2
    // units) and sits centred in its height; 10 mm of margin before both.
    const double margine = 37.7953;
    auto verifica = [&](const QString &testo, double sinistra, double cima, double altezza) {
        // Only the first word is checked. It is HTML-escaped to match how the -bbox output writes
        // characters such as &.
        const QString prima = testo.section(QLatin1Char(' '), 0, 0).toHtmlEscaped();
        // Units become points through ×0.75, that is 72/96. For a caption at 11.3386: (37.7953 +
        // 11.3386 + 2) × 0.75 ≈ 38.35.
        const double x = (margine + sinistra + 2) * 0.75;
        const double centro = (margine + cima + altezza / 2) * 0.75;
        for (const Parola &p : parole) {
            // A word matches within 1.5 points horizontally and 2 points vertically.
            if (p.testo == prima && qAbs(p.box.left() - x) < 1.5 && qAbs(p.box.center().y() - centro) < 2)
                return true;
        }
        qWarning() << "not placed:" << testo << x << centro;
        return false;
    };
    const QList<Voce> voci = Voci();
    for (int n = 0; n < voci.size(); ++n) {
        // Rows start at 90.7087 and are 37.7953 units apart. Row 0's centre is (37.7953 + 90.7087
        // + 11.3386) × 0.75 ≈ 104.88 points.
        const double cima = 90.7087 + n * 37.7953;
        QVERIFY(verifica(voci[n].titolo, 11.3386, cima, 22.6772));
        QVERIFY(verifica(voci[n].valore, 226.772, cima, 22.6772));
    }

    // At 96 dots per inch one pixel is one unit: the fills of the title, a
    // caption and the closing line, and the value memos' white.
    const QString immagine = amb.percorso(QStringLiteral("pagina"));
    // With -singlefile, pdftoppm writes one image named by the given stem plus .png.
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                         QStringLiteral("-singlefile"), file, immagine});
    const QImage pagina(immagine + QStringLiteral(".png"));
    // An A4 page at 96 dpi is 794 × 1123 pixels.
    QCOMPARE(pagina.size(), QSize(794, 1123));
    // Coordinates are report units measured from the margin; qRound picks the pixel.
    auto colore = [&](double x, double y) { return pagina.pixelColor(qRound(margine + x), qRound(margine + y)); };
    QCOMPARE(colore(86.9292 + 4, 11.3386 + 4), QColor(255, 140, 0));
    // A point inside the caption of the last row, n = 23.
    QCOMPARE(colore(11.3386 + 190, 90.7087 + 23 * 37.7953 + 3), QColor(0, 128, 128));
    QCOMPARE(colore(11.3386 + 4, 1016.69 + 4), QColor(255, 140, 0));
    // A point inside the first value memo, far to the right of its text.
    QCOMPARE(colore(226.772 + 470, 90.7087 + 3), QColor(Qt::white));
}

void TestStampaArticolo::scritturaFallita()
{
    Ambiente amb;
    ApriScheda();
    Compila(Voci());
    // A folder where the file should go cannot be replaced.
    const QString file = amb.percorso(QStringLiteral("Articolo.pdf"));
    QVERIFY(QDir().mkdir(file));
    Premi("cmdPDF");
    VerificaPdfNonScritto(amb, QStringLiteral("Articolo.pdf"));
    // The failed export leaves the directory in place.
    QVERIFY(QFileInfo(file).isDir());
}

void TestStampaArticolo::stampa()
{
    Ambiente amb;
    ApriScheda();
    const QList<Voce> voci = Voci();
    Compila(voci);
    // The print dialog, sent to a PDF printer.
    const QString file = amb.percorso(QStringLiteral("stampa.pdf"));
    bool dialogo = false;
    SuFinestraModale([&](QWidget *finestra) {
        // Records whether the modal window is a print dialog, so the check happens after the click
        // returns.
        dialogo = qobject_cast<QPrintDialog *>(finestra) != nullptr;
        auto *stampanti = Controllo<QComboBox>(finestra, "printers");
        // The last printer entry is chosen and given the output file name, so printing writes a
        // PDF the text check can read.
        stampanti->setCurrentIndex(stampanti->count() - 1);
        Controllo<QLineEdit>(finestra, "filename")->setText(file);
        qobject_cast<QDialog *>(finestra)->accept();
    });
    Premi("cmdStampa");
    QVERIFY(dialogo);
    // A successful print shows no message.
    QVERIFY(amb.messaggi.isEmpty());
    VerificaTesto(file, voci);

    // Cancelled: nothing printed, nothing said.
    QVERIFY(QFile::remove(file));
    SuFinestraModale([](QWidget *finestra) { qobject_cast<QDialog *>(finestra)->reject(); });
    Premi("cmdStampa");
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(amb.messaggi.isEmpty());
}

QUARVEL_TEST_MAIN(TestStampaArticolo)
#include "tst_StampaArticolo.moc"
