/*
 * Writes each record type's test records to that type's own archive file, and checks a record
 * layout field by field against a table of expected names, capacities and offsets.
 */
#include "Archivi.h"

void ScriviArchivio(const QList<TSchedaArticolo> &schede)
{
    ScriviSchede(QString::fromLatin1(FileMagazzino), schede);
}

void ScriviArchivio(const QList<TSchedaCliente> &schede)
{
    ScriviSchede(QString::fromLatin1(FileClienti), schede);
}

void ScriviArchivio(const QList<TSchedaFornitore> &schede)
{
    ScriviSchede(QString::fromLatin1(FileFornitori), schede);
}

void VerificaTracciato(const TTracciato &tracciato, std::span<const CampoAtteso> attesi, int dimensione)
{
    // The field count is compared first, so a failed QCOMPARE returns before the loop can index
    // past the end of attesi.
    QCOMPARE(tracciato.NumeroCampi(), int(attesi.size()));
    QCOMPARE(tracciato.Dimensione(), dimensione);
    for (int i = 0; i < tracciato.NumeroCampi(); ++i) {
        const TCampo &campo = tracciato.Campo(i);
        QCOMPARE(campo.Nome, attesi[i].nome);
        QCOMPARE(campo.Capacita, attesi[i].capacita);
        QCOMPARE(campo.Offset, attesi[i].offset);
    }
}
