#include "Archivi.h"

#include "common/Archivio.h"

#include <QtTest>

namespace {

template <typename S>
void Aggiungi(const char *nomeFile, const QList<S> &schede)
{
    std::optional<TArchivio> archivio = ApriArchivio(QString::fromLatin1(nomeFile), S().Tracciato());
    QVERIFY(archivio);
    for (const S &scheda : schede)
        QVERIFY(archivio->Aggiungi(scheda));
}

} // namespace

void ScriviArchivio(const QList<TSchedaArticolo> &schede)
{
    Aggiungi(FileMagazzino, schede);
}

void ScriviArchivio(const QList<TSchedaCliente> &schede)
{
    Aggiungi(FileClienti, schede);
}

void ScriviArchivio(const QList<TSchedaFornitore> &schede)
{
    Aggiungi(FileFornitori, schede);
}

void VerificaTracciato(const TTracciato &tracciato, std::span<const CampoAtteso> attesi, int dimensione)
{
    QCOMPARE(tracciato.NumeroCampi(), int(attesi.size()));
    QCOMPARE(tracciato.Dimensione(), dimensione);
    for (int i = 0; i < tracciato.NumeroCampi(); ++i) {
        const TCampo &campo = tracciato.Campo(i);
        QCOMPARE(campo.Nome, attesi[i].nome);
        QCOMPARE(campo.Capacita, attesi[i].capacita);
        QCOMPARE(campo.Offset, attesi[i].offset);
    }
}
