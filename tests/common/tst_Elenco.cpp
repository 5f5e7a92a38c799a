#include "Aiuti.h"
#include "Ambiente.h"

#include "common/Elenco.h"
#include "common/Memoria.h"
#include "common/Testi.h"

#include <QLineEdit>
#include <QListView>
#include <QtTest>

namespace {

// The lines in the order of the sorted lists.
QStringList Ordinate(const QStringList &righe)
{
    QStringList ordinate;
    // OrdineRighe yields indices into righe in sorted order, so the lines are read back through
    // them; a wrong or repeated index shows up as a wrong line.
    for (const qint32 i : OrdineRighe(TRigheTesto(righe)))
        ordinate << righe[i];
    return ordinate;
}

} // namespace

class TestElenco : public QObject
{
    Q_OBJECT

private slots:
    void ordine_data();
    void ordine();
    void ordineSenzaRighe_data();
    void ordineSenzaRighe();
    void trovaSuccessivo_data();
    void trovaSuccessivo();
    void trovaSuccessivoLungo_data();
    void trovaSuccessivoLungo();
    void trovaNellaLista();
    void listaVuota_data();
    void listaVuota();
    void contieneAZ_data();
    void contieneAZ();
    void memoriaRestituita();
};

void TestElenco::contieneAZ_data()
{
    // The key may stand anywhere in the text; only a to z match A to Z, and accented letters must
    // match exactly.
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<bool>("contiene");
    QTest::newRow("a-z match A-Z") << "Pirelli P7" << "pIRELLI" << true;
    QTest::newRow("accents keep their case") << "PERCHÈ" << "perchè" << false;
    QTest::newRow("accent as typed") << "perchè sì" << "È SÌ" << false;
    QTest::newRow("same accent") << "Caffè €5" << "Fè €" << true;
    QTest::newRow("empty key") << "abc" << "" << true;
    QTest::newRow("key longer than text") << "ab" << "abc" << false;
    QTest::newRow("trailing blank kept") << "ab c" << "b " << true;
}

// Texts and their stored Windows-1252 bytes match alike.
void TestElenco::contieneAZ()
{
    QFETCH(QString, testo);
    QFETCH(QString, chiave);
    QFETCH(bool, contiene);
    QCOMPARE(ContieneAZ(testo, chiave), contiene);
    // The same expected answer must hold for the byte form, so the two overloads cannot drift
    // apart.
    const QByteArray byteTesto = CodificaWindows1252(testo);
    const QByteArray byteChiave = CodificaWindows1252(chiave);
    QCOMPARE(ContieneAZ(QByteArrayView(byteTesto), QByteArrayView(byteChiave)), contiene);
}

void TestElenco::ordine_data()
{
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QStringList>("ordinate");

    QTest::newRow("a-z as A-Z") << QStringList{"beta", "ALFA", "Gamma", "alfb"}
                                << QStringList{"ALFA", "alfb", "beta", "Gamma"};
    // After folding, "a" is 65 and comes before "_" (95); by plain codes it would follow it.
    QTest::newRow("codes after the fold") << QStringList{"_x", "ax", "[x", "Zx"}
                                          << QStringList{"ax", "Zx", "[x", "_x"};
    // Accented letters keep their codes: "È" (200) < "é" (233), both after "z".
    QTest::newRow("accented letters not folded") << QStringList{"é", "z", "È", "e"}
                                                 << QStringList{"e", "z", "È", "é"};
    // "ART-1" is a prefix of both other lines, so it comes first; then "art-1 " and "ART-10"
    // differ only at the sixth character, where a blank (32) is below "0" (48).
    QTest::newRow("a line before its longer lines") << QStringList{"ART-10", "art-1 ", "ART-1"}
                                                    << QStringList{"ART-1", "art-1 ", "ART-10"};
    // Lines equal but for the case of a to z keep their order.
    QTest::newRow("equal after the fold") << QStringList{"b2", "Ab", "aB", "AB"}
                                          << QStringList{"Ab", "aB", "AB", "b2"};
}

void TestElenco::ordine()
{
    QFETCH(QStringList, righe);
    QFETCH(QStringList, ordinate);
    QCOMPARE(Ordinate(righe), ordinate);
}

void TestElenco::ordineSenzaRighe_data()
{
    QTest::addColumn<QStringList>("righe");
    // Twenty-two characters, so lines built on it tie over the whole sort key and the whole lines
    // must decide.
    const QString comune = QStringLiteral("Rossi Mario Giuseppe  "); // longer than the sort key
    QTest::newRow("decided within the start") << QStringList{"b", "ART-2", "a", "art-10", "ART-1"};
    // The cuts to 12 and 11 characters are prefixes of comune, so the full string and its cuts
    // differ only in length.
    QTest::newRow("decided after a long common start")
        << QStringList{comune + "b", comune + "A", comune, comune + "a", comune.left(12), comune.left(11)};
    QTest::newRow("equal after the fold keep their order")
        << QStringList{comune + "x", comune + "X", comune + "x", "x", "X"};
    QTest::newRow("no lines") << QStringList{};
    // Enough lines for their keys to be built in stretches side by side.
    QStringList molte;
    // Prefixes of 0 to 12 characters, scattered numbers and an alternating final x or X give ties
    // after the fold both inside and beyond the sort key.
    for (int i = 0; i < 30000; ++i)
        molte << comune.left(i % 13) + QString::number((i * 7919) % 30011) + (i % 2 ? "x" : "X");
    QTest::newRow("many lines") << molte;
    // Tied runs of every size on a start longer than the sort key, sorted side by side.
    const QString pneumatico = QStringLiteral("PNEUMATICO-estivo-");
    QStringList lunghe;
    for (int i = 0; i < 30000; ++i)
        lunghe << pneumatico.left(10 + i % 9) + QString::number((i * 7919) % 20011) + (i % 2 ? "x" : "X");
    QTest::newRow("many lines sharing a long start") << lunghe;
}

// Sorting by the start of each line, whole lines compared only on a tie,
// orders as sorting the texts.
void TestElenco::ordineSenzaRighe()
{
    QFETCH(QStringList, righe);
    QStringList attese = righe;
    // The reference order is the full-text sort, and the index sort must reproduce it exactly.
    OrdinaRighe(attese);
    QCOMPARE(Ordinate(righe), attese);
}

void TestElenco::trovaSuccessivo_data()
{
    QTest::addColumn<int>("selezionata");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("ultima");
    QTest::addColumn<int>("trovata");

    // Lines: 0 "Alfa uno", 1 "beta", 2 "ALFA due", 3 "gamma alfa", 4 "delta è"
    QTest::newRow("new key from line 0, above the selection") << 3 << "alfa" << "" << 0;
    QTest::newRow("new key: no wrap, first match") << 4 << "GAMMA" << "BETA" << 3;
    QTest::newRow("same key: next after the selection") << 0 << "alfa" << "ALFA" << 2;
    QTest::newRow("same key in other case is the same key") << 2 << "Alfa" << "ALFA" << 3;
    QTest::newRow("same key wraps to line 0") << 3 << "alfa" << "ALFA" << 0;
    // The only match is the selected line, which is tested last and is therefore found again.
    QTest::newRow("single match stays") << 1 << "beta" << "BETA" << 1;
    QTest::newRow("no match keeps the selection") << 1 << "zeta" << "" << 1;
    // "a d" is matched with its blank, as in "ALFA due".
    QTest::newRow("blanks are part of the key") << 0 << "a d" << "" << 2;
    QTest::newRow("accented letter not folded") << 0 << "È" << "" << 0;
    QTest::newRow("accented letter as typed") << 0 << "è" << "" << 4;
    // The selection stays at 2 and ultima still becomes the empty key, as checked after the call.
    QTest::newRow("empty key matches nothing") << 2 << "" << "ALFA" << 2;
    QTest::newRow("a blank key matches nothing") << 2 << " " << "" << 2;
    QTest::newRow("the same blank key matches nothing") << 0 << " " << " " << 0;
    QTest::newRow("no selection counts as line 0") << -1 << "alfa" << "ALFA" << 2;
}

void TestElenco::trovaSuccessivo()
{
    QFETCH(int, selezionata);
    QFETCH(QString, chiave);
    QFETCH(QString, ultima);
    QFETCH(int, trovata);

    const QStringList righe = {"Alfa uno", "beta", "ALFA due", "gamma alfa", "delta è"};
    // The lines are reached through a count and an accessor, and ultima is passed by reference so
    // the call can update it.
    QCOMPARE(TrovaSuccessivo(static_cast<int>(righe.size()), [&](int i) { return righe[i]; }, selezionata, chiave,
                             ultima),
             trovata);
    // Whether or not anything is found, ultima becomes the key in capitals, ready for the next
    // call.
    QCOMPARE(ultima, MaiuscoleAZ(chiave));
}

void TestElenco::trovaSuccessivoLungo_data()
{
    QTest::addColumn<QList<int>>("conChiave"); // the lines holding the key
    QTest::addColumn<int>("selezionata");
    QTest::addColumn<bool>("stessaChiave");
    QTest::addColumn<int>("trovata");
    // The matches lie far apart in 50000 lines, so a search must cross into other stretches.
    const QList<int> sparse{100, 30000, 49999};
    QTest::newRow("new key: the first line") << sparse << 45000 << false << 100;
    QTest::newRow("same key: the next in a later stretch") << sparse << 100 << true << 30000;
    QTest::newRow("same key: the next in the same stretch") << QList<int>{100, 101} << 100 << true << 101;
    QTest::newRow("same key: wraps around from the last") << sparse << 49999 << true << 100;
    // The selected line is the only match, so it is found only after every other line has been
    // tested.
    QTest::newRow("same key: the selected line tested last") << QList<int>{30000} << 30000 << true << 30000;
    // No line holds the key, so the selection 777 comes back unchanged.
    QTest::newRow("no line: the selection stays") << QList<int>{} << 777 << true << 777;
}

// Long lists are tested in stretches side by side: the line found is still
// the first in the order of the find.
void TestElenco::trovaSuccessivoLungo()
{
    QFETCH(QList<int>, conChiave);
    QFETCH(int, selezionata);
    QFETCH(bool, stessaChiave);
    QFETCH(int, trovata);
    // Only lines listed in conChiave contain "chiave"; "riga" itself never matches.
    const auto riga = [&](int i) {
        return QStringLiteral("riga %1%2").arg(i).arg(conChiave.contains(i) ? QStringLiteral(" chiave") : QString());
    };
    // "CHIAVE" equals "Chiave" in capitals, so the row counts as the same key; an empty ultima
    // makes it a new key.
    QString ultima = stessaChiave ? QStringLiteral("CHIAVE") : QString();
    QCOMPARE(TrovaSuccessivo(50000, riga, selezionata, QStringLiteral("Chiave"), ultima), trovata);
}

void TestElenco::trovaNellaLista()
{
    Ambiente amb;
    QWidget finestra;
    auto *lista = new QListView(&finestra);
    auto *trova = new QLineEdit(&finestra);
    TElenco elenco(lista, trova, &finestra);
    // Besides the lines, the call takes the font's point size and the row width, which are checked
    // just below.
    elenco.Riempi({"gamma", "Beta 2", "alfa", "beta 1"}, 11, 1400);
    QCOMPARE(elenco.Righe(), (QStringList{"alfa", "beta 1", "Beta 2", "gamma"}));
    QCOMPARE(lista->model()->rowCount(), 4);
    QCOMPARE(lista->model()->index(2, 0).data().toString(), QStringLiteral("Beta 2"));
    QVERIFY(lista->font().fixedPitch());
    QCOMPARE(lista->font().pointSize(), 11);
    QCOMPARE(lista->sizeHintForIndex(lista->model()->index(0, 0)).width(), 1400);

    trova->setText(QStringLiteral("old"));
    elenco.UltimaChiave = QStringLiteral("OLD");
    elenco.Inizia();
    QCOMPARE(elenco.Selezionata(), 0);
    QVERIFY(elenco.UltimaChiave.isEmpty());
    QVERIFY(trova->text().isEmpty());

    // Nothing selected and nothing found: line 0 gets selected.
    lista->clearSelection();
    trova->setText(QStringLiteral("zeta"));
    elenco.Trova();
    QCOMPARE(elenco.Selezionata(), 0);
    trova->setText(QStringLiteral("BETA"));
    elenco.Trova();
    QCOMPARE(elenco.Selezionata(), 1);
    elenco.Trova();
    QCOMPARE(elenco.Selezionata(), 2);
    elenco.Trova();
    QCOMPARE(elenco.Selezionata(), 1);
    QCOMPARE(lista->currentIndex().row(), 1);
    // A search that finds something or nothing on a full list raises no message.
    QVERIFY(amb.messaggi.isEmpty());

    elenco.Svuota();
    QCOMPARE(lista->model()->rowCount(), 0);
    QVERIFY(elenco.Righe().isEmpty());
}

void TestElenco::listaVuota_data()
{
    QTest::addColumn<Messaggi::Tipo>("tipo");
    QTest::newRow("dialog lists: plain message") << Messaggi::Tipo::Messaggio;
    QTest::newRow("inventory: information") << Messaggi::Tipo::Informazione;
}

void TestElenco::listaVuota()
{
    QFETCH(Messaggi::Tipo, tipo);
    Ambiente amb;
    QWidget finestra;
    auto *trova = new QLineEdit(&finestra);
    TElenco elenco(new QListView(&finestra), trova, &finestra);
    trova->setText(QStringLiteral("x"));
    // On an empty list, the search raises one message of the requested type and leaves no last key
    // behind.
    elenco.Trova(tipo);
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, tipo);
    QCOMPARE(amb.messaggi[0].testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QVERIFY(elenco.UltimaChiave.isEmpty());
}

// Under the program's setting that keeps freed memory for the next list, a
// list emptied as its window closes hands back what its lines and their
// order held, within 12 seconds (after the pause that keeps it for a list
// opened again soon).
void TestElenco::memoriaRestituita()
{
    if (!MemoriaDelSistema())
        QSKIP("freed memory is not the C library's to hand back here");
    ImpostaMemoria();
    QWidget finestra;
    auto *lista = new QListView(&finestra);
    TElenco elenco(lista, new QLineEdit(&finestra), &finestra);
    const double prima = Residente();
    {
        QStringList righe;
        // 200000 lines of 120 characters, sized so that filling the list clearly raises the
        // resident size measured by Residente.
        for (int i = 0; i < 200000; ++i)
            righe << QString::number(i).leftJustified(120, QLatin1Char('x'));
        // The lines are moved into the list, and the block ends so the test keeps no copy of its
        // own.
        elenco.Riempi(std::move(righe), 11, 1400);
    }
    QCOMPARE_GT(Residente() - prima, 60.0);
    elenco.Svuota();
    // The check is retried for up to 12000 ms, the time allowed for the memory to be handed back.
    QTRY_VERIFY_WITH_TIMEOUT(Residente() - prima < 30.0, 12000);
}

QTEST_MAIN(TestElenco)
#include "tst_Elenco.moc"
