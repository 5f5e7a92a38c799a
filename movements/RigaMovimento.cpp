#include "movements/RigaMovimento.h"

#include "common/Archivio.h"
#include "common/Cartella.h"
#include "common/Formati.h"
#include "common/Testi.h"

#include <QDir>

QString RigaMovimento(const TFonteCampi &movimento, TipoMovimento tipo)
{
    using M = TSchedaMovimento;
    const bool carico = tipo == TipoMovimento::Carico;
    return QStringLiteral("Data: ") + Colonna(movimento[M::Data], 10)
           + QStringLiteral("  Cod. art. ") + Colonna(movimento[M::Codice], 20)
           + QStringLiteral("  Tipo: ") + Colonna(movimento[M::Tipologia], 20)
           + QStringLiteral("  Marca: ") + ColonnaUnita(movimento[M::Marca], movimento[M::Modello], 30)
           + (carico ? QStringLiteral("  Pezzi: +") : QStringLiteral("  Pezzi: -"))
           + Colonna(movimento[M::Quantita], 10)
           + (carico ? QStringLiteral("  Costo: € ") : QStringLiteral("  Prezzo: € "))
           + movimento[M::Importo];
}

TRiepilogoMovimenti RiepilogoMovimenti(const QString &nomeFile, TipoMovimento tipo, const QString &inizio,
                                       const QString &fine, const QString &filtro)
{
    using M = TSchedaMovimento;
    TRiepilogoMovimenti riepilogo;
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, TracciatoMovimento);
    const std::optional<QDate> dal = StrToDate(inizio);
    const std::optional<QDate> al = StrToDate(fine);
    if (!archivio || !dal || !al)
        return riepilogo;
    const bool tutti = Trim(filtro).isEmpty();
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        if (!tutti && !ContieneAZ(lettore.Campo(M::Codice), filtro))
            continue;
        // A damaged date cannot be placed in the period: it is listed so
        // that it shows, and the reading goes on.
        const std::optional<QDate> data = StrToDate(lettore.Campo(M::Data));
        if (data && (*data < *dal || *data > *al))
            continue;
        riepilogo.Righe.append(RigaMovimento(lettore, tipo));
    }
    riepilogo.Completo = !lettore.Errore();
    return riepilogo;
}

QString NomeNellaCartella(const QString &percorso)
{
    return QDir(CartellaProgramma()).relativeFilePath(percorso);
}
