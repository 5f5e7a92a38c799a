/*
 * Declares the supplier record and its on-disk layout from one field list: CAMPI_FORNITORE names
 * the 30 fields in record order with their capacities, and DICHIARA_SCHEDA expands it into the
 * record type, its field enum and the layout value that the search and the supplier card use to
 * read and write the archive. The static check fixes the layout's total size, so adding, removing,
 * reordering or resizing a field changes every stored record and stops the build until the number
 * is updated. The call-back flag is stored as one of two fixed strings, which the printing code
 * also writes.
 */
#pragma once

#include "common/Campi.h"

#include <QString>

// The supplier archive, in the data folder.
inline constexpr char FileFornitori[] = "Fornitori.qvr";

// The supplier record: its fields in record order with their capacities.
#define CAMPI_FORNITORE(F)                                                                         \
    F(Ditta, 50)                                                                                   \
    F(Titolare, 120)                                                                               \
    F(Recapito, 50)                                                                                \
    F(IndirizzoRes, 50)                                                                            \
    F(ProvRes, 2)                                                                                  \
    F(ComuneRes, 50)                                                                               \
    F(CapRes, 5)                                                                                   \
    F(Pagamento, 250)                                                                              \
    F(TelCasa, 30)                                                                                 \
    F(TelUff, 30)                                                                                  \
    F(TelCel, 30)                                                                                  \
    F(Fax, 30)                                                                                     \
    F(Email, 50)                                                                                   \
    F(CodFisc, 16)                                                                                 \
    F(Carta, 30)                                                                                   \
    F(ScadeCarta, 30)                                                                              \
    F(PartitaIva, 11)                                                                              \
    F(Iban, 27)                                                                                    \
    F(Articoli, 250)                                                                               \
    F(Offerte, 250)                                                                                \
    F(Ordine, 250)                                                                                 \
    F(Questioni, 250)                                                                              \
    F(Note, 250)                                                                                   \
    F(Ricontatta, 2)                                                                               \
    F(File01, 250)                                                                                 \
    F(File02, 250)                                                                                 \
    F(File03, 250)                                                                                 \
    F(Desc01, 250)                                                                                 \
    F(Desc02, 250)                                                                                 \
    F(Desc03, 250)

// A supplier record: scheda[TSchedaFornitore::Ditta] is its company name.
DICHIARA_SCHEDA(TSchedaFornitore, CampiFornitore, TracciatoFornitore, CAMPI_FORNITORE);
// The capacities sum to 3613, so the layout adds 30 bytes beyond them across its 30 fields.
// Changing any capacity moves every later field in the archive file, so existing archives would no
// longer read correctly.
static_assert(TracciatoFornitore.Dimensione() == 3643);

// The two values of the call-back flag Ricontatta.
inline const QString RicontattaSi = QStringLiteral("Sì");
// Printing writes this value whenever the check box is missing or unchecked.
inline const QString RicontattaNo = QStringLiteral("No");
