#include "common/Formati.h"

#include <QLocale>

namespace {

// The locale's short date pattern in the day/month/year letters we use.
TFormatSettings FormatiDelSistema()
{
    const QLocale locale = QLocale::system();
    QString formato = locale.dateFormat(QLocale::ShortFormat);
    QChar separatore = QLatin1Char('/');
    for (const QChar c : formato) {
        if (!c.isLetter()) {
            separatore = c;
            break;
        }
    }
    QString ridotto;
    for (const QChar c : formato) {
        if (c == QLatin1Char('d') || c == QLatin1Char('y'))
            ridotto += c;
        else if (c == QLatin1Char('M'))
            ridotto += QLatin1Char('m');
        else if (c == separatore)
            ridotto += QLatin1Char('/');
    }
    const QString decimale = locale.decimalPoint();
    return {ridotto.isEmpty() ? QStringLiteral("dd/mm/yyyy") : ridotto, separatore,
            decimale.isEmpty() ? QLatin1Char('.') : decimale.at(0)};
}

} // namespace

TFormatSettings FormatSettings = FormatiDelSistema();

void ImpostaFormatiProgramma()
{
    FormatSettings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    FormatSettings.DateSeparator = QLatin1Char('/');
    FormatSettings.DecimalSeparator = QLatin1Char(',');
}

QString DateToStr(const QDate &data)
{
    // Translate our letters to Qt's: "m" is the month, "/" the separator.
    QString formatoQt;
    for (const QChar c : FormatSettings.ShortDateFormat) {
        if (c == QLatin1Char('m'))
            formatoQt += QLatin1Char('M');
        else if (c == QLatin1Char('/'))
            formatoQt += QLatin1Char('\'') + FormatSettings.DateSeparator + QLatin1Char('\'');
        else
            formatoQt += c;
    }
    return QLocale::c().toString(data, formatoQt);
}

QString TimeToStr(const QTime &ora)
{
    return QLocale::c().toString(ora, QStringLiteral("HH:mm:ss"));
}
