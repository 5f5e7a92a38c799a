/*
 * Builds window captions from the product name, adding any title after a dash.
 */
#include "common/Prodotto.h"

namespace Prodotto {

QString Titolo(const QString &titolo)
{
    const QString base = QLatin1Char(' ') + Nome;
    return titolo.isEmpty() ? base : base + QStringLiteral(" - ") + titolo;
}

} // namespace Prodotto
