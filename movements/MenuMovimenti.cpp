/*
 * Provides the query window shared by the loadings and unloadings summaries; the kind is fixed at
 * construction, and subclasses supply only the summary window through ApriRiepilogo. The year box
 * drives the year labels of both ends of the period. Day and month values are picked from
 * drop-down lists whose typed keys the event filter swallows, and each list has a highlight frame
 * shown while it has focus. Visualizza checks the year, the four lists and the two dates in turn,
 * writes the dates into their labels and the file path into lblFile, then opens the summary.
 * Esporta checks only the year before writing the path and opening the export.
 */
#include "movements/MenuMovimenti.h"
#include "ui_MenuMovimenti.h"

#include "common/Cartella.h"
#include "common/Caselle.h"
#include "common/Finestra.h"
#include "common/Formati.h"
#include "common/Messaggi.h"
#include "common/Orologio.h"
#include "common/Prodotto.h"
#include "common/Testi.h"
#include "movements/ExpMovimenti.h"

#include <QFocusEvent>
#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

// Index i holds month i+1; NumeroMese relies on this order, and the month lists show the names in
// it.
const QStringList Mesi = {
    QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
    QStringLiteral("Maggio"),  QStringLiteral("Giugno"),   QStringLiteral("Luglio"),    QStringLiteral("Agosto"),
    QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
};

// Lowers only ASCII A to Z, by adding 32 to the code, and leaves every other character unchanged,
// so the result does not depend on the locale.
QString MinuscoleAZ(QString s)
{
    for (QChar &c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return s;
}

// The month's number "01" to "12" from its name, lower-cased (A to Z) and
// trimmed; empty for any other text.
QString NumeroMese(const QString &mese)
{
    // Both sides are lowered and the name is trimmed, so "MARZO" or " marzo " both give "03".
    const QString nome = Trim(MinuscoleAZ(mese));
    for (int i = 0; i < Mesi.size(); ++i)
        if (nome == MinuscoleAZ(Mesi[i]))
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return QString();
}

// Passes only two characters that satisfy IsStrANumber and lie between "01" and "31" as text, so
// "1" and "32" fail; whether the day exists in its month is left to the date check in
// btnVisualizzaClick.
bool GiornoValido(const QString &giorno)
{
    const QString g = Trim(giorno);
    return g.size() == 2 && IsStrANumber(g) && g >= QStringLiteral("01") && g <= QStringLiteral("31");
}

const QString AvvisoAnno = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// Begins with blank lines because it is appended to the message about a date that does not exist.
const QString DataValida = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

// Colours of the export link: orange while it is pressed, chartreuse otherwise.
const char Chartreuse[] = "#7fff00";
const char Arancio[] = "#ffa500";

} // namespace

TfrmMenuMovimenti::TfrmMenuMovimenti(TipoMovimento tipo, QWidget *parent)
    : TfrmSezione(parent), ui(new Ui::TfrmMenuMovimenti), tipo(tipo), caselle(new TCaselle(this))
{
    // FormCreate
    ImpostaFormatiProgramma();
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Only the texts, the title and the bar image differ between the two kinds.
    const bool carico = tipo == TipoMovimento::Carico;
    const QString movimenti = carico ? QStringLiteral("carico") : QStringLiteral("scarico");
    setWindowTitle(Prodotto::Titolo(QStringLiteral("Riepilogo movimenti di %1 merce").arg(movimenti)));
    ui->lblInfo01->setText(QStringLiteral("In questo ambiente è possibile visualizzare il riepilogo dei movimenti di "
                                          "%1 merce registrati in un anno solare indicando all'occorrenza")
                               .arg(movimenti));
    ui->lblCampo02->setText(QStringLiteral("Per ottenere il riepilogo dei movimenti di %1 riguardanti tutta la "
                                           "merce, non indicare nessun codice articolo.")
                                .arg(movimenti));
    ui->imgBarra->setPixmap(QPixmap(carico ? QStringLiteral(":/img/bar_carico.png")
                                           : QStringLiteral(":/img/bar_scarico.png")));

    // The year box takes up to 4 digits and the code box up to 30 characters; the code box then
    // moves on to the start day list.
    caselle->Aggiungi(ui->txtAnno, 4, TCaselle::Tasti::Cifre);
    caselle->Aggiungi(ui->txtTipologia, 30);
    caselle->ImpostaSuccessivo(ui->txtTipologia, ui->txtGiornoInizio);
    // The year labels are updated both on every text change and on leaving the year box.
    caselle->ImpostaUscita([this](QLineEdit *casella) {
        if (casella == ui->txtAnno)
            txtAnnoKeyUp();
    });
    connect(ui->txtAnno, &QLineEdit::textChanged, this, &TfrmMenuMovimenti::txtAnnoKeyUp);

    // The day and month boxes take no typing: their values come from their lists.
    QStringList giorni;
    // Days are offered as "01" to "31", the two-digit form that GiornoValido requires.
    for (int g = 1; g <= 31; ++g)
        giorni << QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
    elenchi = {ui->txtGiornoInizio, ui->txtMeseInizio, ui->txtGiornoFine, ui->txtMeseFine};
    // Each list gets a frame with the year box's highlight style. It is 3 pixels wider on every
    // side, stacked under the list, passes mouse clicks through, and is named "eff" plus the
    // list's name without its first three characters.
    const QString evidenzia = caselle->Evidenziatore(ui->txtAnno)->styleSheet();
    for (QComboBox *elenco : elenchi) {
        const bool giorno = elenco == ui->txtGiornoInizio || elenco == ui->txtGiornoFine;
        elenco->addItems(giorno ? giorni : Mesi);
        // Two characters fit a day, and nine fit the longest month name, "Settembre".
        elenco->lineEdit()->setMaxLength(giorno ? 2 : 9);
        elenco->lineEdit()->setFont(elenco->font());
        // The filter sits on both the list and its line edit, so keys are caught whichever of them
        // receives them; eventFilter maps either one back to its list.
        elenco->installEventFilter(this);
        elenco->lineEdit()->installEventFilter(this);
        auto *evidenziatore = new QFrame(elenco->parentWidget());
        evidenziatore->setObjectName(QStringLiteral("eff") + elenco->objectName().mid(3));
        evidenziatore->setStyleSheet(evidenzia);
        evidenziatore->setAttribute(Qt::WA_TransparentForMouseEvents);
        evidenziatore->setGeometry(elenco->geometry().adjusted(-3, -3, 3, 3));
        evidenziatore->stackUnder(elenco);
        evidenziatore->hide();
        // evidenziatori[i] belongs to elenchi[i]; eventFilter depends on both being filled in the
        // same order.
        evidenziatori << evidenziatore;
    }

    // Pressing shows the waiting label before the click handler runs its checks.
    connect(ui->btnVisualizza, &QPushButton::pressed, this, &TfrmMenuMovimenti::btnVisualizzaMouseDown);
    connect(ui->btnVisualizza, &QPushButton::clicked, this, &TfrmMenuMovimenti::btnVisualizzaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmMenuMovimenti::btnEsciClick);
    // The export image and the export link are wired to the same three handlers.
    for (TImmagine *esporta : {ui->cmdEsporta, ui->lnkEsporta}) {
        connect(esporta, &TImmagine::premuta, this, &TfrmMenuMovimenti::cmdEsportaMouseDown);
        connect(esporta, &TImmagine::rilasciata, this, &TfrmMenuMovimenti::cmdEsportaMouseUp);
        connect(esporta, &TImmagine::clicked, this, &TfrmMenuMovimenti::cmdEsportaClick);
    }
}

TfrmMenuMovimenti::~TfrmMenuMovimenti()
{
    delete ui;
}

// Each showing clears the lists and the code and resets the year to the current one, padded to
// four digits, so no earlier query carries over.
void TfrmMenuMovimenti::FormShow()
{
    for (QComboBox *elenco : elenchi) {
        elenco->setCurrentIndex(-1);
        elenco->clearEditText();
    }
    ui->txtTipologia->clear();
    const QString anno = QStringLiteral("%1").arg(Adesso().date().year(), 4, 10, QLatin1Char('0'));
    ui->txtAnno->setText(anno);
    ui->lblAnnoInizio->setText(anno);
    ui->lblAnnoFine->setText(anno);
    ui->txtTipologia->setFocus();
}

// The year shown in the two date groups follows the year box.
void TfrmMenuMovimenti::txtAnnoKeyUp()
{
    const QString anno = Trim(ui->txtAnno->text());
    ui->lblAnnoInizio->setText(anno);
    ui->lblAnnoFine->setText(anno);
}

// Events of other objects go to the base class; for a list or its line edit, the index i selects
// the matching highlight frame.
bool TfrmMenuMovimenti::eventFilter(QObject *oggetto, QEvent *evento)
{
    QComboBox *elenco = nullptr;
    for (QComboBox *e : elenchi)
        if (oggetto == e || oggetto == e->lineEdit())
            elenco = e;
    if (!elenco)
        return TfrmSezione::eventFilter(oggetto, evento);
    const qsizetype i = elenchi.indexOf(elenco);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter moves to the next list in elenchi order, and from the last one, the end month,
            // to Visualizza.
            QWidget *successivo = i + 1 < elenchi.size() ? static_cast<QWidget *>(elenchi[i + 1]) : ui->btnVisualizza;
            successivo->setFocus(Qt::TabFocusReason);
        }
        // Tab moves on as everywhere; any other key is swallowed.
        return tasto != Qt::Key_Tab && tasto != Qt::Key_Backtab;
    }
    // Only the list itself shows its frame, not its line edit.
    case QEvent::FocusIn:
        if (oggetto == elenco)
            evidenziatori[i]->show();
        break;
    case QEvent::FocusOut: {
        // The list dropping down or a message box taking over is not leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        const bool aperto = elenco->view()->isVisible();
        // Leaving the list for real hides the frame and applies the exit rule, which may empty the
        // list.
        if (oggetto == elenco && !aperto && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            evidenziatori[i]->hide();
            UscitaElenco(elenco);
        }
        break;
    }
    default:
        break;
    }
    // Focus and other events go on to their object; only key presses are consumed.
    return false;
}

void TfrmMenuMovimenti::UscitaElenco(QComboBox *elenco)
{
    const bool giorno = elenco == ui->txtGiornoInizio || elenco == ui->txtGiornoFine;
    const QString testo = elenco->currentText();
    // Text that is not a valid day, or not a month name, empties the list. A month that passes
    // keeps its name and is turned into a number only when the date is built.
    if (giorno ? !GiornoValido(testo) : NumeroMese(testo).isEmpty()) {
        elenco->setCurrentIndex(-1);
        elenco->clearEditText();
    }
}

void TfrmMenuMovimenti::btnVisualizzaMouseDown()
{
    MostraAttesa(ui->lblAttendere);
}

// Taking the message function as a parameter lets warnings and plain messages share this path; a
// null focus leaves the focus where it is.
void TfrmMenuMovimenti::Rifiuta(void (*messaggio)(const QString &), const QString &testo, QWidget *fuoco)
{
    messaggio(testo);
    if (fuoco)
        fuoco->setFocus();
    // Hides the waiting label that pressing the button showed.
    ui->lblAttendere->hide();
}

void TfrmMenuMovimenti::btnVisualizzaClick()
{
    // Both date labels are cleared first, so a failed check never leaves an earlier period behind.
    ui->lblDataInizio->clear();
    ui->lblDataFine->clear();
    if (!AnnoValido(ui->txtAnno->text()))
        return Rifiuta(Messaggi::Avviso, AvvisoAnno, ui->txtAnno);

    const struct {
        QComboBox *elenco;
        const char *cosa;
    } vuoti[] = {
        {ui->txtGiornoInizio, "il giorno di inizio"},
        {ui->txtMeseInizio, "il mese di inizio"},
        {ui->txtGiornoFine, "il giorno di fine"},
        {ui->txtMeseFine, "il mese di fine"},
    };
    // Checked in the order start day, start month, end day, end month; the first empty list gets
    // the message and the focus.
    for (const auto &vuoto : vuoti) {
        if (Trim(vuoto.elenco->currentText()).isEmpty())
            return Rifiuta(Messaggi::Avviso,
                           QStringLiteral("Attenzione: indicare %1 intervallo selezionandolo dall'elenco a cascata.")
                               .arg(QLatin1String(vuoto.cosa)),
                           vuoto.elenco);
    }

    // Steps 4 and 5: each date built into its label, and it must be a date.
    const auto data = [this](QComboBox *giorno, const QComboBox *mese, const QLabel *anno, QLabel *etichetta,
                             const QString &estremo) -> std::optional<QDate> {
        // Day "05" with "Marzo" gives "05/03/" followed by the year label; this label text is what
        // StrToDate parses.
        etichetta->setText(Trim(giorno->currentText()) + QLatin1Char('/') + NumeroMese(mese->currentText())
                           + QLatin1Char('/') + Trim(anno->text()));
        const QString testo = Trim(etichetta->text());
        const std::optional<QDate> convertita = StrToDate(testo);
        // A day the month lacks, such as "31" with "Febbraio", fails here; the message names the
        // date and its end, and the focus goes to that end's day list.
        if (!convertita)
            Rifiuta(Messaggi::Messaggio,
                    QStringLiteral("Attenzione: la data %1 di %2 intervallo non esiste.").arg(testo, estremo) + DataValida,
                    giorno);
        return convertita;
    };
    const std::optional<QDate> dal = data(ui->txtGiornoInizio, ui->txtMeseInizio, ui->lblAnnoInizio,
                                          ui->lblDataInizio, QStringLiteral("inizio"));
    // The end date is built only once the start date exists, so a bad start leaves lblDataFine
    // empty.
    if (!dal)
        return;
    const std::optional<QDate> al = data(ui->txtGiornoFine, ui->txtMeseFine, ui->lblAnnoFine, ui->lblDataFine,
                                         QStringLiteral("fine"));
    if (!al)
        return;
    const QString inizio = Trim(ui->lblDataInizio->text());
    const QString fine = Trim(ui->lblDataFine->text());
    // Equal dates pass and give a one-day period; this message leaves the focus where it is.
    if (*dal > *al)
        return Rifiuta(Messaggi::Messaggio,
                       QStringLiteral("Attenzione: la data di fine intervallo (") + fine
                           + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + inizio
                           + QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
                                            "intervallo di tempo valido."),
                       nullptr);

    // lblFile gets the full path of this kind's file for the given year.
    ui->lblFile->setText(PercorsoDati(FileMovimenti(tipo, Trim(ui->txtAnno->text()))));
    // The scan runs inside the list window's show.
    MostraAttesa(ui->lblAttendere);
    ApriRiepilogo();
}

void TfrmMenuMovimenti::btnEsciClick()
{
    close();
}

void TfrmMenuMovimenti::ColoreEsporta(const char *colore)
{
    ui->lnkEsporta->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colore)));
}

void TfrmMenuMovimenti::cmdEsportaMouseDown()
{
    ColoreEsporta(Arancio);
}

void TfrmMenuMovimenti::cmdEsportaMouseUp()
{
    ColoreEsporta(Chartreuse);
}

// The colour is restored before the check, so a failed check does not leave the link orange. Only
// the year is checked, because the export takes the whole year whatever the period or code.
void TfrmMenuMovimenti::cmdEsportaClick()
{
    ColoreEsporta(Chartreuse);
    if (!AnnoValido(ui->txtAnno->text()))
        return Rifiuta(Messaggi::Avviso, AvvisoAnno, ui->txtAnno);
    ui->lblFile->setText(PercorsoDati(FileMovimenti(tipo, Trim(ui->txtAnno->text()))));
    ApriExpMovimenti(this, tipo);
}
