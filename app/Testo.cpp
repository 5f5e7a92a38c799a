/*
 * Both work on UTF-16 units: Trim("\t ab \n") returns "ab", and MaiuscoleAZ("è1a") returns "è1A".
 */
#include "app/Testo.h"

QString Trim(const QString &s)
{
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    while (inizio < fine && s[inizio].unicode() <= 32)
        ++inizio;
    while (fine > inizio && s[fine - 1].unicode() <= 32)
        --fine;
    return s.mid(inizio, fine - inizio);
}

QString MaiuscoleAZ(QString s)
{
    for (QChar &c : s) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return s;
}
