/*
 * Builds a font whose style hint and pitch follow its family: typewriter and fixed for "Courier
 * New", sans serif otherwise.
 */
#include "common/Caratteri.h"

QFont Carattere(const QString &famiglia, double punti, bool grassetto)
{
    QFont font(famiglia);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    const bool fisso = famiglia == QLatin1String("Courier New");
    font.setStyleHint(fisso ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(fisso);
    return font;
}
