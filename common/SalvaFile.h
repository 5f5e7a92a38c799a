#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file in the place of any earlier one, or leaves the earlier
// one as it was: false when the file cannot be opened for writing (in use,
// not a file), or when any byte fails to reach the disk.
[[nodiscard]] bool SalvaFile(const QString &percorso, const QByteArray &dati);
