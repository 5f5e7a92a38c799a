/*
 * Qt Test cases for TfrmExpMagazzino, which shows the archive Magazzino.qvr in a grid (a
 * row-number column and 23 record fields) and exports it to Magazzino.xls. Exports are compared
 * byte for byte with a head, a row of titles, data rows and a tail built by the test helpers.
 * Esporta answers the confirmation questions in order, and amb.messaggi and amb.aperture record
 * the questions asked and the files opened. The tests also cover editable cells, write and read
 * failures, opening the window from a card, the status line and help.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Esportazioni.h"
#include "Schede.h"
#include "TestiEsporta.h"

#include "common/Guida.h"
#include "common/Archivio.h"
#include "common/Immagine.h"
#include "products/ExpMagazzino.h"
#include "products/SchedaArticolo.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QtTest>


namespace {

using S = TSchedaArticolo;
using C = TfrmExpMagazzino;

// The record field of each exported column, in column order.
const QList<S::Campo> CampiEsportati{
    S::Codice,   S::Tipologia, S::Marca,        S::Modello,   S::Descrizione, S::Accessori,
    S::Fornitore, S::Recapiti, S::Data,         S::Documento, S::Ordine,      S::Giacenza,
    S::Costo,    S::Valore,    S::Prezzo,       S::PercIva,   S::Prezzo_con_Iva,
    S::Collocazione, S::Consumo, S::Aderenza,   S::Rumore,    S::Onde,        S::Note,
};

// Every field filled with its name and the record's number ("Marca2").
TSchedaArticolo Scheda(int n)
{
    // Values differ between records, so a cell out of place shows up in the comparisons.
    return SchedaDiNomiCorti<TSchedaArticolo>(n);
}

// The titles and widths of the exported header row, one per entry of CampiEsportati in the same
// order; the fields are matched by position, not by name.
const QByteArray RigaIntestazione = RigaTitoli({
    {"Codice articolo", 250},
    {"Tipologia", 250},
    {"Marca", 250},
    {"Modello", 250},
    {"Descrizione", 400},
    {"Accessori", 400},
    {"Fornitore", 250},
    {"Recapito preferenziale", 250},
    {"Data acquisto", 200},
    {"Estremi documento acquisto", 350},
    {"Modalit\xE0 ordine merce", 350},
    {"Giacenza", 200},
    {"Costo", 200},
    {"Valore", 200},
    {"Prezzo senza IVA", 200},
    {"Perc. IVA", 150},
    {"Prezzo con IVA", 200},
    {"Collocazione in magazzino", 350},
    {"Altezza", 200},
    {"Larghezza", 200},
    {"Lunghezza", 200},
    {"Scadenza", 200},
    {"Note", 400},
});

// The document's head for the worksheet "Magazzino".
QByteArray TestaMagazzino()
{
    return TestaFoglio(QStringLiteral("Magazzino"));
}

// An alias, so the expected documents read as head, rows and tail.
const QByteArray &Coda = CodaFoglio;

} // namespace

class TestExpMagazzino : public QObject
{
    Q_OBJECT

private slots:
    void grigliaVuota();
    void grigliaDallArchivio();
    void esportazione_data();
    void esportazione();
    void documentoDelleSchede();
    void celleModificabili();
    void scritturaNonRiuscita_data();
    void scritturaNonRiuscita();
    void archivioNonLeggibile();
    void aperturaDallaScheda();
    void rigaDiStatoEGuida();
};

void TestExpMagazzino::grigliaVuota()
{
    Ambiente amb;
    TfrmExpMagazzino finestra;
    finestra.show();
    auto *grd = Griglia(&finestra);
    QCOMPARE(grd->model()->rowCount(), 0);
    // 24 columns: the row number plus the 23 exported fields.
    QCOMPARE(grd->model()->columnCount(), 24);
    // Merely looking creates the missing archive.
    QVERIFY(QFileInfo(amb.percorso("Magazzino.qvr")).isFile());
    QCOMPARE(QFileInfo(amb.percorso("Magazzino.qvr")).size(), 0);

    Esporta(amb, &finestra, {true, false});
    QCOMPARE(amb.messaggi, Domande({DomandaEsporta, DomandaApri}));
    // An empty archive still exports the head, the title row and the tail.
    QCOMPARE(LeggiFile(amb.percorso("Magazzino.xls")), TestaMagazzino() + RigaIntestazione + Coda);
}

void TestExpMagazzino::grigliaDallArchivio()
{
    Ambiente amb;
    ScriviArchivio({Scheda(1), Scheda(2), Scheda(3)});
    TfrmExpMagazzino finestra;
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"));
    finestra.show();
    // The window opens at a fixed size.
    QCOMPARE(finestra.size(), QSize(862, 560));
    auto *grd = Griglia(&finestra);

    // The grid's titles and widths differ from the export's; for example, "Estremi documento di
    // acquisto" here is "Estremi documento acquisto" there.
    const QList<std::pair<QString, int>> intestazioni{
        {"N.", 60},
        {"Codice articolo", 150},
        {"Tipologia", 150},
        {"Marca", 150},
        {"Modello", 150},
        {"Descrizione", 350},
        {"Accessori", 350},
        {"Fornitore", 200},
        {"Recapito preferenziale", 250},
        {"Data acquisto", 100},
        {"Estremi documento di acquisto", 350},
        {"Modalità ordine merce", 250},
        {"Giacenza", 100},
        {"Costo", 100},
        {"Valore", 100},
        {"Prezzo senza IVA", 100},
        {"Perc. IVA", 100},
        {"Prezzo con IVA", 100},
        {"Collocazione in magazzino", 300},
        {"Altezza", 200},
        {"Larghezza", 200},
        {"Lunghezza", 200},
        {"Scadenza", 200},
        {"Note", 350},
    };
    // The columns set apart include Accessori and Onde, the two that celleModificabili shows
    // accepting edits.
    VerificaColonne(grd, intestazioni, {C::colAccessori, C::colConsumo, C::colAderenza, C::colRumore, C::colOnde});
    QCOMPARE(grd->verticalHeader()->sectionSize(0), 21);

    QCOMPARE(grd->model()->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const TSchedaArticolo attesa = Scheda(r + 1);
        // Column 0 holds the 1-based record number, and column c+1 holds the field
        // CampiEsportati[c].
        QCOMPARE(Cella(grd, r, C::colNum), QString::number(r + 1));
        for (int c = 0; c < CampiEsportati.size(); ++c)
            QCOMPARE(Cella(grd, r, c + 1), attesa[CampiEsportati[c]]);
    }
}

void TestExpMagazzino::esportazione_data()
{
    QTest::addColumn<QList<bool>>("risposte");
    QTest::addColumn<QStringList>("domande");
    QTest::addColumn<bool>("scritto");
    QTest::addColumn<bool>("aperto");
    QTest::newRow("export and open") << QList<bool>{true, true}
                                     << QStringList{DomandaEsporta, DomandaApri} << true << true;
    QTest::newRow("export, do not open") << QList<bool>{true, false}
                                         << QStringList{DomandaEsporta, DomandaApri} << true << false;
    // Refusing the first question ends the export: the second question is never asked and nothing
    // is written.
    QTest::newRow("do not export") << QList<bool>{false} << QStringList{DomandaEsporta} << false << false;
}

void TestExpMagazzino::esportazione()
{
    QFETCH(QList<bool>, risposte);
    QFETCH(QStringList, domande);
    QFETCH(bool, scritto);
    QFETCH(bool, aperto);
    Ambiente amb;
    ScriviArchivio({Scheda(1)});
    TfrmExpMagazzino finestra;
    finestra.show();
    Esporta(amb, &finestra, risposte);
    QCOMPARE(amb.messaggi, Domande(domande));
    const QString percorso = amb.percorso("Magazzino.xls");
    QCOMPARE(QFileInfo::exists(percorso), scritto);
    // The target path is set even when the export is refused.
    QCOMPARE(finestra.PercorsoFile(), percorso);
    QCOMPARE(amb.aperture, aperto ? QStringList{percorso} : QStringList{});
}

void TestExpMagazzino::documentoDelleSchede()
{
    Ambiente amb;
    TSchedaArticolo prima = Scheda(1);
    // A blank field must still take a cell of its own.
    prima[S::Marca] = QString();
    // Markup characters must come out as entities, and the non-ASCII ones as their single bytes.
    prima[S::Note] = QStringLiteral("<b>& più €");
    // File01 is not among the exported fields, so this path must not appear in the file.
    prima[S::File01] = QStringLiteral("/allegato/non/esportato");
    ScriviArchivio({prima, Scheda(2)});
    TfrmExpMagazzino finestra;
    finestra.show();
    Esporta(amb, &finestra, {true, false});

    QList<QByteArray> celle1, celle2;
    for (const S::Campo campo : CampiEsportati) {
        celle1.append(prima[campo].toLatin1());
        celle2.append(Scheda(2)[campo].toLatin1());
    }
    // The last cell is Note, the final entry of CampiEsportati.
    celle1.last() = "&lt;b&gt;&amp; pi\xF9 \x80";
    const QByteArray atteso = TestaMagazzino() + RigaIntestazione + RigaDati(celle1) + RigaDati(celle2) + Coda;
    QCOMPARE(LeggiFile(amb.percorso("Magazzino.xls")), atteso);
}

void TestExpMagazzino::celleModificabili()
{
    Ambiente amb;
    ScriviArchivio({Scheda(1)});
    TfrmExpMagazzino finestra;
    finestra.show();
    auto *grd = Griglia(&finestra);
    Esporta(amb, &finestra, {true, false});
    const QByteArray prima = LeggiFile(amb.percorso("Magazzino.xls"));

    // Accessori accepts an edit, and the export trims the blanks around it.
    QVERIFY(grd->model()->setData(grd->model()->index(0, C::colAccessori), QStringLiteral("  Cavo nuovo ")));
    // Note and the number column refuse edits.
    QVERIFY(!grd->model()->setData(grd->model()->index(0, C::colNote), QStringLiteral("Nota")));
    QVERIFY(!grd->model()->setData(grd->model()->index(0, C::colNum), QStringLiteral("9")));
    // A cell still open in its editor goes out as typed.
    const QModelIndex scadenza = grd->model()->index(0, C::colOnde);
    grd->setCurrentIndex(scadenza);
    // The editor is left open without being committed.
    grd->edit(scadenza);
    auto *editor = qobject_cast<QLineEdit *>(grd->indexWidget(scadenza));
    QVERIFY(editor);
    editor->setText(QStringLiteral("31/12/2030"));

    // A second export replaces the file without asking.
    Esporta(amb, &finestra, {true, false});
    QCOMPARE(amb.messaggi, Domande({DomandaEsporta, DomandaApri}));
    QByteArray atteso = prima;
    atteso.replace(">Accessori1</td>", ">Cavo nuovo</td>");
    atteso.replace(">Onde1</td>", ">31/12/2030</td>");
    // Both replacements must have hit, so the comparison below really tests the edits.
    QVERIFY(atteso != prima);
    QCOMPARE(LeggiFile(amb.percorso("Magazzino.xls")), atteso);
    // The refused edit left the grid unchanged.
    QCOMPARE(Cella(grd, 0, C::colNote), QStringLiteral("Note1"));
}

void TestExpMagazzino::scritturaNonRiuscita_data()
{
    QTest::addColumn<bool>("discoPieno");
    QTest::newRow("a folder stands in the way") << false;
    QTest::newRow("the disk fills up") << true;
}

void TestExpMagazzino::scritturaNonRiuscita()
{
    QFETCH(bool, discoPieno);
    Ambiente amb;
    ScriviArchivio({Scheda(1), Scheda(2)});
    const QString percorso = amb.percorso("Magazzino.xls");
    const QByteArray vecchio = "export precedente";
    // In the disk-full case an earlier export already sits at the path; in the other case a folder
    // stands there.
    if (discoPieno) {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(vecchio);
    } else {
        QVERIFY(QDir().mkdir(percorso));
    }
    TfrmExpMagazzino finestra;
    finestra.show();

    // No file may grow beyond 1000 bytes while the export writes.
    {
        // While in scope no file may grow past 1000 bytes; the two-record export needs more, so
        // the write fails.
        std::optional<LimiteFile> limite;
        if (discoPieno)
            limite.emplace(1000);
        Esporta(amb, &finestra, {});
    }

    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(amb.messaggi[0].testo, DomandaEsporta);
    QCOMPARE(amb.messaggi[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(amb.messaggi[1].testo, ErroreEsporta);
    QVERIFY(amb.aperture.isEmpty());
    // A failed write leaves the earlier export as it was.
    if (discoPieno)
        QCOMPARE(LeggiFile(percorso), vecchio);
    else
        QVERIFY(QFileInfo(percorso).isDir());
    // No other files are left behind: only the archive, plus the untouched earlier export in the
    // disk-full case.
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files), QStringList{"Magazzino.qvr"} + (discoPieno ? QStringList{"Magazzino.xls"} : QStringList{}));
}

void TestExpMagazzino::archivioNonLeggibile()
{
    Ambiente amb;
    // A folder at the archive path makes it unreadable; opening shows an empty grid with no
    // message.
    QVERIFY(QDir().mkdir(amb.percorso("Magazzino.qvr")));
    TfrmExpMagazzino finestra;
    finestra.show();
    QCOMPARE(Griglia(&finestra)->model()->rowCount(), 0);
    QVERIFY(amb.messaggi.isEmpty());

    // An archive that could not be read is not written as an empty one.
    Esporta(amb, &finestra, {});
    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(amb.messaggi[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(amb.messaggi[1].testo, ErroreEsporta);
    // The export reports the error and writes no file.
    QVERIFY(!QFileInfo::exists(amb.percorso("Magazzino.xls")));
}

void TestExpMagazzino::aperturaDallaScheda()
{
    Ambiente amb;
    ScriviArchivio({Scheda(1), Scheda(2)});
    QWidget scheda;
    scheda.show();
    bool vista = false;
    // Checks that the modal is the export window, parented to the card and loaded with both
    // records, then leaves through the exit image.
    SuFinestraModale([&](QWidget *finestra) {
        auto *esporta = qobject_cast<TfrmExpMagazzino *>(finestra);
        QVERIFY(esporta);
        QCOMPARE(esporta->parent(), &scheda);
        QCOMPARE(Griglia(esporta)->model()->rowCount(), 2);
        vista = true;
        QTest::mouseClick(Controllo<TImmagine>(esporta, "cmdEsci"), Qt::LeftButton);
    });
    ApriExpMagazzino(&scheda);
    QVERIFY(vista);
    // Once closed, no export window remains among the card's children.
    QVERIFY(scheda.findChildren<TfrmExpMagazzino *>().isEmpty());
    QVERIFY(amb.messaggi.isEmpty());
    QVERIFY(!QFileInfo::exists(amb.percorso("Magazzino.xls")));
}

void TestExpMagazzino::rigaDiStatoEGuida()
{
    Ambiente amb;
    TfrmExpMagazzino finestra;
    finestra.show();
    auto *panInfo = Controllo<QLabel>(&finestra, "panInfo");
    // The status line shows this text at the start.
    QCOMPARE(panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const auto muovi = [](QWidget *su) { Muovi(su, {5, 5}); };
    const QList<std::pair<const char *, QString>> suggerimenti{
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
    };
    auto *grd = Griglia(&finestra);
    // Hovering each command shows its tip, and moving onto the grid clears it.
    for (const auto &[comando, testo] : suggerimenti) {
        muovi(Controllo<QWidget>(&finestra, comando));
        QCOMPARE(panInfo->text(), testo);
        muovi(grd->viewport());
        QCOMPARE(panInfo->text(), QString());
    }
    // Each background area also clears a tip left by cmdEsci.
    for (const char *sfondo : {"panContainer", "shpSfondo", "panInfo"}) {
        muovi(Controllo<QWidget>(&finestra, "cmdEsci"));
        muovi(Controllo<QWidget>(&finestra, sfondo));
        QCOMPARE(panInfo->text(), QString());
    }

    // TitoloGuida returns the title of the help page that the click opens.
    QCOMPARE(TitoloGuida([&] { Clic<TImmagine>(&finestra, "cmdGuida"); }),
             QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel."));
}

QTEST_MAIN(TestExpMagazzino)
#include "tst_ExpMagazzino.moc"
