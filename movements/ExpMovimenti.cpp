/*
 * Exports a year's loading or unloading movements to a spreadsheet through the shared export
 * window. One column table built by Colonne serves both kinds, which differ only in four header
 * texts. The kind chosen at construction selects the description, the file name and the help text.
 * LeggiArchivio finds the year's file through the query window's lblFile, then fills one grid row
 * per movement record with the fields in Campi, in column order.
 */
#include "movements/ExpMovimenti.h"

#include "common/Cartella.h"

#include "common/Guida.h"
#include "common/Archivio.h"
#include "common/Testi.h"

#include <QLabel>

#include <array>

namespace {

using M = TSchedaMovimento;

// Grid columns 1 on: header, width, read-only, the file's header, width, kind
// (text unless given) and alignment; the four texts that tell loadings from
// unloadings are given.
constexpr std::array<TColonnaEsporta, 9> Colonne(const char *data, const char *ora, const char *pezzi,
                                                 const char *importo)
{
    // The headers are taken as pointers to the literals passed in, which lets the table be built
    // at compile time. Only the date column has the Data kind, and only the pieces and amount
    // columns are Numero and right-aligned.
    return {{
        {data, 120, true, {data, 180, TTipoColonna::Data}},
        {ora, 120, false, {ora, 180}},
        {"Codice articolo", 180, false, {"Codice articolo", 200}},
        {"Tipologia", 250, true, {"Tipologia", 250}},
        {"Marca", 250, true, {"Marca", 250}},
        {"Modello", 250, false, {"Modello", 250}},
        {pezzi, 120, true, {pezzi, 180, TTipoColonna::Numero, TAllineamento::Destra}},
        {importo, 150, true, {importo, 180, TTipoColonna::Numero, TAllineamento::Destra}},
        {"Note", 300, false, {"Note", 300}},
    }};
}

// Both tables keep the same positions, so the single Campi list serves loadings and unloadings
// alike.
constexpr auto ColonneCarico = Colonne("Data carico", "Ora carico", "Pezzi caricati", "Costo unitario");
constexpr auto ColonneScarico =
    Colonne("Data scarico", "Ora scarico", "Pezzi scaricati", "Prezzo unitario");

// The record field each of those columns shows: the quantity before the amount.
constexpr std::array<M::Campo, ColonneCarico.size()> Campi{
    M::Data, M::Ora, M::Codice, M::Tipologia, M::Marca, M::Modello, M::Quantita, M::Importo, M::Note,
};

// Campi's length follows the column table, so nine columns plus colNum must equal the grid's
// NumeroColonne.
static_assert(Campi.size() + 1 == TfrmExpMovimenti::NumeroColonne);

constexpr TDescrizioneEsporta DescrizioneCarico{
    " Esporta archivio movimenti di carico merce in Microsoft Excel", "Registro_Carico.xls",
    "Registro Carico", ColonneCarico};
constexpr TDescrizioneEsporta DescrizioneScarico{
    " Esporta archivio movimenti di scarico merce in Microsoft Excel", "Registro_Scarico.xls",
    "Registro Scarico", ColonneScarico};

} // namespace

// The description is chosen once, at construction; tipo is kept only to pick the help text later.
TfrmExpMovimenti::TfrmExpMovimenti(TipoMovimento tipo, QWidget *interrogazione)
    : TfrmEsporta(tipo == TipoMovimento::Carico ? DescrizioneCarico : DescrizioneScarico, interrogazione),
      tipo(tipo)
{
}

TfrmExpCarico::TfrmExpCarico(QWidget *interrogazione)
    : TfrmExpMovimenti(TipoMovimento::Carico, interrogazione)
{
}

TfrmExpScarico::TfrmExpScarico(QWidget *interrogazione)
    : TfrmExpMovimenti(TipoMovimento::Scarico, interrogazione)
{
}

void TfrmExpMovimenti::cmdGuidaClick()
{
    MostraGuida(this, tipo == TipoMovimento::Carico ? TestiGuida::EsportaCarico()
                                                    : TestiGuida::EsportaScarico());
}

bool TfrmExpMovimenti::LeggiArchivio(TRigheGriglia &righe)
{
    // The query window's label holds the full path of the year's file, which
    // lies in the data folder.
    const QLabel *lblFile = parentWidget() ? parentWidget()->findChild<QLabel *>(QStringLiteral("lblFile"))
                                           : nullptr;
    if (!lblFile)
        return false;
    // A missing query window, a missing label or an empty name from NomeNellaCartella each end the
    // read with false, before any file is opened.
    const QString nomeFile = NomeNellaCartella(Trim(lblFile->text()));
    if (nomeFile.isEmpty())
        return false;
    return LeggiRighe(nomeFile, TracciatoMovimento, righe, [](const TLettoreArchivio &lettore, TRigaEsporta &riga) {
        for (const M::Campo campo : Campi)
            riga.Campo(lettore, campo);
    });
}

void ApriExpMovimenti(QWidget *interrogazione, TipoMovimento tipo)
{
    // Each kind has its own class. Either window runs modally on the stack with the query window
    // as parent, so LeggiArchivio can find lblFile there.
    if (tipo == TipoMovimento::Carico) {
        TfrmExpCarico esporta(interrogazione);
        esporta.exec();
    } else {
        TfrmExpScarico esporta(interrogazione);
        esporta.exec();
    }
}
