/*
 * Defines the layout of the customer archive. CAMPI_CLIENTE lists each field with its capacity, in
 * record order. DICHIARA_SCHEDA turns that list into the TSchedaCliente record, whose Campo names
 * (S::Cognome, S::Scadenza, ...) the archive readers, searches, lists, exports and card print use
 * to index fields. Because every one of them goes through this single list, moving, adding or
 * resizing a field changes what each of them reads. Some capacities bound the data: Preavviso
 * holds at most three characters, so the days of notice stop at 999, and the date fields hold 10
 * characters.
 */
#pragma once

#include "common/Campi.h"

#include <QStringList>

// The customer archive, in the data folder.
inline constexpr char FileClienti[] = "Clienti.qvr";

// The customer record: its fields in record order with their capacities.
#define CAMPI_CLIENTE(F)                                                                           \
    F(Cognome, 50)                                                                                 \
    F(Nome, 50)                                                                                    \
    F(CodFisc, 16)                                                                                 \
    F(Sesso, 1)                                                                                    \
    F(DataNasc, 10)                                                                                \
    F(ComuneNasc, 50)                                                                              \
    F(ProvNasc, 2)                                                                                 \
    F(PartitaIva, 11)                                                                              \
    F(Indirizzo, 50)                                                                               \
    F(Cap, 5)                                                                                      \
    F(ComuneRes, 50)                                                                               \
    F(ProvRes, 2)                                                                                  \
    F(Stato, 50)                                                                                   \
    F(Familiari, 250)                                                                              \
    F(Recapito, 50)                                                                                \
    F(TelCasa, 50)                                                                                 \
    F(TelCel, 50)                                                                                  \
    F(TelUff, 50)                                                                                  \
    F(Fax, 50)                                                                                     \
    F(Email, 50)                                                                                   \
    F(Qualifiche, 250)                                                                             \
    F(Professione, 50)                                                                             \
    F(Iban, 27)                                                                                    \
    F(Intestatario, 50)                                                                            \
    F(Banca, 50)                                                                                   \
    F(Carta, 50)                                                                                   \
    F(ScadeCarta, 10)                                                                              \
    F(Prodotti, 250)                                                                               \
    F(Pagamento, 120)                                                                              \
    F(Note, 250)                                                                                   \
    F(TipoDoc, 50)                                                                                 \
    F(NumDoc, 50)                                                                                  \
    F(EnteRil, 50)                                                                                 \
    F(DataRil, 10)                                                                                 \
    F(DataSca, 10)                                                                                 \
    F(Codice, 30)                                                                                  \
    F(Categoria, 50)                                                                               \
    F(Zona, 50)                                                                                    \
    F(Acquisto, 50)                                                                                \
    F(Decorrenza, 10)                                                                              \
    F(Scadenza, 10)                                                                                \
    F(Preavviso, 3)                                                                                \
    F(Totale, 15)                                                                                  \
    F(Frazionamento, 50)                                                                           \
    F(Rata, 50)                                                                                    \
    F(File01, 250)                                                                                 \
    F(File02, 250)                                                                                 \
    F(File03, 250)                                                                                 \
    F(Desc01, 250)                                                                                 \
    F(Desc02, 250)                                                                                 \
    F(Desc03, 250)

// A customer record: scheda[TSchedaCliente::Cognome] is the surname.
DICHIARA_SCHEDA(TSchedaCliente, CampiCliente, TracciatoCliente, CAMPI_CLIENTE);
// The capacities add up to 3992 over 51 fields, so the layout's 4043 is one more than the capacity
// for each field. Adding, removing or resizing a field without updating this number stops the
// build here.
static_assert(TracciatoCliente.Dimensione() == 4043);

// The surname and the first name of a record, each trimmed, joined by one blank.
QString NomeCliente(const QString &cognome, const QString &nome);

// The Italian province codes the province boxes offer, in their order.
const QStringList &ProvinceItaliane();
