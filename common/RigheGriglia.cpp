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
    celle.append(static_cast<char>(lunghezza & 0xFF));
    celle.append(static_cast<char>(lunghezza >> 8));
    celle.append(byte.first(lunghezza));
    ++numero;
}

void TRigheGriglia::Conserva()
{
    char *inizio = blocchi.Spazio(riga.celle.size());
    std::memcpy(inizio, riga.celle.constData(), static_cast<std::size_t>(riga.celle.size()));
    blocchi.Usati(riga.celle.size());
    inizi.push_back(inizio);
    numeroCelle.push_back(riga.numero);
}

QByteArrayView TRigheGriglia::Cella(qsizetype r, qsizetype colonna) const
{
    const std::size_t n = static_cast<std::size_t>(r);
    if (colonna >= numeroCelle[n])
        return {};
    const unsigned char *p = reinterpret_cast<const unsigned char *>(inizi[n]);
    for (qsizetype c = 0;; ++c) {
        const qsizetype lunghezza = p[0] | p[1] << 8;
        if (c == colonna)
            return QByteArrayView(reinterpret_cast<const char *>(p + 2), lunghezza);
        p += 2 + lunghezza;
    }
}
