#include "common/Campi.h"

#include "common/Testi.h"

#include <algorithm>
#include <cstring>

namespace {

bool DaTagliare(char b)
{
    return static_cast<unsigned char>(b) <= 32;
}

} // namespace

void ScriviCampo(char *campo, int capacita, QStringView testo)
{
    const qsizetype lunghezza = CodificaWindows1252(Trim(testo), campo + 1, capacita);
    campo[0] = static_cast<char>(lunghezza);
    std::memset(campo + 1 + lunghezza, 0, static_cast<std::size_t>(capacita - lunghezza));
}

QByteArrayView LeggiCampoGrezzo(const char *campo, int capacita)
{
    // Bytes up to 32 are the characters up to 32, so trimming the bytes
    // trims the text.
    const char *inizio = campo + 1;
    const char *fine = inizio + std::min<int>(static_cast<unsigned char>(campo[0]), capacita);
    while (inizio < fine && DaTagliare(*inizio))
        ++inizio;
    while (fine > inizio && DaTagliare(fine[-1]))
        --fine;
    return QByteArrayView(inizio, fine - inizio);
}

void LeggiCampo(const char *campo, int capacita, QString &valore)
{
    DecodificaWindows1252(LeggiCampoGrezzo(campo, capacita), valore);
}

QString LeggiCampo(const char *campo, int capacita)
{
    QString valore;
    LeggiCampo(campo, capacita, valore);
    return valore;
}

TScheda::TScheda(const TTracciato &tracciato)
    : tracciato(&tracciato), valori(tracciato.NumeroCampi())
{
}

void TScheda::Svuota()
{
    for (QString &valore : valori)
        valore.clear();
}

QByteArray TScheda::Codifica() const
{
    QByteArray record(tracciato->Dimensione(), Qt::Uninitialized);
    for (int i = 0; i < tracciato->NumeroCampi(); ++i) {
        const TCampo &campo = tracciato->Campo(i);
        ScriviCampo(record.data() + campo.Offset, campo.Capacita, valori[i]);
    }
    return record;
}

void TScheda::Decodifica(const char *record)
{
    for (int i = 0; i < tracciato->NumeroCampi(); ++i) {
        const TCampo &campo = tracciato->Campo(i);
        LeggiCampo(record + campo.Offset, campo.Capacita, valori[i]);
    }
}
