#include "Aiuti.h"
#include "Ambiente.h"
#include "Esportazioni.h"
#include "Schede.h"
#include "TestiEsporta.h"

#include "common/Formati.h"
#include "common/Immagine.h"
#include "movements/ExpMovimenti.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include <memory>

// QtTest data columns and QFETCH need TipoMovimento registered as a metatype; without this line
// the data rows holding a kind do not compile.
Q_DECLARE_METATYPE(TipoMovimento)

namespace {

using M = TSchedaMovimento;
using C = TfrmExpMovimenti;

// The texts that tell one twin from the other.
struct Gemello {
    // Window title as the export window shows it, leading space included.
    QString titolo;
    QString nomeFile; // the export
    // Worksheet name, placed in the document head by Testa.
    QString foglio;
    // Titles of the four kind-dependent columns, kept as bytes because they go straight into the
    // expected header row.
    QByteArray data, ora, pezzi, importo;
    // Title of the help topic that the help button must open.
    QString guida;
};

// Anything other than Carico falls through to the unloading texts, so the two kinds differ only in
// these strings.
Gemello Testi(TipoMovimento tipo)
{
    if (tipo == TipoMovimento::Carico)
        return {" Esporta archivio movimenti di carico merce in Microsoft Excel",
                "Registro_Carico.xls",
                "Registro Carico",
                "Data carico",
                "Ora carico",
                "Pezzi caricati",
                "Costo unitario",
                "Esportazione archivio movimenti di carico merce in Microsoft Excel."};
    return {" Esporta archivio movimenti di scarico merce in Microsoft Excel",
            "Registro_Scarico.xls",
            "Registro Scarico",
            "Data scarico",
            "Ora scarico",
            "Pezzi scaricati",
            "Prezzo unitario",
            "Esportazione archivio movimenti di scarico merce in Microsoft Excel."};
}

// Shared data function with one row per kind, so each test that uses it runs its body twice.
void Gemelli()
{
    QTest::addColumn<TipoMovimento>("tipo");
    QTest::newRow("loadings") << TipoMovimento::Carico;
    QTest::newRow("unloadings") << TipoMovimento::Scarico;
}

// A stand-in for the query window: the year's file in its hidden label.
class Interrogazione : public QWidget
{
public:
    // The path is padded with one space before and two after, so every case also checks that the
    // export window still finds the year's file with blanks around it.
    Interrogazione(const Ambiente &amb, TipoMovimento tipo, const QString &anno)
    {
        auto *lblFile = new QLabel(this);
        lblFile->setObjectName(QStringLiteral("lblFile"));
        lblFile->hide();
        lblFile->setText(QStringLiteral(" ") + amb.percorso(FileMovimenti(tipo, anno)) + QStringLiteral("  "));
    }
};

std::unique_ptr<TfrmExpMovimenti> Finestra(TipoMovimento tipo, QWidget *interrogazione)
{
    std::unique_ptr<TfrmExpMovimenti> finestra;
    if (tipo == TipoMovimento::Carico)
        finestra = std::make_unique<TfrmExpCarico>(interrogazione);
    else
        finestra = std::make_unique<TfrmExpScarico>(interrogazione);
    finestra->show();
    return finestra;
}

// Builds one record with a fixed time and product fields. The brand and model carry &, < and >, so
// the grid is checked to show them raw and the document to escape them (Alfa &amp; Beta,
// X&lt;1&gt;).
M Movimento(const QString &data, const QString &codice, const QString &quantita, const QString &importo,
            const QString &note)
{
    M movimento;
    movimento[M::Data] = data;
    movimento[M::Ora] = QStringLiteral("10:15:00");
    movimento[M::Codice] = codice;
    movimento[M::Tipologia] = QStringLiteral("Pneumatici");
    movimento[M::Marca] = QStringLiteral("Alfa & Beta");
    movimento[M::Modello] = QStringLiteral("X<1>");
    movimento[M::Importo] = importo;
    movimento[M::Quantita] = quantita;
    movimento[M::Note] = note;
    return movimento;
}

// Two movements of 2024: the second with a blank note.
void ScriviMovimenti(TipoMovimento tipo)
{
    // Amounts use a decimal comma, and the second note is blank so the last cell of that row comes
    // out empty. A failing QVERIFY here returns only from this helper, not from the calling test.
    QVERIFY(AggiungiMovimento(tipo, Movimento("03/01/2024", "AB-12", "5", "12,50", "Prima nota")));
    QVERIFY(AggiungiMovimento(tipo, Movimento("04/01/2024", "CD-34", "120", "7,00", "")));
}

// Expected head up to the opening table tag. The sheet name goes in as Latin-1 bytes, in line with
// the windows-1252 charset declared in the meta tag.
QByteArray Testa(const QString &foglio)
{
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
           " xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>"
        + foglio.toLatin1()
        + "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
          "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
          "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
          "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
          "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
}

// Expected header row: nine titles with their widths. Unlike the grid, the document has no leading
// N. column, and its widths differ (date 180 here, 120 in the grid).
QByteArray Intestazione(const Gemello &g)
{
    return RigaTitoli({
        {g.data, 180},       {g.ora, 180},     {"Codice articolo", 200},
        {"Tipologia", 250},  {"Marca", 250},   {"Modello", 250},
        {g.pezzi, 180},      {g.importo, 180}, {"Note", 300},
    });
}

// Every expected document ends with these same bytes.
const QByteArray &Coda = CodaFoglio;

// A data row: seven cells on the left, pieces and amount on the right; the
// date, the pieces and the amount hold a date and numbers, the rest is text.
QByteArray RigaMovimento(const QList<QByteArray> &celle)
{
    // The indices count from the date, the document's first column, so 6 and 7 are the pieces and
    // the amount.
    return RigaDati(celle, {6, 7}, {0, 6, 7});
}

// Expected export of the two records from ScriviMovimenti, with the brand and model escaped and
// the second row's note cell empty.
QByteArray DocumentoDueMovimenti(const Gemello &g)
{
    return Testa(g.foglio) + Intestazione(g)
        + RigaMovimento({"03/01/2024", "10:15:00", "AB-12", "Pneumatici", "Alfa &amp; Beta", "X&lt;1&gt;", "5",
                    "12,50", "Prima nota"})
        + RigaMovimento({"04/01/2024", "10:15:00", "CD-34", "Pneumatici", "Alfa &amp; Beta", "X&lt;1&gt;", "120",
                    "7,00", ""})
        + Coda;
}

} // namespace

// The cases whose _data slot calls Gemelli run once for loadings and once for unloadings.
class TestExpMovimenti : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first case, so every case runs with the program's formats
    // set.
    void initTestCase() { ImpostaFormatiProgramma(); }
    void annoSenzaMovimenti_data() { Gemelli(); }
    void annoSenzaMovimenti();
    void grigliaEDocumento_data() { Gemelli(); }
    void grigliaEDocumento();
    void esportazione_data();
    void esportazione();
    void notaCambiata();
    void scritturaNonRiuscita_data() { Gemelli(); }
    void scritturaNonRiuscita();
    void fileNonLeggibile();
    void aperturaDallInterrogazione();
    void guida_data() { Gemelli(); }
    void guida();
};

void TestExpMovimenti::annoSenzaMovimenti()
{
    QFETCH(TipoMovimento, tipo);
    const Gemello g = Testi(tipo);
    Ambiente amb;
    Interrogazione interrogazione(amb, tipo, QStringLiteral("2024"));
    auto finestra = Finestra(tipo, &interrogazione);
    QCOMPARE(finestra->windowTitle(), g.titolo);
    QCOMPARE(finestra->size(), QSize(862, 560));
    QCOMPARE(Griglia(finestra.get())->model()->rowCount(), 0);
    // Merely looking creates the year's missing file.
    const QString anno = amb.percorso(FileMovimenti(tipo, u"2024"));
    QVERIFY(QFileInfo(anno).isFile());
    QCOMPARE(QFileInfo(anno).size(), 0);

    // Answers yes to exporting and no to opening. Even an empty year yields a document with head,
    // header row and tail, and no data rows.
    Esporta(amb, finestra.get(), {true, false});
    QCOMPARE(amb.messaggi, Domande({DomandaEsporta, DomandaApri}));
    QCOMPARE(LeggiFile(amb.percorso(g.nomeFile)), Testa(g.foglio) + Intestazione(g) + Coda);
}

void TestExpMovimenti::grigliaEDocumento()
{
    QFETCH(TipoMovimento, tipo);
    const Gemello g = Testi(tipo);
    Ambiente amb;
    ScriviMovimenti(tipo);
    // The other kind's movements of the same year stay out.
    const TipoMovimento altro =
        tipo == TipoMovimento::Carico ? TipoMovimento::Scarico : TipoMovimento::Carico;
    QVERIFY(AggiungiMovimento(altro, Movimento("05/01/2024", "EF-56", "1", "1,00", "")));
    Interrogazione interrogazione(amb, tipo, QStringLiteral("2024"));
    auto finestra = Finestra(tipo, &interrogazione);
    auto *grd = Griglia(finestra.get());

    // Grid titles and widths; the first column numbers the rows from 1 and is never exported.
    const QList<std::pair<QString, int>> colonne{
        {"N.", 60},
        {g.data, 120},
        {g.ora, 120},
        {"Codice articolo", 180},
        {"Tipologia", 250},
        {"Marca", 250},
        {"Modello", 250},
        {g.pezzi, 120},
        {g.importo, 150},
        {"Note", 300},
    };
    QCOMPARE(grd->model()->columnCount(), C::NumeroColonne);
    VerificaColonne(grd, colonne, {C::colOra, C::colOraEnt, C::colModello, C::colNote});

    const QList<QStringList> righe{
        {"1", "03/01/2024", "10:15:00", "AB-12", "Pneumatici", "Alfa & Beta", "X<1>", "5", "12,50",
         "Prima nota"},
        {"2", "04/01/2024", "10:15:00", "CD-34", "Pneumatici", "Alfa & Beta", "X<1>", "120", "7,00",
         ""},
    };
    QCOMPARE(grd->model()->rowCount(), righe.size());
    // Each cell is compared as text: the grid shows & < > unescaped and the blank note as an empty
    // string.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < C::NumeroColonne; ++c)
            QCOMPARE(Cella(grd, r, c), righe[r][c]);

    Esporta(amb, finestra.get(), {true, false});
    QCOMPARE(LeggiFile(amb.percorso(g.nomeFile)), DocumentoDueMovimenti(g));
}

// Three answer patterns per kind. Refusing the export asks nothing more, so only one question is
// recorded and no file is written or opened.
void TestExpMovimenti::esportazione_data()
{
    QTest::addColumn<TipoMovimento>("tipo");
    QTest::addColumn<QList<bool>>("risposte");
    QTest::addColumn<QStringList>("domande");
    QTest::addColumn<bool>("scritto");
    QTest::addColumn<bool>("aperto");
    for (const auto &[tipo, nome] : {std::pair{TipoMovimento::Carico, "loadings"},
                                     std::pair{TipoMovimento::Scarico, "unloadings"}}) {
        QTest::addRow("%s: export and open", nome)
            << tipo << QList<bool>{true, true} << QStringList{DomandaEsporta, DomandaApri} << true << true;
        QTest::addRow("%s: export, do not open", nome)
            << tipo << QList<bool>{true, false} << QStringList{DomandaEsporta, DomandaApri} << true << false;
        QTest::addRow("%s: do not export", nome)
            << tipo << QList<bool>{false} << QStringList{DomandaEsporta} << false << false;
    }
}

void TestExpMovimenti::esportazione()
{
    QFETCH(TipoMovimento, tipo);
    QFETCH(QList<bool>, risposte);
    QFETCH(QStringList, domande);
    QFETCH(bool, scritto);
    QFETCH(bool, aperto);
    Ambiente amb;
    ScriviMovimenti(tipo);
    Interrogazione interrogazione(amb, tipo, QStringLiteral("2024"));
    auto finestra = Finestra(tipo, &interrogazione);
    Esporta(amb, finestra.get(), risposte);
    QCOMPARE(amb.messaggi, Domande(domande));
    const QString percorso = amb.percorso(Testi(tipo).nomeFile);
    // The export path is the same whether or not the file was written.
    QCOMPARE(finestra->PercorsoFile(), percorso);
    QCOMPARE(QFileInfo::exists(percorso), scritto);
    QCOMPARE(amb.aperture, aperto ? QStringList{percorso} : QStringList{});
}

// Editing a note in the grid changes what is exported but never the year's file, which must match
// its bytes from before the window opened.
void TestExpMovimenti::notaCambiata()
{
    Ambiente amb;
    ScriviMovimenti(TipoMovimento::Carico);
    const QString anno = amb.percorso(FileMovimenti(TipoMovimento::Carico, u"2024"));
    const QByteArray registrato = LeggiFile(anno);
    Interrogazione interrogazione(amb, TipoMovimento::Carico, QStringLiteral("2024"));
    auto finestra = Finestra(TipoMovimento::Carico, &interrogazione);
    auto *grd = Griglia(finestra.get());
    // Row 1 is the second record, whose note was blank; the spaces around the new note are dropped
    // in the export.
    QVERIFY(grd->model()->setData(grd->model()->index(1, C::colNote), QStringLiteral(" Reso parziale ")));
    // Each of these columns refuses edits, so setData returns false for every one.
    for (const int c : {C::colData, C::colTipologia, C::colMarca, C::colAggiunta, C::colImporto})
        QVERIFY(!grd->model()->setData(grd->model()->index(0, c), QStringLiteral("9")));

    Esporta(amb, finestra.get(), {true, false});
    QByteArray atteso = DocumentoDueMovimenti(Testi(TipoMovimento::Carico));
    // The second row's empty note cell is the one place this pattern is expected, so replacing it
    // gives the edited document.
    atteso.replace("\"></td>", "\">Reso parziale</td>");
    QCOMPARE(LeggiFile(amb.percorso("Registro_Carico.xls")), atteso);
    QCOMPARE(LeggiFile(anno), registrato);
}

// A directory at the export path makes writing fail. The export question is followed by the error
// message instead of the open question, nothing is opened, and the directory is left in place.
void TestExpMovimenti::scritturaNonRiuscita()
{
    QFETCH(TipoMovimento, tipo);
    Ambiente amb;
    ScriviMovimenti(tipo);
    const QString percorso = amb.percorso(Testi(tipo).nomeFile);
    QVERIFY(QDir().mkdir(percorso));
    Interrogazione interrogazione(amb, tipo, QStringLiteral("2024"));
    auto finestra = Finestra(tipo, &interrogazione);
    Esporta(amb, finestra.get(), {});
    const QList<MessaggioRegistrato> attesi{{Messaggi::Tipo::Domanda, DomandaEsporta},
                                            {Messaggi::Tipo::Messaggio, ErroreEsporta}};
    QCOMPARE(amb.messaggi, attesi);
    QVERIFY(amb.aperture.isEmpty());
    QVERIFY(QFileInfo(percorso).isDir());
}

// A directory named as the 2024 unloading file cannot be read as that file, yet the window opens
// with no rows and, so far, no message.
void TestExpMovimenti::fileNonLeggibile()
{
    Ambiente amb;
    QVERIFY(QDir().mkdir(amb.percorso("Scarico_2024.qvr")));
    Interrogazione interrogazione(amb, TipoMovimento::Scarico, QStringLiteral("2024"));
    auto finestra = Finestra(TipoMovimento::Scarico, &interrogazione);
    QCOMPARE(Griglia(finestra.get())->model()->rowCount(), 0);
    QVERIFY(amb.messaggi.isEmpty());

    // A year that could not be read is not written as an empty one.
    Esporta(amb, finestra.get(), {});
    const QList<MessaggioRegistrato> attesi{{Messaggi::Tipo::Domanda, DomandaEsporta},
                                            {Messaggi::Tipo::Messaggio, ErroreEsporta}};
    QCOMPARE(amb.messaggi, attesi);
    QVERIFY(!QFileInfo::exists(amb.percorso("Registro_Scarico.xls")));
}

void TestExpMovimenti::aperturaDallInterrogazione()
{
    Ambiente amb;
    ScriviMovimenti(TipoMovimento::Carico);
    ScriviMovimenti(TipoMovimento::Scarico);
    QVERIFY(AggiungiMovimento(TipoMovimento::Carico, Movimento("02/02/2025", "GH-78", "3", "4,00", "")));

    // Opens the export from the stand-in, checks its kind and rows, exports.
    const auto esporta = [&amb](TipoMovimento tipo, const QString &anno, int righe) {
        Interrogazione interrogazione(amb, tipo, anno);
        interrogazione.show();
        bool vista = false;
        SuFinestraModale([&](QWidget *finestra) {
            QVERIFY(tipo == TipoMovimento::Carico ? qobject_cast<TfrmExpCarico *>(finestra) != nullptr
                                                  : qobject_cast<TfrmExpScarico *>(finestra) != nullptr);
            QCOMPARE(finestra->parent(), &interrogazione);
            QCOMPARE(Griglia(finestra)->model()->rowCount(), righe);
            Esporta(amb, finestra, {true, false});
            QTest::mouseClick(Controllo<TImmagine>(finestra, "cmdEsci"), Qt::LeftButton);
            vista = true;
        });
        ApriExpMovimenti(&interrogazione, tipo);
        QVERIFY(vista);
        QVERIFY(interrogazione.findChildren<TfrmExpMovimenti *>().isEmpty());
    };

    esporta(TipoMovimento::Carico, QStringLiteral("2024"), 2);
    esporta(TipoMovimento::Scarico, QStringLiteral("2024"), 2);
    const QByteArray scarico = LeggiFile(amb.percorso("Registro_Scarico.xls"));
    QCOMPARE(scarico, DocumentoDueMovimenti(Testi(TipoMovimento::Scarico)));
    // Another year's loadings replace the loadings' export, and only that.
    esporta(TipoMovimento::Carico, QStringLiteral("2025"), 1);
    const Gemello g = Testi(TipoMovimento::Carico);
    QCOMPARE(LeggiFile(amb.percorso("Registro_Carico.xls")),
             Testa(g.foglio) + Intestazione(g)
                 + RigaMovimento({"02/02/2025", "10:15:00", "GH-78", "Pneumatici", "Alfa &amp; Beta", "X&lt;1&gt;",
                             "3", "4,00", ""})
                 + Coda);
    QCOMPARE(LeggiFile(amb.percorso("Registro_Scarico.xls")), scarico);
}

void TestExpMovimenti::guida()
{
    QFETCH(TipoMovimento, tipo);
    Ambiente amb;
    Interrogazione interrogazione(amb, tipo, QStringLiteral("2024"));
    auto finestra = Finestra(tipo, &interrogazione);
    // TitoloGuida records the help topic opened by the click on cmdGuida; each kind has its own
    // topic.
    QCOMPARE(TitoloGuida([&] { Clic<TImmagine>(finestra.get(), "cmdGuida"); }), Testi(tipo).guida);
}

QTEST_MAIN(TestExpMovimenti)
#include "tst_ExpMovimenti.moc"
