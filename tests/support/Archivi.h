#pragma once

#include "common/Archivio.h"
#include "common/Campi.h"
#include "customers/SchedaCliente.h"
#include "products/SchedaArticolo.h"
#include "suppliers/SchedaFornitore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>

#include <span>
#include <utility>

// Records and archives as the test programs build and read them.

// Field texts by field index, for records that fill only a few fields.
using Campi = QList<std::pair<int, QString>>;

// A record holding the texts given, every other field empty.
template <typename S>
S SchedaCon(const Campi &campi)
{
    S scheda;
    for (const auto &[campo, testo] : campi)
        scheda[campo] = testo;
    return scheda;
}

// A record whose every field holds the text testo(field) gives.
template <typename S, typename Testo>
S SchedaDiTesti(Testo testo)
{
    S scheda;
    for (int i = 0; i < S::NumeroCampi; ++i)
        scheda[i] = testo(scheda.Tracciato().Campo(i));
    return scheda;
}

// A record whose every field holds its own name and n, the end kept where it
// is longer than the field ("Codice7"; "a7" in two characters).
template <typename S>
S SchedaDiNomi(int n)
{
    return SchedaDiTesti<S>([n](const TCampo &campo) {
        return (QString::fromLatin1(campo.Nome) + QString::number(n)).right(campo.Capacita);
    });
}

// The same with the name cut short so that it fits with n ("P7" in two characters).
template <typename S>
S SchedaDiNomiCorti(int n)
{
    return SchedaDiTesti<S>([n](const TCampo &campo) {
        return QString::fromLatin1(campo.Nome).left(campo.Capacita - 1) + QString::number(n);
    });
}

// Record n (from 1) of an archive's bytes.
template <typename S>
S SchedaN(const QByteArray &archivio, int n)
{
    S scheda;
    scheda.Decodifica(archivio.constData() + (n - 1) * scheda.Tracciato().Dimensione());
    return scheda;
}

// Appends the records to the archive nomeFile of the test's data folder.
template <typename S>
void ScriviSchede(const QString &nomeFile, const QList<S> &schede)
{
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, S().Tracciato());
    QVERIFY(archivio);
    for (const S &scheda : schede)
        QVERIFY(archivio->Aggiungi(scheda));
}

// Appends the records to their archive in the test's data folder.
void ScriviArchivio(const QList<TSchedaArticolo> &schede);
void ScriviArchivio(const QList<TSchedaCliente> &schede);
void ScriviArchivio(const QList<TSchedaFornitore> &schede);

// A field as a record type's table should declare it.
struct CampoAtteso {
    const char *nome;
    int capacita;
    int offset;
};

// The record type's table holds exactly these fields, and its records take dimensione bytes.
void VerificaTracciato(const TTracciato &tracciato, std::span<const CampoAtteso> attesi, int dimensione);
