#include "movements/RigaMovimento.h"

#include "common/Archivio.h"
#include "common/Formati.h"
#include "common/Testi.h"

#include <array>
#include <optional>

namespace {

using M = TSchedaMovimento;

// The line of a loading or of an unloading: they differ in the sign and the amount's label.
constexpr std::array<TPezzoRiga, 12> PezziMovimento(QStringView pezzi, QStringView importo)
{
    return {{
        PezzoTesto(u"Data: "),       PezzoColonna(M::Data, 10),
        PezzoTesto(u"  Cod. art. "), PezzoColonna(M::Codice, 20),
        PezzoTesto(u"  Tipo: "),     PezzoColonna(M::Tipologia, 20),
        PezzoTesto(u"  Marca: "),    PezzoUnita(M::Marca, M::Modello, 30),
        PezzoTesto(pezzi),           PezzoColonna(M::Quantita, 10),
        PezzoTesto(importo),         PezzoCoda(M::Importo),
    }};
}

constexpr auto PezziCarico = PezziMovimento(u"  Pezzi: +", u"  Costo: € ");
constexpr auto PezziScarico = PezziMovimento(u"  Pezzi: -", u"  Prezzo: € ");

} // namespace

QString RigaMovimento(const TFonteCampi &movimento, TipoMovimento tipo)
{
    return ComponiRiga(movimento, tipo == TipoMovimento::Carico ? std::span<const TPezzoRiga>(PezziCarico)
                                                                : std::span<const TPezzoRiga>(PezziScarico));
}

TRiepilogoMovimenti RiepilogoMovimenti(const QString &nomeFile, TipoMovimento tipo, const QString &inizio,
                                       const QString &fine, const QString &filtro)
{
    TRiepilogoMovimenti riepilogo;
    riepilogo.Righe = TRigheSchede([tipo](const TFonteCampi &movimento) { return RigaMovimento(movimento, tipo); });
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, TracciatoMovimento);
    const std::optional<QDate> dal = StrToDate(inizio);
    const std::optional<QDate> al = StrToDate(fine);
    if (!archivio || !dal || !al)
        return riepilogo;
    const bool tutti = Trim(filtro).isEmpty();
    // The code filter is matched on the stored bytes, undecoded; a character
    // Windows-1252 cannot carry occurs in no stored code.
    const QByteArray chiave = CodificaWindows1252(filtro);
    if (!tutti && DecodificaWindows1252(chiave) != filtro) {
        riepilogo.Completo = true;
        return riepilogo;
    }
    // A damaged date cannot be placed in the period: it is listed so that
    // it shows, and the reading goes on. Movements come in date order, so
    // the answer for the date before is usually the answer again. Nothing
    // is known before the first record, a blank date included.
    std::optional<QByteArray> ultimaData;
    bool ultimaNelPeriodo = false;
    const auto nelPeriodo = [&](QByteArrayView data) {
        if (!ultimaData || data != *ultimaData) {
            const std::optional<QDate> giorno = StrToDate(DecodificaWindows1252(data));
            ultimaData = data.toByteArray();
            ultimaNelPeriodo = !giorno || (*giorno >= *dal && *giorno <= *al);
        }
        return ultimaNelPeriodo;
    };
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        if (!tutti && !ContieneAZ(lettore.CampoGrezzo(M::Codice), QByteArrayView(chiave)))
            continue;
        if (nelPeriodo(lettore.CampoGrezzo(M::Data)))
            riepilogo.Righe.Aggiungi(lettore);
    }
    riepilogo.Completo = !lettore.Errore();
    return riepilogo;
}

