/*
 * Exports the whole supplier archive through TfrmEsporta. Descrizione gives the base window its
 * title, file name, report title and the column table. LeggiArchivio reads every record with Riga,
 * which turns each record into 22 cells in the same order as that table.
 */
#include "suppliers/ExpFornitori.h"

#include "common/Guida.h"
#include "common/Archivio.h"
#include "suppliers/SchedaFornitore.h"

#include <array>

namespace {

using S = TSchedaFornitore;

// Grid columns 1 on: header, width, read-only, the file's header, width and
// kind (text unless given).
constexpr std::array<TColonnaEsporta, 22> Colonne{{
    {"Denominazione Ditta", 250, true, {"Denominazione Ditta", 250}},
    {"Titolare o responsabile", 250, true, {"Titolare o responsabile", 250}},
    {"Recapito preferenziale", 200, true, {"Recapito preferenziale", 250}},
    {"Indirizzo", 250, true, {"Indirizzo", 300}},
    {"Città", 250, false, {"Città", 250}},
    {"CAP", 100, false, {"CAP", 150}},
    {"Modalità di pagamento", 250, true, {"Modalità di pagamento", 250}},
    {"Tel. casa", 200, true, {"Tel. casa", 250}},
    {"Tel. ufficio", 200, true, {"Tel. ufficio", 250}},
    {"Tel. cellulare", 200, true, {"Tel. cellulare", 250}},
    {"Fax", 200, true, {"Fax", 250}},
    {"E-mail", 250, true, {"E-mail", 250}},
    {"Codice fiscale", 150, true, {"Codice fiscale", 250}},
    {"Partita IVA", 150, false, {"Partita IVA", 250}},
    {"Carta di credito n.", 250, true, {"Carta di credito n.", 300}},
    {"Scadenza", 160, false, {"Scadenza", 150, TTipoColonna::Data}},
    {"IBAN", 250, false, {"IBAN", 300}},
    {"Articoli forniti", 300, false, {"Articoli forniti", 300}},
    {"Offerte e sconti", 300, false, {"Offerte e sconti", 300}},
    {"Modalità di ordine merce", 250, true, {"Modalità di ordine merce", 300}},
    {"Questioni in sospeso", 300, false, {"Questioni in sospeso", 300}},
    {"Note", 350, false, {"Note", 300}},
}};

// Column 0 is colNum, which is not in the table, so the 22 described columns plus it must equal
// NumeroColonne, 23. Adding a column means growing the enum, this table and Riga together.
static_assert(Colonne.size() + 1 == TfrmExpFornitori::NumeroColonne);

constexpr TDescrizioneEsporta Descrizione{" Esporta archivio Fornitori in Microsoft Excel", "Fornitori.xls",
                                          "Riepilogo Fornitori", Colonne};

// A row of cells: the town and the province share one cell, town first.
void Riga(const TLettoreArchivio &lettore, TRigaEsporta &riga)
{
    for (const S::Campo campo : {S::Ditta, S::Titolare, S::Recapito, S::IndirizzoRes})
        riga.Campo(lettore, campo);
    // This fills the colComuneRes cell; the province has no column of its own. Example: town Lodi
    // and province LO give "Lodi LO", and an empty province leaves a trailing blank.
    riga.Testo(lettore.Campo(S::ComuneRes) + QLatin1Char(' ') + lettore.Campo(S::ProvRes));
    // The order must follow the table: one cell per column, so ScadeCarta lands in the column
    // typed as a date. A skipped or extra field shifts every later cell.
    for (const S::Campo campo : {S::CapRes, S::Pagamento, S::TelCasa, S::TelUff, S::TelCel, S::Fax,
                                 S::Email, S::CodFisc, S::PartitaIva, S::Carta, S::ScadeCarta, S::Iban,
                                 S::Articoli, S::Offerte, S::Ordine, S::Questioni, S::Note})
        riga.Campo(lettore, campo);
}

} // namespace

TfrmExpFornitori::TfrmExpFornitori(QWidget *parent) : TfrmEsporta(Descrizione, parent) {}

void TfrmExpFornitori::cmdGuidaClick()
{
    MostraGuida(this, TestiGuida::EsportaFornitori());
}

bool TfrmExpFornitori::LeggiArchivio(TRigheGriglia &righe)
{
    // LeggiRighe walks the archive with Riga, and its bool result is passed back to the base
    // export unchanged.
    return LeggiRighe(QString::fromLatin1(FileFornitori), TracciatoFornitore, righe, Riga);
}

void ApriExpFornitori(QWidget *scheda)
{
    TfrmExpFornitori esporta(scheda);
    esporta.exec();
}
