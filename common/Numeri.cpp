/*
 * Converts between numbers and their texts under the process-wide decimal separator, and drives
 * three price calculators. StrToFloat parses the text by hand into a plain C-locale form that
 * std::from_chars reads; FloatToStr writes the exact decimal expansion with std::to_chars and
 * rounds it to 15 significant digits. Rounder, FloatToStr and CompletaDecimali chain into
 * TestoImporto, which the box normalisers and the calculators use for their output. Calcolatrice
 * holds the shared blank handling, failure reset and result formatting, so each calculator
 * supplies only its formula.
 */
#include "common/Numeri.h"

#include "common/Formati.h"
#include "common/Testi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The texts written back for blank boxes and for failures.
const QString ZeroImporto = QStringLiteral("0,00");
const QString ZeroIntero = QStringLiteral("0");

// Only ASCII digits count; QChar::isDigit would also accept digits from other scripts.
bool Cifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Appends the digits from position i on to cifre; returns how many.
qsizetype LeggiCifre(QStringView testo, qsizetype &i, qsizetype fine, std::string &cifre)
{
    const qsizetype inizio = i;
    while (i < fine && Cifra(testo[i]))
        cifre += static_cast<char>(testo[i++].unicode());
    return i - inizio;
}

// Decimal order of magnitude of intero.frazione x 10^esponente (of a mantissa that is not zero).
long long Ordine(const std::string &intero, const std::string &frazione, long long esponente)
{
    // For intero "123" and exponent 5, primo is 0 and the order is 5 + 3 - 1 = 7.
    const auto primo = intero.find_first_not_of('0');
    if (primo != std::string::npos)
        return esponente + static_cast<long long>(intero.size() - primo) - 1;
    // With no nonzero integer digit, the first nonzero fraction digit sets the order: frazione
    // "004" with exponent 2 gives 2 - 2 - 1 = -1, which is the order of 0.4.
    return esponente - static_cast<long long>(frazione.find_first_not_of('0')) - 1;
}

// The number text of x rounded to two decimals, from its own number text, as
// the calculators write it; nothing on an arithmetic failure.
std::optional<QString> RisultatoCalcolo(long double x)
{
    // Narrowing to double first turns a long double result beyond a double's range into infinity,
    // which is rejected next.
    const double risultato = static_cast<double>(x);
    if (!std::isfinite(risultato))
        return std::nullopt;
    // The round trip through FloatToStr cuts the value to 15 significant digits before the
    // two-decimal rounding, so the number that gets rounded is the one as displayed.
    const std::optional<double> riletto = StrToFloat(FloatToStr(risultato));
    if (!riletto)
        return std::nullopt;
    return TestoImporto(*riletto, 2);
}

// The frame of the three calculators over a money text, a whole-number text
// and the result's text: blanks become "0,00" and "0"; formula works in
// extended precision and gives nothing on an arithmetic failure; the result
// is stored as a double and written rounded to two decimals. On any failure
// all three texts are reset.
bool Calcolatrice(QString &importo, QString &intero, QString &risultato,
                  const std::function<std::optional<long double>(double, double)> &formula)
{
    // A blank box is rewritten, so the caller sees the zero that was used in the calculation.
    if (Trim(importo).isEmpty())
        importo = ZeroImporto;
    if (Trim(intero).isEmpty())
        intero = ZeroIntero;
    const std::optional<double> x = StrToFloat(importo);
    const std::optional<double> y = StrToFloat(intero);
    std::optional<long double> calcolato;
    // The formula runs only when both texts convert; otherwise calcolato stays empty and the
    // failure path below runs.
    if (x && y)
        calcolato = formula(*x, *y);
    const std::optional<QString> testo = calcolato ? RisultatoCalcolo(*calcolato) : std::nullopt;
    // For example, importo "abc" leaves x empty, so importo becomes "0,00", intero "0" and
    // risultato "0,00", and the result is false.
    if (!testo) {
        importo = ZeroImporto;
        intero = ZeroIntero;
        risultato = ZeroImporto;
        return false;
    }
    risultato = *testo;
    return true;
}

} // namespace

std::optional<double> StrToFloat(QStringView testo)
{
    qsizetype i = 0;
    qsizetype fine = testo.size();
    // Only the space character counts as blank; a tab stays in the text and fails the final
    // position check.
    while (i < fine && testo[i] == QLatin1Char(' '))
        ++i;
    while (fine > i && testo[fine - 1] == QLatin1Char(' '))
        --fine;

    bool negativo = false;
    // At most one sign: in "+-5" the '-' is left for LeggiCifre, which reads no digit, so the text
    // fails.
    if (i < fine && (testo[i] == QLatin1Char('+') || testo[i] == QLatin1Char('-')))
        negativo = testo[i++] == QLatin1Char('-');
    std::string intero, frazione, esponente;
    const qsizetype cifreIntere = LeggiCifre(testo, i, fine, intero);
    bool separatore = false;
    // Only the configured separator is accepted; if it is ',', "1.5" stops at the dot and fails
    // the end check.
    if (i < fine && testo[i] == FormatSettings.DecimalSeparator) {
        separatore = true;
        ++i;
        LeggiCifre(testo, i, fine, frazione);
    }
    // A lone separator passes this test: "," has digits on neither side and is treated as zero
    // further down.
    if (cifreIntere == 0 && !separatore)
        return std::nullopt;
    if (i < fine && (testo[i] == QLatin1Char('E') || testo[i] == QLatin1Char('e'))) {
        ++i;
        if (i < fine && (testo[i] == QLatin1Char('+') || testo[i] == QLatin1Char('-')))
            esponente += static_cast<char>(testo[i++].unicode());
        // The exponent letter needs at least one digit after it, so "5E" and "5E+" fail.
        if (LeggiCifre(testo, i, fine, esponente) == 0)
            return std::nullopt;
    }
    // Any leftover character, such as a second separator or a thousands separator, rejects the
    // whole text.
    if (i != fine)
        return std::nullopt;

    // An all-zero mantissa is answered here with its sign kept ("-0" gives -0.0), so Ordine below
    // is reached only when a nonzero digit exists.
    const bool zero = intero.find_first_not_of('0') == std::string::npos
                      && frazione.find_first_not_of('0') == std::string::npos;
    if (zero)
        return negativo ? -0.0 : 0.0;
    // Appended piece by piece: concatenated temporaries make GCC 12 warn falsely.
    std::string forma;
    forma.reserve(intero.size() + frazione.size() + esponente.size() + 4);
    if (negativo)
        forma += '-';
    // from_chars gets a digit before the point: ",5" becomes "0.5".
    if (intero.empty())
        forma += '0';
    else
        forma += intero;
    // A separator with no fraction digits adds no point: "5," becomes "5".
    if (!frazione.empty()) {
        forma += '.';
        forma += frazione;
    }
    if (!esponente.empty()) {
        forma += 'e';
        forma += esponente;
    }
    double valore = 0;
    // from_chars reads the C-locale form whatever the machine's locale is.
    const auto [fineLettura, errore] = std::from_chars(forma.data(), forma.data() + forma.size(), valore);
    if (errore == std::errc::result_out_of_range) {
        // Too large fails; too small is zero.
        long long e = 0;
        for (const char c : esponente) {
            if (c >= '0' && c <= '9' && e < 1'000'000'000)
                e = e * 10 + (c - '0');
        }
        if (!esponente.empty() && esponente.front() == '-')
            e = -e;
        // A positive order means a magnitude of at least 10, so the range error was an overflow:
        // "5E400" has order 400 and fails, while "5E-400" has order -400 and gives a signed zero.
        if (Ordine(intero, frazione, e) > 0)
            return std::nullopt;
        return negativo ? -0.0 : 0.0;
    }
    // Any other error, an unread tail or a result that is not finite rejects the text.
    if (errore != std::errc() || fineLettura != forma.data() + forma.size() || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

QString FloatToStr(double valore)
{
    // Zero, infinity and NaN all print as "0"; -0.0 compares equal to 0, so it prints without a
    // sign.
    if (valore == 0 || !std::isfinite(valore))
        return ZeroIntero;
    // Every significant digit of the value exactly (a double has at most 767),
    // then rounded to 15 by the 16th.
    char esatte[800];
    // Scientific form writes one digit, the point, 766 more digits and a short exponent, which
    // fits the 800-byte buffer.
    const auto [fineScritta, errore] = std::to_chars(esatte, esatte + sizeof esatte, std::fabs(valore),
                                                     std::chars_format::scientific, 766);
    Q_UNUSED(errore);
    const char *e = std::find(esatte, fineScritta, 'e');
    int esponente = 0;
    // from_chars for int does not accept a leading '+', so it is skipped; a '-' is read as part of
    // the number.
    std::from_chars(e + 1 + (e[1] == '+'), fineScritta, esponente);
    // esatte[1] is the point, so the digits go on from esatte[2]; cifre takes 16 digits, and the
    // last one only decides the rounding.
    std::string cifre(1, esatte[0]);
    cifre.append(esatte + 2, esatte + 2 + 15);
    // Only the 16th digit decides the rounding. For 0.1 the exact digits are a 1 followed by
    // sixteen zeros and then 555…, so the 16th is 0 and nothing rounds up.
    const bool suPiu = cifre[15] >= '5';
    cifre.resize(15);
    if (suPiu) {
        int k = 14;
        // The carry walks left through nines and turns them into zeros.
        while (k >= 0 && cifre[k] == '9')
            cifre[k--] = '0';
        if (k >= 0) {
            ++cifre[k];
        } else {
            // All fifteen were nines: 999999999999999.5 carries through every digit, becomes "1"
            // followed by zeros with the exponent raised from 14 to 15, and prints as "1E15".
            cifre.insert(cifre.begin(), '1');
            cifre.pop_back();
            ++esponente;
        }
    }
    // Trailing zeros are dropped; the first digit of a nonzero value is never 0, so at least one
    // digit stays.
    cifre.erase(cifre.find_last_not_of('0') + 1);

    const QString separatore(FormatSettings.DecimalSeparator);
    QString testo = valore < 0 ? QStringLiteral("-") : QString();
    const QString tutte = QString::fromLatin1(cifre);
    // 1234.5 has exponent 3 and digits "12345", so it takes the middle branch and prints as four
    // integer digits, the separator and "5".
    if (esponente >= 15 || esponente < -5) {
        testo += tutte.left(1);
        if (tutte.size() > 1)
            testo += separatore + tutte.mid(1);
        testo += QLatin1Char('E') + QString::number(esponente);
    } else if (esponente >= 0) {
        // The padding supplies integer zeros that the digits lack: 1200 has digits "12" and
        // exponent 3, which gives "1200".
        testo += tutte.left(esponente + 1).leftJustified(esponente + 1, QLatin1Char('0'));
        if (tutte.size() > esponente + 1)
            testo += separatore + tutte.mid(esponente + 1);
    } else {
        // For 0.00123 the exponent is -3: "0", the separator, two zeros and "123".
        testo += QLatin1Char('0') + separatore + QString(-esponente - 1, QLatin1Char('0')) + tutte;
    }
    return testo;
}

double Rounder(const double &Value, qint32 Digits)
{
    // For Digits of zero or less the loop does not run and the scale stays 1.
    long double scala = 1;
    for (qint32 i = 0; i < Digits; ++i)
        scala *= 10;
    // Adding 0.5 to the magnitude and truncating rounds halves away from zero: 0.125 to 2 digits
    // is 12.5 + 0.5, truncated to 13, which gives 0.13, and -0.125 gives -0.13.
    const long double troncato = truncl(fabsl(static_cast<long double>(Value)) * scala + 0.5L);
    const long double quoziente = troncato / scala;
    return static_cast<double>(Value < 0 ? -quoziente : quoziente);
}

QString CompletaDecimali(const QString &testo)
{
    const QLatin1Char virgola(',');
    QString t = testo;
    // This tests a literal comma, not the configured separator; a text with no comma gets ",00".
    if (!t.contains(virgola))
        t += QStringLiteral(",00");
    if (Trim(t) == QStringLiteral(","))
        t = ZeroImporto;
    // ",5" becomes "0,5", and the one-decimal rule below then makes it "0,50".
    if (t.startsWith(virgola))
        t = QLatin1Char('0') + Trim(t);
    // "5," becomes "5,00".
    if (t.endsWith(virgola))
        t = Trim(t) + QStringLiteral("00");
    // Only a single digit after the comma is padded; "1,2345" keeps its four decimals.
    if (t.size() >= 2 && t[t.size() - 2] == virgola && Cifra(t.back()))
        t = Trim(t) + QLatin1Char('0');
    return t;
}

QString TestoImporto(double v, qint32 cifre)
{
    // FloatToStr drops the trailing zeros that the rounding leaves, and CompletaDecimali restores
    // two: with a comma separator, 3.1 to 2 digits gives "3,1" and then "3,10".
    return CompletaDecimali(FloatToStr(Rounder(v, cifre)));
}

QString NormalizzaImporto(const QString &testo)
{
    const std::optional<double> v = Trim(testo).isEmpty() ? std::nullopt : StrToFloat(testo);
    // Four decimals here, against two in the calculators: "1,23456" becomes "1,2346".
    return v ? TestoImporto(*v, 4) : ZeroImporto;
}

QString NormalizzaIntero(const QString &testo)
{
    const std::optional<double> v = Trim(testo).isEmpty() ? std::nullopt : StrToFloat(testo);
    if (!v)
        return ZeroIntero;
    // Rounding to 0 digits leaves a whole number, so FloatToStr writes no separator unless it uses
    // exponent form, as 2.5e20 does with "2,5E20".
    const QString intero = FloatToStr(Rounder(*v, 0));
    const QLatin1Char virgola(',');
    if (intero == virgola || intero.startsWith(virgola) || intero.endsWith(virgola))
        return ZeroIntero;
    return intero;
}

bool CalcolaPrezzoConIva(QString &prezzo, QString &percIva, QString &prezzoConIva)
{
    return Calcolatrice(prezzo, percIva, prezzoConIva, [](double p, double a) -> std::optional<long double> {
        // The VAT share is computed in long double, narrowed to double and checked on its own, so
        // a share that overflows fails before the sum. Price 100 at rate 22 gives 122, written
        // "122,00".
        const double iva = static_cast<double>(static_cast<long double>(p) * a / 100);
        if (!std::isfinite(iva))
            return std::nullopt;
        return static_cast<long double>(p) + iva;
    });
}

bool ScorporaIva(QString &prezzo, QString &percIva, QString &prezzoConIva)
{
    double aliquota = 0;
    // Here the price with VAT is the input and the price is the output, so on failure the reset
    // follows those roles.
    const bool riuscito = Calcolatrice(prezzoConIva, percIva, prezzo,
                                       [&aliquota](double l, double a) -> std::optional<long double> {
        // The parsed rate is kept so it can be written back only on success.
        aliquota = a;
        const long double divisore = static_cast<long double>(a) + 100;
        // A rate of -100 makes the divisor zero, which becomes a failure. Otherwise 122 at rate 22
        // gives 12200 / 122 = 100.
        if (divisore == 0)
            return std::nullopt;
        return static_cast<long double>(l) * 100 / divisore;
    });
    if (riuscito)
        percIva = FloatToStr(aliquota);
    return riuscito;
}

bool CalcolaValore(QString &costo, QString &giacenza, QString &valore)
{
    return Calcolatrice(costo, giacenza, valore, [](double c, double g) -> std::optional<long double> {
        // There is no check here: a product beyond a double's range becomes infinite when
        // RisultatoCalcolo narrows it, and fails there.
        return static_cast<long double>(c) * g;
    });
}
