/*
 * Turns the product card's controls into 24 labelled pairs and passes them to the shared card
 * printing or PDF export. Both of these use the title "SCHEDA ARTICOLO" and the same pairs, read
 * fresh from the controls on each call.
 */
#include "products/StampaArticolo.h"

#include "common/Controlli.h"
#include "common/StampaScheda.h"

namespace {

const QString Titolo = QStringLiteral("SCHEDA ARTICOLO");

// The 24 pairs of the product card, each value the trimmed text of its control.
TVociScheda VociArticolo(const QWidget *scheda)
{
    struct Riga {
        const char *titolo;
        const char *controllo;
    };
    // Rows are in print order, not record order: description comes before accessories, and the
    // four mem controls print under the height, width, length and expiry labels.
    static constexpr Riga Righe[NumeroVociScheda] = {
        {"Codice articolo:", "txtCodice"},
        {"Tipologia:", "txtTipologia"},
        {"Marca:", "txtMarca"},
        {"Modello:", "txtModello"},
        {"Descrizione:", "txtDescrizione"},
        {"Accessori:", "txtAccessori"},
        {"Fornitore:", "txtFornitore"},
        {"Recapito preferenziale:", "txtRecapiti"},
        {"Data acquisto:", "txtData"},
        {"Documento acquisto:", "txtDocumento"},
        {"Modalità ordine merce:", "txtOrdine"},
        {"Giacenza:", "txtGiacenza"},
        {"Costo:", "txtCosto"},
        {"Valore (costo x giacenza):", "txtValore"},
        {"Preavviso sottoscorta:", "txtSottoscorta"},
        {"Prezzo:", "txtPrezzo"},
        {"Aliquota IVA:", "txtPercIva"},
        {"Prezzo con IVA:", "txtPrezzo_con_Iva"},
        {"Collocazione in magazzino:", "txtCollocazione"},
        {"Altezza:", "memConsumo"},
        {"Larghezza:", "memAderenza"},
        {"Lunghezza:", "memRumore"},
        {"Scadenza:", "memOnde"},
        {"Note:", "txtNote"},
    };
    TVociScheda voci;
    for (int n = 0; n < NumeroVociScheda; ++n)
        voci[n] = {QString::fromUtf8(Righe[n].titolo), TestoScheda(scheda, Righe[n].controllo)};
    // Index 14 is the "Preavviso sottoscorta:" row, so a threshold of 3 prints as "3 pezzi
    // rimasti". Reordering Righe moves this suffix onto another row.
    voci[14].Valore += QStringLiteral(" pezzi rimasti");
    return voci;
}

} // namespace

void StampaSchedaArticolo(QWidget *scheda)
{
    StampaScheda(scheda, Titolo, VociArticolo(scheda));
}

void EsportaSchedaArticoloPDF(QWidget *scheda)
{
    // Unlike the print, the PDF export gets only the title, the pairs and the file name, not the
    // card widget.
    EsportaSchedaPDF(Titolo, VociArticolo(scheda), QStringLiteral("Articolo.pdf"));
}
