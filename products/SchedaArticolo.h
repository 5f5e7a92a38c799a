/*
 * Declares the product archive's file name and the product record's layout. CAMPI_ARTICOLO is an
 * X-macro: each F(name, capacity) entry is handed to DICHIARA_SCHEDA together with the names
 * TSchedaArticolo, CampiArticolo and TracciatoArticolo. The field indexes
 * (TSchedaArticolo::Codice, TSchedaArticolo::Giacenza and the rest) and the layout
 * TracciatoArticolo, used by the card, the product search and the below-threshold list, all come
 * from this one list. Inserting, removing or resizing an entry changes the record, and the size
 * check below has to change with it. Entry names are the index names other code uses, so renaming
 * one breaks every use.
 */
#pragma once

#include "common/Campi.h"

// The product archive, in the data folder.
inline constexpr char FileMagazzino[] = "Magazzino.qvr";

// The product record: its fields in record order with their capacities.
#define CAMPI_ARTICOLO(F)                                                                          \
    F(Codice, 30)                                                                                  \
    F(Tipologia, 250)                                                                              \
    F(Marca, 250)                                                                                  \
    F(Modello, 250)                                                                                \
    F(Accessori, 250)                                                                              \
    F(Descrizione, 250)                                                                            \
    F(Fornitore, 250)                                                                              \
    F(Recapiti, 50)                                                                                \
    F(Data, 50)                                                                                    \
    F(Costo, 15)                                                                                   \
    F(Valore, 15)                                                                                  \
    F(Documento, 250)                                                                              \
    F(Ordine, 250)                                                                                 \
    F(Prezzo, 15)                                                                                  \
    F(PercIva, 2)                                                                                  \
    F(Prezzo_con_Iva, 15)                                                                          \
    F(Collocazione, 250)                                                                           \
    F(Giacenza, 15)                                                                                \
    F(Sottoscorta, 15)                                                                             \
    F(Consumo, 30)                                                                                 \
    F(Aderenza, 30)                                                                                \
    F(Rumore, 30)                                                                                  \
    F(Onde, 30)                                                                                    \
    F(Note, 250)                                                                                   \
    F(File01, 250)                                                                                 \
    F(File02, 250)                                                                                 \
    F(File03, 250)                                                                                 \
    F(Desc01, 250)                                                                                 \
    F(Desc02, 250)                                                                                 \
    F(Desc03, 250)                                                                                 \
    F(Cartella, 250)                                                                               \
    F(CartellaDesc, 250)

// A product record: scheda[TSchedaArticolo::Codice] is its code.
DICHIARA_SCHEDA(TSchedaArticolo, CampiArticolo, TracciatoArticolo, CAMPI_ARTICOLO);
// The capacities above add up to 4842 over 32 entries. The build stops unless the layout's
// Dimensione() is exactly 4874, so any edit to the list that changes the record's size must also
// change this number.
static_assert(TracciatoArticolo.Dimensione() == 4874);
