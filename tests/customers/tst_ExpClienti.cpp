/*
 * Tests the customer export window TfrmExpClienti: its 26-column grid, one row per archive record,
 * and the spreadsheet file Clienti.xls it writes. The expected file is assembled from shared
 * pieces, Testa, the header row RigaIntestazione, one RigaDati per record and CodaFoglio, and
 * compared byte for byte in Latin-1. Esporta runs the export inside the Ambiente, which records
 * the messages shown and the files opened.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Esportazioni.h"
#include "Schede.h"

#include "common/Archivio.h"
#include "common/FoglioEsportazione.h"
#include "common/Immagine.h"
#include "customers/ExpClienti.h"
#include "customers/SchedaCliente.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

using S = TSchedaCliente;
using C = TfrmExpClienti;

// The fields of grid columns 2 to 25, in column order.
const QList<S::Campo> CampiEsportati{
    S::CodFisc,   S::DataNasc, S::ComuneNasc, S::PartitaIva, S::Indirizzo,    S::ComuneRes,
    S::Recapito,  S::TelCasa,  S::TelCel,     S::Email,      S::Professione,  S::Iban,
    S::Intestatario, S::Pagamento, S::Prodotti, S::TipoDoc,  S::NumDoc,       S::EnteRil,
    S::DataRil,   S::DataSca,  S::Codice,     S::Categoria,  S::Zona,         S::Note,
};

// Every field filled with its name and n ("Zona2"), cut to the capacity.
TSchedaCliente Cliente(int n)
{
    return SchedaDiNomi<TSchedaCliente>(n);
}

// The file's header has 25 titles without the grid's N. column, and some titles and the numbers
// paired with them differ from the grid's; the texts are Latin-1 bytes like the rest of the file.
const QByteArray RigaIntestazione = RigaTitoli({
    {"Cognome e nome Cliente", 250},
    {"Codice fiscale", 200},
    {"Data di nascita", 200},
    {"Comune di nascita", 250},
    {"Partita IVA", 200},
    {"Indirizzo di residenza", 250},
    {"Citt\xE0 di residenza", 250},
    {"Recapito preferenziale", 250},
    {"Tel. casa", 200},
    {"Tel. cellulare", 200},
    {"E-mail", 250},
    {"Professione", 250},
    {"IBAN", 300},
    {"Intestatario C/C", 250},
    {"Modalit\xE0 di pagamento", 250},
    {"Prodotti e servizi di interesse", 300},
    {"Tipo documento", 250},
    {"Numero documento", 250},
    {"Ente di rilascio", 250},
    {"Data di rilascio", 200},
    {"Data di scadenza", 200},
    {"Codice Cliente", 250},
    {"Categoria", 250},
    {"Zona di appartenenza", 250},
    {"Note", 300},
});

// The sheet head carries the title Riepilogo Clienti, which also becomes the worksheet name
// checked below.
QByteArray Testa()
{
    return TestaFoglio(QStringLiteral("Riepilogo Clienti"));
}

} // namespace

class TestExpClienti : public QObject
{
    Q_OBJECT

private slots:
    void grigliaVuota();
    void grigliaEDocumento();
    void guida();
};

void TestExpClienti::grigliaVuota()
{
    Ambiente amb;
    TfrmExpClienti finestra;
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
    finestra.show();
    auto *grd = Griglia(&finestra);
    QCOMPARE(grd->model()->rowCount(), 0);
    // An empty archive still gives all 26 columns: N., the name and the 24 exported fields.
    QCOMPARE(grd->model()->columnCount(), 26);
    Esporta(amb, &finestra, {true, false});
    // Exporting the empty archive shows two messages.
    QCOMPARE(amb.messaggi.size(), 2);
    // With no records the file is only the head, the header row and the tail.
    QCOMPARE(LeggiFile(amb.percorso("Clienti.xls")), Testa() + RigaIntestazione + CodaFoglio);
    QVERIFY(Testa().contains("<x:Name>Riepilogo Clienti</x:Name>"));
}

void TestExpClienti::grigliaEDocumento()
{
    Ambiente amb;
    TSchedaCliente senzaCognome = Cliente(1);
    // A record with no surname and with notes holding &, < and >, which the file must escape.
    senzaCognome[S::Cognome].clear();
    senzaCognome[S::Note] = QStringLiteral("A & B <c> più");
    ScriviArchivio({senzaCognome, Cliente(2), Cliente(3)});
    TfrmExpClienti finestra;
    finestra.show();
    auto *grd = Griglia(&finestra);

    const QList<std::pair<QString, int>> intestazioni{
        {"N.", 60},
        {"Cognome e nome Cliente", 250},
        {"Codice fiscale", 150},
        {"Data di nascita", 120},
        {"Comune / Stato estero di nascita", 250},
        {"Partita IVA", 150},
        {"Indirizzo di residenza", 250},
        {"Comune di residenza", 250},
        {"Recapito preferenziale", 200},
        {"Tel. casa", 200},
        {"Tel. cellulare", 200},
        {"E-mail", 250},
        {"Professione", 250},
        {"IBAN", 250},
        {"Intestatario C/C", 250},
        {"Modalità di pagamento", 250},
        {"Prodotti e servizi di interesse", 300},
        {"Tipo documento", 250},
        {"Numero documento", 200},
        {"Ente di rilascio", 250},
        {"Data rilascio", 200},
        {"Data scadenza", 200},
        {"Codice Cliente", 250},
        {"Categoria", 250},
        {"Zona di appartenenza", 250},
        {"Note", 300},
    };
    const QList<int> modificabili{C::colIva,    C::colComuneRes, C::colTelCasa,  C::colIban,
                                  C::colTipoDoc, C::colNumDoc,    C::colEnteRil,  C::colDataRil,
                                  C::colCodice,  C::colNote};
    VerificaColonne(grd, intestazioni, modificabili);

    QCOMPARE(grd->model()->rowCount(), 3);
    // The grid joins surname and name without trimming, so a blank surname leaves a leading blank;
    // the file's first cell is trimmed.
    QCOMPARE(Cella(grd, 0, C::colDipendente), QStringLiteral(" Nome1"));
    QList<QList<QByteArray>> righe;
    for (int r = 0; r < 3; ++r) {
        const TSchedaCliente attesa = r == 0 ? senzaCognome : Cliente(r + 1);
        // Column colNum holds the 1-based row number; columns 2 to 25 follow CampiEsportati in
        // order.
        QCOMPARE(Cella(grd, r, C::colNum), QString::number(r + 1));
        QList<QByteArray> celle{(attesa[S::Cognome] + " " + attesa[S::Nome]).trimmed().toLatin1()};
        for (int c = 0; c < CampiEsportati.size(); ++c) {
            QCOMPARE(Cella(grd, r, c + 2), attesa[CampiEsportati[c]]);
            celle.append(attesa[CampiEsportati[c]].toLatin1());
        }
        righe.append(celle);
    }
    // In the file the notes' &, < and > become entities, and the text is in Latin-1.
    righe[0].last() = "A &amp; B &lt;c&gt; pi\xF9";

    Esporta(amb, &finestra, {true, true});
    const QString percorso = amb.percorso("Clienti.xls");
    // The export opens the written file, and only that one, once.
    QCOMPARE(amb.aperture, QStringList{percorso});
    const QByteArray documento = LeggiFile(percorso);
    QCOMPARE(documento, Testa() + RigaIntestazione + RigaDati(righe[0]) + RigaDati(righe[1]) + RigaDati(righe[2])
                            + CodaFoglio);
    // The instalment plan stays out of the file.
    QVERIFY(!documento.contains("Rata1"));
    QVERIFY(!documento.contains("Scadenza1"));
}

void TestExpClienti::guida()
{
    Ambiente amb;
    TfrmExpClienti finestra;
    finestra.show();
    // The help opens from a click on the cmdGuida image; its window title is checked.
    QCOMPARE(TitoloGuida([&] { Clic<TImmagine>(&finestra, "cmdGuida"); }),
             QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."));
}

QUARVEL_TEST_MAIN(TestExpClienti)
#include "tst_ExpClienti.moc"
