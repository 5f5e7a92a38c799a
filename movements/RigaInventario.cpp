#include "movements/RigaInventario.h"

#include "common/Archivio.h"
#include "common/Numeri.h"
#include "common/Testi.h"
#include "products/SchedaArticolo.h"

#include <array>
#include <cmath>

namespace {

using S = TSchedaArticolo;

// The fields of a line, in the order of its columns.
constexpr std::array CampiRiga{S::Codice, S::Marca, S::Modello, S::Costo, S::Giacenza, S::Valore};
using TValori = std::array<QString, CampiRiga.size()>;

QString Componi(const TValori &v)
{
    const QStringView valore = TrimView(v[5]);
    QString riga;
    riga.reserve(131 + valore.size());
    AccodaColonna(riga, v[0], 30);
    AccodaTesto(riga, u"  ");
    AccodaColonnaUnita(riga, v[1], v[2], 40);
    AccodaTesto(riga, u"  Costo: € ");
    AccodaColonna(riga, v[3], 12);
    AccodaTesto(riga, u"  Giacenza: ");
    AccodaColonna(riga, v[4], 12);
    AccodaTesto(riga, u"  Valore: € ");
    AccodaTesto(riga, valore);
    return riga;
}

} // namespace

QString RigaInventario(const TFonteCampi &articolo)
{
    thread_local TValori valori; // decoded into the same buffers line after line
    for (std::size_t i = 0; i < CampiRiga.size(); ++i)
        articolo.Leggi(CampiRiga[i], valori[i]);
    return Componi(valori);
}

TInventario LeggiInventario(const QString &filtro)
{
    TInventario inventario;
    std::optional<TArchivio> archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    if (!archivio)
        return inventario;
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
        const double totale = inventario.Totale + StrToFloat(valore).value_or(0);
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
