#include "movements/RigaInventario.h"

#include "common/Archivio.h"
#include "common/Numeri.h"
#include "common/Testi.h"
#include "products/SchedaArticolo.h"

#include <cmath>

QString RigaInventario(const TFonteCampi &articolo)
{
    using S = TSchedaArticolo;
    return Colonna(articolo[S::Codice], 30) + QStringLiteral("  ")
           + ColonnaUnita(articolo[S::Marca], articolo[S::Modello], 40)
           + QStringLiteral("  Costo: € ") + Colonna(articolo[S::Costo], 12)
           + QStringLiteral("  Giacenza: ") + Colonna(articolo[S::Giacenza], 12)
           + QStringLiteral("  Valore: € ") + articolo[S::Valore];
}

TInventario LeggiInventario(const QString &filtro)
{
    using S = TSchedaArticolo;
    TInventario inventario;
    std::optional<TArchivio> archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    if (!archivio)
        return inventario;
    const bool tutti = Trim(filtro).isEmpty();
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        if (!tutti && !ContieneAZ(lettore.Campo(S::Tipologia), filtro))
            continue;
        inventario.Righe.append(RigaInventario(lettore));
        // A value that is not a number, or would overflow the total, counts as 0.
        const double totale = inventario.Totale + StrToFloat(lettore.Campo(S::Valore)).value_or(0);
        if (std::isfinite(totale))
            inventario.Totale = totale;
    }
    inventario.Completo = !lettore.Errore();
    return inventario;
}

QString TestoTotale(double totale)
{
    return QStringLiteral("€ ") + Trim(TestoImporto(totale, 4));
}
