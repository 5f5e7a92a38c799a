/*
 * Runs the stock movement window for one product card. RegistraMovimento checks that the card has
 * a product code, then copies the card's boxes into a modal TfrmGiacenza. The window adds the
 * quantity to the current stock for a loading and subtracts it for an unloading. Modo, Totale and
 * both buttons take the kind from the quantity label that RegistraMovimento sets, so that label
 * must hold one of the two shared texts. Applying first appends the movement through
 * AggiungiMovimento and only then writes the total into the card's stock box, which the
 * constructor looks up.
 */
#include "movements/Giacenza.h"
#include "ui_Giacenza.h"

#include "common/Archivio.h"
#include "common/Caselle.h"
#include "common/Finestra.h"
#include "common/Formati.h"
#include "common/Messaggi.h"
#include "common/Numeri.h"
#include "common/Orologio.h"
#include "common/Testi.h"


#include <cmath>

namespace {

const QString AvvisoCodice = QStringLiteral(
    "Attenzione: per aggiornare la giacenza è necessario indicare il codice articolo.");
// Shown when Totale gives nothing, because a box does not convert or the result is not finite; in
// that case nothing is written.
const QString AvvisoNumeri = QStringLiteral(
    "Attenzione: la giacenza attuale o la quantità indicata non è un numero valido.\r\n\r\n"
    "Il movimento non è stato registrato e la giacenza della scheda non è cambiata.");

// Written into empty boxes and read in place of empty text, so an empty stock or quantity box
// counts as zero.
const QString Zero = QStringLiteral("0");

// findChild searches the card's whole child tree by object name and returns a single widget, so
// lookups must happen before the movement window, a child with boxes of the same names, exists.
QLineEdit *CasellaScheda(QWidget *scheda, const char *nome)
{
    return scheda->findChild<QLineEdit *>(QLatin1String(nome));
}

// The trimmed text of a card's box; empty when the card has no such box.
QString TestoScheda(QWidget *scheda, const char *nome)
{
    const QLineEdit *casella = CasellaScheda(scheda, nome);
    return casella ? Trim(casella->text()) : QString();
}

// The zero text is a parameter so that the amount box can get "0,00" while the other boxes get
// Zero.
void ZeroSeVuota(QLineEdit *casella, const QString &zero)
{
    if (Trim(casella->text()).isEmpty())
        casella->setText(zero);
}

} // namespace

// A null card gives a null stock box, and btnAggiornaClick then records the movement without
// updating any card.
TfrmGiacenza::TfrmGiacenza(QWidget *scheda)
    : TfrmDialogo(scheda), ui(new Ui::TfrmGiacenza),
      // Found before this window's own boxes, which carry the same names.
      giacenzaScheda(scheda ? CasellaScheda(scheda, "txtGiacenza") : nullptr),
      caselle(new TCaselle(this))
{
    // FormCreate
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ImpostaFormatiProgramma();

    // Only the quantity box is limited to digits; the stock box takes any key, so its text may not
    // convert and Totale has to check it.
    caselle->Aggiungi(ui->txtGiacenza, 0, TCaselle::Tasti::Tutti, false);
    caselle->Aggiungi(ui->txtAggiunta, 8, TCaselle::Tasti::Cifre, false);
    // Notes are capped at the capacity of the movement record's Note field, so a longer note
    // cannot be typed.
    ImponiRegola(ui->txtNote, {TRegolaCasella::Tasti::Tutti, TracciatoMovimento.Campo(TSchedaMovimento::Note).Capacita});
    // Moving on goes from stock to quantity and then to the total button.
    caselle->ImpostaSuccessivo(ui->txtGiacenza, ui->txtAggiunta);
    caselle->ImpostaSuccessivo(ui->txtAggiunta, ui->btnTotale);
    // One exit handler serves both registered boxes: any box other than the quantity box is
    // treated as the stock box.
    caselle->ImpostaUscita([this](QLineEdit *casella) {
        if (casella == ui->txtAggiunta)
            txtAggiuntaExit();
        else
            txtGiacenzaExit();
    });
    // Only the quantity box reacts to keys, and its handler clears the total so that an outdated
    // total never stays next to a new quantity.
    caselle->ImpostaTastoPremuto([this](QLineEdit *casella) {
        if (casella == ui->txtAggiunta)
            txtAggiuntaKeyDown();
    });

    connect(ui->btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(ui->btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);

    ui->txtAggiunta->setFocus();
}

TfrmGiacenza::~TfrmGiacenza()
{
    delete ui;
}

// The trimmed label is compared exactly with the two shared texts; any other text, such as a label
// never set, gives nothing, and both buttons then do nothing.
std::optional<TipoMovimento> TfrmGiacenza::Modo() const
{
    const QString etichetta = Trim(ui->lblAggiunta->text());
    if (etichetta == EtichettaCarico)
        return TipoMovimento::Carico;
    if (etichetta == EtichettaScarico)
        return TipoMovimento::Scarico;
    return std::nullopt;
}

// Every key in the quantity box empties the total; the box chain filters it.
void TfrmGiacenza::txtAggiuntaKeyDown()
{
    ui->txtTotale->clear();
}

void TfrmGiacenza::txtAggiuntaExit()
{
    ui->txtAggiunta->setText(NormalizzaIntero(ui->txtAggiunta->text()));
}

void TfrmGiacenza::txtGiacenzaExit()
{
    ui->txtGiacenza->setText(NormalizzaIntero(ui->txtGiacenza->text()));
}

// Stock 10 and quantity 3 give 13 for a loading and 7 for an unloading; an empty box reads as "0",
// so only text that does not convert makes the result fail.
std::optional<QString> TfrmGiacenza::Totale() const
{
    const std::optional<TipoMovimento> modo = Modo();
    const auto valore = [](const QLineEdit *casella) {
        const QString testo = Trim(casella->text());
        return StrToFloat(testo.isEmpty() ? Zero : testo);
    };
    const std::optional<double> giacenza = valore(ui->txtGiacenza);
    const std::optional<double> quantita = valore(ui->txtAggiunta);
    if (!modo || !giacenza || !quantita)
        return std::nullopt;
    const double totale = *modo == TipoMovimento::Carico ? *giacenza + *quantita
                                                         : *giacenza - *quantita;
    // A result that is infinite or not a number is refused in the same way as a failed conversion.
    if (!std::isfinite(totale))
        return std::nullopt;
    return FloatToStr(totale);
}

// Empty boxes are set to zero first; if the total still cannot be computed, all three boxes are
// reset to zero rather than left partly filled.
void TfrmGiacenza::btnTotaleClick()
{
    if (!Modo())
        return;
    ZeroSeVuota(ui->txtGiacenza, Zero);
    ZeroSeVuota(ui->txtAggiunta, Zero);
    ZeroSeVuota(ui->txtTotale, Zero);
    const std::optional<QString> totale = Totale();
    if (totale) {
        ui->txtTotale->setText(*totale);
    } else {
        ui->txtGiacenza->setText(Zero);
        ui->txtAggiunta->setText(Zero);
        ui->txtTotale->setText(Zero);
    }
}

// The movement is written first; the card gets the new stock only once it is
// recorded, so that the card never shows a stock no movement explains.
void TfrmGiacenza::btnAggiornaClick()
{
    const std::optional<TipoMovimento> modo = Modo();
    if (!modo)
        return;
    // The total is checked before any box changes, so a bad number leaves the window as typed and
    // records nothing.
    const std::optional<QString> totale = Totale();
    if (!totale) {
        Messaggi::Avviso(AvvisoNumeri);
        return;
    }
    ZeroSeVuota(ui->txtGiacenza, Zero);
    ZeroSeVuota(ui->txtAggiunta, Zero);
    ui->txtTotale->setText(*totale);
    // An empty unit amount is recorded as "0,00".
    ZeroSeVuota(ui->txtImporto, QStringLiteral("0,00"));

    // Every field comes from this window's boxes as they stand when applying, not from the card.
    TSchedaMovimento movimento;
    movimento[TSchedaMovimento::Data] = Trim(ui->txtData->text());
    movimento[TSchedaMovimento::Ora] = Trim(ui->txtOra->text());
    movimento[TSchedaMovimento::Codice] = Trim(ui->txtCodice->text());
    movimento[TSchedaMovimento::Tipologia] = Trim(ui->txtTipologia->text());
    movimento[TSchedaMovimento::Marca] = Trim(ui->txtMarca->text());
    movimento[TSchedaMovimento::Modello] = Trim(ui->txtModello->text());
    movimento[TSchedaMovimento::Importo] = Trim(ui->txtImporto->text());
    movimento[TSchedaMovimento::Quantita] = Trim(ui->txtAggiunta->text());
    movimento[TSchedaMovimento::Note] = Trim(ui->txtNote->text());
    // When the write fails the window stays open and the card keeps its old stock.
    if (!AggiungiMovimento(*modo, movimento)) {
        Messaggi::Avviso(AvvisoArchivio());
        return;
    }
    if (giacenzaScheda)
        RiempiCasella(giacenzaScheda, Trim(ui->txtTotale->text()));
    accept();
}

void TfrmGiacenza::btnChiudiClick()
{
    reject();
}

// Without a code, the card's code box gets the focus and no window opens.
void RegistraMovimento(QWidget *scheda, bool carico)
{
    if (TestoScheda(scheda, "txtCodice").isEmpty()) {
        Messaggi::Avviso(AvvisoCodice);
        if (QLineEdit *codice = CasellaScheda(scheda, "txtCodice"))
            codice->setFocus();
        return;
    }
    QLineEdit *giacenzaScheda = CasellaScheda(scheda, "txtGiacenza");
    // An empty stock box on the card is set to zero here, so the card shows zero afterwards even
    // if the window is closed without applying.
    if (giacenzaScheda && Trim(giacenzaScheda->text()).isEmpty())
        RiempiCasella(giacenzaScheda, Zero);
    // Read before the window exists: its boxes carry the same names.
    const QString giacenza = TestoScheda(scheda, "txtGiacenza");
    const QString codice = TestoScheda(scheda, "txtCodice");
    const QString tipologia = TestoScheda(scheda, "txtTipologia");
    const QString marca = TestoScheda(scheda, "txtMarca");
    const QString modello = TestoScheda(scheda, "txtModello");
    // The unit amount comes from the cost box for a loading and from the price box for an
    // unloading.
    const QString importo = TestoScheda(scheda, carico ? "txtCosto" : "txtPrezzo");
    // A single clock reading supplies both the date and the time, so the two always belong to the
    // same moment.
    const QDateTime adesso = Adesso();

    // The window lives on the stack: it is filled through the friend access to ui and destroyed
    // when exec returns.
    TfrmGiacenza finestra(scheda);
    Ui::TfrmGiacenza *ui = finestra.ui;
    ui->lblAggiunta->setText(carico ? EtichettaCarico : EtichettaScarico);
    ui->txtGiacenza->setText(giacenza);
    // The quantity starts at zero, and the total equals the current stock until it is recomputed.
    ui->txtAggiunta->setText(Zero);
    ui->txtTotale->setText(giacenza);
    ui->txtOperazione->setText(carico ? QStringLiteral("OPERAZIONE DI CARICO")
                                      : QStringLiteral("OPERAZIONE DI SCARICO"));
    ui->txtData->setText(DateToStr(adesso.date()));
    ui->txtOra->setText(TimeToStr(adesso.time()));
    ui->txtCodice->setText(codice);
    ui->txtTipologia->setText(tipologia);
    ui->txtMarca->setText(marca);
    ui->txtModello->setText(modello);
    ui->txtImporto->setText(importo);
    ui->titImporto->setText(carico ? QStringLiteral("Costo unitario:")
                                   : QStringLiteral("Prezzo unitario:"));
    // Long values show from their start.
    for (QLineEdit *casella : finestra.findChildren<QLineEdit *>())
        casella->setCursorPosition(0);
    // Selecting the quantity lets the first keystroke replace the zero.
    ui->txtAggiunta->selectAll();
    finestra.exec();
}
