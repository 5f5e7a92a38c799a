#pragma once

#include "common/Elenco.h"
#include "movements/SchedaMovimento.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The line of one movement: date, code, type, brand and model, pieces with
// "+" for a loading or "-" for an unloading, then "  Costo: € " or
// "  Prezzo: € " and the amount unpadded. The part before the amount's
// label is 135 characters long.
QString RigaMovimento(const TFonteCampi &movimento, TipoMovimento tipo);

// The movements of a period of one movement file.
struct TRiepilogoMovimenti {
    TRigheSchede Righe;    // in file order
    bool Completo = false; // the file was read to its end
};

// The lines of the movements of the file nomeFile (a name in the data
// folder, created empty when missing) dated from inizio to fine, both
// included, whose code contains filtro as typed (the letters a to z matching
// A to Z); a filter blank after trimming lets every code pass. A movement
// whose date is not a date is listed when its code passes, and the reading
// goes on. Incomplete when the file cannot be opened or read, or the period
// is not made of two dates.
TRiepilogoMovimenti RiepilogoMovimenti(const QString &nomeFile, TipoMovimento tipo, const QString &inizio,
                                       const QString &fine, const QString &filtro);

