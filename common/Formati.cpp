/*
 * Keeps the process-wide date and decimal settings and converts dates to and from text under them.
 * FormatSettings starts from the system locale and can be overwritten by ImpostaFormatiProgramma.
 * DateToStr and StrToDate read it at every call, so a change applies to the next conversion. The
 * stored format uses the letters d, m and y, with "/" standing for DateSeparator; it is turned
 * into Qt's pattern only when printing.
 */
#include "common/Formati.h"

#include "common/Testi.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The locale's short date pattern in the day/month/year letters we use.
TFormatSettings FormatiDelSistema()
{
    const QLocale locale = QLocale::system();
    QString formato = locale.dateFormat(QLocale::ShortFormat);
    // The separator is the first non-letter in the locale's pattern. "/" stays when the pattern
    // has none.
    QChar separatore = QLatin1Char('/');
    for (const QChar c : formato) {
        if (!c.isLetter()) {
            separatore = c;
            break;
        }
    }
    // Only d, M, y and the separator are kept; every other character is dropped. A pattern
    // "dd.MM.yy" becomes "dd/mm/yy" with the separator ".".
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
    for (const QChar c : std::as_const(FormatSettings.ShortDateFormat)) {
        if (c == QLatin1Char('m'))
            formatoQt += QLatin1Char('M');
        else if (c == QLatin1Char('/'))
            formatoQt += QLatin1Char('\'') + FormatSettings.DateSeparator + QLatin1Char('\'');
        else
            formatoQt += c;
    }
    // The C locale keeps the digits ASCII whatever the machine's language is.
    return QLocale::c().toString(data, formatoQt);
}

QString TimeToStr(const QTime &ora)
{
    return QLocale::c().toString(ora, QStringLiteral("HH:mm:ss"));
}

std::optional<QDate> StrToDate(QStringView testo)
{
    // The order of day, month and year is the order of their letters in the format.
    std::array<char16_t, 3> ordine{};
    std::size_t lettere = 0;
    // Read through a const view: worker threads check cells side by side, and
    // the non-const begin() would detach the shared string under them.
    for (const QChar c : std::as_const(FormatSettings.ShortDateFormat)) {
        // Capital letters are folded to small ones, and each letter is counted once. So
        // "DD/MM/YYYY" and "dd/mm/yyyy" both give the order d, m, y.
        const char16_t lettera = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c.unicode() + 32) : c.unicode();
        if ((lettera == u'd' || lettera == u'm' || lettera == u'y')
            && std::find(ordine.begin(), ordine.begin() + lettere, lettera) == ordine.begin() + lettere)
            ordine[lettere++] = lettera;
    }
    // The three parts between the separators.
    const QStringView data = TrimView(testo);
    std::array<QStringView, 3> parti;
    std::size_t numeroParti = 0;
    qsizetype inizio = 0;
    // i runs one past the end, so that the last part is closed at the text's end. A text with a
    // third separator would make a fourth part and is refused.
    for (qsizetype i = 0; i <= data.size(); ++i) {
        if (i < data.size() && data[i] != FormatSettings.DateSeparator)
            continue;
        if (numeroParti == parti.size())
            return std::nullopt;
        parti[numeroParti++] = data.sliced(inizio, i - inizio);
        inizio = i + 1;
    }
    if (lettere != 3 || numeroParti != 3)
        return std::nullopt;
    int giorno = 0, mese = 0, anno = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const QStringView parte = parti[i];
        const bool anni = ordine[i] == u'y';
        // The year needs exactly four characters, while the day and the month need one or two. Any
        // empty part, or a part that IsStrANumber refuses, gives nothing.
        if (parte.isEmpty() || !IsStrANumber(parte) || (anni ? parte.size() != 4 : parte.size() > 2))
            return std::nullopt;
        int valore = 0;
        for (const QChar cifra : parte)
            valore = valore * 10 + (cifra.unicode() - u'0');
        (ordine[i] == u'd' ? giorno : ordine[i] == u'm' ? mese : anno) = valore;
    }
    const QDate giornata(anno, mese, giorno);
    // QDate refuses a day or month of zero and a day beyond its month's length.
    if (!giornata.isValid())
        return std::nullopt;
    return giornata;
}

bool IsDate(QStringView S)
{
    return StrToDate(S).has_value();
}
