#pragma once

#include "common/Archivio.h"
#include "customers/SchedaCliente.h"

#include <QList>
#include <QtTest>

// Appends the records to the customer archive of the test's data folder.
inline void ScriviArchivio(const QList<TSchedaCliente> &schede)
{
    std::optional<TArchivio> archivio = ApriArchivio(FileClienti, TracciatoCliente);
    QVERIFY(archivio);
    for (const TSchedaCliente &scheda : schede)
        QVERIFY(archivio->Aggiungi(scheda));
}
