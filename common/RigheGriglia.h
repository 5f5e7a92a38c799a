#pragma once

#include "common/Blocchi.h"
#include "common/Memoria.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

class TLettoreArchivio;

// One row of the export grid as it is read: its cells given in order.
class TRigaEsporta
{
public:
    // A field of the current record as the grid shows it, trimmed.
    void Campo(const TLettoreArchivio &lettore, int campo);
    // A cell of text.
    void Testo(QStringView testo);

private:
    friend class TRigheGriglia;
    void Aggiungi(QByteArrayView byte);
    std::string celle; // each cell as its length (two bytes) and its Windows-1252 bytes
    quint16 numero = 0;
};

// The export grid's rows, each kept as its cells' Windows-1252 bytes; the
// grid decodes a cell when it shows it.
class TRigheGriglia
{
public:
    // Adds a row made by riempi.
    template <typename Riempi>
    void Aggiungi(Riempi &&riempi)
    {
        riga.celle.clear();
        riga.numero = 0;
        riempi(riga);
        Conserva();
    }

    qsizetype size() const { return static_cast<qsizetype>(inizi.size()); }
    // Cell colonna (from 0) of row r; empty past the row's last cell.
    QByteArrayView Cella(qsizetype r, qsizetype colonna) const;

private:
    void Conserva();

    TRigaEsporta riga; // the row being read, its buffer reused
    TBlocchi blocchi;
    TVettoreGrande<const char *> inizi;
    TVettoreGrande<quint16> numeroCelle;
    // Tells these rows apart in each thread's note of the last cell asked for.
    quint64 serie;

public:
    TRigheGriglia();
};
