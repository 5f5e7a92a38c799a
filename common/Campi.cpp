/*
 * Reads and writes the length-prefixed text fields of fixed-size records, and moves a whole record
 * between its bytes and a TScheda's strings. TScheda walks its TTracciato's field table in order
 * and hands each field's offset and capacity to ScriviCampo or LeggiCampo, so valori lines up by
 * index with the table.
 */
#include "common/Campi.h"

#include "common/Testi.h"

#include <algorithm>
#include <cstring>

void ScriviCampo(char *campo, int capacita, QStringView testo)
{
    // The encoded bytes go after the length byte, and their count becomes that byte; the zeroing
    // below covers the rest of the capacity, e.g. capacity 30 with 4 bytes written zeroes 26.
    const qsizetype lunghezza = CodificaWindows1252(Trim(testo), campo + 1, capacita);
    campo[0] = static_cast<char>(lunghezza);
    std::memset(campo + 1 + lunghezza, 0, static_cast<std::size_t>(capacita - lunghezza));
}

QByteArrayView LeggiCampoGrezzo(const char *campo, int capacita)
{
    // A length byte above the capacity is clamped to it, so the read stays within the field's
    // capacity + 1 bytes.
    return TrimView(QByteArrayView(campo + 1, std::min<int>(static_cast<unsigned char>(campo[0]), capacita)));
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
    // Left uninitialized because each field writes its length byte and all its capacity, and
    // TTracciato's constructor has checked that the fields cover the record end to end.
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
