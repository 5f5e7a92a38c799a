#include "common/RigheGriglia.h"

#include "common/Archivio.h"
#include "common/Testi.h"

#include <atomic>
#include <cstring>

namespace {

// Where the last cell a thread asked for ends, so that the next cell of its
// row is found at once; the rows are named by their serial number, never reused.
struct TUltimaCella {
    quint64 serie = 0;
    qsizetype riga = -1;
    qsizetype colonna = -1;
    const char *dopo = nullptr;
};
thread_local TUltimaCella ultima;

std::atomic<quint64> serieSuccessiva{1};

} // namespace

TRigheGriglia::TRigheGriglia() : serie(serieSuccessiva++) {}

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
    if (ultima.serie == serie && r == ultima.riga && colonna > ultima.colonna) {
        c = ultima.colonna + 1;
        inizio = ultima.dopo;
    }
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(inizio);; ++c) {
        const qsizetype lunghezza = p[0] | p[1] << 8;
        if (c == colonna) {
            ultima = {serie, r, c, reinterpret_cast<const char *>(p + 2 + lunghezza)};
            return QByteArrayView(reinterpret_cast<const char *>(p + 2), lunghezza);
        }
        p += 2 + lunghezza;
    }
}
