/*
 * Tests the customer lists: the fixed-width text lines that RigaCliente and RigaScadenza build for
 * each record, the search window TfrmTrovaClienti with its boxes, focus chain and print, and the
 * due-instalment list TfrmDaRinnovare. Most tests write an archive with ScriviArchivio inside a
 * fresh Ambiente, open a window and read back its lines with RigheMostrate, keeping only the name
 * column. RataInScadenza and RigheDaRinnovare are called directly against the fixed day Oggi, and
 * the windows get the same day through ImpostaAdesso. A double click on a line reloads a record on
 * frmAnagrafica, after AvviaProgramma has started the program.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"

#include "app/Applicazione.h"
#include "common/Formati.h"
#include "common/Orologio.h"
#include "common/Testi.h"
#include "customers/Anagrafica.h"
#include "customers/DaRinnovare.h"
#include "customers/TrovaClienti.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

namespace {

using S = TSchedaCliente;

// Builds a customer record from the given field values through SchedaCon; Cliente({}) gives the
// record whose line is all blank columns.
TSchedaCliente Cliente(const Campi &campi)
{
    return SchedaCon<TSchedaCliente>(campi);
}

// The names at the start of the lines.
QStringList Nomi(const QStringList &righe, int larghezza)
{
    // larghezza is the width of the name column: 28 for search lines, 30 for due lines.
    return InizioRighe(righe, larghezza);
}

// The fixed today, 5 March 2024, against which every due date here is judged; the windows' clocks
// are set to 10:00 of this day.
const QDate Oggi(2024, 3, 5);

} // namespace

// QtTest runs each _data function before its slot, once for every row it adds.
class TestElenchiClienti : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the program's formats hold for every line built below.
    void initTestCase() { ImpostaFormatiProgramma(); }
    void rigaCliente_data();
    void rigaCliente();
    void rigaScadenza_data();
    void rigaScadenza();
    void criteri_data();
    void criteri();
    void finestraDiRicerca();
    void ricaricaLUltimaDelleRigheUguali_data();
    void ricaricaLUltimaDelleRigheUguali();
    void regolaDiScadenza_data();
    void regolaDiScadenza();
    void schedaNonConvertibileNonFermaLElenco();
    void elencoScadenze();
};

// Search line layout: surname, blank and first names in 28 columns, then C.F. in 16, Zona in 24
// and Tel. in 14, each padded or cut, and the notes last and whole. For Rossi Maria, 11 characters
// plus 17 blanks make 28, and Nord plus 20 blanks make 24.
void TestElenchiClienti::rigaCliente_data()
{
    QTest::addColumn<Campi>("campi");
    QTest::addColumn<QString>("riga");
    QTest::newRow("columns padded")
        << Campi{{S::Cognome, "Rossi"}, {S::Nome, "Maria"}, {S::CodFisc, "RSSMRA80A41F205X"}, {S::Zona, "Nord"},
                 {S::Recapito, "333 1234567"}, {S::Note, "nota"}}
        << "Rossi Maria" + Blanchi(17) + "  C.F. RSSMRA80A41F205X  Zona: Nord" + Blanchi(20) + "  Tel. 333 1234567"
               + Blanchi(3) + "  Note: nota";
    // A blank surname still leaves the separating blank, so the line starts with one: " Maria"
    // plus 22 blanks is 28.
    QTest::newRow("blank surname, blank names")
        << Campi{{S::Nome, "Maria"}} << " Maria" + Blanchi(22) + "  C.F. " + Blanchi(16) + "  Zona: " + Blanchi(24)
                                            + "  Tel. " + Blanchi(14) + "  Note: ";
    // Cutting at 28 keeps Bartolomei Santangelo (21), a blank and "Maria " of the first names; the
    // area keeps its first 24 characters and the number its first 14, while all 100 characters of
    // the notes stay.
    QTest::newRow("long name and fields cut, notes whole")
        << Campi{{S::Cognome, "Bartolomei Santangelo"}, {S::Nome, "Maria Vittoria"},
                 {S::Zona, "Provincia di Monza e della Brianza"}, {S::Recapito, "+39 02 1234 5678"},
                 {S::Note, QString(100, QLatin1Char('n'))}}
        << "Bartolomei Santangelo Maria " + QStringLiteral("  C.F. ") + Blanchi(16)
               + "  Zona: Provincia di Monza e del  Tel. +39 02 1234 56  Note: " + QString(100, QLatin1Char('n'));
}

void TestElenchiClienti::rigaCliente()
{
    QFETCH(Campi, campi);
    QFETCH(QString, riga);
    const TSchedaCliente scheda = Cliente(campi);
    QCOMPARE(RigaCliente(scheda), riga);
    // The notes start at character 113.
    QCOMPARE(riga.mid(112), Trim(scheda[S::Note]));
    // Even an empty record keeps every label and every column at full width, the name being 28
    // blanks.
    QCOMPARE(RigaCliente(Cliente({})), Blanchi(28) + "  C.F. " + Blanchi(16) + "  Zona: " + Blanchi(24) + "  Tel. "
                                           + Blanchi(14) + "  Note: ");
}

// Due line layout: name in 30 columns, Tel. in 12, Scad. in 10, the instalment after a euro sign
// in 15, then the purchase whole; 30 + 7 + 12 + 8 + 10 + 10 + 15 + 12 = 104 is where the purchase
// starts.
void TestElenchiClienti::rigaScadenza_data()
{
    QTest::addColumn<Campi>("campi");
    QTest::addColumn<QString>("riga");
    QTest::newRow("columns padded")
        << Campi{{S::Cognome, "Rossi"}, {S::Nome, "Maria"}, {S::Recapito, "333 12345"}, {S::Scadenza, "15/03/2024"},
                 {S::Rata, "150,00"}, {S::Acquisto, "Divano"}}
        << "Rossi Maria" + Blanchi(19) + "  Tel. 333 12345" + Blanchi(3) + "  Scad. 15/03/2024  Rata: € 150,00" + Blanchi(9)
               + "  Acquisto: Divano";
    // The number keeps 12 characters (+39 02 1234 and a blank), a date without leading zeros is
    // padded to 10, the instalment keeps 15, and the purchase loses its outer blanks but keeps the
    // inner double blank.
    QTest::newRow("blank surname, long fields cut")
        << Campi{{S::Nome, "Maria"}, {S::Recapito, "+39 02 1234 5678"}, {S::Scadenza, "1/3/2024"},
                 {S::Rata, "1234567890,123456"}, {S::Acquisto, " Cucina  componibile "}}
        << " Maria" + Blanchi(24) + "  Tel. +39 02 1234   Scad. 1/3/2024    Rata: € 1234567890,1234"
               + "  Acquisto: Cucina  componibile";
}

void TestElenchiClienti::rigaScadenza()
{
    QFETCH(Campi, campi);
    QFETCH(QString, riga);
    const TSchedaCliente scheda = Cliente(campi);
    QCOMPARE(RigaScadenza(scheda), riga);
    // The purchase starts at character 105.
    QCOMPARE(riga.mid(104), Trim(scheda[S::Acquisto]));
}

// Each row fills one search box and lists the expected names in sorted order. Matching ignores
// case and finds the text inside the field: ross finds Grossi and Rossi, mra lies inside the
// fiscal code.
void TestElenchiClienti::criteri_data()
{
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("nomi");
    // Blanks alone act as no criterion, so all four records are listed.
    QTest::newRow("all blank lists everyone") << "txtCognome" << "  " << QStringList{"Bianchi Ross", "Grossi Anna", "Rossi Maria", "Verdi Luca"};
    QTest::newRow("surname ross") << "txtCognome" << "ross" << QStringList{"Grossi Anna", "Rossi Maria"};
    // Bianchi's first name is Ross, yet the surname box leaves that record out.
    QTest::newRow("surname never matches a first name") << "txtCognome" << "Ross" << QStringList{"Grossi Anna", "Rossi Maria"};
    QTest::newRow("first name") << "txtNome" << "ROSS" << QStringList{"Bianchi Ross"};
    QTest::newRow("customer code") << "txtCodice" << "c-2" << QStringList{"Grossi Anna"};
    QTest::newRow("category") << "txtCategoria" << "oro" << QStringList{"Verdi Luca"};
    QTest::newRow("fiscal code") << "txtCodFisc" << "mra" << QStringList{"Rossi Maria"};
    // The VAT box is matched as text, letters included.
    QTest::newRow("VAT number takes letters") << "txtIva" << "IT0123" << QStringList{"Bianchi Ross"};
    QTest::newRow("area") << "txtZona" << "sud" << QStringList{"Grossi Anna"};
    QTest::newRow("products") << "txtProdotti" << "divan" << QStringList{"Verdi Luca"};
    QTest::newRow("purchase") << "txtAcquisto" << "cucina" << QStringList{"Rossi Maria"};
    QTest::newRow("notes") << "txtNote" << "urgente" << QStringList{"Bianchi Ross"};
}

void TestElenchiClienti::criteri()
{
    QFETCH(QString, casella);
    QFETCH(QString, testo);
    QFETCH(QStringList, nomi);
    Ambiente amb;
    // The file holds Rossi, Verdi, Grossi, Bianchi in that order; the expected names come out
    // sorted, not in file order.
    ScriviArchivio({
        Cliente({{S::Cognome, "Rossi"}, {S::Nome, "Maria"}, {S::CodFisc, "RSSMRA80A41F205X"}, {S::Acquisto, "Cucina"}}),
        Cliente({{S::Cognome, "Verdi"}, {S::Nome, "Luca"}, {S::Categoria, "Oro"}, {S::Prodotti, "Divani"}}),
        Cliente({{S::Cognome, "Grossi"}, {S::Nome, "Anna"}, {S::Codice, "C-2"}, {S::Zona, "Sud"}}),
        Cliente({{S::Cognome, "Bianchi"}, {S::Nome, "Ross"}, {S::PartitaIva, "IT01234567"}, {S::Note, "Urgente"}}),
    });
    QWidget scheda;
    TfrmTrovaClienti finestra(&scheda);
    finestra.show();
    Controllo<QLineEdit>(&finestra, qPrintable(casella))->setText(testo);
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    // The count in lblTrovate must equal the number of names listed.
    QCOMPARE(Nomi(RigheMostrate(&finestra), 28), nomi);
    QCOMPARE(Controllo<QLabel>(&finestra, "lblTrovate")->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(nomi.size()));
}

void TestElenchiClienti::finestraDiRicerca()
{
    Ambiente amb;
    QWidget scheda;
    TfrmTrovaClienti finestra(&scheda);
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
    finestra.show();
    finestra.activateWindow();
    // The focus checks below need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    const char *const catena[] = {"txtCognome", "txtNome",  "txtCodice",   "txtCategoria", "txtCodFisc",
                                  "txtIva",     "txtZona",  "txtProdotti", "txtAcquisto",  "txtNote"};
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCognome"));
    // Each Return moves the focus to the next box of catena; the tenth press wraps from txtNote
    // back to txtCognome, as 10 % 10 is 0. With each move the box's frame, eff plus its name
    // without txt (effNome for txtNome), is visible.
    for (int i = 1; i <= 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(catena[i % 10]));
        QVERIFY(Controllo<QWidget>(&finestra, qPrintable("eff" + QString::fromLatin1(catena[i % 10]).mid(3)))->isVisible());
    }
    // No length limit, no filter.
    QLineEdit *iva = Controllo<QLineEdit>(&finestra, "txtIva");
    iva->setFocus();
    QTest::keyClicks(iva, QStringLiteral("IT 0123456789012"));
    QCOMPARE(iva->text(), QStringLiteral("IT 0123456789012"));
    iva->clear();

    // A missing archive is created empty and lists nothing.
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    QVERIFY(QFileInfo::exists(amb.percorso(FileClienti)));
    QCOMPARE(Controllo<QLabel>(&finestra, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    // The handler is set before the click that opens the print dialog; rejecting it still leaves
    // the report built, whose title is read next.
    SuFinestraModale([](QWidget *modale) { qobject_cast<QDialog *>(modale)->reject(); });
    Controllo<QPushButton>(&finestra, "btnStampa")->click();
    QCOMPARE(finestra.frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
             QStringLiteral("Riepilogo Clienti in archivio"));
    // None of these steps, the empty search included, raised a message.
    QVERIFY(amb.messaggi.isEmpty());
}

void TestElenchiClienti::ricaricaLUltimaDelleRigheUguali_data()
{
    QTest::addColumn<bool>("scadenze");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("numero"); // on the card afterwards
    // Sorted lines: 0 and 1 are the equal lines of records 1 and 3, 2 is record 2.
    QTest::newRow("search, first equal line") << false << "clienti" << 0 << "3";
    QTest::newRow("search, second equal line") << false << "clienti" << 1 << "3";
    QTest::newRow("search, other line") << false << "clienti" << 2 << "2";
    // Blanks around the tag make no difference: record 2 is loaded as with clienti.
    QTest::newRow("search, tag with blanks") << false << " clienti " << 2 << "2";
    // A tag that differs only in case loads nothing, so the position label stays empty.
    QTest::newRow("search, other tag") << false << "Clienti" << 2 << "";
    // Row -1 clicks on no line, and nothing is loaded.
    QTest::newRow("search, no line") << false << "clienti" << -1 << "";
    // The due list is not given a tag.
    QTest::newRow("due list, equal lines") << true << "" << 0 << "3";
    QTest::newRow("due list, no line") << true << "" << -1 << "";
}

// Equal lines: the later record of the file is loaded, due or not.
void TestElenchiClienti::ricaricaLUltimaDelleRigheUguali()
{
    QFETCH(bool, scadenze);
    QFETCH(QString, tag);
    QFETCH(int, riga);
    QFETCH(QString, numero);
    Ambiente amb;
    // Against this day, 01/03/2024 with no notice is overdue, so primo and altro are due.
    ImpostaAdesso(QDateTime(Oggi, QTime(10, 0)));
    const QString nome = QStringLiteral("Bartolomei Santangelo Maria");
    // Shared fields make the two Bartolomei lines equal in both lists: the due line cuts the name
    // at 30, Bartolomei Santangelo Maria Gr, which Grazia and Graziella share.
    const Campi comuni = {{S::Nome, "Maria"}, {S::Scadenza, "01/03/2024"}, {S::Preavviso, "0"}, {S::Rata, "10,00"}};
    TSchedaCliente primo = Cliente(comuni);
    primo[S::Cognome] = QStringLiteral("Bartolomei Santangelo");
    primo[S::Nome] = QStringLiteral("Maria Grazia");  // both lines cut the name before it differs
    primo[S::Note] = QStringLiteral("uguale");
    TSchedaCliente ultimo = primo;
    ultimo[S::Nome] = QStringLiteral("Maria Graziella");
    // Decorrenza is set only on the later record, so comparing the card with ultimo tells which of
    // the two was loaded.
    ultimo[S::Decorrenza] = QStringLiteral("ultimo");
    TSchedaCliente altro = Cliente({{S::Cognome, "Verdi"}, {S::Scadenza, "01/03/2024"}, {S::Preavviso, "0"}});
    // With a notice that does not convert, the later record stays out of the due list, which then
    // holds two lines; a double click on the first still loads record 3.
    if (scadenze)
        ultimo[S::Preavviso] = QStringLiteral("x"); // not due, still found again
    // File order gives the record numbers: primo 1, altro 2, ultimo 3.
    ScriviArchivio({primo, altro, ultimo});
    AvviaProgramma();

    QWidget *finestra = nullptr;
    std::unique_ptr<TfrmElenco> elenco;
    // Both windows are children of frmAnagrafica and are held through their common base
    // TfrmElenco.
    if (scadenze) {
        elenco = std::make_unique<TfrmDaRinnovare>(frmAnagrafica);
    } else {
        auto cerca = std::make_unique<TfrmTrovaClienti>(frmAnagrafica);
        // The tag is set before the search runs.
        cerca->ImpostaMemoria(tag);
        cerca->show();
        Controllo<QPushButton>(cerca.get(), "btnCerca")->click();
        elenco = std::move(cerca);
    }
    finestra = elenco.get();
    finestra->show();
    if (!scadenze)
        QCOMPARE(RigheMostrate(finestra).size(), 3);
    QCOMPARE(Nomi(RigheMostrate(finestra), 28).first(), nome.left(28));
    // The window hides after every double click, even one on no line.
    DoppioClic(finestra, riga);
    QVERIFY(!finestra->isVisible());
    // lblPosizione shows the 1-based record number, or stays empty when nothing was loaded.
    QCOMPARE(Controllo<QLabel>(frmAnagrafica, "lblPosizione")->text(), numero);
    if (numero == "3")
        QVERIFY(frmAnagrafica->SchedaCorrente() == ultimo);
    QVERIFY(amb.messaggi.isEmpty());
}

void TestElenchiClienti::regolaDiScadenza_data()
{
    QTest::addColumn<QString>("scadenza");
    QTest::addColumn<QString>("preavviso");
    QTest::addColumn<int>("esito"); // 1 listed, 0 not, -1 does not convert
    // A record is listed when its due date minus its days of notice is today or earlier.
    QTest::newRow("due today, no notice") << "05/03/2024" << "0" << 1;
    QTest::newRow("tomorrow, no notice") << "06/03/2024" << "0" << 0;
    QTest::newRow("tomorrow, one day of notice") << "06/03/2024" << "1" << 1;
    // 15/03 minus 10 days is 05/03, exactly today.
    QTest::newRow("notice reaches today exactly") << "15/03/2024" << "10" << 1;
    QTest::newRow("notice one day short") << "16/03/2024" << "10" << 0;
    QTest::newRow("overdue, no notice") << "04/03/2024" << "0" << 1;
    // 999 is the most a three-character Preavviso can hold.
    QTest::newRow("overdue by years, most notice") << "05/03/2020" << "999" << 1;
    // From 5 March 2024 to 2 January 2025 is 26 + 275 + 2 = 303 days, so the notice reaches
    // exactly today across the year-end.
    QTest::newRow("across the year") << "02/01/2025" << "303" << 1;
    QTest::newRow("one-digit day and month") << "5/3/2024" << "0" << 1;
    // 2024 has a 29 February but no 30th, so this date does not convert.
    QTest::newRow("no such date") << "30/02/2024" << "0" << -1;
    QTest::newRow("no date at all") << "" << "0" << -1;
    // A blank notice is not read as zero days.
    QTest::newRow("blank days of notice") << "05/03/2024" << "" << -1;
    QTest::newRow("days that are no number") << "05/03/2024" << "1a" << -1;
}

void TestElenchiClienti::regolaDiScadenza()
{
    QFETCH(QString, scadenza);
    QFETCH(QString, preavviso);
    QFETCH(int, esito);
    const std::optional<bool> dovuta = RataInScadenza(scadenza, preavviso, Oggi);
    // An empty result means the record does not convert; otherwise the value says whether it is
    // listed.
    QCOMPARE(dovuta.has_value(), esito >= 0);
    if (dovuta)
        QCOMPARE(*dovuta, esito == 1);
}

// A record that does not convert is left out; the ones after it are still examined.
void TestElenchiClienti::schedaNonConvertibileNonFermaLElenco()
{
    Ambiente amb;
    // With no archive the list is empty and the file is created.
    QVERIFY(RigheDaRinnovare(Oggi).isEmpty());
    QVERIFY(QFileInfo::exists(amb.percorso(FileClienti)));
    // Bianco's blank notice does not convert; Alfa is due exactly today (10/03 minus 5); Dopo
    // falls on 06/03, tomorrow.
    ScriviArchivio({
        Cliente({{S::Cognome, "Zeta"}, {S::Scadenza, "01/03/2024"}, {S::Preavviso, "0"}}),
        Cliente({{S::Cognome, "Bianco"}, {S::Scadenza, "01/03/2024"}, {S::Preavviso, ""}}),
        Cliente({{S::Cognome, "Alfa"}, {S::Scadenza, "10/03/2024"}, {S::Preavviso, "5"}}),
        Cliente({{S::Cognome, "Dopo"}, {S::Scadenza, "11/03/2024"}, {S::Preavviso, "5"}}),
    });
    // RigheDaRinnovare keeps file order, Zeta before Alfa; the window in elencoScadenze shows its
    // lines sorted.
    QCOMPARE(Nomi(RigheDaRinnovare(Oggi), 30), (QStringList{"Zeta", "Alfa"}));
}

void TestElenchiClienti::elencoScadenze()
{
    Ambiente amb;
    ImpostaAdesso(QDateTime(Oggi, QTime(10, 0)));
    QWidget scheda;
    {
        // The empty window lives in its own block, so it is gone before the archive is written.
        TfrmDaRinnovare vuota(&scheda);
        QCOMPARE(vuota.windowTitle(), QStringLiteral(" Riepilogo rate in scadenza o scadute"));
        // Unlike the search window, this one has no count label.
        QVERIFY(!vuota.findChild<QLabel *>(QStringLiteral("lblTrovate")));
        vuota.show();
        QCOMPARE(RigheMostrate(&vuota).size(), 0);
        // Searching an empty list raises one plain message.
        Controllo<QPushButton>(&vuota, "btnTrova")->click();
        QCOMPARE(amb.messaggi.size(), 1);
        QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
        QCOMPARE(amb.messaggi[0].testo, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        SuFinestraModale([](QWidget *modale) { qobject_cast<QDialog *>(modale)->reject(); });
        Controllo<QPushButton>(&vuota, "btnStampa")->click();
        QCOMPARE(vuota.frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
                 QStringLiteral("Riepilogo rate in scadenza o scadute"));
        // Printing an empty list still sets the title and leaves the summary with no lines.
        QVERIFY(vuota.frxReport().Trova(QStringLiteral("txtRiepilogo"))->Righe().isEmpty());
    }
    // zeta and Senza fall due today and Alfa is overdue; Beta, due tomorrow with no notice, stays
    // out.
    ScriviArchivio({
        Cliente({{S::Cognome, "zeta"}, {S::Scadenza, "05/03/2024"}, {S::Preavviso, "0"}}),
        Cliente({{S::Cognome, "Alfa"}, {S::Scadenza, "01/01/2024"}, {S::Preavviso, "0"}}),
        Cliente({{S::Cognome, "Beta"}, {S::Scadenza, "06/03/2024"}, {S::Preavviso, "0"}}),
        Cliente({{S::Nome, "Senza"}, {S::Scadenza, "05/03/2024"}, {S::Preavviso, "3"}}),
    });
    TfrmDaRinnovare finestra(&scheda);
    finestra.show();
    finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    // Lines come sorted by their text: Senza has no surname, so its line starts with a blank and
    // comes before Alfa, and lowercase zeta comes last.
    QCOMPARE(Nomi(RigheMostrate(&finestra), 30), (QStringList{"Senza", "Alfa", "zeta"}));
    // Once the window is active the focus is on the search box txtTrova.
    QCOMPARE(QApplication::focusWidget(), Controllo<QLineEdit>(&finestra, "txtTrova"));
}

QUARVEL_TEST_MAIN(TestElenchiClienti)
#include "tst_ElenchiClienti.moc"
