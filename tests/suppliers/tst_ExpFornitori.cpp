/*
 * Tests the export of the supplier archive to a spreadsheet file: the grid shown before exporting,
 * the file written, and opening the export window from the supplier card. Test suppliers have each
 * field filled with its name and number. The grid joins town and province in one column. The file
 * holds a header row with its own widths, one row per supplier with Latin-1 cells, and a fixed
 * tail; CelleFile builds the expected cells in the file's column order.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Esportazioni.h"
#include "Schede.h"

#include "app/Applicazione.h"
#include "common/Archivio.h"
#include "common/Immagine.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/Fornitori.h"
#include "suppliers/SchedaFornitore.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

using S = TSchedaFornitore;
using C = TfrmExpFornitori;

// Every field filled with its name and n ("Note2"), the province "P" + n.
TSchedaFornitore Fornitore(int n)
{
    TSchedaFornitore scheda = SchedaDiNomiCorti<TSchedaFornitore>(n);
    scheda[S::ProvRes] = QStringLiteral("P") + QString::number(n);
    // Odd numbers are flagged and even ones are not, so the flag's absence from grid and file is
    // checked on both values.
    scheda[S::Ricontatta] = n % 2 ? RicontattaSi : RicontattaNo;
    return scheda;
}

// A supplier with town and province, one without province, one without town.
QList<TSchedaFornitore> TreFornitori()
{
    TSchedaFornitore senzaProvincia = Fornitore(2);
    senzaProvincia[S::ProvRes].clear();
    TSchedaFornitore senzaCitta = Fornitore(3);
    senzaCitta[S::ComuneRes].clear();
    // No town but a province, to show how a blank town joins.
    senzaCitta[S::ProvRes] = QStringLiteral("MI");
    return {Fornitore(1), senzaProvincia, senzaCitta};
}

// The file's header cells and widths, in column order.
const QList<std::pair<QByteArray, int>> IntestazioniFile{
    {"Denominazione Ditta", 250}, {"Titolare o responsabile", 250}, {"Recapito preferenziale", 250},
    {"Indirizzo", 300},           {"Citt\xE0", 250},                {"CAP", 150},
    {"Modalit\xE0 di pagamento", 250}, {"Tel. casa", 250},          {"Tel. ufficio", 250},
    {"Tel. cellulare", 250},      {"Fax", 250},                     {"E-mail", 250},
    {"Codice fiscale", 250},      {"Partita IVA", 250},             {"Carta di credito n.", 300},
    {"Scadenza", 150},            {"IBAN", 300},                    {"Articoli forniti", 300},
    {"Offerte e sconti", 300},    {"Modalit\xE0 di ordine merce", 300}, {"Questioni in sospeso", 300},
    {"Note", 300},
};

// The fields after the town column, in column order.
const QList<S::Campo> CampiDopoCitta{S::CapRes, S::Pagamento, S::TelCasa, S::TelUff, S::TelCel, S::Fax,
                                     S::Email, S::CodFisc, S::PartitaIva, S::Carta, S::ScadeCarta, S::Iban,
                                     S::Articoli, S::Offerte, S::Ordine, S::Questioni, S::Note};

// The town cell is passed in because the file trims the joined town and province, unlike the grid.
QList<QByteArray> CelleFile(const TSchedaFornitore &scheda, const QByteArray &citta)
{
    QList<QByteArray> celle;
    // Name, owner, contact and address come before the town column.
    for (const S::Campo campo : {S::Ditta, S::Titolare, S::Recapito, S::IndirizzoRes})
        celle << scheda[campo].toLatin1();
    celle << citta;
    for (const S::Campo campo : CampiDopoCitta)
        celle << scheda[campo].toLatin1();
    return celle;
}

} // namespace

class TestExpFornitori : public QObject
{
    Q_OBJECT

private slots:
    void griglia();
    void documento();
    void dallaScheda();
};

void TestExpFornitori::griglia()
{
    Ambiente amb;
    const QList<TSchedaFornitore> schede = TreFornitori();
    ScriviArchivio(schede);
    TfrmExpFornitori finestra;
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel"));
    finestra.show();
    auto *grd = Griglia(&finestra);

    // The grid has a record number column first, then one column per exported field, each with its
    // header width.
    const QList<std::pair<QString, int>> intestazioni{
        {"N.", 60},
        {"Denominazione Ditta", 250},
        {"Titolare o responsabile", 250},
        {"Recapito preferenziale", 200},
        {"Indirizzo", 250},
        {"Città", 250},
        {"CAP", 100},
        {"Modalità di pagamento", 250},
        {"Tel. casa", 200},
        {"Tel. ufficio", 200},
        {"Tel. cellulare", 200},
        {"Fax", 200},
        {"E-mail", 250},
        {"Codice fiscale", 150},
        {"Partita IVA", 150},
        {"Carta di credito n.", 250},
        {"Scadenza", 160},
        {"IBAN", 250},
        {"Articoli forniti", 300},
        {"Offerte e sconti", 300},
        {"Modalità di ordine merce", 250},
        {"Questioni in sospeso", 300},
        {"Note", 350},
    };
    // Only these columns can be edited in the grid.
    const QList<int> modificabili{C::colComuneRes, C::colCapRes,   C::colPartitaIva, C::colScadeCarta,
                                  C::colIban,      C::colArticoli, C::colOfferte,    C::colQuestioni,
                                  C::colNote};
    VerificaColonne(grd, intestazioni, modificabili);

    // Town, one blank, province; the flag and the attachments nowhere.
    QCOMPARE(grd->model()->rowCount(), 3);
    QCOMPARE(Cella(grd, 0, C::colComuneRes), QStringLiteral("ComuneRes1 P1"));
    // Town and province are joined by one blank even when one side is empty, giving "ComuneRes2 "
    // and " MI".
    QCOMPARE(Cella(grd, 1, C::colComuneRes), QStringLiteral("ComuneRes2 "));
    QCOMPARE(Cella(grd, 2, C::colComuneRes), QStringLiteral(" MI"));
    const TSchedaFornitore primo = Fornitore(1);
    QCOMPARE(Cella(grd, 0, C::colNum), QStringLiteral("1"));
    // N. is the 1-based record number.
    QCOMPARE(Cella(grd, 2, C::colNum), QStringLiteral("3"));
    QCOMPARE(Cella(grd, 0, C::colDitta), primo[S::Ditta]);
    QCOMPARE(Cella(grd, 0, C::colIndirizzoRes), primo[S::IndirizzoRes]);
    // From colCapRes on, the grid columns follow CampiDopoCitta one by one.
    for (int i = 0; i < CampiDopoCitta.size(); ++i)
        QCOMPARE(Cella(grd, 0, C::colCapRes + i), primo[CampiDopoCitta[i]]);
}

void TestExpFornitori::documento()
{
    Ambiente amb;
    TfrmExpFornitori vuota;
    vuota.show();
    // Exporting with no archive writes only the header row.
    Esporta(amb, &vuota, {true, false});
    QFile file(amb.percorso(QStringLiteral("Fornitori.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray soloIntestazione = file.readAll();
    file.close();
    QVERIFY(soloIntestazione.contains("<x:Name>Riepilogo Fornitori</x:Name>"));
    const QByteArray intestazione = RigaTitoli(IntestazioniFile);
    const QByteArray &coda = CodaFoglio;
    // The file ends with the header row and the fixed tail, and nothing before the header is a
    // table row.
    QVERIFY(soloIntestazione.endsWith(intestazione + coda));
    // The leading part is kept to build the expected full file below.
    const QByteArray testa = soloIntestazione.left(soloIntestazione.size() - intestazione.size() - coda.size());
    QVERIFY(!testa.contains("<tr>"));

    const QList<TSchedaFornitore> schede = TreFornitori();
    ScriviArchivio(schede);
    TfrmExpFornitori finestra;
    finestra.show();
    Esporta(amb, &finestra, {true, true});
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In the file, the town cell has no stray blank: "ComuneRes2" and "MI".
    QCOMPARE(file.readAll(), testa + intestazione + RigaDati(CelleFile(schede[0], "ComuneRes1 P1"))
                                 + RigaDati(CelleFile(schede[1], "ComuneRes2"))
                                 + RigaDati(CelleFile(schede[2], "MI")) + coda);
    // Two messages arrive over both exports. Only the second export, whose second answer is true,
    // opens its file.
    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(amb.aperture, QStringList{amb.percorso(QStringLiteral("Fornitori.xls"))});
}

void TestExpFornitori::dallaScheda()
{
    Ambiente amb;
    AvviaProgramma();
    frmFornitori->show();
    QString classe;
    QString guida;
    SuFinestraModale([&](QWidget *esporta) {
        classe = QString::fromLatin1(esporta->metaObject()->className());
        guida = TitoloGuida([esporta] { Clic<TImmagine>(esporta, "cmdGuida"); });
        // cmdEsci is pressed with a mouse click to close the window.
        QTest::mouseClick(Controllo<TImmagine>(esporta, "cmdEsci"), Qt::LeftButton);
    });
    // The handler above runs when this click opens the export window modally.
    Controllo<QPushButton>(frmFornitori, "cmdEsporta")->click();
    QCOMPARE(classe, QStringLiteral("TfrmExpFornitori"));
    // The help title shown for the export window.
    QCOMPARE(guida, QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel."));
}

QUARVEL_TEST_MAIN(TestExpFornitori)
#include "tst_ExpFornitori.moc"
