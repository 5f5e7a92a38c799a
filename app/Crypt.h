#pragma once

#include <QString>

#include <optional>

// The reversible scramble of the access password into upper-case hexadecimal
// text: two digits per character, at most 255 characters.
class TCrypt
{
public:
    TCrypt() = delete;

    // The three 16-bit constants of the scramble. The installation's access
    // file is written with them.
    static constexpr quint16 ChiaveIniziale = 0x5A3C;
    static constexpr quint16 Moltiplicatore = 0x6B1D;
    static constexpr quint16 Incremento = 0x2F47;

    // Characters beyond the 255th are not scrambled.
    static QString Encripta(const QString &S);

    // The inverse of Encripta; an unpaired last digit is ignored and at most
    // 255 pairs are read. Empty when a pair that is read is not hexadecimal.
    static std::optional<QString> Desencripta(const QString &H);
};
