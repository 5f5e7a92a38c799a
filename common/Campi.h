#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

// Records of the archives: fixed-size records of text fields. A field of
// capacity c takes c + 1 bytes: a length byte, then c bytes of Windows-1252
// text. Fields follow each other without gaps.

struct TCampo {
    const char *Nome;
    int Capacita;
    int Offset = 0; // from the start of the record, where the length byte sits
};

// A record type: its field table, from which offsets and size derive. Built
// at compile time from a table made by TabellaCampi (below); a table whose
// offsets do not follow each other, or a capacity a length byte cannot
// hold, stops the build.
class TTracciato
{
public:
    constexpr explicit TTracciato(std::span<const TCampo> campi) : campi(campi)
    {
        for (const TCampo &campo : campi) {
            if (campo.Offset != dimensione || campo.Capacita < 1 || campo.Capacita > 255)
                throw std::logic_error("field table not made by TabellaCampi");
            dimensione += campo.Capacita + 1;
        }
    }
    constexpr std::span<const TCampo> Campi() const { return campi; }
    constexpr int NumeroCampi() const { return static_cast<int>(campi.size()); }
    constexpr const TCampo &Campo(int indice) const { return campi[indice]; }
    constexpr int Dimensione() const { return dimensione; }

private:
    std::span<const TCampo> campi;
    int dimensione = 0;
};

// Fills in the offsets of a field table written as names and capacities.
template <std::size_t N>
constexpr std::array<TCampo, N> TabellaCampi(std::array<TCampo, N> campi)
{
    int offset = 0;
    for (TCampo &campo : campi) {
        campo.Offset = offset;
        offset += campo.Capacita + 1;
    }
    return campi;
}

// A record type writes its fields once, as a list F(name, capacity), and
// declares from it its table, its layout and its class with one index per field:
//   #define CAMPI_ESEMPIO(F) F(Codice, 30) F(Note, 250)
//   DICHIARA_SCHEDA(TSchedaEsempio, CampiEsempio, TracciatoEsempio, CAMPI_ESEMPIO)
//   static_assert(TracciatoEsempio.Dimensione() == 283);
// so that scheda[TSchedaEsempio::Codice] is a record's code.
#define INDICE_CAMPO(nome, capacita) nome,
#define VOCE_CAMPO(nome, capacita) TCampo{#nome, capacita},
#define DICHIARA_SCHEDA(Classe, Campi, Tracciato, ELENCO)                                        \
    inline constexpr auto Campi = TabellaCampi(std::array{ELENCO(VOCE_CAMPO)});                  \
    inline constexpr TTracciato Tracciato{Campi};                                                \
    class Classe : public TScheda                                                                \
    {                                                                                            \
    public:                                                                                      \
        enum Campo { ELENCO(INDICE_CAMPO) NumeroCampi };                                         \
        Classe() : TScheda(Tracciato) {}                                                         \
    };                                                                                           \
    static_assert(Classe::NumeroCampi == Campi.size())

// Stores a text into the field at campo (capacity + 1 bytes): trimmed,
// encoded, cut to the capacity; the bytes after the value are zeroed.
void ScriviCampo(char *campo, int capacita, QStringView testo);

// The value of the field at campo: its first L bytes (a length byte above the
// capacity counts as the capacity), decoded and trimmed.
QString LeggiCampo(const char *campo, int capacita);
void LeggiCampo(const char *campo, int capacita, QString &valore);
// The same value as its Windows-1252 bytes, trimmed, not decoded.
QByteArrayView LeggiCampoGrezzo(const char *campo, int capacita);

// One record in memory: the text of each field, indexed as its record type's
// table. A record type's class derives from it and names the indices.
class TScheda
{
public:
    explicit TScheda(const TTracciato &tracciato);

    const TTracciato &Tracciato() const { return *tracciato; }
    QString &operator[](int campo) { return valori[campo]; }
    const QString &operator[](int campo) const { return valori[campo]; }
    friend bool operator==(const TScheda &a, const TScheda &b) = default;

    // Every field empty.
    void Svuota();

    // The record's bytes (Dimensione() of them): every field stored by ScriviCampo.
    QByteArray Codifica() const;
    // Reads every field from the record's bytes.
    void Decodifica(const char *record);

private:
    const TTracciato *tracciato;
    QList<QString> valori;
};
