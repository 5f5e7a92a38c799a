/*
 * Sets a label's text colour through its palette's WindowText role.
 */
#include "common/Link.h"

void ColoraLink(QLabel *link, const QColor &colore)
{
    QPalette tavolozza = link->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    link->setPalette(tavolozza);
}
