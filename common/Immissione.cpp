#include "common/Immissione.h"

#include "common/Testi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

// What a rewrite that trims takes from the start of testo.
qsizetype Iniziali(const QString &testo)
{
    const QStringView vista(testo);
    return TrimView(vista).data() - vista.data();
}

bool Controllo(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control;
}

// The characters of c's compatibility decomposition that a record can keep.
void AggiungiScomposto(QString &esito, char32_t c)
{
    const QString scomposto = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    for (const QChar d : scomposto)
        if (!d.isSurrogate() && !Controllo(d.unicode()) && InWindows1252(d.unicode()))
            esito += d;
}

// The edit [inizio, fine) of testo replaced by arrivato, as the box would make it unruled.
QString Sostituito(QStringView testo, qsizetype inizio, qsizetype fine, QStringView arrivato)
{
    QString esito;
    esito.reserve(testo.size() - (fine - inizio) + arrivato.size());
    esito.append(testo.first(inizio)).append(arrivato).append(testo.sliced(fine));
    return esito;
}

} // namespace

QString TestoArchiviabile(QStringView arrivato)
{
    const QString composto = arrivato.toString().normalized(QString::NormalizationForm_C);
    QString esito;
    esito.reserve(composto.size());
    for (qsizetype i = 0; i < composto.size();) {
        char32_t c = composto[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < composto.size() && composto[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), composto[i++].unicode());
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            // CR LF is one line break.
            if (c == u'\r' && i < composto.size() && composto[i] == u'\n')
                ++i;
            esito += QLatin1Char(' ');
        } else if (Controllo(c)) {
            continue;
        } else if (InWindows1252(c)) {
            esito += QChar(static_cast<char16_t>(c));
        } else {
            AggiungiScomposto(esito, c);
        }
    }
    return esito;
}

bool CarattereAmmesso(TRegolaCasella::Tasti tasti, QChar c)
{
    if (tasti == TRegolaCasella::Tasti::Tutti || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return true;
    return tasti == TRegolaCasella::Tasti::Denaro && c == QLatin1Char(',');
}

QString Riscritto(TRegolaCasella::Riscrittura riscrivi, const QString &testo, qsizetype &cursore)
{
    const QString nuovo = riscrivi(testo);
    cursore = std::clamp<qsizetype>(cursore - (nuovo == testo ? 0 : Iniziali(testo)), 0, nuovo.size());
    return nuovo;
}

// True when the box would insert the key's text (Qt's test for typed input).
bool InserisceTesto(const QKeyEvent *tasto)
{
    const QString testo = tasto->text();
    if (testo.isEmpty())
        return false;
    const QChar c = testo.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modificatori = tasto->modifiers();
    if (modificatori == Qt::ControlModifier || modificatori == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && testo.size() > 1 && testo[1].isLowSurrogate());
}

TEsitoModifica ApplicaRegola(const TRegolaCasella &regola, const QString &testo, qsizetype inizio,
                             qsizetype fine, QStringView arrivato)
{
    inizio = std::clamp<qsizetype>(inizio, 0, testo.size());
    fine = std::clamp<qsizetype>(fine, inizio, testo.size());
    QString inserito = TestoArchiviabile(arrivato);
    inserito.removeIf([&regola](QChar c) { return !CarattereAmmesso(regola.tasti, c); });
    // The box's text keeping the first n characters of what arrived.
    const auto con = [&](qsizetype n) {
        TEsitoModifica esito{Sostituito(testo, inizio, fine, QStringView(inserito).first(n)), inizio + n, n};
        if (regola.riscrivi)
            esito.testo = Riscritto(regola.riscrivi, esito.testo, esito.cursore);
        return esito;
    };
    qsizetype n = inserito.size();
    if (regola.limite > 0) {
        // What fits before the rewrite fits after it; the rewrite may take
        // blanks from the ends and let a longer start of it fit.
        n = std::min(n, std::max<qsizetype>(regola.limite - (testo.size() - (fine - inizio)), 0));
        qsizetype alto = regola.riscrivi ? inserito.size() : n;
        while (n < alto) {
            const qsizetype prova = (n + alto + 1) / 2;
            if (con(prova).testo.size() <= regola.limite)
                n = prova;
            else
                alto = prova - 1;
        }
    }
    return con(n);
}

namespace {

// The part of a context menu's entry text before its shortcut.
bool VoceMenu(const QAction *azione, const char *testo)
{
    return azione->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", testo);
}

// One box under a rule: it sees what arrives before the box takes it and
// hands the box only what the rule keeps, through the box's own editing
// calls, so that the undo history stays.
class TImmissione : public QObject
{
public:
    TImmissione(QLineEdit *casella, QWidget *bersaglio, const TRegolaCasella &regola)
        : QObject(casella), casella(casella), bersaglio(bersaglio), regola(regola)
    {
        casella->setValidator(nullptr);
        casella->installEventFilter(this);
        if (bersaglio != casella)
            bersaglio->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (inoltro || casella->isReadOnly())
            return false;
        if (oggetto == bersaglio) {
            switch (evento->type()) {
            case QEvent::KeyPress:
                RiparaSelezione();
                return Tasto(static_cast<QKeyEvent *>(evento));
            case QEvent::KeyRelease:
                RiscriviTutto();
                return false;
            case QEvent::InputMethod:
                RiparaSelezione();
                return MetodoInput(static_cast<QInputMethodEvent *>(evento));
            default:
                break;
            }
        }
        switch (evento->type()) {
        case QEvent::ContextMenu:
            MenuContestuale(static_cast<QContextMenuEvent *>(evento)->globalPos());
            return true;
        case QEvent::Drop:
            return oggetto == casella && Lascia(static_cast<QDropEvent *>(evento));
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection where the system has one.
            if (oggetto == casella && static_cast<QMouseEvent *>(evento)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection()) {
                casella->deselect();
                Incolla(QClipboard::Selection);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Some redo sequences leave the box a selection that starts before its
    // text, or its cursor past the end (Qt 6.4): both are brought back
    // within the text before the box or the rule works on them.
    void RiparaSelezione()
    {
        const int lunghezza = static_cast<int>(casella->text().size());
        if (casella->cursorPosition() > lunghezza)
            casella->setCursorPosition(lunghezza);
        if (!casella->hasSelectedText())
            return;
        const int inizio = std::max(casella->selectionStart(), 0);
        const int fine = std::min(casella->selectionStart() + casella->selectionLength(), lunghezza);
        if (inizio == casella->selectionStart() && fine == casella->selectionStart() + casella->selectionLength())
            return;
        if (fine > inizio)
            casella->setSelection(inizio, fine - inizio);
        else
            casella->deselect();
    }

    // The box's selection, or the empty range at its cursor.
    std::pair<qsizetype, qsizetype> Intervallo() const
    {
        if (!casella->hasSelectedText())
            return {casella->cursorPosition(), casella->cursorPosition()};
        return {casella->selectionStart(), casella->selectionStart() + casella->selectionLength()};
    }

    bool Tasto(const QKeyEvent *tasto)
    {
        if (tasto->matches(QKeySequence::Paste)) {
            Incolla(QClipboard::Clipboard);
            return true;
        }
        if (!InserisceTesto(tasto))
            return false;
        const QString testo = casella->text();
        const auto [inizio, fine] = Intervallo();
        const TEsitoModifica esito = ApplicaRegola(regola, testo, inizio, fine, tasto->text());
        // A key that brings nothing the box keeps is discarded.
        if (esito.inseriti == 0)
            return true;
        if (esito.testo == Sostituito(testo, inizio, fine, tasto->text()))
            return false;
        Sostituisci(esito, false, inizio, fine);
        return true;
    }

    // Text being composed by an input method is committed before a paste
    // or a drop reads the box, as the box itself does before it moves.
    void ChiudiComposizione()
    {
        if (!composizione.isEmpty())
            QGuiApplication::inputMethod()->commit();
        composizione.clear();
    }

    void Incolla(QClipboard::Mode modo)
    {
        ChiudiComposizione();
        RiparaSelezione();
        const QString arrivato = QGuiApplication::clipboard()->text(modo);
        if (arrivato.isEmpty() && !casella->hasSelectedText())
            return;
        const auto [inizio, fine] = Intervallo();
        Sostituisci(ApplicaRegola(regola, casella->text(), inizio, fine, arrivato), true, inizio, fine);
    }

    // A drop inserts at the drop point; text moved inside the box is the box's own.
    bool Lascia(QDropEvent *lascia)
    {
        const QString arrivato = lascia->mimeData()->text();
        if (arrivato.isNull() || (lascia->source() == casella && lascia->dropAction() == Qt::MoveAction))
            return false;
        ChiudiComposizione();
        const qsizetype punto = casella->cursorPositionAt(lascia->position().toPoint());
        const TEsitoModifica esito = ApplicaRegola(regola, casella->text(), punto, punto, arrivato);
        lascia->acceptProposedAction();
        Sostituisci(esito, true, punto, punto);
        const qsizetype da = std::max<qsizetype>(esito.cursore - esito.inseriti, 0);
        if (esito.cursore > da)
            casella->setSelection(static_cast<int>(da), static_cast<int>(esito.cursore - da));
        // The drop cursor goes, as after the box's own drop.
        QDragLeaveEvent uscita;
        QCoreApplication::sendEvent(casella, &uscita);
        return true;
    }

    // An input method's commit replaces the selection and then its own
    // range, counted from the cursor; a commit the rule leaves as it is
    // goes to the box unchanged.
    bool MetodoInput(const QInputMethodEvent *metodo)
    {
        if (metodo->commitString().isEmpty() && metodo->replacementLength() <= 0) {
            composizione = metodo->preeditString();
            return false;
        }
        TCommit commit = CalcolaMetodo(*metodo);
        if (commit.regolare) {
            composizione = metodo->preeditString();
            return false;
        }
        if (!composizione.isEmpty()) {
            // The composition ends before the box is edited.
            QInputMethodEvent fine;
            Inoltra(fine);
            commit = CalcolaMetodo(*metodo);
        }
        Sostituisci(commit.esito, true, commit.inizio, commit.fine);
        if (!metodo->preeditString().isEmpty()) {
            QList<QInputMethodEvent::Attribute> attributi = metodo->attributes();
            attributi.removeIf([](const QInputMethodEvent::Attribute &a) {
                return a.type == QInputMethodEvent::Selection;
            });
            QInputMethodEvent seguito(metodo->preeditString(), attributi);
            Inoltra(seguito);
        }
        return true;
    }

    // What an input method's commit makes of the box: the rule's result, the
    // edit's range in the box's text (the selection included), and whether
    // the box would make the same of it by itself.
    struct TCommit {
        TEsitoModifica esito;
        qsizetype inizio;
        qsizetype fine;
        bool regolare;
    };
    TCommit CalcolaMetodo(const QInputMethodEvent &metodo) const
    {
        const QString testo = casella->text();
        const auto [selInizio, selFine] = Intervallo();
        const QString resto = Sostituito(testo, selInizio, selFine, {});
        const qsizetype dal = selInizio + metodo.replacementStart();
        const qsizetype inizio = std::max<qsizetype>(dal, 0);
        const qsizetype fine = std::min<qsizetype>(inizio + std::max(metodo.replacementLength(), 0), resto.size());
        TCommit commit{ApplicaRegola(regola, resto, inizio, fine, metodo.commitString()), inizio, fine, false};
        commit.regolare = dal >= 0 && inizio + metodo.replacementLength() <= resto.size()
            && commit.esito.testo == Sostituito(resto, inizio, fine, metodo.commitString());
        if (selFine > selInizio) {
            // A position past the selection stands that much further on in the box's text.
            const auto nelTesto = [&](qsizetype p) { return p < selInizio ? p : p + (selFine - selInizio); };
            commit.inizio = std::min(selInizio, nelTesto(inizio));
            commit.fine = std::max(selFine, nelTesto(fine));
        }
        return commit;
    }

    void Inoltra(QInputMethodEvent &evento)
    {
        inoltro = true;
        QCoreApplication::sendEvent(bersaglio, &evento);
        inoltro = false;
        composizione = evento.preeditString();
    }

    // The entries that paste, cut and delete follow the rule.
    void MenuContestuale(const QPoint &dove)
    {
        RiparaSelezione();
        QMenu *menu = casella->createStandardContextMenu();
        for (QAction *azione : menu->actions()) {
            if (VoceMenu(azione, "&Paste")) {
                disconnect(azione, &QAction::triggered, casella, nullptr);
                connect(azione, &QAction::triggered, this, [this] { Incolla(QClipboard::Clipboard); });
            } else if (VoceMenu(azione, "Cu&t") || VoceMenu(azione, "Delete")) {
                connect(azione, &QAction::triggered, this, [this] { RiscriviTutto(); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(dove);
    }

    // The box's rewrite after an edit that put nothing in (a key released,
    // a cut, a deletion); never while there is something to redo.
    void RiscriviTutto()
    {
        if (!regola.riscrivi || casella->isRedoAvailable())
            return;
        const QString testo = casella->text();
        qsizetype cursore = casella->cursorPosition();
        const QString nuovo = Riscritto(regola.riscrivi, testo, cursore);
        // No edit of its own to hold: the stretch is only what changes.
        if (nuovo != testo)
            Sostituisci({nuovo, cursore, 0}, true, testo.size(), 0);
    }

    // Makes the box's text esito.testo by replacing the least stretch that
    // holds [inizio, fine) and every change: one undo step, kept apart from
    // the steps around it when passo.
    void Sostituisci(const TEsitoModifica &esito, bool passo, qsizetype inizio, qsizetype fine)
    {
        const QString testo = casella->text();
        const QString &nuovo = esito.testo;
        qsizetype prima = 0;
        while (prima < inizio && prima < testo.size() && prima < nuovo.size() && testo[prima] == nuovo[prima])
            ++prima;
        qsizetype dopo = 0;
        while (dopo < testo.size() - std::max(fine, prima) && dopo < nuovo.size() - prima
               && testo[testo.size() - 1 - dopo] == nuovo[nuovo.size() - 1 - dopo])
            ++dopo;
        const qsizetype tolti = testo.size() - dopo - prima;
        const QString messi = nuovo.sliced(prima, nuovo.size() - dopo - prima);
        if (passo)
            Separa();
        if (tolti > 0)
            casella->setSelection(static_cast<int>(prima), static_cast<int>(tolti));
        else
            casella->setCursorPosition(static_cast<int>(prima));
        if (tolti > 0 || !messi.isEmpty())
            casella->insert(messi);
        casella->setCursorPosition(static_cast<int>(esito.cursore));
        if (passo)
            Separa();
    }

    // Ends the box's current undo step: a cursor move does, or clear() on
    // an empty box.
    void Separa()
    {
        if (casella->text().isEmpty()) {
            casella->clear();
            return;
        }
        const int cursore = casella->cursorPosition();
        casella->setCursorPosition(cursore > 0 ? cursore - 1 : cursore + 1);
        casella->setCursorPosition(cursore);
    }

    QLineEdit *const casella;
    QWidget *const bersaglio; // takes the focus: the box or its combo box
    const TRegolaCasella regola;
    QString composizione; // the input method's text being composed
    bool inoltro = false;
};

} // namespace

void ImponiRegola(QLineEdit *casella, const TRegolaCasella &regola)
{
    QWidget *bersaglio = casella;
    if (auto *combo = qobject_cast<QComboBox *>(casella->parentWidget()); combo && combo->lineEdit() == casella)
        bersaglio = combo;
    new TImmissione(casella, bersaglio, regola);
}
