/*
 * Describes the export of the product archive. Colonne gives each grid column's header, width and
 * read-only flag, together with the exported file's header, width and kind. Campi gives the record
 * field for the same position, so the two arrays must stay in the same order. The description goes
 * to TfrmEsporta at construction, and LeggiArchivio fills each row by walking Campi over the
 * record just read.
 */
#include "products/ExpMagazzino.h"

#include "common/Guida.h"
#include "common/Archivio.h"
#include "products/SchedaArticolo.h"

#include <array>

namespace {

using S = TSchedaArticolo;

// Grid columns 1 on: header, width, read-only, the file's header, width and
// kind (text unless given).
constexpr std::array<TColonnaEsporta, 23> Colonne{{
    {"Codice articolo", 150, true, {"Codice articolo", 250}},
    {"Tipologia", 150, true, {"Tipologia", 250}},
    {"Marca", 150, true, {"Marca", 250}},
    {"Modello", 150, true, {"Modello", 250}},
    {"Descrizione", 350, true, {"Descrizione", 400}},
    {"Accessori", 350, false, {"Accessori", 400}},
    {"Fornitore", 200, true, {"Fornitore", 250}},
    {"Recapito preferenziale", 250, true, {"Recapito preferenziale", 250}},
    {"Data acquisto", 100, true, {"Data acquisto", 200, TTipoColonna::Data}},
    {"Estremi documento di acquisto", 350, true, {"Estremi documento acquisto", 350}},
    {"Modalità ordine merce", 250, true, {"Modalità ordine merce", 350}},
    {"Giacenza", 100, true, {"Giacenza", 200, TTipoColonna::Numero}},
    {"Costo", 100, true, {"Costo", 200, TTipoColonna::Numero}},
    {"Valore", 100, true, {"Valore", 200, TTipoColonna::Numero}},
    {"Prezzo senza IVA", 100, true, {"Prezzo senza IVA", 200, TTipoColonna::Numero}},
    {"Perc. IVA", 100, true, {"Perc. IVA", 150, TTipoColonna::Numero}},
    {"Prezzo con IVA", 100, true, {"Prezzo con IVA", 200, TTipoColonna::Numero}},
    {"Collocazione in magazzino", 300, true, {"Collocazione in magazzino", 350}},
    {"Altezza", 200, false, {"Altezza", 200}},
    {"Larghezza", 200, false, {"Larghezza", 200}},
    {"Lunghezza", 200, false, {"Lunghezza", 200}},
    {"Scadenza", 200, false, {"Scadenza", 200}},
    {"Note", 350, true, {"Note", 400}},
}};

// The record field each of those columns shows.
constexpr std::array<S::Campo, Colonne.size()> Campi{
    S::Codice,     S::Tipologia,      S::Marca,        S::Modello,  S::Descrizione, S::Accessori,
    S::Fornitore,  S::Recapiti,       S::Data,         S::Documento, S::Ordine,     S::Giacenza,
    S::Costo,      S::Valore,         S::Prezzo,       S::PercIva,  S::Prezzo_con_Iva,
    S::Collocazione, S::Consumo,      S::Aderenza,     S::Rumore,   S::Onde,        S::Note,
};

// The grid's column 0, colNum, has no entry in either array, so 23 columns plus it give
// NumeroColonne, 24. An enum value added without a column stops the build here; Campi's size is
// declared from Colonne.
static_assert(Colonne.size() + 1 == TfrmExpMagazzino::NumeroColonne);

// The window title and the file name "Magazzino.xls", with the column table shared by the grid and
// the file.
constexpr TDescrizioneEsporta Descrizione{
    " Esporta archivio prodotti e servizi in Microsoft Excel", "Magazzino.xls", "Magazzino", Colonne};

} // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *parent) : TfrmEsporta(Descrizione, parent) {}

void TfrmExpMagazzino::cmdGuidaClick()
{
    MostraGuida(this, TestiGuida::EsportaMagazzino());
}

// The lambda runs once per record and adds the fields in Campi order, which lines them up with
// grid columns 1 onward.
bool TfrmExpMagazzino::LeggiArchivio(TRigheGriglia &righe)
{
    return LeggiRighe(QString::fromLatin1(FileMagazzino), TracciatoArticolo, righe,
                      [](const TLettoreArchivio &lettore, TRigaEsporta &riga) {
                          for (const S::Campo campo : Campi)
                              riga.Campo(lettore, campo);
                      });
}

void ApriExpMagazzino(QWidget *scheda)
{
    // Modal and on the stack, so the export window is gone once exec returns.
    TfrmExpMagazzino esporta(scheda);
    esporta.exec();
}
