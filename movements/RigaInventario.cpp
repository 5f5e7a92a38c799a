/*
 * Builds the inventory. Each product line is composed from a fixed sequence of padded columns and
 * texts. The list and the total come from one pass over the product archive, which keeps only the
 * records whose type matches the filter. TestoTotale formats the sum for display.
 */
#include "movements/RigaInventario.h"

#include "common/Archivio.h"
#include "common/Numeri.h"
#include "common/Testi.h"
#include "products/SchedaArticolo.h"

#include <cmath>

namespace {

using S = TSchedaArticolo;

// The widths and texts before the value add up as 30+2+40+11+12+12+12+12 = 131 characters; the
// value comes last and unpadded.
constexpr TPezzoRiga Pezzi[] = {
    PezzoColonna(S::Codice, 30),   PezzoTesto(u"  "),
    PezzoUnita(S::Marca, S::Modello, 40), PezzoTesto(u"  Costo: € "),
    PezzoColonna(S::Costo, 12),    PezzoTesto(u"  Giacenza: "),
    PezzoColonna(S::Giacenza, 12), PezzoTesto(u"  Valore: € "),
    PezzoCoda(S::Valore),
};

} // namespace

QString RigaInventario(const TFonteCampi &articolo)
{
    return ComponiRiga(articolo, Pezzi);
}

TInventario LeggiInventario(const QString &filtro)
{
    TInventario inventario;
    std::optional<TArchivio> archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    if (!archivio)
        return inventario;
    // With a blank filter, the type field is never read, and every record is listed.
    const bool tutti = Trim(filtro).isEmpty();
    QString tipologia;
    QString valore; // decoded into the same buffers record after record
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        if (!tutti) {
            lettore.Campo(S::Tipologia, tipologia);
            if (!ContieneAZ(tipologia, filtro))
                continue;
        }
        inventario.Righe.Aggiungi(lettore);
        // A value that is not a number, or would overflow the total, counts as 0.
        lettore.Campo(S::Valore, valore);
        // A value "abc" adds 0, so a total of 10.5 stays 10.5 while the product is still listed.
        const double totale = inventario.Totale + StrToFloat(valore).value_or(0);
        // If the sum becomes infinite, the total keeps its previous value.
        if (std::isfinite(totale))
            inventario.Totale = totale;
    }
    // An archive that cannot be opened returns earlier, with Completo still false.
    inventario.Completo = !lettore.Errore();
    return inventario;
}

QString TestoTotale(double totale)
{
    return QStringLiteral("€ ") + Trim(TestoImporto(totale, 4));
}
