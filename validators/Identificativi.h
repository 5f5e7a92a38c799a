#pragma once

#include <QString>
#include <QStringView>

#include <array>

// Checks of the identifiers kept on the customer and supplier cards.

// Italian VAT number: exactly 11 digits whose last is the check digit of the
// first ten (the Luhn rule). False for any other text.
bool CheckPIVA(QStringView S);

// A VAT office: the three-character code held in the 8th to 10th characters
// of a VAT number, and the office's name.
struct UfficioIva {
    QStringView codice;
    QStringView nome;
};
extern const std::array<UfficioIva, 104> UfficiIVA;

// The name of the office with that code, empty when the code has no row.
QString NomeUfficioIVA(QStringView codice);

// Italian fiscal code: true when the 16th character is the check letter of
// the first fifteen. False for any other length, and when one of the first
// fifteen characters lies outside "0" to "Z".
bool CheckCF(QStringView S);

// Payment card: the Luhn check over the digits among the first 20 characters
// of S (other characters skipped). 0 when it fails or there is no digit;
// otherwise the first digit minus 2 (1 for 3, 2 for 4, 3 for 5, 4 for 6).
int Vc(QStringView S);

// The card type for a result of Vc and the number's first two characters;
// empty when there is none.
QString TipoCarta(int risultato, const QString &numero);

// IBAN: every letter A to Z replaced by its two-digit number, A = 10 to Z = 35.
QString ChangeAlpha(QStringView S);

// The remainder modulo 97 of an IBAN: upper-cased, a first "IBAN" removed,
// the first four characters moved to the end, letters turned into numbers,
// then reduced nine digits at a time. 0 when anything other than a digit
// remains, and for an empty text.
int CalculateDigits(const QString &S);

// True when the IBAN, blanks removed, leaves the remainder 1.
bool CheckIBAN(const QString &S);
