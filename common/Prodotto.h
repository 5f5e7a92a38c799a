#pragma once

#include <QString>

// The product's name, version, maker and web site.
namespace Prodotto {

inline const QString Nome = QStringLiteral("Quarvel 2.0");
inline const QString SitoWeb = QStringLiteral("https://www.quarvel.it");
inline const QString Crediti = QStringLiteral("Realizzato da Tarnwick Software");

// A window caption with the product name: " Quarvel 2.0 - " + title
// (just " Quarvel 2.0" for an empty title).
QString Titolo(const QString &titolo = QString());

} // namespace Prodotto
