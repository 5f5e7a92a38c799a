#include "suppliers/StampaFornitore.h"

#include "common/Cartella.h"
#include "common/Messaggi.h"
#include "common/OpenURL.h"
#include "common/Testi.h"

namespace {

const QString DomandaApri = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
const QString AvvisoPdf =
    QStringLiteral("Attenzione: il sistema non permette di esportare la scheda in formato PDF.\n\r\n\r"
                   "Accertarsi che il file Fornitore.pdf non sia già aperto.");

} // namespace

TVociScheda VociSchedaFornitore(const TSchedaFornitore &scheda)
{
    using S = TSchedaFornitore;
    const std::pair<const char *, S::Campo> righe[] = {
        {"Denominazione Ditta:", S::Ditta},
        {"Titolare o responsabile:", S::Titolare},
        {"Recapito preferenziale:", S::Recapito},
        {"Indirizzo:", S::IndirizzoRes},
        {"Città:", S::ComuneRes},
        {"Provincia:", S::ProvRes},
        {"CAP:", S::CapRes},
        {"Modalità pagamento:", S::Pagamento},
        {"Tel. casa:", S::TelCasa},
        {"Tel. ufficio:", S::TelUff},
        {"Tel. cellulare:", S::TelCel},
        {"Fax:", S::Fax},
        {"E-mail:", S::Email},
        {"Codice fiscale:", S::CodFisc},
        {"Partita IVA:", S::PartitaIva},
        {"Carta di credito n.", S::Carta},
        {"Scadenza carta di credito:", S::ScadeCarta},
        {"IBAN:", S::Iban},
        {"Articoli forniti:", S::Articoli},
        {"Offerte e sconti:", S::Offerte},
        {"Modalità di ordine merce:", S::Ordine},
        {"Questioni in sospeso:", S::Questioni},
        {"Da ricontattare:", S::Ricontatta},
        {"Note:", S::Note},
    };
    static_assert(std::size(righe) == NumeroVociScheda);
    TVociScheda voci;
    for (int n = 0; n < NumeroVociScheda; ++n)
        voci[n] = {QString::fromUtf8(righe[n].first), Trim(scheda[righe[n].second])};
    return voci;
}

void CompilaSchedaFornitore(TSchedaInformativa &report, const TSchedaFornitore &scheda)
{
    report.Compila(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), VociSchedaFornitore(scheda));
}

void EsportaSchedaFornitorePDF(TSchedaInformativa &report, const TSchedaFornitore &scheda)
{
    const QString percorso = PercorsoDati(FilePdfFornitore);
    CompilaSchedaFornitore(report, scheda);
    if (!report.EsportaPDF(percorso)) {
        Messaggi::Avviso(AvvisoPdf);
        return;
    }
    if (Messaggi::Domanda(DomandaApri))
        TMisc::Open(percorso);
}
