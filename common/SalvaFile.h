#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Writes a whole file in the place of any earlier one, or leaves the earlier
// one as it was: false when the file cannot be opened for writing (in use,
// not a file), or when any byte fails to reach the disk.
[[nodiscard]] bool SalvaFile(const QString &percorso, const QByteArray &dati);

// Hands out the pieces of a file one after the other; false when a piece
// could not be written.
using TScriviPezzo = std::function<bool(QByteArrayView)>;

// The same for a file produced in pieces: produci hands each piece to the
// writer it is given and returns false when it stops short (a piece not
// written, or its own failure). The file takes the place of the earlier one
// only when produci returns true and every piece reached the disk.
[[nodiscard]] bool SalvaFile(const QString &percorso, const std::function<bool(const TScriviPezzo &)> &produci);
