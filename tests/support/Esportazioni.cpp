/*
 * Builds what an export must produce and drives the export. Recorded boxes are compared through
 * message equality and lists of questions. An export is a click on cmdEsporta after the earlier
 * records are cleared. The worksheet's head and rows are built as bytes, in the exporter's own
 * markup. VerificaColonne checks the grid's model and header column by column.
 */
#include "Esportazioni.h"

#include "common/FoglioEsportazione.h"
#include "common/Immagine.h"

#include <QHeaderView>
#include <QTableView>
#include <QtTest>

// Lets QCOMPARE compare lists of recorded messages.
bool operator==(const MessaggioRegistrato &a, const MessaggioRegistrato &b)
{
    return a.tipo == b.tipo && a.testo == b.testo;
}

QList<MessaggioRegistrato> Domande(const QStringList &testi)
{
    QList<MessaggioRegistrato> attesi;
    for (const QString &testo : testi)
        attesi.append({Messaggi::Tipo::Domanda, testo});
    return attesi;
}

void Esporta(Ambiente &amb, QWidget *finestra, QList<bool> risposte)
{
    // Cleared before the click so that only this export's boxes and openings remain; the answers
    // replace any left over.
    amb.messaggi.clear();
    amb.aperture.clear();
    amb.risposte = std::move(risposte);
    QTest::mouseClick(Controllo<TImmagine>(finestra, "cmdEsporta"), Qt::LeftButton);
}

QByteArray TestaFoglio(const QString &foglio)
{
    // An empty sheet is rendered and cut before its first "<tr>", so the head always matches
    // FoglioEsportazione's own output.
    const QByteArray vuoto = FoglioEsportazione(foglio, {}, {});
    return vuoto.left(vuoto.indexOf("<tr>"));
}

QByteArray RigaTitoli(const QList<std::pair<QByteArray, int>> &celle)
{
    QByteArray riga = "<tr>";
    for (const auto &[testo, larghezza] : celle)
        riga += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">"
            + testo + "</td>";
    return riga + "</tr>";
}

QByteArray RigaDati(const QList<QByteArray> &celle, const QList<int> &aDestra, const QList<int> &nonTesto)
{
    QByteArray riga = "<tr>";
    // With celle {"A","5"}, aDestra {1} and nonTesto {1}, cell 0 is left-aligned with the sdnum
    // text marker and cell 1 is right-aligned with no marker.
    for (int i = 0; i < celle.size(); ++i)
        riga += QByteArray(aDestra.contains(i) ? "<td style=\"text-align: right;\""
                                               : "<td style=\"text-align: left;\"")
            + (nonTesto.contains(i) ? ">" : " sdnum=\"1040;0;@\">") + celle[i] + "</td>";
    return riga + "</tr>";
}

QTableView *Griglia(QWidget *finestra)
{
    return Controllo<QTableView>(finestra, "grdRecords");
}

void VerificaColonne(QTableView *grd, const QList<std::pair<QString, int>> &intestazioni,
                     const QList<int> &modificabili)
{
    QCOMPARE(grd->model()->columnCount(), intestazioni.size());
    for (int c = 0; c < intestazioni.size(); ++c) {
        QCOMPARE(grd->model()->headerData(c, Qt::Horizontal).toString(), intestazioni[c].first);
        QCOMPARE(grd->horizontalHeader()->sectionSize(c), intestazioni[c].second);
        // Editability is read from row 0 only, so the grid needs a row for this check to mean
        // anything.
        const bool modificabile = grd->model()->flags(grd->model()->index(0, c)) & Qt::ItemIsEditable;
        QCOMPARE(modificabile, modificabili.contains(c));
    }
}
