/*
 * Runs a card window that edits one archive record at a time, driven by the TDefinizione a member
 * passes once to Configura. Configura registers each box with TCaselle, sets the status-line hints
 * and connects the buttons it finds by object name to the command handlers. Each command opens the
 * archive afresh through Apri, reads or writes one record and closes it again. lblPosizione
 * carries the state between commands: empty means a card not yet in the archive, and a number is
 * the record shown. Navigation counts from that number, and a save overwrites that record instead
 * of appending.
 */
#include "common/Scheda.h"

#include "common/Finestra.h"
#include "common/Formati.h"
#include "common/RigaStato.h"
#include "common/Testi.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// Object name and hint pairs. A name with no matching child is skipped in Configura, so a card
// without that command simply gets no hint for it.
const std::pair<const char *, const char *> SuggerimentiFamiglia[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
};

const QString ArchivioVuotoTesto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString ModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString SchedaInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString DuplicaNonArchiviata =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
const QString DuplicaPronta =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

// The record number a position label holds; 0 when empty or not a number.
qint64 Numero(const QLabel *lblPosizione)
{
    bool ok = false;
    // The text is trimmed before conversion, so spaces around the number do not turn it into 0;
    // "12" gives 12, while "1a" gives 0.
    const qint64 n = Trim(lblPosizione->text()).toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

TfrmScheda::TfrmScheda(QWidget *parent) : TfrmSezione(parent)
{
    // FormCreate: the program's date and number formats.
    ImpostaFormatiProgramma();
}

void TfrmScheda::Configura(TDefinizione d)
{
    // The definition must be in place before the exit rule and the handlers below are set up,
    // because they read definizione.caselle later.
    definizione = std::move(d);
    caselle = new TCaselle(this);
    for (const TCasella &c : std::as_const(definizione.caselle)) {
        // Requires definizione.tracciato to be set. The length is the field's capacity, cut to
        // lunghezza when that is positive: with capacity 40, lunghezza 10 gives 10, and lunghezza
        // 0 gives 40. A lunghezza above the capacity never raises it.
        const int capacita = definizione.tracciato->Campo(c.campo).Capacita;
        caselle->Aggiungi(c.casella, c.lunghezza > 0 ? std::min(c.lunghezza, capacita) : capacita, c.tasti, true,
                          c.rilascio);
    }
    // When a box is left, it is looked up in the definition, and only a box with an uscita rule
    // has its text rewritten through RiempiCasella.
    caselle->ImpostaUscita([this](QLineEdit *casella) {
        for (const TCasella &c : std::as_const(definizione.caselle))
            if (c.casella == casella && c.uscita)
                RiempiCasella(casella, c.uscita(casella->text()));
    });

    // The common hints are registered first and the member's own hints second, followed by the
    // controls that empty the line.
    auto *rigaStato = new TRigaStato(this, definizione.panInfo);
    // The hints every card gives its common commands, then the member's own.
    for (const auto &[nome, testo] : SuggerimentiFamiglia)
        if (auto *comando = findChild<QWidget *>(QLatin1String(nome)))
            rigaStato->Suggerimento(comando, QString::fromUtf8(testo));
    for (const auto &[comando, testo] : std::as_const(definizione.suggerimenti))
        rigaStato->Suggerimento(comando, testo);
    for (QWidget *sfondo : std::as_const(definizione.sfondi))
        rigaStato->Svuota(sfondo);

    // cmdDuplica is connected here but has no common hint. cmdFile, cmdTrova, cmdStampa and
    // cmdEsporta have common hints but no handler in this list.
    const std::pair<const char *, void (TfrmScheda::*)()> comandi[] = {
        {"cmdNuovo", &TfrmScheda::cmdNuovoClick},       {"cmdDuplica", &TfrmScheda::cmdDuplicaClick},
        {"cmdSalva", &TfrmScheda::cmdSalvaClick},       {"cmdPrimo", &TfrmScheda::cmdPrimoClick},
        {"cmdIndietro", &TfrmScheda::cmdIndietroClick}, {"cmdAvanti", &TfrmScheda::cmdAvantiClick},
        {"cmdUltimo", &TfrmScheda::cmdUltimoClick},     {"cmdEsci", &TfrmScheda::cmdEsciClick},
    };
    for (const auto &[nome, gestore] : comandi)
        if (auto *comando = findChild<QAbstractButton *>(QLatin1String(nome)))
            connect(comando, &QAbstractButton::clicked, this, gestore);
}

QLineEdit *TfrmScheda::PrimaCasella() const
{
    // Requires at least one box in the definition.
    return definizione.caselle.first().casella;
}

void TfrmScheda::FormShow()
{
    // Each show starts from a blank card, dropping whatever the card held when it was last hidden.
    cmdNuovoClick();
    // The card takes the keyboard from the start menu at once, so that the
    // first box shows its highlight and leaving a box runs its rule.
    activateWindow();
}

void TfrmScheda::AvvisaArchivio(bool schedaDanneggiata) const
{
    Messaggi::Mostra(definizione.avvisoArchivio, AvvisoArchivio(schedaDanneggiata));
}

std::optional<TArchivio> TfrmScheda::Apri() const
{
    // Apri has already warned the user when it returns nothing, so each caller just returns on an
    // empty optional.
    std::optional<TArchivio> archivio = ApriArchivio(definizione.archivio, *definizione.tracciato);
    if (!archivio)
        AvvisaArchivio();
    return archivio;
}

void TfrmScheda::Mostra(const TScheda &scheda, qint64 numero)
{
    for (const TCasella &c : std::as_const(definizione.caselle))
        RiempiCasella(c.casella, Trim(scheda[c.campo]));
    for (const TEtichetta &e : std::as_const(definizione.etichette))
        e.etichetta->setText(Trim(scheda[e.campo]));
    for (const TSpunta &s : std::as_const(definizione.spunte)) {
        const QString valore = Trim(scheda[s.campo]);
        // A stored value equal to neither si nor no leaves the tick as it was. For example, with
        // si "S" and no "N", a blank field keeps the previous state.
        if (valore == s.si || valore == s.no)
            s.spunta->setChecked(valore == s.si);
    }
    definizione.lblPosizione->setText(QString::number(numero));
}

void TfrmScheda::Compila(TScheda &scheda) const
{
    // Box texts are taken untrimmed. Each check box writes si or no, so a record read with any
    // other value is saved back as one of the two.
    for (const TCasella &c : std::as_const(definizione.caselle))
        scheda[c.campo] = c.casella->text();
    for (const TEtichetta &e : std::as_const(definizione.etichette))
        scheda[e.campo] = e.etichetta->text();
    for (const TSpunta &s : std::as_const(definizione.spunte))
        scheda[s.campo] = s.spunta->isChecked() ? s.si : s.no;
}

void TfrmScheda::cmdNuovoClick()
{
    for (const TCasella &c : std::as_const(definizione.caselle)) {
        // The box of an editable combo box lives inside the combo, so index -1 drops its selection
        // before the text is cleared.
        if (auto *combo = qobject_cast<QComboBox *>(c.casella->parentWidget()))
            combo->setCurrentIndex(-1);
        c.casella->clear();
    }
    for (const TSpunta &s : std::as_const(definizione.spunte))
        s.spunta->setChecked(false);
    // Defaults are filled after clearing and before CompletaSchedaVuota, so a member's computed
    // values can build on them or replace them.
    for (const auto &[casella, testo] : std::as_const(definizione.predefiniti))
        RiempiCasella(casella, testo);
    for (const TEtichetta &e : std::as_const(definizione.etichette))
        e.etichetta->clear();
    definizione.lblPosizione->clear();
    CompletaSchedaVuota();
    PrimaCasella()->setFocus(Qt::OtherFocusReason);
}

void TfrmScheda::MostraNumero(TArchivio &archivio, qint64 n)
{
    TScheda scheda(*definizione.tracciato);
    // The archive is closed whether or not the read succeeded, and before any message is shown.
    const bool letta = archivio.Leggi(n, scheda);
    archivio.Chiudi();
    if (!letta) {
        AvvisaArchivio();
        return;
    }
    Mostra(scheda, n);
}

void TfrmScheda::ArchivioVuoto(TArchivio &archivio)
{
    archivio.Chiudi();
    Messaggi::Informazione(ArchivioVuotoTesto);
}

void TfrmScheda::cmdPrimoClick()
{
    std::optional<TArchivio> archivio = Apri();
    if (!archivio)
        return;
    if (archivio->NumeroSchede() == 0)
        ArchivioVuoto(*archivio);
    else
        MostraNumero(*archivio, 1);
}

void TfrmScheda::cmdUltimoClick()
{
    std::optional<TArchivio> archivio = Apri();
    if (!archivio)
        return;
    const qint64 totale = archivio->NumeroSchede();
    if (totale == 0)
        ArchivioVuoto(*archivio);
    else
        MostraNumero(*archivio, totale);
}

// An empty or non-numeric position gives n = 0, so Next on a blank card shows record 1. At the
// last record (n equal to totale) nothing happens.
void TfrmScheda::cmdAvantiClick()
{
    std::optional<TArchivio> archivio = Apri();
    if (!archivio)
        return;
    const qint64 totale = archivio->NumeroSchede();
    // An empty archive also clears the position, so the card counts as new for the next save.
    if (totale == 0) {
        definizione.lblPosizione->clear();
        ArchivioVuoto(*archivio);
        return;
    }
    const qint64 n = Numero(definizione.lblPosizione);
    if (n >= totale)
        return;
    MostraNumero(*archivio, n + 1);
}

void TfrmScheda::cmdIndietroClick()
{
    // At record 1 nothing happens, and this check comes before the count. A blank card shows
    // record 1; otherwise the previous record is shown, e.g. position 5 shows 4.
    std::optional<TArchivio> archivio = Apri();
    if (!archivio)
        return;
    const QString posizione = Trim(definizione.lblPosizione->text());
    if (posizione == QLatin1String("1"))
        return;
    if (archivio->NumeroSchede() == 0) {
        ArchivioVuoto(*archivio);
        return;
    }
    MostraNumero(*archivio, posizione.isEmpty() ? 1 : Numero(definizione.lblPosizione) - 1);
}

bool TfrmScheda::VerificaSalvataggio()
{
    // A null obbligatoria skips the check. Text made only of blanks counts as empty.
    QLineEdit *obbligatoria = definizione.obbligatoria;
    if (obbligatoria && Trim(obbligatoria->text()).isEmpty()) {
        Messaggi::Avviso(definizione.avvisoObbligatoria);
        obbligatoria->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TfrmScheda::cmdSalvaClick()
{
    // The checks run before the archive is opened, so a refused save never touches it.
    // PreparaSalvataggio may change the boxes, which is why Compila comes after it.
    if (!VerificaSalvataggio() || !PreparaSalvataggio())
        return;
    std::optional<TArchivio> archivio = Apri();
    if (!archivio)
        return;
    TScheda scheda(*definizione.tracciato);
    Compila(scheda);
    QLabel *lblPosizione = definizione.lblPosizione;
    // An empty position means a new card, which is appended; otherwise the record being shown is
    // overwritten in place.
    const bool nuova = Trim(lblPosizione->text()).isEmpty();
    // A number that is not a record's leaves nothing written.
    const bool scritta = nuova ? archivio->Aggiungi(scheda)
                               : archivio->Scrivi(Numero(lblPosizione), scheda);
    // Posizione is read while the archive is still open, and on success it becomes the label's
    // number.
    const qint64 numero = archivio->Posizione();
    archivio->Chiudi();
    if (!scritta) {
        // SchedaDanneggiata is queried after Chiudi and chooses the wording of the access message.
        AvvisaArchivio(archivio->SchedaDanneggiata());
        return;
    }
    lblPosizione->setText(QString::number(numero));
    Messaggi::Informazione(nuova ? SchedaInserita : ModificheSalvate);
}

void TfrmScheda::cmdDuplicaClick()
{
    QLabel *lblPosizione = definizione.lblPosizione;
    // Only an archived card can be duplicated. The copy keeps the box texts but loses its number,
    // so the next save appends it as a new record.
    if (Trim(lblPosizione->text()).isEmpty()) {
        Messaggi::Avviso(DuplicaNonArchiviata);
        return;
    }
    for (QLabel *etichetta : std::as_const(definizione.svuotateDaDuplica))
        etichetta->clear();
    lblPosizione->clear();
    // The archive is opened only to check access and nothing is read. By this point the card has
    // already lost its number and the member's labels.
    std::optional<TArchivio> archivio = Apri();
    if (!archivio)
        return;
    PrimaCasella()->setFocus(Qt::OtherFocusReason);
    archivio->Chiudi();
    Messaggi::Informazione(DuplicaPronta);
}

void TfrmScheda::cmdEsciClick()
{
    // close() goes through TfrmSezione::closeEvent, which shows the start menu again and hides the
    // card.
    close();
}
