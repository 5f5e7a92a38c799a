/*
 * Qt Test cases for the warehouse article lists: the fixed-width line built from a record, the
 * multi-field archive search, the search window TfrmTrovaMagazzino and the under-stock window
 * TfrmSottoscorta. Each test starts a fresh Ambiente, writes records with ScriviArchivio, and then
 * drives the windows through child controls found by object name. Results are checked through the
 * lines the list shows, the selected row, the messages collected in amb.messaggi and the print
 * report. Registra wraps either window to record what a double-click hands to the card. Lines are
 * usually compared by their leading code column through Codici.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"

#include "common/Formati.h"
#include "common/Orologio.h"
#include "common/Testi.h"
#include "products/Sottoscorta.h"
#include "products/TrovaMagazzino.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

using S = TSchedaArticolo;

// Shorthand that every test here uses to build an article record from field-value pairs.
TSchedaArticolo Articolo(const Campi &campi)
{
    return SchedaCon<TSchedaArticolo>(campi);
}

// The codes at the start of list lines.
QStringList Codici(const QStringList &righe)
{
    // 30 is the width of the code column that RigaElenco pads or cuts to (see rigaElenco_data), so
    // this span holds the code and its padding.
    return InizioRighe(righe, 30);
}

// A list window that records what its double-click hands to the card.
template <typename Finestra>
class Registra : public Finestra
{
public:
    using Finestra::Finestra;
    // One entry per CaricaScheda call, pairing the record's Descrizione with its record number; it
    // stays empty when a double-click loads nothing.
    QList<std::pair<QString, qint64>> caricate;

protected:
    void CaricaScheda(const TScheda &scheda, qint64 numero) override
    {
        caricate.append({scheda[S::Descrizione], numero});
        // Still delegates, so the window goes on as it would in use; the tests then check that it
        // is no longer visible.
        Finestra::CaricaScheda(scheda, numero);
    }
};

// Two records whose lines are equal (the 40 characters of brand and model
// hide the rest of the model), with one other record between them.
QList<TSchedaArticolo> RigheUguali()
{
    // The model text is 41 characters, so "ACME " plus the model is 46 and passes the 40-character
    // column: the cut drops the final A or B, and the two lines match.
    const QString modello = QStringLiteral("Modello lungo quanto basta per la colonna");
    // Records are numbered in writing order, 1 to 3, so the "ultima" record is number 3; both
    // equal lines sort ahead of Q1.
    return {Articolo({{S::Codice, "P1"}, {S::Marca, "ACME"}, {S::Modello, modello + "A"}, {S::Descrizione, "prima"}, {S::Giacenza, "0"}, {S::Sottoscorta, "0"}}),
            Articolo({{S::Codice, "Q1"}, {S::Descrizione, "altra"}, {S::Giacenza, "0"}, {S::Sottoscorta, "0"}}),
            Articolo({{S::Codice, "P1"}, {S::Marca, "ACME"}, {S::Modello, modello + "B"}, {S::Descrizione, "ultima"}, {S::Giacenza, "0"}, {S::Sottoscorta, "0"}})};
}

} // namespace

class TestElenchiArticoli : public QObject
{
    Q_OBJECT

private slots:
    void rigaElenco_data();
    void rigaElenco();
    void ricercaSchede_data();
    void ricercaSchede();
    void finestraDiRicerca();
    void ricercaArchivioInaccessibile();
    void ricaricaLUltimaDelleRigheUguali_data();
    void ricaricaLUltimaDelleRigheUguali();
    void stampaInPdf();
    void sottoscorta_data();
    void sottoscorta();
    void sottoscortaVuota();
    void righeCostruiteQuandoServono();
};

// Fixed widths traced from row one: code 5+25=30, a 2-blank gap, brand and model 14+26=40, "
// Costo: " plus 5+7=12, "  Giacenza: " plus 1+11=12, then "  Note: " and the note unpadded, 125
// columns in all.
void TestElenchiArticoli::rigaElenco_data()
{
    QTest::addColumn<Campi>("campi");
    QTest::addColumn<QString>("riga");

    QTest::newRow("columns padded")
        << Campi{{S::Codice, "ART-1"}, {S::Marca, "Pirelli"}, {S::Modello, "P Zero"}, {S::Costo, "45,90"},
                 {S::Giacenza, "7"}, {S::Note, "nota breve"}}
        << "ART-1" + Blanchi(25) + "  Pirelli P Zero" + Blanchi(26) + "  Costo: 45,90" + Blanchi(7)
               + "  Giacenza: 7" + Blanchi(11) + "  Note: nota breve";
    // Brand and model are joined by one blank even when the brand is empty, so the 40-wide column
    // reads " X1" and then 37 blanks.
    QTest::newRow("blank brand leaves a leading blank")
        << Campi{{S::Codice, "X"}, {S::Modello, "X1"}, {S::Costo, "0,00"}, {S::Giacenza, "0"}}
        << "X" + Blanchi(29) + "   X1" + Blanchi(37) + "  Costo: 0,00" + Blanchi(8) + "  Giacenza: 0" + Blanchi(11)
               + "  Note: ";
    const QString nota = QStringLiteral("Nota lunga ") + QString(200, QLatin1Char('n'));
    // Code 35 is cut to 30, brand 30 plus a blank plus "Modello v" fills 40, cost and stock are
    // cut to 12, and only the note is kept whole.
    QTest::newRow("long fields cut, the note whole")
        << Campi{{S::Codice, QString(35, QLatin1Char('C'))},
                 {S::Marca, QString(30, QLatin1Char('M'))},
                 {S::Modello, QStringLiteral("Modello ventidue car.")},
                 {S::Costo, "1234567890,1234"},
                 {S::Giacenza, "123456789012345"},
                 {S::Note, nota}}
        << QString(30, QLatin1Char('C')) + "  " + QString(30, QLatin1Char('M')) + " Modello v" + "  Costo: 1234567890,1"
               + "  Giacenza: 123456789012" + "  Note: " + nota;
}

void TestElenchiArticoli::rigaElenco()
{
    QFETCH(Campi, campi);
    QFETCH(QString, riga);
    const TSchedaArticolo scheda = Articolo(campi);
    QCOMPARE(RigaElenco(scheda), riga);
    // Every line has the same 125 fixed columns before the note, whatever the field lengths,
    // because fields are padded or cut.
    QCOMPARE(riga.size(), 125 + scheda[S::Note].size());
}

void TestElenchiArticoli::ricercaSchede_data()
{
    QTest::addColumn<Campi>("criteri");
    QTest::addColumn<QStringList>("codici");

    // With no criteria every record is listed, in the order A1, A2, B3, b4.
    QTest::newRow("all blank lists everything") << Campi{} << QStringList{"A1", "A2", "B3", "b4"};
    QTest::newRow("blanks alone are no criterion") << Campi{{S::Codice, "   "}, {S::Note, "\t"}}
                                                   << QStringList{"A1", "A2", "B3", "b4"};
    // "ross" hits Rosso and Grossi in Marca; Rossi srl is left out because it sits in Fornitore.
    QTest::newRow("substring anywhere") << Campi{{S::Marca, "ross"}} << QStringList{"A1", "A2"};
    QTest::newRow("A to Z ignore case") << Campi{{S::Marca, "ROSS"}} << QStringList{"A1", "A2"};
    QTest::newRow("code") << Campi{{S::Codice, "b"}} << QStringList{"B3", "b4"};
    // Only "X 200" contains the leading blank; "200 Solo" starts with the digits, so b4 is missed.
    QTest::newRow("leading blank as typed") << Campi{{S::Modello, " 200"}} << QStringList{"A1"};
    // Lowercase "è" matches "època" but not "Èpico", so case is ignored only for plain A-Z
    // letters.
    QTest::newRow("accented letters not folded") << Campi{{S::Descrizione, "è"}} << QStringList{"B3"};
    QTest::newRow("accented capital") << Campi{{S::Descrizione, "È"}} << QStringList{"A2"};
    QTest::newRow("each criterion in its own field") << Campi{{S::Fornitore, "ross"}} << QStringList{"B3"};
    // Criteria must all hold: "gomme" matches A1 and A2, "gross" only A2, so only A2 is left.
    QTest::newRow("combined") << Campi{{S::Tipologia, "gomme"}, {S::Marca, "gross"}} << QStringList{"A2"};
    // "ruote" matches only B3 and code "A" matches A1 and A2, so no record passes both.
    QTest::newRow("combined, no record has both") << Campi{{S::Tipologia, "ruote"}, {S::Codice, "A"}}
                                                  << QStringList{};
    QTest::newRow("every field of the ten")
        << Campi{{S::Accessori, "cerchi"}, {S::Documento, "fatt"}, {S::Collocazione, "scaffale a"},
                 {S::Note, "urgente"}}
        << QStringList{"b4"};
}

void TestElenchiArticoli::ricercaSchede()
{
    QFETCH(Campi, criteri);
    QFETCH(QStringList, codici);
    Ambiente amb;
    ScriviArchivio({
        Articolo({{S::Codice, "A1"}, {S::Tipologia, "Gomme estive"}, {S::Marca, "Rosso"}, {S::Modello, "X 200"}}),
        Articolo({{S::Codice, "A2"}, {S::Tipologia, "GOMME"}, {S::Marca, "Grossi"}, {S::Descrizione, "Èpico"}}),
        Articolo({{S::Codice, "B3"}, {S::Tipologia, "Ruote"}, {S::Fornitore, "Rossi srl"}, {S::Descrizione, "època"}}),
        Articolo({{S::Codice, "b4"}, {S::Modello, "200 Solo"}, {S::Accessori, "Cerchi"}, {S::Documento, "Fattura 12"},
                  {S::Collocazione, "Scaffale A"}, {S::Note, "Urgente"}}),
    });

    QList<TCriterio> lista;
    // Each field-value pair becomes one TCriterio, and an empty Campi gives an empty list.
    for (const auto &[campo, testo] : criteri)
        lista.append({campo, testo});
    // The optional must be engaged for this readable archive; the lines are built with RigaElenco,
    // so Codici can read their codes.
    const std::optional<QStringList> righe = RicercaSchede(FileMagazzino, TracciatoArticolo, lista, RigaElenco);
    QVERIFY(righe);
    QCOMPARE(Codici(*righe), codici);
}

void TestElenchiArticoli::finestraDiRicerca()
{
    Ambiente amb;
    // Two brands differ only in case, and both must match the uppercase "PIRELLI" typed later.
    ScriviArchivio({Articolo({{S::Codice, "zeta"}, {S::Marca, "Pirelli"}}),
                    Articolo({{S::Codice, "ALFA"}, {S::Marca, "Michelin"}}),
                    Articolo({{S::Codice, "beta"}, {S::Marca, "pirelli"}})});
    QWidget scheda;
    TfrmTrovaMagazzino finestra(&scheda);
    finestra.ImpostaMemoria(QStringLiteral("magazzino"));
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Trova articoli in magazzino"));
    finestra.show();
    finestra.activateWindow();
    // The focus checks below need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(&finestra));

    auto *panAvvio = Controllo<QWidget>(&finestra, "panAvvio");
    auto *panContainer = Controllo<QWidget>(&finestra, "panContainer");
    auto *lblAttendere = Controllo<QLabel>(&finestra, "lblAttendere");
    // Before a search only the start panel shows; the result container and the waiting label stay
    // hidden.
    QVERIFY(panAvvio->isVisible());
    QVERIFY(!panContainer->isVisible());
    QVERIFY(!lblAttendere->isVisible());
    auto *txtCodice = Controllo<QLineEdit>(&finestra, "txtCodice");
    auto *txtNote = Controllo<QLineEdit>(&finestra, "txtNote");
    // The code box takes the focus first, and Return chains from it to Tipologia.
    QCOMPARE(QApplication::focusWidget(), txtCodice);
    QVERIFY(Controllo<QWidget>(&finestra, "effCodice")->isVisible());

    // Return moves along the chain and from the last box back to the first, never searching.
    QTest::keyClick(txtCodice, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Controllo<QLineEdit>(&finestra, "txtTipologia"));
    txtNote->setFocus();
    QTest::keyClick(txtNote, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), txtCodice);
    QVERIFY(panAvvio->isVisible());

    // The waiting label shows as the button goes down.
    auto *btnCerca = Controllo<QPushButton>(&finestra, "btnCerca");
    QTest::keyClicks(Controllo<QLineEdit>(&finestra, "txtMarca"), QStringLiteral("PIRELLI"));
    // The label is checked between press and release, so it is already shown before the click
    // finishes.
    QTest::mousePress(btnCerca, Qt::LeftButton);
    QVERIFY(lblAttendere->isVisible());
    QTest::mouseRelease(btnCerca, Qt::LeftButton);

    // After the release the start panel gives way to the results: the two Pirelli records, in
    // sorted order, with ALFA left out.
    QVERIFY(!panAvvio->isVisible());
    QVERIFY(panContainer->isVisible());
    QCOMPARE(Controllo<QLabel>(&finestra, "lblTrovate")->text(), QStringLiteral("Il presente elenco contiene 2 schede."));
    QCOMPARE(Codici(RigheMostrate(&finestra)), (QStringList{"beta", "zeta"}));
    auto *txtTrova = Controllo<QLineEdit>(&finestra, "txtTrova");
    QCOMPARE(QApplication::focusWidget(), txtTrova);

    // Find: Return in the find box moves to "Trova" without pressing it.
    QTest::keyClicks(txtTrova, QStringLiteral("ZETA"));
    QTest::keyClick(txtTrova, Qt::Key_Return);
    auto *btnTrova = Controllo<QPushButton>(&finestra, "btnTrova");
    QCOMPARE(QApplication::focusWidget(), btnTrova);
    // Return in the find box has not searched, so nothing is selected yet.
    QCOMPARE(finestra.Elenco().Selezionata(), -1);
    btnTrova->click();
    // "ZETA" finds row 1, the lowercase zeta, so finding ignores case.
    QCOMPARE(finestra.Elenco().Selezionata(), 1);

    Controllo<QPushButton>(&finestra, "btnChiudi")->click();
    QVERIFY(!finestra.isVisible());
    // Closing empties the shown list.
    QCOMPARE(RigheMostrate(&finestra).size(), 0);
    QVERIFY(amb.messaggi.isEmpty());
}

void TestElenchiArticoli::ricercaArchivioInaccessibile()
{
    Ambiente amb;
    // A folder at the archive path keeps the archive from being read.
    QVERIFY(QDir().mkdir(amb.percorso(FileMagazzino)));
    QWidget scheda;
    TfrmTrovaMagazzino finestra(&scheda);
    finestra.show();
    Controllo<QLineEdit>(&finestra, "txtCodice")->setText(QStringLiteral("A"));
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    // The failure is reported once, as a plain message; the start panel stays, with the typed
    // criterion kept and the waiting label still shown.
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(amb.messaggi[0].testo, AvvisoArchivio());
    QVERIFY(Controllo<QWidget>(&finestra, "panAvvio")->isVisible());
    QVERIFY(Controllo<QLabel>(&finestra, "lblAttendere")->isVisible());
    QCOMPARE(Controllo<QLineEdit>(&finestra, "txtCodice")->text(), QStringLiteral("A"));

    // An empty archive instead lists nothing and says so.
    QVERIFY(QDir().rmdir(amb.percorso(FileMagazzino)));
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    QCOMPARE(Controllo<QLabel>(&finestra, "lblTrovate")->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    QVERIFY(QFileInfo::exists(amb.percorso(FileMagazzino)));
    // isHidden tests the label's own state, apart from its parents; only reject hides it.
    QVERIFY(!Controllo<QLabel>(&finestra, "lblAttendere")->isHidden());
    finestra.reject();
    QVERIFY(Controllo<QLabel>(&finestra, "lblAttendere")->isHidden());
}

void TestElenchiArticoli::ricaricaLUltimaDelleRigheUguali_data()
{
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<qint64>("numero");

    // Sorted lines: 0 and 1 are the equal lines of records 1 and 3, 2 is record 2.
    QTest::newRow("first of the equal lines") << 0 << "ultima" << qint64(3);
    QTest::newRow("second of the equal lines") << 1 << "ultima" << qint64(3);
    QTest::newRow("another line") << 2 << "altra" << qint64(2);
    // With no row the double-click loads nothing, yet the window still closes.
    QTest::newRow("no line selected") << -1 << "" << qint64(0);
}

void TestElenchiArticoli::ricaricaLUltimaDelleRigheUguali()
{
    QFETCH(int, riga);
    QFETCH(QString, nota);
    QFETCH(qint64, numero);
    Ambiente amb;
    // Stock 0 against a threshold of 0 counts as under stock, so the sottoscorta window lists all
    // three records too.
    ScriviArchivio(RigheUguali());

    QWidget scheda;
    Registra<TfrmTrovaMagazzino> cerca(&scheda);
    cerca.ImpostaMemoria(QStringLiteral("magazzino"));
    cerca.show();
    Controllo<QPushButton>(&cerca, "btnCerca")->click();
    QCOMPARE(RigheMostrate(&cerca).size(), 3);
    DoppioClic(&cerca, riga);
    QVERIFY(!cerca.isVisible());

    Registra<TfrmSottoscorta> sotto(&scheda);
    sotto.show();
    QCOMPARE(RigheMostrate(&sotto).size(), 3);
    DoppioClic(&sotto, riga);
    QVERIFY(!sotto.isVisible());

    // Both windows must have handed the card the same record.
    for (const auto &caricate : {cerca.caricate, sotto.caricate}) {
        if (numero == 0) {
            QVERIFY(caricate.isEmpty());
        } else {
            QCOMPARE(caricate.size(), 1);
            QCOMPARE(caricate[0], std::make_pair(nota, numero));
        }
    }
    QVERIFY(amb.messaggi.isEmpty());
}

void TestElenchiArticoli::stampaInPdf()
{
    Ambiente amb;
    // The clock is fixed so the footer date of the printout is predictable.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    ScriviArchivio(RigheUguali());
    QWidget scheda;
    TfrmTrovaMagazzino finestra(&scheda);
    finestra.show();
    Controllo<QPushButton>(&finestra, "btnCerca")->click();

    bool dialogo = false;
    // Runs on the next modal window: it notes whether this is the print dialog, then rejects it so
    // nothing is printed.
    SuFinestraModale([&dialogo](QWidget *modale) {
        dialogo = qobject_cast<QPrintDialog *>(modale) != nullptr;
        qobject_cast<QDialog *>(modale)->reject();
    });
    Controllo<QPushButton>(&finestra, "btnStampa")->click();
    QVERIFY(dialogo);
    QVERIFY(amb.messaggi.isEmpty());

    // What the dialog would have printed, on a PDF printer.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const QString file = amb.percorso(QStringLiteral("elenco.pdf"));
    stampante.setOutputFileName(file);
    // The report is printed straight to a PDF, bypassing the dialog.
    QVERIFY(finestra.frxReport().Stampa(stampante));
    // simplified collapses the padding runs, so they match the simplified list lines.
    const QString pagina = TestoPdf(file).simplified();

    const qsizetype titolo = pagina.indexOf(QStringLiteral("Riepilogo articoli in magazzino"));
    QVERIFY2(titolo >= 0, qPrintable(pagina));
    qsizetype dove = titolo;
    for (const QString &riga : RigheMostrate(&finestra)) {
        // The search starts one past the last hit, so the two equal lines must appear as two
        // separate printed lines, in list order.
        const qsizetype qui = pagina.indexOf(riga.simplified(), dove + 1);
        QVERIFY2(qui > dove, qPrintable(riga));
        dove = qui;
    }
    // The footer with the print date must follow the last line.
    QVERIFY(pagina.indexOf(QStringLiteral("Stampa eseguita in data 05/03/2024"), dove) > dove);
}

void TestElenchiArticoli::sottoscorta_data()
{
    QTest::addColumn<QString>("giacenza");
    QTest::addColumn<QString>("sottoscorta");
    QTest::addColumn<bool>("elencata");

    // Compared as numbers: as text "9" would sort after "10".
    QTest::newRow("9 against 10, as numbers") << "9" << "10" << true;
    QTest::newRow("10 against 9") << "10" << "9" << false;
    // A record is listed when the stock is at or below the threshold, so an equal value counts.
    QTest::newRow("equal") << "5" << "5" << true;
    QTest::newRow("one above") << "6" << "5" << false;
    QTest::newRow("new card, 0 and 0") << "0" << "0" << true;
    QTest::newRow("negative stock") << "-3" << "0" << true;
    // 4,5 reads as 4.5, above 4; this relies on the program formats set in the test body.
    QTest::newRow("decimal comma") << "4,5" << "4" << false;
    // Unreadable values leave the record out instead of counting it as zero.
    QTest::newRow("empty stock is left out") << "" << "0" << false;
    QTest::newRow("threshold not a number") << "1" << "abc" << false;
}

void TestElenchiArticoli::sottoscorta()
{
    QFETCH(QString, giacenza);
    QFETCH(QString, sottoscorta);
    QFETCH(bool, elencata);
    Ambiente amb;
    // Sets the program's number formats, which the decimal-comma row needs.
    ImpostaFormatiProgramma();
    // A new card after it: a record that does not convert does not end the list.
    ScriviArchivio({Articolo({{S::Codice, "caso"}, {S::Giacenza, giacenza}, {S::Sottoscorta, sottoscorta}}),
                    Articolo({{S::Codice, "nuova"}, {S::Giacenza, "0"}, {S::Sottoscorta, "0"}})});
    // The "nuova" record written after the case must be listed every time, which shows that a
    // record that fails to convert does not stop the scan.
    QCOMPARE(Codici(RigheSottoscorta()), (elencata ? QStringList{"caso", "nuova"} : QStringList{"nuova"}));
}

void TestElenchiArticoli::sottoscortaVuota()
{
    Ambiente amb;
    QWidget scheda;
    TfrmSottoscorta finestra(&scheda);
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Materiali in esaurimento"));
    // This window has no count label, unlike the search window.
    QVERIFY(!finestra.findChild<QLabel *>(QStringLiteral("lblTrovate")));
    finestra.show();
    // Showing the window creates the missing archive and lists nothing.
    QVERIFY(QFileInfo::exists(amb.percorso(FileMagazzino)));
    QCOMPARE(RigheMostrate(&finestra).size(), 0);

    // Finding in an empty list gives one plain message.
    Controllo<QPushButton>(&finestra, "btnTrova")->click();
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(amb.messaggi[0].testo, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));

    SuFinestraModale([](QWidget *modale) { qobject_cast<QDialog *>(modale)->reject(); });
    Controllo<QPushButton>(&finestra, "btnStampa")->click();
    // Printing an empty list still fills the report title, leaves the summary empty and adds no
    // message.
    QCOMPARE(finestra.frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(), QStringLiteral("Materiali in esaurimento"));
    QVERIFY(finestra.frxReport().Trova(QStringLiteral("txtRiepilogo"))->Righe().isEmpty());
    QCOMPARE(amb.messaggi.size(), 1);
}

void TestElenchiArticoli::righeCostruiteQuandoServono()
{
    Ambiente amb;
    // Forty products below their threshold, in reverse code order; the
    // lines built from the records at once are what the list must show.
    QList<TSchedaArticolo> schede;
    QStringList attese;
    // Codes run from C40 down to C01; the brand and model hold non-ASCII text.
    for (int i = 40; i >= 1; --i) {
        schede << Articolo({{S::Codice, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'))},
                            {S::Marca, u"Società"_qs}, {S::Modello, u"€ 1"_qs}, {S::Costo, "1,00"},
                            {S::Giacenza, "0"}, {S::Sottoscorta, "1"}, {S::Note, QStringLiteral("nota %1").arg(i)}});
        // Expected lines are built straight from the records, then sorted the way the list sorts
        // them.
        attese << RigaElenco(schede.last());
    }
    ScriviArchivio(schede);
    OrdinaRighe(attese);

    QWidget scheda;
    TfrmSottoscorta finestra(&scheda);
    finestra.show();
    auto *lista = Controllo<QListView>(&finestra, "lstRecords");
    // The repaint makes the view ask for the rows it paints.
    lista->viewport()->repaint();
    QCOMPARE(RigheMostrate(&finestra), attese);

    // Find-next builds the lines it tests; the rows painted before and after stay the same.
    Controllo<QLineEdit>(&finestra, "txtTrova")->setText(QStringLiteral("NOTA 3"));
    Controllo<QPushButton>(&finestra, "btnTrova")->click();
    // Sorted by code, C03 ("nota 3") is row 2; the next "nota 3" match after it is C30 ("nota 30")
    // at row 29, so find-next starts after the selection.
    QCOMPARE(finestra.Elenco().Selezionata(), 2);
    Controllo<QPushButton>(&finestra, "btnTrova")->click();
    QCOMPARE(finestra.Elenco().Selezionata(), 29);
    lista->viewport()->repaint();
    QCOMPARE(lista->currentIndex().data().toString(), attese[29]);
    QCOMPARE(RigheMostrate(&finestra), attese);

    // Printing builds every line, in the list's order.
    SuFinestraModale([](QWidget *modale) { qobject_cast<QDialog *>(modale)->reject(); });
    Controllo<QPushButton>(&finestra, "btnStampa")->click();
    // The printed summary holds all 40 lines in the list's order.
    QCOMPARE(finestra.frxReport().Trova(QStringLiteral("txtRiepilogo"))->Righe(), attese);
}

QTEST_MAIN(TestElenchiArticoli)
#include "tst_ElenchiArticoli.moc"
