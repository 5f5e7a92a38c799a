/*
 * Builds the landscape list report from three bands: a title strip, a splittable body memo and a
 * footer strip. Compila must run before each print. It finds the objects by the names given here,
 * fills them, and sizes the memo and its band to the number of lines. StampaElenco combines
 * filling with the print dialog.
 */
#include "common/RiepilogoDati.h"

#include "common/Formati.h"
#include "common/Orologio.h"

namespace {

// The grey strip of the title and of the footer.
TOggettoReport &Striscia(TReport &report, TBanda &banda, const QString &nome, const QRectF &posizione,
                         double punti, const QString &testo)
{
    // The strip is bold white text centred on a slategray fill, placed inside the given band.
    TOggettoReport &memo = report.AggiungiOggetto(TTipoOggetto::Memo, nome, posizione, &banda);
    memo.Carattere = CarattereReport(QStringLiteral("Verdana"), punti, true);
    memo.ColoreTesto = Qt::white;
    memo.Riempimento = QColor(QStringLiteral("slategray"));
    memo.Allineamento = Qt::AlignHCenter | Qt::AlignTop;
    memo.ImpostaTesto(testo);
    return memo;
}

} // namespace

TRiepilogoDati::TRiepilogoDati()
    : TReport(QStringLiteral("Riepilogo dati"), QPageLayout::Landscape)
{
    TBanda &titolo = AggiungiBanda(QStringLiteral("ReportTitle"), 30.2362, false);
    Striscia(*this, titolo, QStringLiteral("txtTitolo"), QRectF(7.55906, 3.77953, 1031.81, 18.8976), 9,
             QStringLiteral("Riepilogo"));

    // The body band may split, so a long list flows over several pages, breaking between lines.
    TBanda &dati = AggiungiBanda(QStringLiteral("MasterData"), 105.827, true);
    TOggettoReport &corpo = AggiungiOggetto(TTipoOggetto::Memo, QStringLiteral("txtRiepilogo"),
                                            QRectF(11.3386, 0, 1031.81, 102.047), &dati);
    corpo.Carattere = CarattereReport(QStringLiteral("Courier New"), 8);
    // With no wrapping, a fixed pitch and no vertical margin, each line takes exactly
    // AltezzaRigaRiepilogo, so the height set in Compila matches the text.
    corpo.ACapo = false;
    corpo.Interlinea = AltezzaRigaRiepilogo;
    corpo.MargineY = 0;

    TBanda &piede = AggiungiBanda(QStringLiteral("Footer"), 30.2362, false);
    Striscia(*this, piede, QStringLiteral("txtPagina"), QRectF(11.3386, 7.55906, 1028.03, 18.8976), 8,
             QStringLiteral("Stampa eseguita in data "));
}

void TRiepilogoDati::Compila(const QString &titolo, const QStringList &righe)
{
    Trova(QStringLiteral("txtTitolo"))->ImpostaTesto(titolo);
    TOggettoReport *corpo = Trova(QStringLiteral("txtRiepilogo"));
    corpo->ImpostaRighe(righe);
    // For example, 100 lines give a memo 1282.2 units high, and the band below becomes 1292.2.
    corpo->ImpostaAltezza(corpo->Righe().size() * AltezzaRigaRiepilogo);
    TrovaBanda(QStringLiteral("MasterData"))->Altezza = corpo->Posizione.height() + 10;
    // The footer date is taken when the report is filled, not when it is printed.
    Trova(QStringLiteral("txtPagina"))
        ->ImpostaTesto(QStringLiteral("Stampa eseguita in data ") + DateToStr(Adesso().date()));
}

bool StampaElenco(TRiepilogoDati &report, const QString &titolo, const QStringList &righe,
                  QWidget *genitore)
{
    report.Compila(titolo, righe);
    return report.StampaConDialogo(genitore);
}
