#include "Aiuti.h"
#include "Ambiente.h"
#include "ArchivioClienti.h"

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
    TSchedaCliente scheda;
    for (int campo = 0; campo < S::NumeroCampi; ++campo)
        scheda[campo] = (QString::fromLatin1(CampiCliente[campo].Nome) + QString::number(n))
                            .right(CampiCliente[campo].Capacita);
    return scheda;
}


QByteArray Intestazione(const char *testo, int larghezza)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">"
        + testo + "</td>";
}

const QByteArray RigaIntestazione =
    "<tr>" + Intestazione("Cognome e nome Cliente", 250) + Intestazione("Codice fiscale", 200)
    + Intestazione("Data di nascita", 200) + Intestazione("Comune di nascita", 250)
    + Intestazione("Partita IVA", 200) + Intestazione("Indirizzo di residenza", 250)
    + Intestazione("Citt\xE0 di residenza", 250) + Intestazione("Recapito preferenziale", 250)
    + Intestazione("Tel. casa", 200) + Intestazione("Tel. cellulare", 200) + Intestazione("E-mail", 250)
    + Intestazione("Professione", 250) + Intestazione("IBAN", 300) + Intestazione("Intestatario C/C", 250)
    + Intestazione("Modalit\xE0 di pagamento", 250) + Intestazione("Prodotti e servizi di interesse", 300)
    + Intestazione("Tipo documento", 250) + Intestazione("Numero documento", 250)
    + Intestazione("Ente di rilascio", 250) + Intestazione("Data di rilascio", 200)
    + Intestazione("Data di scadenza", 200) + Intestazione("Codice Cliente", 250) + Intestazione("Categoria", 250)
    + Intestazione("Zona di appartenenza", 250) + Intestazione("Note", 300) + "</tr>";

QByteArray Testa()
{
    const QByteArray vuoto = FoglioEsportazione(QStringLiteral("Riepilogo Clienti"), {}, {});
    return vuoto.left(vuoto.indexOf("<tr>"));
}

// A data row of cells that hold no number or date: each one marked as text.
QByteArray RigaDati(const QList<QByteArray> &celle)
{
    QByteArray riga = "<tr>";
    for (const QByteArray &cella : celle)
        riga += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + cella + "</td>";
    return riga + "</tr>";
}

void Esporta(Ambiente &amb, TfrmExpClienti &finestra, QList<bool> risposte)
{
    amb.messaggi.clear();
    amb.risposte = std::move(risposte);
    QTest::mouseClick(Controllo<TImmagine>(&finestra, "cmdEsporta"), Qt::LeftButton);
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
    auto *grd = Controllo<QTableView>(&finestra, "grdRecords");
    QCOMPARE(grd->model()->rowCount(), 0);
    QCOMPARE(grd->model()->columnCount(), 26);
    Esporta(amb, finestra, {true, false});
    QCOMPARE(amb.messaggi.size(), 2);
    QCOMPARE(LeggiFile(amb.percorso("Clienti.xls")), Testa() + RigaIntestazione + "</table></body></html>");
    QVERIFY(Testa().contains("<x:Name>Riepilogo Clienti</x:Name>"));
}

void TestExpClienti::grigliaEDocumento()
{
    Ambiente amb;
    TSchedaCliente senzaCognome = Cliente(1);
    senzaCognome[S::Cognome].clear();
    senzaCognome[S::Note] = QStringLiteral("A & B <c> più");
    ScriviArchivio({senzaCognome, Cliente(2), Cliente(3)});
    TfrmExpClienti finestra;
    finestra.show();
    auto *grd = Controllo<QTableView>(&finestra, "grdRecords");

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
    QCOMPARE(grd->model()->columnCount(), intestazioni.size());
    for (int c = 0; c < intestazioni.size(); ++c) {
        QCOMPARE(grd->model()->headerData(c, Qt::Horizontal).toString(), intestazioni[c].first);
        QCOMPARE(grd->horizontalHeader()->sectionSize(c), intestazioni[c].second);
        const bool modificabile = grd->model()->flags(grd->model()->index(0, c)) & Qt::ItemIsEditable;
        QCOMPARE(modificabile, modificabili.contains(c));
    }

    QCOMPARE(grd->model()->rowCount(), 3);
    QCOMPARE(Cella(grd, 0, C::colDipendente), QStringLiteral(" Nome1"));
    QList<QList<QByteArray>> righe;
    for (int r = 0; r < 3; ++r) {
        const TSchedaCliente attesa = r == 0 ? senzaCognome : Cliente(r + 1);
        QCOMPARE(Cella(grd, r, C::colNum), QString::number(r + 1));
        QList<QByteArray> celle{(attesa[S::Cognome] + " " + attesa[S::Nome]).trimmed().toLatin1()};
        for (int c = 0; c < CampiEsportati.size(); ++c) {
            QCOMPARE(Cella(grd, r, c + 2), attesa[CampiEsportati[c]]);
            celle.append(attesa[CampiEsportati[c]].toLatin1());
        }
        righe.append(celle);
    }
    righe[0].last() = "A &amp; B &lt;c&gt; pi\xF9";

    Esporta(amb, finestra, {true, true});
    const QString percorso = amb.percorso("Clienti.xls");
    QCOMPARE(amb.aperture, QStringList{percorso});
    const QByteArray documento = LeggiFile(percorso);
    QCOMPARE(documento, Testa() + RigaIntestazione + RigaDati(righe[0]) + RigaDati(righe[1]) + RigaDati(righe[2])
                            + "</table></body></html>");
    // The instalment plan stays out of the file.
    QVERIFY(!documento.contains("Rata1"));
    QVERIFY(!documento.contains("Scadenza1"));
}

void TestExpClienti::guida()
{
    Ambiente amb;
    TfrmExpClienti finestra;
    finestra.show();
    QString titolo;
    SuFinestraModale([&](QWidget *guida) {
        titolo = Controllo<QLabel>(guida, "lblTitolo")->text();
        Controllo<QPushButton>(guida, "btnChiudi")->click();
    });
    QTest::mouseClick(Controllo<TImmagine>(&finestra, "cmdGuida"), Qt::LeftButton);
    QCOMPARE(titolo, QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."));
}

QUARVEL_TEST_MAIN(TestExpClienti)
#include "tst_ExpClienti.moc"
