/*
 * Names the yearly movement files and appends a movement to the file for its date's year. The year
 * is read from the last four characters of the date, so a record's date alone decides which file
 * receives it.
 */
#include "movements/SchedaMovimento.h"

#include "common/Archivio.h"
#include "common/Testi.h"

namespace {

bool Cifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString FileMovimenti(TipoMovimento tipo, QStringView anno)
{
    const QString prefisso = tipo == TipoMovimento::Carico ? QStringLiteral("Carico_")
                                                           : QStringLiteral("Scarico_");
    return prefisso + anno.toString() + QStringLiteral(".qvr");
}

bool AnnoValido(QStringView anno)
{
    return anno.size() == 4 && IsStrANumber(anno);
}

std::optional<QString> AnnoMovimento(QStringView data)
{
    const QStringView anno = data.right(4);
    // "12/05/2024" gives "2024" because '/' precedes it. "1/5/12024" is refused, so a five-digit
    // year is never cut down to four. A bare "2024" passes.
    if (!AnnoValido(anno) || (data.size() > 4 && Cifra(data[data.size() - 5])))
        return std::nullopt;
    return anno.toString();
}

bool AggiungiMovimento(TipoMovimento tipo, const TSchedaMovimento &movimento)
{
    // Trimmed so that trailing blanks of the padded field do not stand where the year should be.
    const std::optional<QString> anno = AnnoMovimento(Trim(movimento[TSchedaMovimento::Data]));
    if (!anno)
        return false;
    std::optional<TArchivio> archivio = ApriArchivio(FileMovimenti(tipo, *anno), TracciatoMovimento);
    return archivio && archivio->Aggiungi(movimento);
}
