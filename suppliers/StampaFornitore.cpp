/*
 * Builds the supplier card's printable list of captions and values by reading the card's controls,
 * looked up by object name, and passes it to the shared card report for printing, preview or PDF
 * export. Each of the three entry points rebuilds the list from the widgets at call time. The
 * report therefore shows what is on screen, including unsaved edits, not the stored record.
 */
#include "suppliers/StampaFornitore.h"

#include "common/Controlli.h"
#include "common/StampaScheda.h"
#include "suppliers/SchedaFornitore.h"

#include <QCheckBox>

namespace {

// All three outputs print this one heading.
const QString Titolo = QStringLiteral("SCHEDA ANAGRAFICA FORNITORE");

} // namespace

TVociScheda VociSchedaFornitore(const QWidget *scheda)
{
    struct Riga {
        const char *titolo;
        const char *controllo;
    };
    // Row order is print order, not record order: the city comes before the province. The loop
    // reads all NumeroVociScheda rows, so each row must be filled in, and every control name must
    // match an object name on the card.
    static constexpr Riga Righe[NumeroVociScheda] = {
        {"Denominazione Ditta:", "txtDitta"},
        {"Titolare o responsabile:", "txtTitolare"},
        {"Recapito preferenziale:", "txtRecapito"},
        {"Indirizzo:", "txtIndirizzoRes"},
        {"Città:", "txtComuneRes"},
        {"Provincia:", "txtProvRes"},
        {"CAP:", "txtCapRes"},
        {"Modalità pagamento:", "txtPagamento"},
        {"Tel. casa:", "txtTelCasa"},
        {"Tel. ufficio:", "txtTelUff"},
        {"Tel. cellulare:", "txtTelCel"},
        {"Fax:", "txtFax"},
        {"E-mail:", "txtEmail"},
        {"Codice fiscale:", "txtCodFisc"},
        {"Partita IVA:", "txtPartitaIva"},
        {"Carta di credito n.", "txtCarta"},
        {"Scadenza carta di credito:", "txtScadeCarta"},
        {"IBAN:", "txtIban"},
        {"Articoli forniti:", "txtArticoli"},
        {"Offerte e sconti:", "txtOfferte"},
        {"Modalità di ordine merce:", "txtOrdine"},
        {"Questioni in sospeso:", "txtQuestioni"},
        {"Da ricontattare:", "chkRicontatta"},
        {"Note:", "txtNote"},
    };
    TVociScheda voci;
    for (int n = 0; n < NumeroVociScheda; ++n)
        voci[n] = {QString::fromUtf8(Righe[n].titolo), TestoScheda(scheda, Righe[n].controllo)};
    // The check box answers Sì or No.
    const auto *ricontatta = scheda->findChild<QCheckBox *>(QStringLiteral("chkRicontatta"));
    // Index 22 is the chkRicontatta row, whose text from TestoScheda is replaced here by the check
    // box state. Moving that row in the table means changing this index.
    voci[22].Valore = ricontatta && ricontatta->isChecked() ? RicontattaSi : RicontattaNo;
    return voci;
}

void StampaSchedaFornitore(QWidget *scheda)
{
    StampaScheda(scheda, Titolo, VociSchedaFornitore(scheda));
}

void AnteprimaSchedaFornitore(QWidget *scheda)
{
    AnteprimaScheda(scheda, Titolo, VociSchedaFornitore(scheda));
}

void EsportaSchedaFornitorePDF(QWidget *scheda)
{
    EsportaSchedaPDF(Titolo, VociSchedaFornitore(scheda), QStringLiteral("Fornitore.pdf"));
}
