#pragma once

#include <QLockFile>
#include <QString>

// One program per data folder: the running copy holds a lock file there, and
// a second copy started on the same folder ends without touching any file.
class TCartellaInUso
{
public:
    // Hidden, and named unlike every file the program keeps or writes.
    static inline const QString NomeFile = QStringLiteral(".Quarvel.lock");

    TCartellaInUso();

    // Takes the data folder for this run, until this object ends. False,
    // after telling the user, when another running copy holds it. A lock
    // left by a copy that crashed or was killed is taken over; a folder
    // where no lock can be written (read-only) is used without one.
    bool Prendi();

private:
    QLockFile blocco;
};
