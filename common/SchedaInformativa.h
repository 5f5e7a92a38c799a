#pragma once

#include "common/Report.h"

#include <QString>

#include <array>

// One caption and value pair of the card report.
struct TVoceScheda {
    QString Titolo;
    QString Valore;
};

inline constexpr int NumeroVociScheda = 24;
using TVociScheda = std::array<TVoceScheda, NumeroVociScheda>;

// The card report "Scheda informativa" of the card windows: A4 portrait, a
// logo and a title, 24 caption and value pairs ("titCampo01" ... "titCampo24",
// "txtCampo01" ... "txtCampo24", each value on one line, cut at its box) and
// the closing line "txtCalce" under a separating line.
class TSchedaInformativa : public TReport
{
public:
    TSchedaInformativa();

    // Portrait page, the title, the pairs in order and the closing line with
    // the date and time of this moment.
    void Compila(const QString &titolo, const TVociScheda &voci);
};
