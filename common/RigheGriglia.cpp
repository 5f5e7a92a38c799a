#include "common/RigheGriglia.h"

#include "common/Archivio.h"
#include "common/Testi.h"

#include <cstring>

void TRigaEsporta::Campo(const TLettoreArchivio &lettore, int campo)
{
    Aggiungi(lettore.CampoGrezzo(campo));
}

void TRigaEsporta::Testo(QStringView testo)
{
    // The grid's texts come from Windows-1252 fields: each character has its byte.
    Aggiungi(CodificaWindows1252(testo));
}

void TRigaEsporta::Aggiungi(QByteArrayView byte)
{
    const quint16 lunghezza = static_cast<quint16>(std::min<qsizetype>(byte.size(), 0xFFFF));
    celle += static_cast<char>(lunghezza & 0xFF);
    celle += static_cast<char>(lunghezza >> 8);
    celle.append(byte.data(), lunghezza);
    ++numero;
}

void TRigheGriglia::Conserva()
{
    const qint64 dimensione = static_cast<qint64>(riga.celle.size());
    char *inizio = blocchi.Spazio(dimensione);
    std::memcpy(inizio, riga.celle.data(), riga.celle.size());
    blocchi.Usati(dimensione);
    inizi.push_back(inizio);
    numeroCelle.push_back(riga.numero);
}

QByteArrayView TRigheGriglia::Cella(qsizetype r, qsizetype colonna) const
{
    const std::size_t n = static_cast<std::size_t>(r);
    if (colonna >= numeroCelle[n])
        return {};
    qsizetype c = 0;
    const char *inizio = inizi[n];
    if (r == ultimaRiga && colonna > ultimaColonna) {
        c = ultimaColonna + 1;
        inizio = dopoUltima;
    }
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(inizio);; ++c) {
        const qsizetype lunghezza = p[0] | p[1] << 8;
        if (c == colonna) {
            ultimaRiga = r;
            ultimaColonna = c;
            dopoUltima = reinterpret_cast<const char *>(p + 2 + lunghezza);
            return QByteArrayView(reinterpret_cast<const char *>(p + 2), lunghezza);
        }
        p += 2 + lunghezza;
    }
}
