#pragma once

#include "common/Elenco.h"

#include <QString>
#include <QStringList>

// The line of one product in the inventory: code, brand and model, unit
// cost, stock, and "  Valore: € " with the stored value unpadded. The part
// before the value is 131 characters long.
QString RigaInventario(const TFonteCampi &articolo);

// The products of one type and their total value.
struct TInventario {
    TRigheSchede Righe{RigaInventario}; // in file order
    double Totale = 0;     // the sum of the listed values
    bool Completo = false; // the archive was read to its end
};

// The products of the product archive (created empty when missing) whose
// type contains filtro as typed, blanks included (the letters a to z
// matching A to Z); a filter blank after trimming lists every product. Each
// listed product's stored value is added to the total; a value that is not
// a number counts as 0 and the reading goes on. Incomplete when the archive
// cannot be opened or read.
TInventario LeggiInventario(const QString &filtro);

// The total as the inventory shows it: rounded to four decimals, completed
// to at least two, after "€ ".
QString TestoTotale(double totale);
