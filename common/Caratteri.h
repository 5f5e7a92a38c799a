#pragma once

#include <QFont>
#include <QString>

// A font asked for by its family name ("Courier New", "Tahoma", "Verdana",
// "Arial") with a style hint, so that a machine without that face gets its
// metric twin or at least a face of the same kind (fixed pitch for
// "Courier New", sans serif for the others).
QFont Carattere(const QString &famiglia, double punti, bool grassetto = false);
