#include "common/Formati.h"

#include "common/Testi.h"

#include <QLocale>
#include <QStringList>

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

std::optional<QDate> StrToDate(QStringView testo)
{
    // The order of day, month and year is the order of their letters in the format.
    QString ordine;
    for (const QChar c : FormatSettings.ShortDateFormat) {
        const QChar lettera = c.toLower();
        if ((lettera == QLatin1Char('d') || lettera == QLatin1Char('m')
             || lettera == QLatin1Char('y'))
            && !ordine.contains(lettera))
            ordine += lettera;
    }
    const QStringList parti = Trim(testo).split(FormatSettings.DateSeparator);
    if (ordine.size() != 3 || parti.size() != 3)
        return std::nullopt;
    int giorno = 0, mese = 0, anno = 0;
    for (int i = 0; i < 3; ++i) {
        const QString &parte = parti[i];
        const bool anni = ordine[i] == QLatin1Char('y');
        if (parte.isEmpty() || !IsStrANumber(parte) || (anni ? parte.size() != 4 : parte.size() > 2))
            return std::nullopt;
        const int valore = parte.toInt();
        (ordine[i] == QLatin1Char('d') ? giorno : ordine[i] == QLatin1Char('m') ? mese : anno) = valore;
    }
    const QDate data(anno, mese, giorno);
    if (!data.isValid())
        return std::nullopt;
    return data;
}

bool IsDate(QStringView S)
{
    return StrToDate(S).has_value();
}
