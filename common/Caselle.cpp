/*
 * Keeps a window's data-entry boxes in one list, whose order is the Return chain, and watches each
 * box, or its combo, through one event filter. Aggiungi sets up the input rule, the highlight and
 * the entry; the Imposta methods attach callbacks that Indice finds again. The filter shows and
 * hides highlights, keeps its own frames in place, moves the focus or runs the Return action, and
 * drops keys a number box does not admit.
 */
#include "common/Caselle.h"

#include "common/Testi.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

TCaselle::TCaselle(QObject *parent) : QObject(parent) {}

QString TCaselle::Rifilato(const QString &testo)
{
    return Trim(testo);
}

QString TCaselle::MaiuscoloRifilato(const QString &testo)
{
    return MaiuscoleAZ(Trim(testo));
}

void TCaselle::Aggiungi(QLineEdit *casella, int lunghezza, Tasti tasti, bool evidenzia, Riscrittura riscrivi)
{
    QWidget *bersaglio = casella;
    // The combo, not its edit box, receives focus and keys, so the filter, the name lookup and the
    // highlight all use it.
    if (auto *combo = qobject_cast<QComboBox *>(casella->parentWidget()); combo && combo->lineEdit() == casella) {
        bersaglio = combo;
        // What the user types stays as typed: no completion from the items.
        combo->setCompleter(nullptr);
    }
    QFrame *evidenziatore = nullptr;
    bool proprio = false;
    if (evidenzia) {
        QString nome = bersaglio->objectName();
        // A box named txtCodice looks for effCodice; a name without the prefix just gets eff in
        // front.
        if (nome.startsWith(QLatin1String("txt")))
            nome = nome.mid(3);
        nome.prepend(QStringLiteral("eff"));
        evidenziatore = bersaglio->parentWidget()->findChild<QFrame *>(nome, Qt::FindDirectChildrenOnly);
        // A frame the form already has keeps its own place; only a frame made here is positioned,
        // and later moved with the box.
        proprio = evidenziatore != nullptr;
        if (!proprio) {
            evidenziatore = new QFrame(bersaglio->parentWidget());
            evidenziatore->setObjectName(nome);
            evidenziatore->setStyleSheet(QStringLiteral(
                "background: transparent; border: 2px solid #f2c200; border-radius: 3px;"));
            evidenziatore->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        evidenziatore->hide();
    }
    // The rule first: the chain's filter, installed after it, sees each key before it.
    if (casella->echoMode() == QLineEdit::Normal)
        ImponiRegola(casella, {tasti, std::max(lunghezza, 0), riscrivi});
    bersaglio->installEventFilter(this);
    // The length is kept clamped at 0, so a negative one reads back as no limit; successivo starts
    // empty, so Return follows the chain.
    caselle.append({casella, bersaglio, evidenziatore, tasti, nullptr, std::max(lunghezza, 0), proprio, {}});
    if (evidenziatore && !proprio)
        PosizionaEvidenziatore(caselle.last());
}

void TCaselle::ImpostaInvio(QLineEdit *casella, std::function<void()> azione)
{
    const int i = Indice(casella);
    if (i >= 0)
        caselle[i].invio = std::move(azione);
}

void TCaselle::ImpostaSuccessivo(QLineEdit *casella, QWidget *successivo)
{
    const int i = Indice(casella);
    if (i >= 0)
        caselle[i].successivo = successivo;
}

int TCaselle::LimiteDigitazione(const QLineEdit *casella) const
{
    const int i = Indice(casella);
    return i >= 0 ? caselle[i].digitazione : 0;
}

QFrame *TCaselle::Evidenziatore(QLineEdit *casella) const
{
    const int i = Indice(casella);
    return i >= 0 ? caselle[i].evidenziatore : nullptr;
}

int TCaselle::Indice(const QObject *oggetto) const
{
    // Matches either the box or its combo, since the filter sees the combo's events while callers
    // pass the box; the first match wins.
    for (int i = 0; i < caselle.size(); ++i)
        if (caselle[i].casella == oggetto || caselle[i].bersaglio == oggetto)
            return i;
    return -1;
}

void TCaselle::PosizionaEvidenziatore(const Voce &voce)
{
    // Three pixels around the target on each side, in the parent's coordinates, stacked just below
    // it so the box is painted over it.
    voce.evidenziatore->setGeometry(voce.bersaglio->geometry().adjusted(-3, -3, 3, 3));
    voce.evidenziatore->stackUnder(voce.bersaglio);
}

namespace {

// Keys a number box lets through besides the characters of its kind.
bool TastoDiModifica(int tasto)
{
    return tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete || tasto == Qt::Key_Left
        || tasto == Qt::Key_Right;
}

} // namespace

bool TCaselle::eventFilter(QObject *oggetto, QEvent *evento)
{
    const int i = Indice(oggetto);
    if (i < 0)
        return false;
    const Voce &voce = caselle[i];
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Only the box with the focus shows its highlight, also after the
        // focus moved while the window was inactive or hidden.
        for (const Voce &altra : std::as_const(caselle))
            if (altra.evidenziatore && altra.bersaglio != voce.bersaglio)
                altra.evidenziatore->hide();
        if (voce.evidenziatore)
            voce.evidenziatore->show();
        break;
    case QEvent::FocusOut: {
        // A message box or another window taking over is not the user leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            break;
        if (voce.evidenziatore)
            voce.evidenziatore->hide();
        if (uscita)
            uscita(voce.casella);
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (voce.evidenziatore && !voce.proprio)
            PosizionaEvidenziatore(voce);
        break;
    case QEvent::KeyPress: {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tastoPremuto)
            tastoPremuto(voce.casella);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            if (voce.invio) {
                // A copy runs, so the call does not depend on voce staying valid if the action
                // changes the entries.
                const std::function<void()> azione = voce.invio;
                azione();
                return true;
            }
            QWidget *successivo = voce.successivo;
            // Without an override, the next entry: with three boxes, Return in box 2 goes to box 0
            // in a closed chain and nowhere in an open one; the key is consumed either way.
            if (!successivo && (i + 1 < caselle.size() || catenaChiusa))
                successivo = caselle[(i + 1) % caselle.size()].casella;
            if (successivo)
                successivo->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Tab and shortcuts belong to the framework; a paste, by any key,
        // and a key that types pass to the box's rule.
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab
            || (tasto->modifiers() & Qt::ControlModifier) || tasto->matches(QKeySequence::Paste))
            return false;
        // A box restricted by tasti eats any key that neither types text nor edits.
        if (voce.tasti != Tasti::Tutti && !InserisceTesto(tasto) && !TastoDiModifica(tasto->key()))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        if (tastoRilasciato)
            tastoRilasciato(voce.casella);
        break;
    default:
        break;
    }
    return false;
}
