#include "common/Caselle.h"

#include "common/Testi.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// What a rewrite that trims takes from the start of testo.
qsizetype Iniziali(const QString &testo)
{
    const QStringView vista(testo);
    return TrimView(vista).data() - vista.data();
}

// testo rewritten by riscrivi; the cursor stays by the character it was next
// to, past the blanks the rewrite takes from the start.
QString Riscritto(TCaselle::Riscrittura riscrivi, const QString &testo, qsizetype &cursore)
{
    const QString nuovo = riscrivi(testo);
    cursore = std::clamp<qsizetype>(cursore - (nuovo == testo ? 0 : Iniziali(testo)), 0, nuovo.size());
    return nuovo;
}

} // namespace

// A box's rule, asked by the box at every change of its text. setText empties
// the box's undo history before it asks, so a text the program sets (and this
// rule's own result) passes whole; every edit by the user (a key, a paste, a
// drop, an input method) leaves a history behind. A key the key filter has
// passed is the filter's and the key release's business.
class TRegolaCasella : public QValidator
{
public:
    TRegolaCasella(QLineEdit *casella, TCaselle::Tasti tasti, int limite, TCaselle::Riscrittura riscrivi)
        : QValidator(casella), casella(casella), tasti(tasti), limite(limite), riscrivi(riscrivi),
          prima(casella->text())
    {
    }

    State validate(QString &testo, int &cursore) const override
    {
        const bool utente = casella->isUndoAvailable() && !tasto;
        tasto = false;
        if (utente && testo != prima)
            Applica(testo, cursore);
        prima = testo;
        return Acceptable;
    }

    // The next change comes from a key the key filter let through.
    mutable bool tasto = false;

private:
    // Keeps of what the edit put in (between the text that stayed before it
    // and the text after the cursor) the characters the box admits, rewrites
    // the whole, and then cuts what the edit put in to the space left.
    void Applica(QString &testo, int &cursore) const
    {
        const qsizetype n = testo.size();
        qsizetype dopo = 0;
        while (dopo < n - cursore && dopo < prima.size() && testo[n - 1 - dopo] == prima[prima.size() - 1 - dopo])
            ++dopo;
        qsizetype inizio = 0;
        while (inizio < cursore && inizio < prima.size() - dopo && testo[inizio] == prima[inizio])
            ++inizio;
        QString nuovo = testo.left(inizio);
        for (const QChar c : QStringView(testo).sliced(inizio, n - dopo - inizio))
            if (TCaselle::CarattereAmmesso(tasti, c))
                nuovo += c;
        qsizetype fine = nuovo.size();
        nuovo += testo.right(dopo);
        if (riscrivi) {
            const qsizetype iniziali = Iniziali(nuovo);
            nuovo = Riscritto(riscrivi, nuovo, fine);
            inizio = std::clamp<qsizetype>(inizio - iniziali, 0, fine);
        }
        if (limite > 0 && nuovo.size() > limite) {
            const qsizetype taglio = std::min(nuovo.size() - limite, fine - inizio);
            nuovo.remove(fine - taglio, taglio);
            fine -= taglio;
            if (riscrivi)
                nuovo = Riscritto(riscrivi, nuovo, fine);
        }
        testo = nuovo;
        cursore = static_cast<int>(fine);
    }

    QLineEdit *casella;
    const TCaselle::Tasti tasti;
    const int limite;
    const TCaselle::Riscrittura riscrivi;
    mutable QString prima; // the text before the change asked about
};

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
    if (auto *combo = qobject_cast<QComboBox *>(casella->parentWidget()); combo && combo->lineEdit() == casella) {
        bersaglio = combo;
        // What the user types stays as typed: no completion from the items.
        combo->setCompleter(nullptr);
    }
    QFrame *evidenziatore = nullptr;
    bool proprio = false;
    if (evidenzia) {
        QString nome = bersaglio->objectName();
        if (nome.startsWith(QLatin1String("txt")))
            nome = nome.mid(3);
        nome.prepend(QStringLiteral("eff"));
        evidenziatore = bersaglio->parentWidget()->findChild<QFrame *>(nome, Qt::FindDirectChildrenOnly);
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
    bersaglio->installEventFilter(this);
    Voce voce{casella, bersaglio, evidenziatore, tasti, nullptr, std::max(lunghezza, 0), proprio, {}, nullptr, riscrivi};
    if (lunghezza > 0 || tasti != Tasti::Tutti || riscrivi) {
        voce.regola = new TRegolaCasella(casella, tasti, voce.digitazione, riscrivi);
        casella->setValidator(voce.regola);
    }
    caselle.append(voce);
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
    for (int i = 0; i < caselle.size(); ++i)
        if (caselle[i].casella == oggetto || caselle[i].bersaglio == oggetto)
            return i;
    return -1;
}

void TCaselle::PosizionaEvidenziatore(const Voce &voce)
{
    voce.evidenziatore->setGeometry(voce.bersaglio->geometry().adjusted(-3, -3, 3, 3));
    voce.evidenziatore->stackUnder(voce.bersaglio);
}

bool TCaselle::TastoAmmesso(Tasti tasti, int tasto, const QString &testo)
{
    if (tasti == Tasti::Tutti)
        return true;
    switch (tasto) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
    return testo.size() == 1 && CarattereAmmesso(tasti, testo.at(0));
}

bool TCaselle::CarattereAmmesso(Tasti tasti, QChar c)
{
    if (tasti == Tasti::Tutti || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return true;
    return tasti == Tasti::Denaro && c == QLatin1Char(',');
}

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
        if (voce.regola)
            voce.regola->tasto = false;
        if (tastoPremuto)
            tastoPremuto(voce.casella);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            if (voce.invio) {
                const std::function<void()> azione = voce.invio;
                azione();
                return true;
            }
            QWidget *successivo = voce.successivo;
            if (!successivo && (i + 1 < caselle.size() || catenaChiusa))
                successivo = caselle[(i + 1) % caselle.size()].casella;
            if (successivo)
                successivo->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Tab and shortcuts belong to the framework; a paste, by any key,
        // passes the box's rule.
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab
            || (tasto->modifiers() & Qt::ControlModifier) || tasto->matches(QKeySequence::Paste))
            return false;
        if (!TastoAmmesso(voce.tasti, tasto->key(), tasto->text()))
            return true;
        if (voce.digitazione > 0 && !tasto->text().isEmpty() && tasto->text().at(0).isPrint()) {
            const QLineEdit *c = voce.casella;
            if (c->text().size() - c->selectedText().size() + tasto->text().size() > voce.digitazione)
                return true;
        }
        if (voce.regola && !tasto->text().isEmpty())
            voce.regola->tasto = true;
        break;
    }
    case QEvent::KeyRelease:
        if (voce.regola)
            voce.regola->tasto = false;
        if (voce.riscrivi) {
            QLineEdit *c = voce.casella;
            qsizetype cursore = c->cursorPosition();
            const QString nuovo = Riscritto(voce.riscrivi, c->text(), cursore);
            if (nuovo != c->text()) {
                c->setText(nuovo);
                c->setCursorPosition(static_cast<int>(cursore));
            }
        }
        if (tastoRilasciato)
            tastoRilasciato(voce.casella);
        break;
    default:
        break;
    }
    return false;
}
