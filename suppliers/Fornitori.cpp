/*
 * Builds the supplier card. The constructor describes the whole card in one TDefinizione: archive
 * and layout, controls bound to fields with their key and text rules, file labels, the call-back
 * checkbox, the required company name, hover tips and background widgets. It hands that to
 * Configura, and only after that connects each button to its handler. The handlers open the folder
 * attachment, the search, the print and PDF output, the call-back list, the export, the help page,
 * mail and the identifier validators, each passed this card as owner.
 */
#include "suppliers/Fornitori.h"
#include "ui_Fornitori.h"

#include "common/AllegaCartella.h"
#include "common/Guida.h"
#include "common/TestiGuida.h"
#include "common/OpenURL.h"
#include "common/Prodotto.h"
#include "common/Testi.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/StampaFornitore.h"
#include "suppliers/TrovaFornitori.h"
#include "validators/ApriValidatore.h"

// Starts null, so any code reading it must check it before use, as CaricaInScheda does with
// frmMagazzino.
TfrmFornitori *frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget *parent) : TfrmScheda(parent), ui(new Ui::TfrmFornitori)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Prodotto::Titolo(QStringLiteral("Archivio Fornitori")));

    using F = TSchedaFornitore;
    using T = TCaselle::Tasti;
    // Entries with more than two values give allowed keys, T::Tutti or T::Cifre, and up to two of
    // these transforms. The province is uppercased and trimmed in both places and the e-mail
    // trimmed in both. Tax code and IBAN get MaiuscoloRifilato only in the last place.
    const auto Rifilato = &TCaselle::Rifilato;
    const auto MaiuscoloRifilato = &TCaselle::MaiuscoloRifilato;
    TDefinizione d;
    d.archivio = QString::fromLatin1(FileFornitori);
    d.tracciato = &TracciatoFornitore;
    d.avvisoArchivio = Messaggi::Tipo::Errore;
    // The province control's line edit is bound rather than the control itself, so typed text is
    // what is read and written.
    d.caselle = {
        {ui->txtDitta, F::Ditta},
        {ui->txtTitolare, F::Titolare},
        {ui->txtRecapito, F::Recapito},
        {ui->txtIndirizzoRes, F::IndirizzoRes},
        {ui->txtProvRes->lineEdit(), F::ProvRes, T::Tutti, MaiuscoloRifilato, 0, MaiuscoloRifilato},
        {ui->txtComuneRes, F::ComuneRes},
        {ui->txtCapRes, F::CapRes},
        {ui->txtPagamento, F::Pagamento},
        {ui->txtTelCasa, F::TelCasa},
        {ui->txtTelUff, F::TelUff},
        {ui->txtTelCel, F::TelCel},
        {ui->txtFax, F::Fax},
        {ui->txtEmail, F::Email, T::Tutti, Rifilato, 0, Rifilato},
        {ui->txtCodFisc, F::CodFisc, T::Tutti, nullptr, 0, MaiuscoloRifilato},
        {ui->txtCarta, F::Carta, T::Cifre},
        {ui->txtScadeCarta, F::ScadeCarta},
        {ui->txtPartitaIva, F::PartitaIva, T::Cifre},
        {ui->txtIban, F::Iban, T::Tutti, nullptr, 0, MaiuscoloRifilato},
        {ui->txtArticoli, F::Articoli},
        {ui->txtOfferte, F::Offerte},
        {ui->txtOrdine, F::Ordine},
        {ui->txtQuestioni, F::Questioni},
        {ui->txtNote, F::Note},
    };
    d.etichette = {
        {ui->lblFile01, F::File01}, {ui->lblFile02, F::File02}, {ui->lblFile03, F::File03},
        {ui->lblDesc01, F::Desc01}, {ui->lblDesc02, F::Desc02}, {ui->lblDesc03, F::Desc03},
    };
    // The checkbox stores RicontattaSi when ticked and RicontattaNo otherwise. RigheRicontatta
    // lists a supplier only when the stored value equals RicontattaSi exactly.
    d.spunte = {{ui->chkRicontatta, F::Ricontatta, RicontattaSi, RicontattaNo}};
    // Duplicating a supplier clears these six labels, so the copy starts with no attached files or
    // descriptions.
    d.svuotateDaDuplica = {ui->lblFile01, ui->lblFile02, ui->lblFile03,
                           ui->lblDesc01, ui->lblDesc02, ui->lblDesc03};
    // Saving is refused with the warning below while txtDitta is empty.
    d.obbligatoria = ui->txtDitta;
    d.avvisoObbligatoria = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la "
                                          "denominazione della Ditta fornitrice.");
    d.lblPosizione = ui->lblPosizione;
    d.panInfo = ui->panInfo;
    d.suggerimenti = {
        {ui->cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda "
                                        "duplicando i dati correnti.")},
        {ui->cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa.")},
        {ui->cmdPDF, QStringLiteral("Esporta la scheda in formato PDF.")},
        {ui->cmdRicontatta, QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare.")},
        {ui->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {ui->btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {ui->btnCodFisc, SuggerimentoValidatore(Identificativo::CodiceFiscale)},
        {ui->btnPartitaIva, SuggerimentoValidatore(Identificativo::PartitaIva)},
        {ui->btnCarta, SuggerimentoValidatore(Identificativo::Carta)},
        {ui->btnIban, SuggerimentoValidatore(Identificativo::Iban)},
        {ui->chkRicontatta,
         QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso.")},
    };
    d.sfondi = {this,          ui->panScheda,    ui->shpSfondo,    ui->grpDitta,
                ui->grpRecapiti, ui->grpFiscale, ui->grpArticoli,  ui->grpQuestioni,
                ui->panDitta,  ui->panRecapiti,  ui->panFiscale,   ui->panArticoli,
                ui->panQuestioni, ui->panComandi, ui->panNavigazione, ui->shpDecoro,
                ui->imgDecoro, ui->panInfo};
    // The definition is moved into Configura, so d must not be used after this line.
    Configura(std::move(d));

    // Each button is wired to a plain member function by pointer to member. A new button needs
    // both an entry here and its handler declared in the class.
    const std::pair<QAbstractButton *, void (TfrmFornitori::*)()> comandi[] = {
        {ui->cmdFile, &TfrmFornitori::cmdFileClick},
        {ui->cmdTrova, &TfrmFornitori::cmdTrovaClick},
        {ui->cmdAnteprima, &TfrmFornitori::cmdAnteprimaClick},
        {ui->cmdStampa, &TfrmFornitori::cmdStampaClick},
        {ui->cmdPDF, &TfrmFornitori::cmdPDFClick},
        {ui->cmdRicontatta, &TfrmFornitori::cmdRicontattaClick},
        {ui->cmdEsporta, &TfrmFornitori::cmdEsportaClick},
        {ui->cmdGuida, &TfrmFornitori::cmdGuidaClick},
        {ui->btnEmail, &TfrmFornitori::btnEmailClick},
        {ui->btnPartitaIva, &TfrmFornitori::btnPartitaIvaClick},
        {ui->btnCodFisc, &TfrmFornitori::btnCodFiscClick},
        {ui->btnCarta, &TfrmFornitori::btnCartaClick},
        {ui->btnIban, &TfrmFornitori::btnIbanClick},
    };
    for (const auto &[comando, gestore] : comandi)
        connect(comando, &QAbstractButton::clicked, this, gestore);
}

TfrmFornitori::~TfrmFornitori()
{
    delete ui;
}

void TfrmFornitori::MostraScheda(const TSchedaFornitore &scheda, qint64 numero)
{
    Mostra(scheda, numero);
}

// A default record is filled from the controls by Compila and returned by value. It reflects
// unsaved edits too.
TSchedaFornitore TfrmFornitori::SchedaCorrente() const
{
    TSchedaFornitore scheda;
    Compila(scheda);
    return scheda;
}

void TfrmFornitori::cmdFileClick()
{
    ApriAllegaCartella(this, QStringLiteral("fornitori"));
}

void TfrmFornitori::cmdTrovaClick()
{
    ApriTrovaFornitori(this);
}

void TfrmFornitori::cmdAnteprimaClick()
{
    AnteprimaSchedaFornitore(this);
}

void TfrmFornitori::cmdStampaClick()
{
    StampaSchedaFornitore(this);
}

void TfrmFornitori::cmdPDFClick()
{
    EsportaSchedaFornitorePDF(this);
}

void TfrmFornitori::cmdRicontattaClick()
{
    ApriRicontattaFor(this);
}

void TfrmFornitori::cmdEsportaClick()
{
    ApriExpFornitori(this);
}

void TfrmFornitori::cmdGuidaClick()
{
    MostraGuida(this, TestiGuida::Fornitori());
}

void TfrmFornitori::btnEmailClick()
{
    // Only the trimmed address follows "mailto:"; an empty field opens a message with no
    // recipient.
    TMisc::Open(QStringLiteral("mailto:") + Trim(ui->txtEmail->text()));
}

void TfrmFornitori::btnPartitaIvaClick()
{
    // The validators get the raw control text, untrimmed; only the identifier kind differs between
    // these four handlers.
    ApriValidatore(this, Identificativo::PartitaIva, ui->txtPartitaIva->text());
}

void TfrmFornitori::btnCodFiscClick()
{
    ApriValidatore(this, Identificativo::CodiceFiscale, ui->txtCodFisc->text());
}

void TfrmFornitori::btnCartaClick()
{
    ApriValidatore(this, Identificativo::Carta, ui->txtCarta->text());
}

void TfrmFornitori::btnIbanClick()
{
    ApriValidatore(this, Identificativo::Iban, ui->txtIban->text());
}
