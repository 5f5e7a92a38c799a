/*
 * The product card window. The constructor describes the card once to Configura: which box or
 * hidden label shows which record field, the defaults, the required code, the tips and the
 * backgrounds. It then wires each button to a handler that mostly hands the card to another
 * window. The price and value calculators share one pattern: they work on copies of the box texts
 * and write them back. PreparaSalvataggio runs before a save and orders these steps so that
 * blanks, unparsable stock and failed calculations stop the save.
 */
#include "products/Magazzino.h"

#include "common/AllegaCartella.h"
#include "ui_Magazzino.h"

#include "common/Finestra.h"
#include "common/Guida.h"
#include "common/TestiGuida.h"
#include "common/Numeri.h"
#include "common/Prodotto.h"
#include "common/Testi.h"
#include "movements/Giacenza.h"
#include "products/DatiPneumatici.h"
#include "products/ExpMagazzino.h"
#include "products/RicercaWeb.h"
#include "products/Sottoscorta.h"
#include "products/StampaArticolo.h"
#include "products/TrovaMagazzino.h"
#include "suppliers/TrovaFornitori.h"

TfrmMagazzino *frmMagazzino = nullptr;

namespace {

// Comma-decimal zero, used both as a box default and to fill blank money boxes before saving.
const QString ZeroImporto = QStringLiteral("0,00");
const QString ZeroIntero = QStringLiteral("0");

// Shown on a failed price calculation, whether it came from the button or from a save.
const QString AvvisoCalcola =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e "
                   "l'aliquota IVA prima di premere il pulsante Calcola.");
// Shown only at save time, when the value cannot be calculated.
const QString AvvisoCosto =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo prima di premere il "
                   "pulsante Salva.");
const QString AvvisoScorpora =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA "
                   "inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.");

} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *parent) : TfrmScheda(parent), ui(new Ui::TfrmMagazzino)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Prodotto::Titolo(QStringLiteral("Magazzino Prodotti")));

    using A = TSchedaArticolo;
    using T = TCaselle::Tasti;
    // Gathers everything Configura needs and is moved into it at the end, so the ui boxes must
    // exist first, hence after setupUi.
    TDefinizione d;
    d.archivio = QString::fromLatin1(FileMagazzino);
    d.tracciato = &TracciatoArticolo;
    d.avvisoArchivio = Messaggi::Tipo::Avviso;
    // Numeric boxes also carry a key class (digits or money) and the function that normalizes
    // their text.
    d.caselle = {
        {ui->txtCodice, A::Codice},
        {ui->txtTipologia, A::Tipologia},
        {ui->txtMarca, A::Marca},
        {ui->txtModello, A::Modello},
        {ui->txtDescrizione, A::Descrizione},
        {ui->txtAccessori, A::Accessori},
        {ui->txtFornitore, A::Fornitore},
        {ui->txtRecapiti, A::Recapiti},
        {ui->txtData, A::Data},
        {ui->txtDocumento, A::Documento},
        {ui->txtOrdine, A::Ordine},
        {ui->txtGiacenza, A::Giacenza, T::Cifre, NormalizzaIntero},
        {ui->txtSottoscorta, A::Sottoscorta, T::Cifre, NormalizzaIntero},
        {ui->txtCosto, A::Costo, T::Denaro, NormalizzaImporto},
        {ui->txtValore, A::Valore, T::Denaro, NormalizzaImporto},
        {ui->txtPrezzo, A::Prezzo, T::Denaro, NormalizzaImporto},
        {ui->txtPercIva, A::PercIva, T::Cifre, NormalizzaIntero},
        {ui->txtPrezzo_con_Iva, A::Prezzo_con_Iva, T::Denaro, NormalizzaImporto},
        {ui->txtCollocazione, A::Collocazione},
        {ui->txtNote, A::Note},
    };
    // These fields are shown in labels rather than boxes; the four mem labels are the ones the
    // other-information dialog reads and writes.
    d.etichette = {
        {ui->memConsumo, A::Consumo},     {ui->memAderenza, A::Aderenza},
        {ui->memRumore, A::Rumore},       {ui->memOnde, A::Onde},
        {ui->lblFile01, A::File01},       {ui->lblFile02, A::File02},
        {ui->lblFile03, A::File03},       {ui->lblDesc01, A::Desc01},
        {ui->lblDesc02, A::Desc02},       {ui->lblDesc03, A::Desc03},
        {ui->lblCartella, A::Cartella},   {ui->lblCartellaDesc, A::CartellaDesc},
    };
    // Every numeric box gets a default; the text boxes have none.
    d.predefiniti = {
        {ui->txtCosto, ZeroImporto},  {ui->txtValore, ZeroImporto},
        {ui->txtPrezzo, ZeroImporto}, {ui->txtPercIva, ZeroIntero},
        {ui->txtPrezzo_con_Iva, ZeroImporto}, {ui->txtGiacenza, ZeroIntero},
        {ui->txtSottoscorta, ZeroIntero},
    };
    d.svuotateDaDuplica = {ui->lblFile01, ui->lblFile02, ui->lblFile03, ui->lblDesc01,
                           ui->lblDesc02, ui->lblDesc03, ui->lblCartella, ui->lblCartellaDesc};
    // The code is the only box required before saving.
    d.obbligatoria = ui->txtCodice;
    d.avvisoObbligatoria = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
    d.lblPosizione = ui->lblPosizione;
    d.panInfo = ui->panInfo;
    d.suggerimenti = {
        {ui->cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda "
                                        "duplicando i dati correnti.")},
        {ui->cmdPDF, QStringLiteral("Esporta la scheda in formato PDF.")},
        {ui->cmdWeb, QStringLiteral("Cerca sul Web, tramite Google, informazioni relative "
                                    "all'articolo corrente.")},
        {ui->cmdSottoscorta, QStringLiteral("Visualizza l'elenco dei materiali in esaurimento.")},
        {ui->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {ui->btnAggiungi, QStringLiteral("Registra l'operazione di carico e aggiorna la giacenza "
                                         "aggiungendo una certa quantità.")},
        {ui->btnSottrai, QStringLiteral("Registra l'operazione di scarico e aggiorna la giacenza "
                                        "sottraendo una certa quantità.")},
        {ui->btnValore, QStringLiteral("Calcola il valore totale della merce in magazzino "
                                       "moltiplicando il costo per la giacenza.")},
        {ui->btnCalcola, QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base "
                                        "all'aliquota indicata.")},
        {ui->btnScorpora, QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando "
                                         "l'imponibile in base all'aliquota IVA indicata.")},
        {ui->btnPneumatici, QStringLiteral("Registra ulteriori informazioni sul prodotto corrente.")},
        {ui->impFornitore, QStringLiteral("Importa i dati dall'archivio anagrafico dei Fornitori.")},
    };
    d.sfondi = {this,           ui->panScheda,    ui->shpSfondo,      ui->grpArticolo,
                ui->grpFornitore, ui->grpPrezzi,  ui->grpCollocazione, ui->panComandi,
                ui->panNavigazione, ui->shpDecoro, ui->imgDecoro};
    Configura(std::move(d));

    // Each button is paired with its handler, and all of them are connected in the loop below.
    const std::pair<QAbstractButton *, void (TfrmMagazzino::*)()> comandi[] = {
        {ui->cmdFile, &TfrmMagazzino::cmdFileClick},
        {ui->cmdTrova, &TfrmMagazzino::cmdTrovaClick},
        {ui->cmdStampa, &TfrmMagazzino::cmdStampaClick},
        {ui->cmdPDF, &TfrmMagazzino::cmdPDFClick},
        {ui->cmdWeb, &TfrmMagazzino::cmdWebClick},
        {ui->cmdSottoscorta, &TfrmMagazzino::cmdSottoscortaClick},
        {ui->cmdEsporta, &TfrmMagazzino::cmdEsportaClick},
        {ui->cmdGuida, &TfrmMagazzino::cmdGuidaClick},
        {ui->btnAggiungi, &TfrmMagazzino::btnAggiungiClick},
        {ui->btnSottrai, &TfrmMagazzino::btnSottraiClick},
        {ui->btnCalcola, &TfrmMagazzino::btnCalcolaClick},
        {ui->btnScorpora, &TfrmMagazzino::btnScorporaClick},
        {ui->btnValore, &TfrmMagazzino::btnValoreClick},
        {ui->btnPneumatici, &TfrmMagazzino::btnPneumaticiClick},
        {ui->impFornitore, &TfrmMagazzino::impFornitoreClick},
    };
    for (const auto &[comando, gestore] : comandi)
        connect(comando, &QAbstractButton::clicked, this, gestore);
}

TfrmMagazzino::~TfrmMagazzino()
{
    delete ui;
}

void TfrmMagazzino::MostraScheda(const TSchedaArticolo &scheda, qint64 numero)
{
    Mostra(scheda, numero);
}

// Built from what the boxes and labels show now, not read from the archive.
TSchedaArticolo TfrmMagazzino::SchedaCorrente() const
{
    TSchedaArticolo scheda;
    Compila(scheda);
    return scheda;
}

void TfrmMagazzino::cmdFileClick()
{
    ApriAllegaCartella(this, QStringLiteral("magazzino"));
}
void TfrmMagazzino::impFornitoreClick()
{
    ImportaFornitore(this);
}

void TfrmMagazzino::cmdTrovaClick()
{
    ApriTrovaMagazzino(this);
}

void TfrmMagazzino::cmdStampaClick()
{
    StampaSchedaArticolo(this);
}

void TfrmMagazzino::cmdPDFClick()
{
    EsportaSchedaArticoloPDF(this);
}

void TfrmMagazzino::cmdWebClick()
{
    CercaArticoloSulWeb(this);
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    ApriSottoscorta(this);
}

void TfrmMagazzino::cmdEsportaClick()
{
    ApriExpMagazzino(this);
}

void TfrmMagazzino::cmdGuidaClick()
{
    MostraGuida(this, TestiGuida::Magazzino());
}

// true records a loading; btnSottraiClick passes false for an unloading.
void TfrmMagazzino::btnAggiungiClick()
{
    RegistraMovimento(this, true);
}

void TfrmMagazzino::btnSottraiClick()
{
    RegistraMovimento(this, false);
}

void TfrmMagazzino::btnPneumaticiClick()
{
    ApriDatiPneumatici(this);
}

// Works on copies of the three price texts, which the calculator may rewrite. From a button, even
// a failed result is written back, and the focus moves to the price with VAT. At save time, a
// failure warns and returns before touching the boxes.
bool TfrmMagazzino::CalcolaPrezzi(Calcolo calcolo, const QString &avviso, bool daPulsante)
{
    QString prezzo = ui->txtPrezzo->text();
    QString percIva = ui->txtPercIva->text();
    QString prezzoConIva = ui->txtPrezzo_con_Iva->text();
    // Example: with an invalid rate from a button, the user is warned, the boxes take whatever
    // calcolo left, and false is returned.
    const bool riuscito = calcolo(prezzo, percIva, prezzoConIva);
    if (!riuscito)
        Messaggi::Avviso(avviso);
    if (!riuscito && !daPulsante)
        return false;
    RiempiCasella(ui->txtPrezzo, prezzo);
    RiempiCasella(ui->txtPercIva, percIva);
    RiempiCasella(ui->txtPrezzo_con_Iva, prezzoConIva);
    if (!riuscito)
        ui->txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
    return riuscito;
}

// Same pattern as CalcolaPrezzi, but it shows no warning and moves no focus; the caller decides
// both.
bool TfrmMagazzino::CalcolaValoreMerce(bool daPulsante)
{
    QString costo = ui->txtCosto->text();
    QString giacenza = ui->txtGiacenza->text();
    QString valore = ui->txtValore->text();
    const bool riuscito = CalcolaValore(costo, giacenza, valore);
    // At save time, a failed calculation leaves all three boxes unchanged.
    if (riuscito || daPulsante) {
        RiempiCasella(ui->txtCosto, costo);
        RiempiCasella(ui->txtGiacenza, giacenza);
        RiempiCasella(ui->txtValore, valore);
    }
    return riuscito;
}

void TfrmMagazzino::btnCalcolaClick()
{
    CalcolaPrezzi(CalcolaPrezzoConIva, AvvisoCalcola, true);
}

void TfrmMagazzino::btnScorporaClick()
{
    CalcolaPrezzi(ScorporaIva, AvvisoScorpora, true);
}

void TfrmMagazzino::btnValoreClick()
{
    CalcolaValoreMerce(true);
}

bool TfrmMagazzino::PreparaSalvataggio()
{
    // Blank boxes are filled first, so neither the parsing nor the calculators below ever see an
    // empty text.
    for (QLineEdit *casella : {ui->txtGiacenza, ui->txtSottoscorta, ui->txtPercIva})
        if (Trim(casella->text()).isEmpty())
            RiempiCasella(casella, ZeroIntero);
    for (QLineEdit *casella : {ui->txtCosto, ui->txtValore, ui->txtPrezzo, ui->txtPrezzo_con_Iva})
        if (Trim(casella->text()).isEmpty())
            RiempiCasella(casella, ZeroImporto);
    // Stock and threshold must parse as numbers, and are rewritten rounded to zero decimals before
    // the value is computed from the stock.
    for (QLineEdit *casella : {ui->txtGiacenza, ui->txtSottoscorta}) {
        const std::optional<double> numero = StrToFloat(casella->text());
        if (!numero) {
            // A stock or threshold that is not a number stops the save, with a warning and no
            // focus change.
            AvvisaArchivio();
            return false;
        }
        RiempiCasella(casella, FloatToStr(Rounder(*numero, 0)));
    }
    // A calculator that fails stops the save and leaves the boxes and the
    // focus as they are, so that its resets never reach a stored product.
    if (!CalcolaPrezzi(CalcolaPrezzoConIva, AvvisoCalcola, false))
        return false;
    // The stock converts by now: what fails is the cost.
    if (!CalcolaValoreMerce(false)) {
        Messaggi::Avviso(AvvisoCosto);
        // The cost is the box left to correct, so it takes the focus.
        ui->txtCosto->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Reached only when every step passed, with the boxes holding the normalized and calculated
    // texts.
    return true;
}
