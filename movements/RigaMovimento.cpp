#include "movements/RigaMovimento.h"

#include "common/Archivio.h"
#include "common/Formati.h"
#include "common/Testi.h"


#include <array>

namespace {

using M = TSchedaMovimento;

// The fields of a line, in the order of its columns.
constexpr std::array CampiRiga{M::Data, M::Codice, M::Tipologia, M::Marca, M::Modello, M::Quantita, M::Importo};
using TValori = std::array<QString, CampiRiga.size()>;

QString Componi(const TValori &v, TipoMovimento tipo)
{
    const bool carico = tipo == TipoMovimento::Carico;
    const QStringView importo = TrimView(v[6]);
    QString riga;
    riga.reserve(147 + importo.size());
    AccodaTesto(riga, u"Data: ");
    AccodaColonna(riga, v[0], 10);
    AccodaTesto(riga, u"  Cod. art. ");
    AccodaColonna(riga, v[1], 20);
    AccodaTesto(riga, u"  Tipo: ");
    AccodaColonna(riga, v[2], 20);
    AccodaTesto(riga, u"  Marca: ");
    AccodaColonnaUnita(riga, v[3], v[4], 30);
    AccodaTesto(riga, carico ? u"  Pezzi: +" : u"  Pezzi: -");
    AccodaColonna(riga, v[5], 10);
    AccodaTesto(riga, carico ? QStringView(u"  Costo: € ") : QStringView(u"  Prezzo: € "));
    AccodaTesto(riga, importo);
    return riga;
}

} // namespace

QString RigaMovimento(const TFonteCampi &movimento, TipoMovimento tipo)
{
    thread_local TValori valori; // decoded into the same buffers line after line
    for (std::size_t i = 0; i < CampiRiga.size(); ++i)
        movimento.Leggi(CampiRiga[i], valori[i]);
    return Componi(valori, tipo);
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
    // the answer for the date before is usually the answer again.
    QByteArray ultimaData;
    bool ultimaNelPeriodo = false;
    const auto nelPeriodo = [&](QByteArrayView data) {
        if (data != ultimaData) {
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

