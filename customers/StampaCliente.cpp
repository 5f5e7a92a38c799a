/*
 * Builds the content of the customer card's print: a fixed title, and caption and value pairs
 * taken from a TSchedaCliente in a fixed order. Several pairs join two or more fields with literal
 * texts. A value whose fields are all blank therefore still shows its joiners, as with "N.
 * Scadenza: " for an empty card.
 */
#include "customers/StampaCliente.h"

#include "common/Testi.h"

QString TitoloSchedaCliente()
{
    return QStringLiteral("SCHEDA INFORMATIVA DEL CLIENTE");
}

TVociScheda VociSchedaCliente(const TSchedaCliente &scheda)
{
    using S = TSchedaCliente;
    // The lambda captures scheda by reference and is used only within this call. Each fixed-width
    // field is trimmed on its own, so a blank ProvNasc after the town name "Roma" leaves "Roma "
    // with a trailing blank.
    const auto t = [&scheda](S::Campo campo) { return Trim(scheda[campo]); };
    return {{
        {QStringLiteral("Cognome e nome:"), NomeCliente(scheda[S::Cognome], scheda[S::Nome])},
        {QStringLiteral("Data di nascita:"), t(S::DataNasc)},
        {QStringLiteral("Comune di nascita:"), t(S::ComuneNasc) + QStringLiteral(" ") + t(S::ProvNasc)},
        {QStringLiteral("Sesso:"), t(S::Sesso) + QStringLiteral("  Stato civile: ") + t(S::Stato)},
        {QStringLiteral("Recapito preferenziale:"), t(S::Recapito)},
        {QStringLiteral("Indirizzo di residenza:"), t(S::Indirizzo)},
        {QStringLiteral("Comune di residenza:"), t(S::ComuneRes) + QStringLiteral(" ") + t(S::ProvRes)},
        {QStringLiteral("Professione:"), t(S::Professione)},
        {QStringLiteral("Tel. casa:"), t(S::TelCasa)},
        {QStringLiteral("Tel. ufficio:"), t(S::TelUff)},
        {QStringLiteral("Tel. cellulare:"), t(S::TelCel)},
        {QStringLiteral("Fax:"), t(S::Fax)},
        {QStringLiteral("E-mail:"), t(S::Email)},
        {QStringLiteral("Codice fiscale:"), t(S::CodFisc)},
        {QStringLiteral("Partita IVA:"), t(S::PartitaIva)},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + t(S::Carta) + QStringLiteral("  Scadenza: ") + t(S::ScadeCarta)},
        {QStringLiteral("IBAN:"), t(S::Iban) + QStringLiteral("  -  Intestatario C/C: ") + t(S::Intestatario)},
        {QStringLiteral("Estremi documento:"), QStringLiteral("Tipo: ") + t(S::TipoDoc) + QStringLiteral("  N. ")
                                                   + t(S::NumDoc) + QStringLiteral("  Scadenza: ") + t(S::DataSca)},
        {QStringLiteral("Codice Cliente:"), t(S::Codice)},
        {QStringLiteral("Categoria:"), t(S::Categoria) + QStringLiteral("  Zona: ") + t(S::Zona)},
        {QStringLiteral("Prodotti e servizi di interesse:"), t(S::Prodotti)},
        {QStringLiteral("Acquisto rateale"), t(S::Acquisto) + QStringLiteral("  Importo rata: € ") + t(S::Rata)},
        {QStringLiteral("Totale:"), QStringLiteral("Importo: € ") + t(S::Totale) + QStringLiteral("  Decorrenza: ")
                                        + t(S::Decorrenza) + QStringLiteral("  Scadenza: ") + t(S::Scadenza)},
        {QStringLiteral("Note:"), t(S::Note)},
    }};
}
