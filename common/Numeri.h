#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Number texts. Both conversions follow the process-wide decimal separator
// (FormatSettings), never the machine's locale.

// Text to number: blanks around the text are skipped; an optional sign,
// digits, optionally the decimal separator and digits, optionally "E" or "e"
// with an optional sign and digits. "," is 0, ",5" is 0,5, "5," is 5. Nothing
// for any other text, for blanks alone and for a magnitude beyond a double.
std::optional<double> StrToFloat(QStringView testo);

// Number to text: at most 15 significant digits (halves of the 15th digit go
// up), no trailing zeros, no thousands separator; exponent form ("1E15",
// "1,5E-6") from 10^15 up and below 0,00001.
QString FloatToStr(double valore);

// Rounds to Digits decimals, halves away from zero, in extended precision:
// a value with no more decimals than Digits comes back unchanged.
double Rounder(const double &Value, qint32 Digits);

// A money text completed to a decimal comma and at least two decimals
// ("12" 12,00; ",5" 0,50; "5," 5,00); nothing is ever cut.
QString CompletaDecimali(const QString &testo);

// v rounded to cifre decimals, as number text completed by CompletaDecimali.
QString TestoImporto(double v, qint32 cifre);

// Leaving a money box: rounded to four decimals and completed; "0,00" for a
// blank text or one that does not convert.
QString NormalizzaImporto(const QString &testo);

// Leaving a whole-number box: rounded to a whole number; "0" for a blank
// text or one that does not convert.
QString NormalizzaIntero(const QString &testo);

// The price calculators over the texts of their boxes. Each first turns a
// blank price into "0,00" and a blank rate into "0". On success it writes its
// result rounded to two decimals and returns true; on a text that does not
// convert or an arithmetic failure it sets price, rate and price with VAT to
// "0,00", "0", "0,00" and returns false (the caller warns).

// "Calcola": price with VAT from price and rate.
bool CalcolaPrezzoConIva(QString &prezzo, QString &percIva, QString &prezzoConIva);
// "Scorpora": price without VAT from price with VAT and rate; the rate is
// written back as number text (07 becomes 7).
bool ScorporaIva(QString &prezzo, QString &percIva, QString &prezzoConIva);

// "Calcola valore": value = cost x stock, blank cost "0,00", blank stock "0".
// On failure cost, stock and value become "0,00", "0", "0,00" and it returns false.
bool CalcolaValore(QString &costo, QString &giacenza, QString &valore);
