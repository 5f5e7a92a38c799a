#include "app/CartellaInUso.h"

#include "common/Cartella.h"
#include "common/Messaggi.h"

TCartellaInUso::TCartellaInUso() : blocco(PercorsoDati(NomeFile))
{
    // A lock is stale only when the process that took it is gone (Qt checks
    // its id and name), never by age: a copy left open for days keeps it.
    blocco.setStaleLockTime(0);
}

bool TCartellaInUso::Prendi()
{
    if (blocco.tryLock(0) || blocco.error() != QLockFile::LockFailedError)
        return true;
    Messaggi::Avviso(QStringLiteral(
        "Attenzione: il programma è già aperto. "
        "Usare la finestra già aperta oppure chiuderla prima di avviare di nuovo il programma."));
    return false;
}
