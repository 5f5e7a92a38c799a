#include "common/SalvaFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool SalvaFile(const QString &percorso, const QByteArray &dati)
{
    return SalvaFile(percorso, [&](const TScriviPezzo &scrivi) { return scrivi(dati); });
}

bool SalvaFile(const QString &percorso, const std::function<bool(const TScriviPezzo &)> &produci)
{
    // A file that cannot be opened for writing is not replaced either, nor
    // is what is not a regular file (opening a named pipe would block).
    const QFileInfo info(percorso);
    if (info.exists()) {
        if (!info.isFile())
            return false;
        QFile prova(percorso);
        if (!prova.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
    }
    // Written to a temporary file beside it, renamed over it at the end;
    // dropped on any failure.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const TScriviPezzo scrivi = [&file](QByteArrayView pezzo) {
        return file.write(pezzo.data(), pezzo.size()) == pezzo.size();
    };
    // commit() can report success after a failed write (a full disk or a
    // file size limit): flush first and check that every byte went out.
    if (!produci(scrivi) || !file.flush())
        return false;
    return file.commit();
}
