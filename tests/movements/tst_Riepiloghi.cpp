/*
 * Tests the building of inventory and movement summaries, both as plain functions and through the
 * windows that show, search and print them. RigaMovimento and RigaInventario turn one record into
 * a fixed-width line. RiepilogoMovimenti and LeggiInventario read an archive written by
 * ScriviSchede, keep the records that match the period and filter, and report whether the read was
 * complete. The window tests fill a query window, then go through Visualizza, which arms a modal
 * callback before pressing the button, to reach the list window. That callback runs find, print
 * and help while the list is open. CorpoStampato cancels the print dialog and reads the report
 * body the print filled in.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Schede.h"

#include "common/Guida.h"
#include "common/Immagine.h"
#include "common/Sezione.h"

#include "common/Formati.h"
#include "common/Orologio.h"
#include "common/Testi.h"
#include "movements/MenuRiepilogo.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/MenuRiepilogoScarico.h"
#include "movements/Riepilogo.h"
#include "movements/RiepilogoMovimenti.h"
#include "movements/RigaInventario.h"
#include "movements/RigaMovimento.h"
#include "products/SchedaArticolo.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using S = TSchedaArticolo;
using M = TSchedaMovimento;
// A product of that code, type and stored value.
TSchedaArticolo Articolo(const QString &codice, const QString &tipologia, const QString &valore = QStringLiteral("0,00"))
{
    return SchedaCon<TSchedaArticolo>({{S::Codice, codice}, {S::Tipologia, tipologia}, {S::Valore, valore}});
}

// A movement of that date and code.
TSchedaMovimento Movimento(const QString &data, const QString &codice)
{
    // The brand, amount and quantity are fixed so that window tests can expect "Pezzi: +1" or "-1"
    // and "€ 1,00".
    return SchedaCon<TSchedaMovimento>({{M::Data, data}, {M::Codice, codice}, {M::Marca, QStringLiteral("Alfa")},
                                     {M::Importo, QStringLiteral("1,00")}, {M::Quantita, QStringLiteral("1")}});
}

// The code of each line: the inventory's first column, the movement line's
// fourth (after "Data: ", the date and "  Cod. art. ").
QStringList Codici(const QStringList &righe, bool movimenti = false)
{
    QStringList codici;
    for (const QString &riga : righe)
        codici << Trim(movimenti ? riga.mid(28, 20) : riga.left(30));
    return codici;
}

QString Testo(QWidget *finestra, const char *nome)
{
    // The text of a named label in a window.
    return Controllo<QLabel>(finestra, nome)->text();
}

// Fills the period of a movement query window as a user picks it.
void Periodo(QWidget *interrogazione, const QString &anno, const QString &giornoInizio, const QString &meseInizio,
             const QString &giornoFine, const QString &meseFine)
{
    Controllo<QLineEdit>(interrogazione, "txtAnno")->setText(anno);
    Controllo<QComboBox>(interrogazione, "txtGiornoInizio")->setCurrentText(giornoInizio);
    Controllo<QComboBox>(interrogazione, "txtMeseInizio")->setCurrentText(meseInizio);
    Controllo<QComboBox>(interrogazione, "txtGiornoFine")->setCurrentText(giornoFine);
    Controllo<QComboBox>(interrogazione, "txtMeseFine")->setCurrentText(meseFine);
}

// Presses a button that opens a list window modally; azione runs on the list.
void Visualizza(QWidget *interrogazione, std::function<void(TfrmElencoRiepilogo *)> azione)
{
    // The callback must be armed before the button is pressed, because the list's modal loop
    // blocks until the list closes.
    bool aperta = false;
    SuFinestraModale([&](QWidget *modale) {
        auto *elenco = qobject_cast<TfrmElencoRiepilogo *>(modale);
        QVERIFY(elenco);
        aperta = true;
        azione(elenco);
        // The list is rejected if azione left it open, so the modal call returns and the test goes
        // on.
        if (elenco->isVisible())
            elenco->reject();
    });
    auto *btnVisualizza = Controllo<QPushButton>(interrogazione, "btnVisualizza");
    QTest::mousePress(btnVisualizza, Qt::LeftButton);
    QTest::mouseRelease(btnVisualizza, Qt::LeftButton);
    QVERIFY(aperta);
}

// The body of the list report after a print whose dialog is cancelled.
QStringList CorpoStampato(TfrmElencoRiepilogo *elenco)
{
    // The cancel is armed first, because btnStampaClick opens the print dialog modally. The report
    // body is read after the dialog is refused.
    SuFinestraModale([](QWidget *dialogo) { qobject_cast<QDialog *>(dialogo)->reject(); });
    elenco->btnStampaClick();
    return elenco->frxReport().Trova(QStringLiteral("txtRiepilogo"))->Righe();
}

// The title of the help window a help picture opens.
QString TitoloGuida(QWidget *finestra)
{
    // The :: prefix is needed because this helper's own name hides the global TitoloGuida inside
    // the unnamed namespace.
    return ::TitoloGuida([finestra] { Clic<TImmagine>(finestra, "imgGuida"); });
}

} // namespace

class TestRiepiloghi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rigaMovimento_data();
    void rigaMovimento();
    void rigaInventario_data();
    void rigaInventario();
    void periodo_data();
    void periodo();
    void dateNonValide_data();
    void dateNonValide();
    void filtroCodice_data();
    void filtroCodice();
    void filtroTipologia_data();
    void filtroTipologia();
    void totale_data();
    void totale();
    void inventario();
    void inventarioVuoto();
    void filtroETrovaSuUnaRiga();
    void inventarioDanneggiato();
    void archiviInaccessibili();
    void riepilogoMovimenti();
    void riepilogoMovimentiVuoto();
    void testiComeScritti_data();
    void testiComeScritti();
};

void TestRiepiloghi::initTestCase()
{
    // initTestCase runs once before the first test, so every row sees the formats it sets.
    ImpostaFormatiProgramma();
}

void TestRiepiloghi::rigaMovimento_data()
{
    QTest::addColumn<bool>("carico");
    QTest::addColumn<Campi>("campi");
    QTest::addColumn<QString>("riga");

    // The note field is given but never appears in the line.
    const Campi alfa{{M::Data, "05/03/2024"}, {M::Codice, "AB-12"}, {M::Tipologia, "Gomme"}, {M::Marca, "Alfa"},
                     {M::Modello, "B 2"}, {M::Quantita, "5"}, {M::Importo, "12,50"}, {M::Note, "non mostrata"}};
    // The part of the line before the quantity: date, then code, type and "brand model" padded to
    // 20, 20 and 30 characters.
    const QString fissa = "Data: 05/03/2024  Cod. art. AB-12" + Blanchi(15) + "  Tipo: Gomme" + Blanchi(15)
                          + "  Marca: Alfa B 2" + Blanchi(22);
    // The quantity gets "+" for loading and "-" for unloading, padded to 11 characters with its
    // sign. The amount is labelled "Costo" for loading and "Prezzo" for unloading.
    QTest::newRow("loading") << true << alfa << fissa + "  Pezzi: +5" + Blanchi(9) + "  Costo: € 12,50";
    QTest::newRow("unloading") << false << alfa << fissa + "  Pezzi: -5" + Blanchi(9) + "  Prezzo: € 12,50";
    // A blank brand still adds the blank that separates brand from model, so " X1" fills the
    // 30-character field.
    QTest::newRow("blank brand leaves a leading blank")
        << true << Campi{{M::Data, "01/01/2024"}, {M::Codice, "X"}, {M::Modello, "X1"}, {M::Quantita, "0"}, {M::Importo, "0,00"}}
        << "Data: 01/01/2024  Cod. art. X" + Blanchi(19) + "  Tipo: " + Blanchi(20) + "  Marca:  X1" + Blanchi(27)
               + "  Pezzi: +0" + Blanchi(9) + "  Costo: € 0,00";
    // The code, type and brand-with-model are cut to 20, 20 and 30 characters. The 11-character
    // signed quantity needs no padding, and the amount is never cut.
    QTest::newRow("long fields cut, the amount whole")
        << false
        << Campi{{M::Data, "31/12/2024"}, {M::Codice, QString(30, 'C')}, {M::Tipologia, QString(50, 'T')},
                 {M::Marca, QString(25, 'M')}, {M::Modello, "Modello"}, {M::Quantita, "1234567890"},
                 {M::Importo, "123456789012,50"}}
        << "Data: 31/12/2024  Cod. art. " + QString(20, 'C') + "  Tipo: " + QString(20, 'T') + "  Marca: "
               + QString(25, 'M') + " Mode" + "  Pezzi: -1234567890" + "  Prezzo: € 123456789012,50";
}

void TestRiepiloghi::rigaMovimento()
{
    QFETCH(bool, carico);
    QFETCH(Campi, campi);
    QFETCH(QString, riga);
    const TSchedaMovimento movimento = SchedaCon<TSchedaMovimento>(campi);
    const QString costruita = RigaMovimento(movimento, carico ? TipoMovimento::Carico : TipoMovimento::Scarico);
    QCOMPARE(costruita, riga);
    const QString etichetta = carico ? QStringLiteral("  Costo: € ") : QStringLiteral("  Prezzo: € ");
    // The amount label starts at 135 = 6 + 10 + 12 + 20 + 8 + 20 + 9 + 30 + 9 + 11. That is the
    // label and date, then each fixed separator and field up to the end of the quantity. The
    // amount follows it unchanged.
    QCOMPARE(costruita.mid(135, etichetta.size()), etichetta);
    QCOMPARE(costruita.mid(135 + etichetta.size()), movimento[M::Importo]);
}

void TestRiepiloghi::rigaInventario_data()
{
    QTest::addColumn<Campi>("campi");
    QTest::addColumn<QString>("riga");

    // The type is given but never appears. The code is padded to 30, "brand model" to 40, and the
    // cost after its label to 12.
    QTest::newRow("columns padded")
        << Campi{{S::Codice, "ART-1"}, {S::Marca, "Pirelli"}, {S::Modello, "P Zero"}, {S::Costo, "45,90"},
                 {S::Giacenza, "7"}, {S::Valore, "321,30"}, {S::Tipologia, "non mostrata"}}
        << "ART-1" + Blanchi(25) + "  Pirelli P Zero" + Blanchi(26) + "  Costo: € 45,90" + Blanchi(7)
               + "  Giacenza: 7" + Blanchi(11) + "  Valore: € 321,30";
    QTest::newRow("blank brand leaves a leading blank")
        << Campi{{S::Codice, "X"}, {S::Modello, "X1"}, {S::Costo, "0,00"}, {S::Giacenza, "0"}, {S::Valore, "0,00"}}
        << "X" + Blanchi(29) + "   X1" + Blanchi(37) + "  Costo: € 0,00" + Blanchi(8) + "  Giacenza: 0" + Blanchi(11)
               + "  Valore: € 0,00";
    QTest::newRow("brand and model cut at 40, the value whole")
        << Campi{{S::Codice, "Y"}, {S::Marca, QString(30, 'M')}, {S::Modello, "Modello lungo"}, {S::Costo, "1,00"},
                 {S::Giacenza, "1"}, {S::Valore, "123456789012345"}}
        << "Y" + Blanchi(29) + "  " + QString(30, 'M') + " Modello l" + "  Costo: € 1,00" + Blanchi(8)
               + "  Giacenza: 1" + Blanchi(11) + "  Valore: € 123456789012345";
}

void TestRiepiloghi::rigaInventario()
{
    QFETCH(Campi, campi);
    QFETCH(QString, riga);
    const TSchedaArticolo articolo = SchedaCon<TSchedaArticolo>(campi);
    QCOMPARE(RigaInventario(articolo), riga);
    // Only the value varies in length: 131 = 30 + 2 + 40 + 11 + 12 + 12 + 12 + 12, the code,
    // separator, brand with model, cost label and cost, stock label and stock, and value label.
    QCOMPARE(riga.size(), 131 + articolo[S::Valore].size());
}

void TestRiepiloghi::periodo_data()
{
    QTest::addColumn<QString>("inizio");
    QTest::addColumn<QString>("fine");
    QTest::addColumn<QStringList>("codici");

    // Movements around March in file order; "medio2", on 15/03 too, was registered last.
    QTest::newRow("both ends included") << "01/03/2024" << "31/03/2024" << QStringList{"primo", "medio", "ultimo", "medio2"};
    QTest::newRow("one day") << "15/03/2024" << "15/03/2024" << QStringList{"medio", "medio2"};
    QTest::newRow("the day before and after") << "29/02/2024" << "01/04/2024"
                                              << QStringList{"prima", "primo", "medio", "ultimo", "dopo", "medio2"};
    // The period lies between two stored dates, so nothing matches.
    QTest::newRow("nothing in it") << "02/03/2024" << "14/03/2024" << QStringList{};
}

void TestRiepiloghi::periodo()
{
    QFETCH(QString, inizio);
    QFETCH(QString, fine);
    QFETCH(QStringList, codici);
    Ambiente amb;
    ScriviSchede(QStringLiteral("Carico_2024.qvr"),
           QList{Movimento("29/02/2024", "prima"), Movimento("01/03/2024", "primo"), Movimento("15/03/2024", "medio"),
                 Movimento("31/03/2024", "ultimo"), Movimento("01/04/2024", "dopo"), Movimento("15/03/2024", "medio2")});
    const TRiepilogoMovimenti riepilogo
        = RiepilogoMovimenti(QStringLiteral("Carico_2024.qvr"), TipoMovimento::Carico, inizio, fine, QString());
    // Completo is true when the whole file was read, even if no line matched.
    QVERIFY(riepilogo.Completo);
    QCOMPARE(Codici(riepilogo.Righe, true), codici);
}

void TestRiepiloghi::dateNonValide_data()
{
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<QStringList>("codici");

    // The movement of each date is coded by its place in the file; the period is March.
    QTest::newRow("blank first") << QStringList{"", "15/03/2024", "01/05/2024"} << QStringList{"m0", "m1"};
    QTest::newRow("leading run of blanks") << QStringList{"", "", "", "01/05/2024", "15/03/2024"}
                                           << QStringList{"m0", "m1", "m2", "m4"};
    QTest::newRow("blank in the middle and last") << QStringList{"01/05/2024", "", "15/03/2024", "01/05/2024", ""}
                                                  << QStringList{"m1", "m2", "m4"};
    QTest::newRow("blank then not a date") << QStringList{"", "31/02/2024", "31/02/2024", "01/01/2024"}
                                           << QStringList{"m0", "m1", "m2"};
}

void TestRiepiloghi::dateNonValide()
{
    // A date that does not convert is listed wherever it stands in the file.
    QFETCH(QStringList, date);
    QFETCH(QStringList, codici);
    Ambiente amb;
    QList<TSchedaMovimento> movimenti;
    for (const QString &data : date)
        movimenti << Movimento(data, QStringLiteral("m%1").arg(movimenti.size()));
    ScriviSchede(QStringLiteral("Carico_2024.qvr"), movimenti);
    const TRiepilogoMovimenti riepilogo = RiepilogoMovimenti(QStringLiteral("Carico_2024.qvr"), TipoMovimento::Carico,
                                                             "01/03/2024", "31/03/2024", QString());
    QVERIFY(riepilogo.Completo);
    QCOMPARE(Codici(riepilogo.Righe, true), codici);
}

void TestRiepiloghi::filtroCodice_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QStringList>("codici");

    // "AB" matches a 'b' in either case, but "A-B" is left out: the filter is a substring match
    // with only A to Z folded.
    QTest::newRow("substring, A to Z folded") << "AB" << QStringList{"ab12", "XAB", "AB", "AB 1"};
    QTest::newRow("trailing blank kept") << "AB " << QStringList{"AB 1"};
    // A filter of blanks alone is treated as no filter, so the empty code and "àb" are listed too.
    QTest::newRow("blanks alone list all") << "   " << QStringList{"ab12", "XAB", "A-B", "AB", "AB 1", "", "àb"};
    // "À" is not folded to "à", so "àb" is not matched, while "àB" in the next row is.
    QTest::newRow("accented letters not folded") << "ÀB" << QStringList{};
    QTest::newRow("matches nothing") << "ZZ" << QStringList{};
    QTest::newRow("accent as stored") << "àB" << QStringList{"àb"};
    QTest::newRow("a character no stored code holds") << "AB Ω" << QStringList{};
}

void TestRiepiloghi::filtroCodice()
{
    QFETCH(QString, filtro);
    QFETCH(QStringList, codici);
    Ambiente amb;
    QList<TSchedaMovimento> movimenti;
    for (const char *codice : {"ab12", "XAB", "A-B", "AB", "AB 1", "", "àb"})
        movimenti << Movimento("10/05/2024", QString::fromUtf8(codice));
    ScriviSchede(QStringLiteral("Scarico_2024.qvr"), movimenti);
    const TRiepilogoMovimenti riepilogo = RiepilogoMovimenti(QStringLiteral("Scarico_2024.qvr"), TipoMovimento::Scarico,
                                                             "01/01/2024", "31/12/2024", filtro);
    QVERIFY(riepilogo.Completo);
    QCOMPARE(Codici(riepilogo.Righe, true), codici);
}

void TestRiepiloghi::filtroTipologia_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QStringList>("codici");

    QTest::newRow("substring, A to Z folded") << "gomme" << QStringList{"estive", "maiuscole", "esatta"};
    QTest::newRow("trailing blank kept") << "gomme " << QStringList{"estive"};
    QTest::newRow("blanks alone list all") << "  " << QStringList{"estive", "maiuscole", "ruote", "esatta", "senza"};
    QTest::newRow("matches nothing") << "cerchi" << QStringList{};
}

void TestRiepiloghi::filtroTipologia()
{
    QFETCH(QString, filtro);
    QFETCH(QStringList, codici);
    Ambiente amb;
    // The inventory reads the store file FileMagazzino; the filter applies to the type, not the
    // code.
    ScriviSchede(QString::fromLatin1(FileMagazzino),
           QList{Articolo("estive", "Gomme estive"), Articolo("maiuscole", "GOMME"), Articolo("ruote", "Ruote"),
                 Articolo("esatta", "Gomme"), Articolo("senza", "")});
    const TInventario inventario = LeggiInventario(filtro);
    QVERIFY(inventario.Completo);
    QCOMPARE(Codici(inventario.Righe), codici);
}

void TestRiepiloghi::totale_data()
{
    QTest::addColumn<QStringList>("valori");
    QTest::addColumn<QString>("totale");

    // 1,5 + 2 = 3,5, shown with two decimals as "€ 3,50"; 10 + (-4) = 6 gives "€ 6,00".
    QTest::newRow("1,5 and 2") << QStringList{"1,5", "2"} << "€ 3,50";
    QTest::newRow("10 and -4") << QStringList{"10", "-4"} << "€ 6,00";
    // "2,00005" totals to "€ 2,00", while 12,34567 rounds to four decimals as "€ 12,3457". At most
    // four decimals are shown, and never fewer than two.
    QTest::newRow("half held below, in extended precision") << QStringList{"2,00005"} << "€ 2,00";
    QTest::newRow("four decimals") << QStringList{"12,34567"} << "€ 12,3457";
    QTest::newRow("nothing listed") << QStringList{} << "€ 0,00";
    // 10 + 0 + 0 + 2,5 = 12,5: the text and the empty value each add nothing, but both records are
    // still listed.
    QTest::newRow("a value that is not a number counts as 0") << QStringList{"10", "abc", "", "2,5"} << "€ 12,50";
}

void TestRiepiloghi::totale()
{
    QFETCH(QStringList, valori);
    QFETCH(QString, totale);
    Ambiente amb;
    QList<TSchedaArticolo> articoli;
    for (const QString &valore : valori)
        articoli << Articolo(QStringLiteral("A%1").arg(articoli.size()), QStringLiteral("Tipo"), valore);
    ScriviSchede(QString::fromLatin1(FileMagazzino), articoli);
    const TInventario inventario = LeggiInventario(QString());
    QVERIFY(inventario.Completo);
    QCOMPARE(inventario.Righe.size(), valori.size());
    QCOMPARE(TestoTotale(inventario.Totale), totale);
}

void TestRiepiloghi::inventario()
{
    Ambiente amb;
    ScriviSchede(QString::fromLatin1(FileMagazzino),
           QList{Articolo("zeta", "Gomme estive", "1,5"), Articolo("ruota", "Ruote", "100"),
                 Articolo("Alfa", "GOMME", "2")});
    TfrmMenuRiepilogo menu;
    menu.show();
    QCOMPARE(menu.windowTitle(), QStringLiteral(" Quarvel 2.0 - Inventario Merce"));
    auto *txtTipologia = Controllo<QLineEdit>(&menu, "txtTipologia");
    // The leading blank is typed on purpose; the filter keeps it when matching.
    QTest::keyClicks(txtTipologia, QStringLiteral(" gomme"));
    auto *lblAttendere = Controllo<QLabel>(&menu, "lblAttendere");
    QVERIFY(lblAttendere->isHidden());

    // While the list is open the wait label is shown. The filter " gomme" matches no type, yet the
    // title shows it trimmed as "gomme".
    Visualizza(&menu, [&](TfrmElencoRiepilogo *elenco) {
        QVERIFY(!lblAttendere->isHidden());
        QCOMPARE(elenco->windowTitle(), QStringLiteral(" Quarvel 2.0 - Inventario Merce"));
        QVERIFY(elenco->windowState() & Qt::WindowMaximized);
        // Sorted with a to z folded; the filter matched with its leading blank.
        QCOMPARE(Codici(elenco->Elenco().Righe()), (QStringList{}));
        QCOMPARE(Testo(elenco, "titTipologia"), QStringLiteral("gomme"));
        QCOMPARE(Testo(elenco, "lblTotale"), QStringLiteral("€ 0,00"));
    });
    QVERIFY(lblAttendere->isHidden());
    // The query box keeps the text as typed, leading blank included.
    QCOMPARE(txtTipologia->text(), QStringLiteral(" gomme"));

    txtTipologia->setText(QStringLiteral("gomme"));
    Visualizza(&menu, [&](TfrmElencoRiepilogo *elenco) {
        // "Alfa" comes before "zeta" and "ruota" is left out; the total is 1,5 + 2 = "€ 3,50".
        QCOMPARE(Codici(elenco->Elenco().Righe()), (QStringList{"Alfa", "zeta"}));
        QCOMPARE(Testo(elenco, "lblTotale"), QStringLiteral("€ 3,50"));
        QCOMPARE(Testo(elenco, "panInfo"), QStringLiteral("Il presente inventario contiene 2 articoli."));
        auto *txtTrova = Controllo<QLineEdit>(elenco, "txtTrova");
        QCOMPARE(elenco->focusWidget(), txtTrova);

        // Return in the find box does nothing; "Trova" moves to the next match.
        QTest::keyClicks(txtTrova, QStringLiteral("ZETA"));
        QTest::keyClick(txtTrova, Qt::Key_Return);
        QVERIFY(elenco->isVisible());
        QCOMPARE(elenco->Elenco().Selezionata(), -1);
        Controllo<QPushButton>(elenco, "btnTrova")->click();
        QCOMPARE(elenco->Elenco().Selezionata(), 1);

        const QStringList corpo = CorpoStampato(elenco);
        QCOMPARE(elenco->frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
                 QStringLiteral("Inventario merce - Tipologia: gomme"));
        // The printed body is the list lines, then 26 dashes and the total line.
        const QStringList chiusura{QString(26, '-'), QStringLiteral("VALORE TOTALE: € 3,50")};
        QCOMPARE(corpo, elenco->Elenco().Righe() + chiusura);

        // "Esci" hides the list and empties its view model.
        Controllo<QPushButton>(elenco, "btnEsci")->click();
        QVERIFY(!elenco->isVisible());
        QCOMPARE(Controllo<QListView>(elenco, "lstRecords")->model()->rowCount(), 0);
    });
    QVERIFY(amb.messaggi.isEmpty());

    // Every show of the query window empties the filter.
    menu.hide();
    menu.show();
    QVERIFY(txtTipologia->text().isEmpty());
}

// The filter and the find box keep only what the archive's code page holds,
// a pasted line break as a blank, so the filter shows on one line.
void TestRiepiloghi::filtroETrovaSuUnaRiga()
{
    Ambiente amb;
    ScriviSchede(QString::fromLatin1(FileMagazzino), QList{Articolo("zeta", "Gomme estive", "1,5")});
    TfrmMenuRiepilogo menu;
    menu.show();
    auto *txtTipologia = Controllo<QLineEdit>(&menu, "txtTipologia");
    // The pasted CR LF becomes a single blank, so "Gomme\r\nestive" matches the stored type "Gomme
    // estive".
    Immetti(txtTipologia, Via::CtrlV, QStringLiteral("Gomme\r\nestive"));
    QCOMPARE(txtTipologia->text(), QStringLiteral("Gomme estive"));
    Visualizza(&menu, [&](TfrmElencoRiepilogo *elenco) {
        QCOMPARE(Testo(elenco, "titTipologia"), QStringLiteral("Gomme estive"));
        QCOMPARE(Codici(elenco->Elenco().Righe()), (QStringList{"zeta"}));
        auto *txtTrova = Controllo<QLineEdit>(elenco, "txtTrova");
        // Entered through the menu, the tab becomes a blank, "ž" is kept and "中" is dropped.
        Immetti(txtTrova, Via::Menu, QStringLiteral("žeta\t中"));
        QCOMPARE(txtTrova->text(), QStringLiteral("žeta "));
        // Dropped full-width letters arrive as "zeta", which finds the first line, index 0.
        Immetti(txtTrova, Via::Trascina, QStringLiteral("ｚｅｔａ"));
        QCOMPARE(txtTrova->text(), QStringLiteral("zeta"));
        Controllo<QPushButton>(elenco, "btnTrova")->click();
        QCOMPARE(elenco->Elenco().Selezionata(), 0);
        Controllo<QPushButton>(elenco, "btnEsci")->click();
    });
}

void TestRiepiloghi::inventarioVuoto()
{
    Ambiente amb;
    TfrmMenuRiepilogo menu;
    menu.show();
    QTest::keyClicks(Controllo<QLineEdit>(&menu, "txtTipologia"), QStringLiteral("  "));
    Visualizza(&menu, [&](TfrmElencoRiepilogo *elenco) {
        // Opening the inventory with no store file creates it.
        QVERIFY(QFileInfo::exists(amb.percorso(FileMagazzino)));
        QVERIFY(elenco->Elenco().Righe().isEmpty());
        // A filter of blanks alone shows the all-products title, both on screen and in the printed
        // title.
        QCOMPARE(Testo(elenco, "titTipologia"), QStringLiteral("Tutti gli articoli in magazzino."));
        QCOMPARE(Testo(elenco, "lblTotale"), QStringLiteral("€ 0,00"));
        QCOMPARE(Testo(elenco, "panInfo"), QStringLiteral("Il presente inventario contiene 0 articoli."));
        // With nothing listed, the printed body holds only the dashes and the total line.
        QCOMPARE(CorpoStampato(elenco), (QStringList{QString(26, '-'), QStringLiteral("VALORE TOTALE: € 0,00")}));
        QCOMPARE(elenco->frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
                 QStringLiteral("Inventario merce - Tipologia: Tutti gli articoli in magazzino."));
        QCOMPARE(TitoloGuida(elenco), TestiGuida::Inventario().titolo);
        // A find on the empty list shows the single information message checked at the end.
        elenco->btnTrovaClick();
    });
    QCOMPARE(TitoloGuida(&menu), TestiGuida::Inventario().titolo);

    // The exit picture hides the section and shows the start menu.
    QWidget avvio;
    TfrmSezione::ImpostaMenu(&avvio);
    // The exit picture works like "Esci" on the movement windows: the section hides and the
    // registered start menu shows.
    QTest::mouseClick(Controllo<TImmagine>(&menu, "imgEsci"), Qt::LeftButton);
    TfrmSezione::ImpostaMenu(nullptr);
    QVERIFY(!menu.isVisible());
    QVERIFY(avvio.isVisible());
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Informazione);
    QCOMPARE(amb.messaggi[0].testo, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestRiepiloghi::inventarioDanneggiato()
{
    // A stored value that is not a number in the middle hides nothing after it.
    Ambiente amb;
    ScriviSchede(QString::fromLatin1(FileMagazzino),
           QList{Articolo("A1", "T", "10"), Articolo("A2", "T", "2,5"), Articolo("A3", "T", "abc"), Articolo("A4", "T", "1")});
    TfrmMenuRiepilogo menu;
    menu.show();
    Visualizza(&menu, [&](TfrmElencoRiepilogo *elenco) {
        QCOMPARE(Codici(elenco->Elenco().Righe()), (QStringList{"A1", "A2", "A3", "A4"}));
        // 10 + 2,5 + 0 + 1 = 13,5: "abc" counts as 0, and "A4" after it is still listed and
        // counted.
        QCOMPARE(Testo(elenco, "lblTotale"), QStringLiteral("€ 13,50"));
        QCOMPARE(Testo(elenco, "panInfo"), QStringLiteral("Il presente inventario contiene 4 articoli."));
    });
    QVERIFY(amb.messaggi.isEmpty());
}

void TestRiepiloghi::archiviInaccessibili()
{
    // A folder where the archive should be: nothing listed, nothing said.
    Ambiente amb;
    // Folders are made where the store file and the 2024 loading file would go.
    QVERIFY(QDir().mkdir(amb.percorso(FileMagazzino)));
    QVERIFY(QDir().mkdir(amb.percorso(QStringLiteral("Carico_2024.qvr"))));
    TfrmMenuRiepilogo inventario;
    inventario.show();
    Visualizza(&inventario, [&](TfrmElencoRiepilogo *elenco) {
        QVERIFY(elenco->Elenco().Righe().isEmpty());
        // Here the total shows "0,00" without the currency sign, unlike the empty-archive case,
        // which shows "€ 0,00".
        QCOMPARE(Testo(elenco, "lblTotale"), QStringLiteral("0,00"));
        QCOMPARE(Testo(elenco, "panInfo"), QStringLiteral("Il presente inventario contiene 0 articoli."));
    });

    TfrmMenuRiepilogoCarico carico;
    carico.show();
    Periodo(&carico, "2024", "01", "Gennaio", "31", "Dicembre");
    Visualizza(&carico, [&](TfrmElencoRiepilogo *elenco) {
        QVERIFY(elenco->Elenco().Righe().isEmpty());
        QCOMPARE(Testo(elenco, "lblTotCosti"), QStringLiteral("0"));
        // The period label keeps its "gg/mm/aaaa" text, and no message is shown.
        QCOMPARE(Testo(elenco, "lblIntervallo"), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
    });
    QVERIFY(amb.messaggi.isEmpty());
}

void TestRiepiloghi::riepilogoMovimenti()
{
    Ambiente amb;
    ImpostaAdesso(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    // Scripted answers and the fixed clock are set before any window opens. The unloading file
    // holds a date that does not exist (31/02) between valid ones.
    ScriviSchede(QStringLiteral("Scarico_2024.qvr"),
           QList{Movimento("02/01/2024", "AB-1"), Movimento("03/01/2024", "CD-2"), Movimento("31/02/2024", "AB-3"),
                 Movimento("04/01/2024", "ab-4"), Movimento("05/02/2024", "AB-5")});
    // A loading record with a matching code on 03/01 proves the unloading window reads only its
    // own file.
    ScriviSchede(QStringLiteral("Carico_2024.qvr"), QList{Movimento("03/01/2024", "AB-9")});
    TfrmMenuRiepilogoScarico scarico;
    scarico.show();
    Periodo(&scarico, "2024", "01", "Gennaio", "31", "Gennaio");
    QTest::keyClicks(Controllo<QLineEdit>(&scarico, "txtTipologia"), QStringLiteral("ab"));

    Visualizza(&scarico, [&](TfrmElencoRiepilogo *elenco) {
        QCOMPARE(elenco->windowTitle(), QStringLiteral(" Quarvel 2.0 - Riepilogo movimenti di scarico merce"));
        QVERIFY(elenco->windowState() & Qt::WindowMaximized);
        // In file order; the damaged date is listed and hides nothing after it.
        const QStringList righe = elenco->Elenco().Righe();
        // "ab" matches "AB-1", the damaged "AB-3" and "ab-4". "CD-2" does not match, and "AB-5"
        // falls in February.
        QCOMPARE(Codici(righe, true), (QStringList{"AB-1", "AB-3", "ab-4"}));
        QVERIFY(righe[0].contains(QStringLiteral("  Pezzi: -1")));
        QVERIFY(righe[0].endsWith(QStringLiteral("  Prezzo: € 1,00")));
        QCOMPARE(Testo(elenco, "titTipologia"), QStringLiteral("ab"));
        // lblTotCosti holds the count of listed movements, 3, not a sum of amounts.
        QCOMPARE(Testo(elenco, "lblTotCosti"), QStringLiteral("3"));
        // The period label puts three blanks around each date.
        QCOMPARE(Testo(elenco, "lblIntervallo"), QStringLiteral("Dal   01/01/2024   al   31/01/2024"));
        auto *txtTrova = Controllo<QLineEdit>(elenco, "txtTrova");
        QCOMPARE(elenco->focusWidget(), txtTrova);

        QTest::keyClicks(txtTrova, QStringLiteral("AB-"));
        QTest::keyClick(txtTrova, Qt::Key_Return);
        QVERIFY(elenco->isVisible());
        // Each "Trova" moves to the next match and wraps from the last back to index 0.
        for (int atteso : {0, 1, 2, 0}) {
            Controllo<QPushButton>(elenco, "btnTrova")->click();
            QCOMPARE(elenco->Elenco().Selezionata(), atteso);
        }

        // No to the question prints nothing; Yes fills the report.
        amb.risposte = {false};
        elenco->btnStampaClick();
        QCOMPARE(amb.messaggi.size(), 1);
        QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Domanda);
        QCOMPARE(amb.messaggi[0].testo, QStringLiteral("Si vuole stampare il presente riepilogo?"));
        QVERIFY(elenco->frxReport().Trova(QStringLiteral("txtRiepilogo"))->Righe().isEmpty());

        // The second print asks the question again; this makes the two messages counted below, and
        // this time the report is filled.
        const QStringList corpo = CorpoStampato(elenco);
        QCOMPARE(elenco->frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
                 QStringLiteral("Movimenti di scarico merce - Codice articolo: ab"));
        // The movement report closes with a dotted separator, the period line and the count.
        const QStringList chiusura{QStringLiteral("- - - - - - - - - - - - - - - -"),
                                   QStringLiteral("INTERVALLO SELEZIONATO:    Dal   01/01/2024   al   31/01/2024"),
                                   QStringLiteral("TOTALE MOVIMENTI:  3")};
        QCOMPARE(corpo, righe + chiusura);
        QCOMPARE(amb.messaggi.size(), 2);
    });
    // Once the list closes, the wait label is hidden again.
    QVERIFY(Controllo<QLabel>(&scarico, "lblAttendere")->isHidden());
    // The query window keeps its year, code and period.
    QCOMPARE(Controllo<QLineEdit>(&scarico, "txtTipologia")->text(), QStringLiteral("ab"));
    QCOMPARE(Controllo<QComboBox>(&scarico, "txtMeseFine")->currentText(), QStringLiteral("Gennaio"));

    // The loading twin reads its own file, with its own labels.
    TfrmMenuRiepilogoCarico carico;
    carico.show();
    Periodo(&carico, "2024", "01", "Gennaio", "31", "Dicembre");
    Visualizza(&carico, [&](TfrmElencoRiepilogo *elenco) {
        QCOMPARE(elenco->windowTitle(), QStringLiteral(" Quarvel 2.0 - Riepilogo movimenti di carico merce"));
        const QStringList righe = elenco->Elenco().Righe();
        QCOMPARE(Codici(righe, true), QStringList{"AB-9"});
        QVERIFY(righe[0].contains(QStringLiteral("  Pezzi: +1")));
        QVERIFY(righe[0].endsWith(QStringLiteral("  Costo: € 1,00")));
        // With no filter, the code title reads "Tutti gli articoli", on screen and in the printed
        // title.
        QCOMPARE(Testo(elenco, "titTipologia"), QStringLiteral("Tutti gli articoli"));
        CorpoStampato(elenco);
        QCOMPARE(elenco->frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
                 QStringLiteral("Movimenti di carico merce - Codice articolo: Tutti gli articoli"));
    });
}

void TestRiepiloghi::riepilogoMovimentiVuoto()
{
    // A year without a file: the file is created, nothing listed, nothing to print.
    Ambiente amb;
    TfrmMenuRiepilogoCarico carico;
    carico.show();
    Periodo(&carico, "2019", "01", "Marzo", "01", "Marzo");
    // The filter " X " is shown trimmed as "X"; the period is a single day.
    QTest::keyClicks(Controllo<QLineEdit>(&carico, "txtTipologia"), QStringLiteral(" X "));
    Visualizza(&carico, [&](TfrmElencoRiepilogo *elenco) {
        // Opening a year with no file creates "Carico_2019.qvr".
        QVERIFY(QFileInfo::exists(amb.percorso(QStringLiteral("Carico_2019.qvr"))));
        QVERIFY(elenco->Elenco().Righe().isEmpty());
        QCOMPARE(Testo(elenco, "titTipologia"), QStringLiteral("X"));
        QCOMPARE(Testo(elenco, "lblTotCosti"), QStringLiteral("0"));
        QCOMPARE(Testo(elenco, "lblIntervallo"), QStringLiteral("Dal   01/03/2019   al   01/03/2019"));
        // On an empty list, printing warns and finding shows a plain message. These are the two
        // messages checked after the list closes.
        elenco->btnStampaClick();
        elenco->btnTrovaClick();
        QCOMPARE(TitoloGuida(elenco), TestiGuida::Movimenti().titolo);
    });
    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo,
             QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    QCOMPARE(amb.messaggi[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(amb.messaggi[1].testo, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestRiepiloghi::testiComeScritti_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("inventory") << "inventario";
    QTest::newRow("loadings") << "carico";
    QTest::newRow("unloadings") << "scarico";
}

// A filter typed as markup shows as typed; a line break inside a stored
// field (a damaged file) stays on its line, on screen and on paper.
void TestRiepiloghi::testiComeScritti()
{
    QFETCH(QString, finestra);
    Ambiente amb;
    // Markup in the filter and a stored brand holding CR LF and a tab check that text is shown as
    // written and stays on one line.
    const QString filtro = QStringLiteral("<i>gomme</i>");
    const QString marca = QStringLiteral("Alfa\r\nBeta\tGamma");
    ScriviSchede(QString::fromLatin1(FileMagazzino),
                 QList{SchedaCon<TSchedaArticolo>({{S::Codice, "A1"}, {S::Tipologia, filtro}, {S::Marca, marca}})});
    // The amount holds a line break too, and the same record is written to the loading and
    // unloading files of 2024.
    const QList movimenti{SchedaCon<TSchedaMovimento>({{M::Data, "10/05/2024"}, {M::Codice, filtro + "1"},
                                                       {M::Marca, marca}, {M::Importo, "1,00\r\n2"}})};
    ScriviSchede(QStringLiteral("Carico_2024.qvr"), movimenti);
    ScriviSchede(QStringLiteral("Scarico_2024.qvr"), movimenti);

    std::unique_ptr<QWidget> menu;
    if (finestra == QLatin1String("inventario"))
        menu = std::make_unique<TfrmMenuRiepilogo>();
    else if (finestra == QLatin1String("carico"))
        menu = std::make_unique<TfrmMenuRiepilogoCarico>();
    else
        menu = std::make_unique<TfrmMenuRiepilogoScarico>();
    menu->show();
    // Only the movement windows need a period; the inventory has none.
    if (finestra != QLatin1String("inventario"))
        Periodo(menu.get(), "2024", "01", "Gennaio", "31", "Dicembre");
    QTest::keyClicks(Controllo<QLineEdit>(menu.get(), "txtTipologia"), filtro);

    Visualizza(menu.get(), [&](TfrmElencoRiepilogo *elenco) {
        auto *titTipologia = Controllo<QLabel>(elenco, "titTipologia");
        QCOMPARE(titTipologia->text(), filtro);
        // Every label in the list, not only the title, uses plain text, so markup shows literally.
        QCOMPARE(titTipologia->textFormat(), Qt::PlainText);
        for (const QLabel *etichetta : elenco->findChildren<QLabel *>())
            QCOMPARE(etichetta->textFormat(), Qt::PlainText);

        const QStringList righe = elenco->Elenco().Righe();
        QCOMPARE(righe.size(), 1);
        // In the brand, CR LF becomes two blanks and the tab one, which gives "Alfa  Beta Gamma".
        QVERIFY2(righe[0].contains(QStringLiteral("Alfa  Beta Gamma")), qPrintable(righe[0]));
        // No character below code 32 is left anywhere in the line.
        QVERIFY(std::none_of(righe[0].cbegin(), righe[0].cend(), [](QChar c) { return c.unicode() < 32; }));
        QCOMPARE(RigheMostrate(elenco), righe);
        // The report's body: the line as one line, then the closing lines.
        const QStringList corpo = CorpoStampato(elenco);
        QCOMPARE(corpo.first(), righe[0]);
        // The body is the line plus the closing lines: two for the inventory (dashes, total) and
        // three for movements (separator, period, count).
        QCOMPARE(corpo.size(), finestra == QLatin1String("inventario") ? 3 : 4);
    });
}

QTEST_MAIN(TestRiepiloghi)
#include "tst_Riepiloghi.moc"
