/*
 * Gives line builders their fields from a record, an archive reader or a stored list. TRigheSchede
 * runs its builder once against a recording source to learn which fields it reads. It then stores
 * only those fields' raw bytes per record. Each line is rebuilt on request through a source that
 * points back at the stored record.
 */
#include "common/RigheSchede.h"

#include "common/Testi.h"

#include <algorithm>
#include <cstring>

QString TFonteCampi::operator[](int campo) const
{
    QString valore;
    Leggi(campo, valore);
    return valore;
}

void TFonteCampi::Leggi(int campo, QString &valore) const
{
    // The first source set wins; with none set, the source only records which fields are asked
    // for.
    if (scheda) {
        valore = (*scheda)[campo];
    } else if (lettore) {
        lettore->Campo(campo, valore);
    } else if (righe) {
        DecodificaWindows1252(righe->Campo(indice, campo), valore);
    } else {
        richiesti->push_back(campo);
        valore.clear();
    }
}

QStringList TRigheElenco::Testi() const
{
    QStringList testi;
    testi.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        testi.append(Riga(i));
    return testi;
}

TRigheSchede::TRigheSchede(TCostruttoreRiga costruttore) : costruisci(std::move(costruttore))
{
    if (!costruisci)
        return;
    std::vector<int> richiesti;
    // The builder must ask for the same fields whatever their contents, or lines read fields that
    // were never stored.
    costruisci(TFonteCampi(richiesti));
    for (const int campo : richiesti) {
        // Repeats are dropped, so each field is stored once, in the order it was first asked for.
        if (std::find(campi.cbegin(), campi.cend(), campo) == campi.cend())
            campi.push_back(campo);
    }
}

// Each field reserves one length byte plus 255 data bytes; with 3 fields, 768 bytes are reserved
// and only the bytes written are marked used.
void TRigheSchede::Aggiungi(const TLettoreArchivio &lettore)
{
    // A stored field holds at most 255 bytes.
    char *inizio = blocchi.Spazio(static_cast<qint64>(campi.size()) * 256);
    char *p = inizio;
    for (const int campo : campi) {
        const QByteArrayView valore = lettore.CampoGrezzo(campo);
        *p++ = static_cast<char>(valore.size());
        std::memcpy(p, valore.data(), static_cast<std::size_t>(valore.size()));
        p += valore.size();
    }
    blocchi.Usati(p - inizio);
    inizi.push_back(inizio);
}

QString TRigheSchede::Riga(qsizetype i) const
{
    return costruisci(TFonteCampi(*this, i));
}

QByteArrayView TRigheSchede::Campo(qsizetype i, int campo) const
{
    const char *p = inizi[static_cast<std::size_t>(i)];
    for (const int tenuto : campi) {
        // The length byte is read unsigned, so lengths run from 0 to 255.
        const qsizetype lunghezza = static_cast<unsigned char>(*p);
        if (tenuto == campo)
            return QByteArrayView(p + 1, lunghezza);
        p += 1 + lunghezza;
    }
    return {};
}
