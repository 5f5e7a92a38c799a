/*
 * Describes the customer export to the shared export window, which takes the column table, the
 * file name and the title through Descrizione. LeggiArchivio fills one grid row per customer
 * record. Each row starts with the joined name and then takes the fields listed in Campi, one per
 * remaining column. Colonne and Campi must therefore match position by position: a column moved in
 * one and not the other puts a field under the wrong header.
 */
#include "customers/ExpClienti.h"

#include "common/Guida.h"
#include "common/Archivio.h"
#include "customers/SchedaCliente.h"

#include <array>

namespace {

using S = TSchedaCliente;

// Grid columns 1 on: header, width, read-only, the file's header, width and
// kind (text unless given).
constexpr std::array<TColonnaEsporta, 25> Colonne{{
    {"Cognome e nome Cliente", 250, true, {"Cognome e nome Cliente", 250}},
    {"Codice fiscale", 150, true, {"Codice fiscale", 200}},
    {"Data di nascita", 120, true, {"Data di nascita", 200, TTipoColonna::Data}},
    {"Comune / Stato estero di nascita", 250, true, {"Comune di nascita", 250}},
    {"Partita IVA", 150, false, {"Partita IVA", 200}},
    {"Indirizzo di residenza", 250, true, {"Indirizzo di residenza", 250}},
    {"Comune di residenza", 250, false, {"Città di residenza", 250}},
    {"Recapito preferenziale", 200, true, {"Recapito preferenziale", 250}},
    {"Tel. casa", 200, false, {"Tel. casa", 200}},
    {"Tel. cellulare", 200, true, {"Tel. cellulare", 200}},
    {"E-mail", 250, true, {"E-mail", 250}},
    {"Professione", 250, true, {"Professione", 250}},
    {"IBAN", 250, false, {"IBAN", 300}},
    {"Intestatario C/C", 250, true, {"Intestatario C/C", 250}},
    {"Modalità di pagamento", 250, true, {"Modalità di pagamento", 250}},
    {"Prodotti e servizi di interesse", 300, true, {"Prodotti e servizi di interesse", 300}},
    {"Tipo documento", 250, false, {"Tipo documento", 250}},
    {"Numero documento", 200, false, {"Numero documento", 250}},
    {"Ente di rilascio", 250, false, {"Ente di rilascio", 250}},
    {"Data rilascio", 200, false, {"Data di rilascio", 200, TTipoColonna::Data}},
    {"Data scadenza", 200, true, {"Data di scadenza", 200, TTipoColonna::Data}},
    {"Codice Cliente", 250, false, {"Codice Cliente", 250}},
    {"Categoria", 250, true, {"Categoria", 250}},
    {"Zona di appartenenza", 250, true, {"Zona di appartenenza", 250}},
    {"Note", 300, false, {"Note", 300}},
}};

// The record field each column after the name shows.
constexpr std::array<S::Campo, Colonne.size() - 1> Campi{
    S::CodFisc,     S::DataNasc,     S::ComuneNasc, S::PartitaIva, S::Indirizzo, S::ComuneRes, S::Recapito,
    S::TelCasa,     S::TelCel,       S::Email,      S::Professione, S::Iban,     S::Intestatario,
    S::Pagamento,   S::Prodotti,     S::TipoDoc,    S::NumDoc,     S::EnteRil,   S::DataRil,    S::DataSca,
    S::Codice,      S::Categoria,    S::Zona,       S::Note,
};

// Colonne covers every grid column but colNum, so 25 entries plus colNum must equal NumeroColonne,
// which is 26. Campi takes its length from Colonne, so a new column means growing Colonne, Campi
// and the enum together.
static_assert(Colonne.size() + 1 == TfrmExpClienti::NumeroColonne);

// The description and its column table are constants fixed at compile time, so every export window
// built from them refers to the same data for the whole run.
constexpr TDescrizioneEsporta Descrizione{" Esporta archivio Clienti in Microsoft Excel", "Clienti.xls",
                                          "Riepilogo Clienti", Colonne};

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *parent) : TfrmEsporta(Descrizione, parent) {}

void TfrmExpClienti::cmdGuidaClick()
{
    MostraGuida(this, TestiGuida::EsportaClienti());
}

bool TfrmExpClienti::LeggiArchivio(TRigheGriglia &righe)
{
    // FileClienti is a plain char array, so its name is widened from Latin-1. Whatever LeggiRighe
    // returns, success or failure, is passed straight back to the export window.
    return LeggiRighe(QString::fromLatin1(FileClienti), TracciatoCliente, righe,
                      [](const TLettoreArchivio &lettore, TRigaEsporta &riga) {
                          // The joined name is not trimmed again: a blank surname leaves a leading blank.
                          riga.Testo(NomeCliente(lettore.Campo(S::Cognome), lettore.Campo(S::Nome)));
                          // Campi[i] fills Colonne[i + 1]. For example, Campi[18] is DataRil and
                          // lands in "Data rilascio", one of the three columns whose file kind is
                          // Data.
                          for (const S::Campo campo : Campi)
                              riga.Campo(lettore, campo);
                      });
}

void ApriExpClienti(QWidget *scheda)
{
    // The window lives on the stack only for its modal run, with the card as parent.
    TfrmExpClienti esporta(scheda);
    esporta.exec();
}
