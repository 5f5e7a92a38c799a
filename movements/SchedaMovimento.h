#pragma once

#include "common/Campi.h"

#include <QString>
#include <QStringView>

#include <optional>

// The movement record, one layout for loadings and unloadings: its fields in
// record order with their capacities. The amount is the unit cost of a
// loading or the unit price of an unloading.
#define CAMPI_MOVIMENTO(F)                                                                         \
    F(Data, 10)                                                                                    \
    F(Ora, 8)                                                                                      \
    F(Codice, 30)                                                                                  \
    F(Tipologia, 50)                                                                               \
    F(Marca, 50)                                                                                   \
    F(Modello, 50)                                                                                 \
    F(Importo, 15)                                                                                 \
    F(Quantita, 10)                                                                                \
    F(Note, 250)

// A movement record: movimento[TSchedaMovimento::Quantita] is its quantity.
DICHIARA_SCHEDA(TSchedaMovimento, CampiMovimento, TracciatoMovimento, CAMPI_MOVIMENTO);
static_assert(TracciatoMovimento.Dimensione() == 482);

enum class TipoMovimento { Carico, Scarico };

// The movement file of a kind and a year, in the data folder:
// "Carico_2024.qvr", "Scarico_2024.qvr". The year is taken as given.
QString FileMovimenti(TipoMovimento tipo, QStringView anno);

// A year as movement files are named by: exactly four ASCII digits.
bool AnnoValido(QStringView anno);

// The year of a movement's date text ("dd/mm/yyyy"): its last four
// characters, when they are a valid year not preceded by another digit.
std::optional<QString> AnnoMovimento(QStringView data);

// Appends the movement to the file of its kind and of the year of its date,
// creating the file when missing. False when the year is not four digits,
// the file cannot be opened or the write fails.
[[nodiscard]] bool AggiungiMovimento(TipoMovimento tipo, const TSchedaMovimento &movimento);
