#pragma once

#include <QPixmap>
#include <QString>

// Pictures of the password and help windows, drawn in the program's colours.
namespace Figure {

// A title in large letters, with an optional icon from the resources before it.
QPixmap Titolo(const QString &testo, QSize dimensione, const QString &icona = QString());

QPixmap Lucchetto(int lato);
QPixmap Chiave(int lato);
QPixmap DocumentoPDF(int lato);

} // namespace Figure
