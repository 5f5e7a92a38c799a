/*
 * Customer card window. The constructor describes every edit box, attachment label, default value,
 * hover text and background to the TfrmScheda base through one TDefinizione handed to Configura,
 * then connects each button to its handler. CompletaSchedaVuota fills a blank card, and
 * VerificaSalvataggio decides whether the card on screen may be saved. The handlers read the boxes
 * directly or through SchedaCorrente and open the find, folder, attachment, print, export,
 * due-instalment, help, mail and validator windows.
 */
#include "customers/Anagrafica.h"
#include "ui_Anagrafica.h"

#include "common/AllegaCartella.h"
#include "common/Finestra.h"
#include "common/Guida.h"
#include "common/TestiGuida.h"
#include "common/Formati.h"
#include "common/Numeri.h"
#include "common/OpenURL.h"
#include "common/Orologio.h"
#include "common/Prodotto.h"
#include "common/Testi.h"
#include "customers/Cartella.h"
#include "customers/DaRinnovare.h"
#include "customers/ExpClienti.h"
#include "customers/StampaCliente.h"
#include "customers/TrovaClienti.h"
#include "validators/ApriValidatore.h"

TfrmAnagrafica *frmAnagrafica = nullptr;

namespace {

// Zero amount written with a comma decimal separator; it is the default of both the total box and
// the instalment box.
const QString ZeroImporto = QStringLiteral("0,00");
// Appended to both invalid-date messages in VerificaSalvataggio.
const QString FormatoData = QStringLiteral(
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
// Shown by cmdCartellaClick when the position label is blank.
const QString CartellaNonArchiviata =
    QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto "
                   "dopo che la scheda è stata inserita in archivio.");

} // namespace

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent) : TfrmScheda(parent), ui(new Ui::TfrmAnagrafica)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Prodotto::Titolo(QStringLiteral("Anagrafica Clienti")));

    // The two province boxes are editable combo boxes. The loop fills them with the province list,
    // removes the completer so typed text is not completed from the list, and leaves the selection
    // empty with index -1.
    for (QComboBox *provincia : {ui->txtProvNasc, ui->txtProvRes}) {
        provincia->addItems(ProvinceItaliane());
        provincia->setCompleter(nullptr);
        provincia->setCurrentIndex(-1);
    }

    using S = TSchedaCliente;
    using T = TCaselle::Tasti;
    // Member-function pointer used as the last entry of a box description. The same one serves
    // codice fiscale, sex, both provinces and IBAN, while the e-mail box gets TCaselle::Rifilato
    // instead.
    const auto Maiuscolo = &TCaselle::MaiuscoloRifilato;
    TDefinizione d;
    d.archivio = QString::fromLatin1(FileClienti);
    d.tracciato = &TracciatoCliente;
    d.avvisoArchivio = Messaggi::Tipo::Errore;
    // Each entry binds one widget to one TSchedaCliente field. The optional entries after that are
    // a TCaselle::Tasti value, a normaliser, a length (0 in every entry but the instalment's) and
    // a transform. The province boxes are bound through lineEdit(), which Qt returns only for
    // editable combo boxes.
    d.caselle = {
        {ui->txtCognome, S::Cognome},
        {ui->txtNome, S::Nome},
        {ui->txtCodFisc, S::CodFisc, T::Tutti, nullptr, 0, Maiuscolo},
        {ui->txtSesso, S::Sesso, T::Tutti, nullptr, 0, Maiuscolo},
        {ui->txtDataNasc, S::DataNasc},
        {ui->txtComuneNasc, S::ComuneNasc},
        {ui->txtProvNasc->lineEdit(), S::ProvNasc, T::Tutti, nullptr, 0, Maiuscolo},
        {ui->txtIva, S::PartitaIva, T::Cifre},
        {ui->txtIndirizzo, S::Indirizzo},
        {ui->txtCap, S::Cap},
        {ui->txtComuneRes, S::ComuneRes},
        {ui->txtProvRes->lineEdit(), S::ProvRes, T::Tutti, nullptr, 0, Maiuscolo},
        {ui->txtStato, S::Stato},
        {ui->txtFamiliari, S::Familiari},
        {ui->txtRecapito, S::Recapito},
        {ui->txtTelCasa, S::TelCasa},
        {ui->txtTelCel, S::TelCel},
        {ui->txtTelUff, S::TelUff},
        {ui->txtFax, S::Fax},
        {ui->txtEmail, S::Email, T::Tutti, nullptr, 0, &TCaselle::Rifilato},
        {ui->txtQualifiche, S::Qualifiche},
        {ui->txtProfessione, S::Professione},
        {ui->txtIban, S::Iban, T::Tutti, nullptr, 0, Maiuscolo},
        {ui->txtIntestatario, S::Intestatario},
        {ui->txtBanca, S::Banca},
        {ui->txtCarta, S::Carta, T::Cifre},
        {ui->txtScadeCarta, S::ScadeCarta},
        {ui->txtProdotti, S::Prodotti},
        {ui->txtPagamento, S::Pagamento},
        {ui->txtNote, S::Note},
        {ui->txtTipoDoc, S::TipoDoc},
        {ui->txtNumDoc, S::NumDoc},
        {ui->txtEnteRil, S::EnteRil},
        {ui->txtDataRil, S::DataRil},
        {ui->txtDataSca, S::DataSca},
        {ui->txtCodice, S::Codice},
        {ui->txtCategoria, S::Categoria},
        {ui->txtZona, S::Zona},
        {ui->txtAcquisto, S::Acquisto},
        {ui->txtDecorrenza, S::Decorrenza},
        {ui->txtScadenza, S::Scadenza},
        {ui->txtPreavviso, S::Preavviso, T::Cifre},
        {ui->txtTotale, S::Totale, T::Denaro, NormalizzaImporto},
        {ui->txtFrazionamento, S::Frazionamento},
        // The instalment takes 15 characters although its field holds 50.
        {ui->txtRata, S::Rata, T::Denaro, NormalizzaImporto, 15},
    };
    // The attachment file names and descriptions are bound to labels, not to edit boxes.
    d.etichette = {
        {ui->lblFile01, S::File01}, {ui->lblFile02, S::File02}, {ui->lblFile03, S::File03},
        {ui->lblDesc01, S::Desc01}, {ui->lblDesc02, S::Desc02}, {ui->lblDesc03, S::Desc03},
    };
    // Defaults for the numeric boxes: 0 days of notice and zero amounts for the total and the
    // instalment.
    d.predefiniti = {
        {ui->txtPreavviso, QStringLiteral("0")},
        {ui->txtTotale, ZeroImporto},
        {ui->txtRata, ZeroImporto},
    };
    d.lblPosizione = ui->lblPosizione;
    d.panInfo = ui->panInfo;
    // Hover texts. The four validator buttons take theirs from SuggerimentoValidatore with the
    // same Identificativo that their click handlers pass to ApriValidatore.
    d.suggerimenti = {
        {ui->cmdCartella, QStringLiteral("Gestisci la cartella abbinata alla scheda corrente.")},
        {ui->cmdScaduti, QStringLiteral("Visualizza il riepilogo delle rate in scadenza o scadute.")},
        {ui->cmdGuida, QStringLiteral("Visualizza la guida in linea.")},
        {ui->btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {ui->btnCodFisc, SuggerimentoValidatore(Identificativo::CodiceFiscale)},
        {ui->btnIva, SuggerimentoValidatore(Identificativo::PartitaIva)},
        {ui->btnCarta, SuggerimentoValidatore(Identificativo::Carta)},
        {ui->btnIban, SuggerimentoValidatore(Identificativo::Iban)},
    };
    d.sfondi = {this,
                ui->panScheda,
                ui->shpSfondo,
                ui->panArchivio,
                ui->panAllegati,
                ui->panStampa,
                ui->panNavigazione,
                ui->panElenchi,
                ui->panUscita,
                ui->panAnagrafica,
                ui->panCommerciale,
                ui->shpSepara01,
                ui->shpSepara02,
                ui->shpSepara03,
                ui->shpSepara04};
    // Configura receives the whole description at once, so every list above must be filled before
    // this line.
    Configura(std::move(d));

    // Button and handler pairs, connected in one loop. The bool argument of clicked is dropped,
    // because none of the handlers takes one.
    const std::pair<QAbstractButton *, void (TfrmAnagrafica::*)()> comandi[] = {
        {ui->cmdTrova, &TfrmAnagrafica::cmdTrovaClick},
        {ui->cmdCartella, &TfrmAnagrafica::cmdCartellaClick},
        {ui->cmdFile, &TfrmAnagrafica::cmdFileClick},
        {ui->cmdStampa, &TfrmAnagrafica::cmdStampaClick},
        {ui->cmdEsporta, &TfrmAnagrafica::cmdEsportaClick},
        {ui->cmdScaduti, &TfrmAnagrafica::cmdScadutiClick},
        {ui->cmdGuida, &TfrmAnagrafica::cmdGuidaClick},
        {ui->btnEmail, &TfrmAnagrafica::btnEmailClick},
        {ui->btnIva, &TfrmAnagrafica::btnIvaClick},
        {ui->btnCodFisc, &TfrmAnagrafica::btnCodFiscClick},
        {ui->btnCarta, &TfrmAnagrafica::btnCartaClick},
        {ui->btnIban, &TfrmAnagrafica::btnIbanClick},
    };
    for (const auto &[comando, gestore] : comandi)
        connect(comando, &QAbstractButton::clicked, this, gestore);
}

TfrmAnagrafica::~TfrmAnagrafica()
{
    delete ui;
}

void TfrmAnagrafica::MostraScheda(const TSchedaCliente &scheda, qint64 numero)
{
    Mostra(scheda, numero);
}

// Builds a record from what the boxes show right now through the base's Compila, so unsaved edits
// are included. cmdStampaClick relies on this.
TSchedaCliente TfrmAnagrafica::SchedaCorrente() const
{
    TSchedaCliente scheda;
    Compila(scheda);
    return scheda;
}

// Sets both instalment dates to today's date and empties the two province combo boxes. A new card
// therefore already passes the date checks of VerificaSalvataggio, since equal dates are accepted.
void TfrmAnagrafica::CompletaSchedaVuota()
{
    const QString oggi = DateToStr(Adesso().date());
    RiempiCasella(ui->txtDecorrenza, oggi);
    RiempiCasella(ui->txtScadenza, oggi);
    ui->txtProvNasc->setCurrentIndex(-1);
    ui->txtProvRes->setCurrentIndex(-1);
}

// Runs its checks in a fixed order, and the first failure ends the check: surname, first name,
// both dates present, each date valid, start not after the next due date, notice days present.
// Missing fields are reported with Avviso and bad dates with Messaggio. Focus moves to the
// offending box in every case except the date-order one, which concerns two boxes.
bool TfrmAnagrafica::VerificaSalvataggio()
{
    // Shows the text with the given message function, focuses the box when one is given and always
    // returns false, so each check fits in a single return.
    const auto rifiuta = [](void (*riquadro)(const QString &), const QString &testo, QWidget *casella) {
        riquadro(testo);
        if (casella)
            casella->setFocus(Qt::OtherFocusReason);
        return false;
    };
    const auto avviso = &Messaggi::Avviso;
    const auto messaggio = &Messaggi::Messaggio;
    const QString manca = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

    if (Trim(ui->txtCognome->text()).isEmpty())
        return rifiuta(avviso, manca + QStringLiteral("il cognome del Cliente."), ui->txtCognome);
    if (Trim(ui->txtNome->text()).isEmpty())
        return rifiuta(avviso, manca + QStringLiteral("il nome del Cliente."), ui->txtNome);
    // The dates are trimmed once and reused both for parsing and for quoting them back in the
    // messages.
    const QString decorrenza = Trim(ui->txtDecorrenza->text());
    const QString scadenza = Trim(ui->txtScadenza->text());
    if (decorrenza.isEmpty())
        return rifiuta(avviso, manca + QStringLiteral("la data di decorrenza dell'acquisto rateale effettuato."),
                       ui->txtDecorrenza);
    if (scadenza.isEmpty())
        return rifiuta(avviso, manca + QStringLiteral("la data di scadenza della prossima rata."), ui->txtScadenza);
    const std::optional<QDate> inizio = StrToDate(decorrenza);
    if (!inizio)
        return rifiuta(messaggio,
                       QStringLiteral("Attenzione: la data di decorrenza ") + decorrenza
                           + QStringLiteral(" non esiste.\n\r\n\r") + FormatoData,
                       ui->txtDecorrenza);
    const std::optional<QDate> prossima = StrToDate(scadenza);
    if (!prossima)
        return rifiuta(messaggio,
                       QStringLiteral("Attenzione: la data di scadenza ") + scadenza
                           + QStringLiteral(" non esiste.\n\r\n\r") + FormatoData,
                       ui->txtScadenza);
    // Only a start date strictly later than the next due date is rejected; equal dates pass.
    if (*inizio > *prossima)
        return rifiuta(messaggio,
                       QStringLiteral("Attenzione: la data di scadenza della prossima rata (") + scadenza
                           + QStringLiteral(") non può essere anteriore a quella di decorrenza (") + decorrenza
                           + QStringLiteral(").\n\r\n\rPer poter salvare la scheda è necessario indicare un "
                                            "intervallo di tempo valido."),
                       nullptr);
    if (Trim(ui->txtPreavviso->text()).isEmpty())
        return rifiuta(avviso, manca + QStringLiteral("i giorni di preavviso."), ui->txtPreavviso);
    return true;
}

void TfrmAnagrafica::cmdTrovaClick()
{
    ApriTrovaClienti(this);
}

void TfrmAnagrafica::cmdCartellaClick()
{
    // The position label, handed to Configura as lblPosizione, serves as the card's number. When
    // it is blank the card has not been stored, so no folder can be linked to it.
    const QString numero = Trim(ui->lblPosizione->text());
    if (numero.isEmpty()) {
        Messaggi::Avviso(CartellaNonArchiviata);
        return;
    }
    ApriCartella(this, numero);
}

void TfrmAnagrafica::cmdFileClick()
{
    ApriAllegaCartella(this, QStringLiteral("anagrafica"));
}

void TfrmAnagrafica::cmdStampaClick()
{
    // Prints the values on screen, saved or not, through the window's report member with a print
    // dialog.
    report.Compila(TitoloSchedaCliente(), VociSchedaCliente(SchedaCorrente()));
    report.StampaConDialogo(this);
}

void TfrmAnagrafica::cmdEsportaClick()
{
    ApriExpClienti(this);
}

void TfrmAnagrafica::cmdScadutiClick()
{
    ApriDaRinnovare(this);
}

void TfrmAnagrafica::cmdGuidaClick()
{
    MostraGuida(this, TestiGuida::Anagrafica());
}

void TfrmAnagrafica::btnEmailClick()
{
    // The trimmed address is placed after mailto:, so an empty box still opens a blank mail.
    TMisc::Open(QStringLiteral("mailto:") + Trim(ui->txtEmail->text()));
}

void TfrmAnagrafica::btnIvaClick()
{
    // The validators receive the raw box text, untrimmed.
    ApriValidatore(this, Identificativo::PartitaIva, ui->txtIva->text());
}

void TfrmAnagrafica::btnCodFiscClick()
{
    ApriValidatore(this, Identificativo::CodiceFiscale, ui->txtCodFisc->text());
}

void TfrmAnagrafica::btnCartaClick()
{
    ApriValidatore(this, Identificativo::Carta, ui->txtCarta->text());
}

void TfrmAnagrafica::btnIbanClick()
{
    ApriValidatore(this, Identificativo::Iban, ui->txtIban->text());
}
