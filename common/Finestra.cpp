#include "common/Finestra.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// Whether a simple selector ("#TfrmX", "TfrmX", "QDialog#TfrmX") selects the window.
bool SelezionaFinestra(const QWidget *finestra, const QString &selettore)
{
    static const QRegularExpression semplice(QStringLiteral("^([A-Za-z_]\\w*)?(#\\w+)?$"));
    const QRegularExpressionMatch m = semplice.match(selettore);
    if (!m.hasMatch() || selettore.isEmpty())
        return false;
    const QString tipo = m.captured(1);
    const QString nome = m.captured(2);
    return (tipo.isEmpty() || finestra->inherits(tipo.toLatin1().constData()))
           && (nome.isEmpty() || nome.mid(1) == finestra->objectName());
}

// A control's own sheet kept above the rules moved onto it.
QString FoglioProprio(const QWidget *controllo)
{
    const QString foglio = controllo->styleSheet();
    if (foglio.isEmpty() || foglio.contains(QLatin1Char('{')))
        return foglio;
    const QString nome = QLatin1Char('#') + controllo->objectName();
    return controllo->objectName().isEmpty()
               ? QStringLiteral("* { ") + foglio + QStringLiteral(" }")
               : nome + QStringLiteral(", ") + nome + QStringLiteral(" * { ") + foglio
                     + QStringLiteral(" }");
}

// Return or Enter on a push button presses it; a dotted frame inside the
// button shows while it has the focus.
class TInvioPulsanti : public QObject
{
public:
    explicit TInvioPulsanti(QWidget *finestra) : QObject(finestra)
    {
        setObjectName(QStringLiteral("invioPulsanti"));
        // The frame follows the focus; a window losing it to another keeps it.
        connect(qApp, &QApplication::focusChanged, this, [this, finestra](QWidget *, QWidget *ora) {
            if (!ora)
                return;
            auto *pulsante = qobject_cast<QPushButton *>(ora);
            if (pulsante && pulsante->window() == finestra)
                MostraCornice(pulsante);
            else if (cornice && ora->window() == finestra)
                cornice->hide();
        });
    }

    static TInvioPulsanti *Di(QWidget *finestra)
    {
        auto *filtro = dynamic_cast<TInvioPulsanti *>(finestra->findChild<QObject *>(
            QStringLiteral("invioPulsanti"), Qt::FindDirectChildrenOnly));
        return filtro ? filtro : new TInvioPulsanti(finestra);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // Events still arrive while a button is being destroyed: look at the
        // event first, and take the object for a button only when it still is one.
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::Resize && tipo != QEvent::KeyPress)
            return false;
        auto *pulsante = qobject_cast<QPushButton *>(oggetto);
        if (!pulsante)
            return false;
        if (tipo == QEvent::Resize) {
            if (cornice && cornice->parentWidget() == pulsante)
                cornice->setGeometry(pulsante->rect().adjusted(3, 3, -3, -3));
            return false;
        }
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
            return false;
        pulsante->click();
        return true;
    }

private:
    void MostraCornice(QPushButton *pulsante)
    {
        if (!cornice) {
            cornice = new QFrame(pulsante);
            cornice->setObjectName(QStringLiteral("effFocus"));
            cornice->setStyleSheet(
                QStringLiteral("background: transparent; border: 1px dotted #1f3b63;"));
            cornice->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        cornice->setParent(pulsante);
        cornice->setGeometry(pulsante->rect().adjusted(3, 3, -3, -3));
        cornice->show();
    }

    QPointer<QFrame> cornice;
};

// A box shows its text from the first character when the program fills it
// and when the user leaves it; typing keeps the cursor where it goes.
class TInizioTesti : public QObject
{
public:
    explicit TInizioTesti(QWidget *finestra) : QObject(finestra)
    {
        setObjectName(QStringLiteral("inizioTesti"));
    }

    static TInizioTesti *Di(QWidget *finestra)
    {
        auto *filtro = dynamic_cast<TInizioTesti *>(finestra->findChild<QObject *>(
            QStringLiteral("inizioTesti"), Qt::FindDirectChildrenOnly));
        return filtro ? filtro : new TInizioTesti(finestra);
    }

    void Aggiungi(QLineEdit *casella)
    {
        if (caselle.contains(casella))
            return;
        caselle.insert(casella);
        connect(casella, &QObject::destroyed, this, [this, casella] { caselle.remove(casella); });
        // The user's edits signal textEdited just before textChanged.
        connect(casella, &QLineEdit::textEdited, this, [this, casella] { modificata = casella; });
        connect(casella, &QLineEdit::textChanged, this, [this, casella] {
            if (modificata != casella)
                casella->setCursorPosition(0);
            modificata = nullptr;
        });
        casella->installEventFilter(this);
        casella->setCursorPosition(0);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::FocusOut) {
            // A window going inactive is not the user leaving the box.
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                static_cast<QLineEdit *>(oggetto)->setCursorPosition(0);
        }
        return false;
    }

private:
    QSet<QObject *> caselle;
    const QLineEdit *modificata = nullptr;
};

} // namespace

void ConfinaStile(QWidget *finestra)
{
    QStringList proprie;
    QStringList altre;
    for (const QString &parte : finestra->styleSheet().split(QLatin1Char('}'))) {
        const QString regola = parte.trimmed();
        const qsizetype graffa = regola.indexOf(QLatin1Char('{'));
        if (graffa < 0)
            continue;
        const QStringList selettori = regola.left(graffa).split(QLatin1Char(','));
        const bool propria = std::all_of(selettori.begin(), selettori.end(), [&](const QString &s) {
            return SelezionaFinestra(finestra, s.trimmed());
        });
        (propria ? proprie : altre) << regola + QStringLiteral(" }");
    }
    if (altre.isEmpty())
        return;
    // Polished first: the new sheet then replaces what the old one cached.
    finestra->ensurePolished();
    const QString condivise = altre.join(QLatin1Char('\n'));
    for (QWidget *controllo : finestra->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!controllo->isWindow())
            controllo->setStyleSheet(condivise + QLatin1Char('\n') + FoglioProprio(controllo));
    finestra->setStyleSheet(proprie.join(QLatin1Char('\n')));
}

void PreparaFinestra(QWidget *finestra)
{
    ConfinaStile(finestra);
    // No default button: Return presses only the button that has the focus.
    TInvioPulsanti *invio = TInvioPulsanti::Di(finestra);
    for (QPushButton *pulsante : finestra->findChildren<QPushButton *>()) {
        if (pulsante->window() != finestra)
            continue;
        pulsante->setAutoDefault(false);
        pulsante->setDefault(false);
        pulsante->installEventFilter(invio);
    }
    // Labels show typed and stored text as it is, never as markup.
    for (QLabel *etichetta : finestra->findChildren<QLabel *>())
        if (etichetta->window() == finestra)
            etichetta->setTextFormat(Qt::PlainText);
    TInizioTesti *inizio = TInizioTesti::Di(finestra);
    for (QLineEdit *casella : finestra->findChildren<QLineEdit *>())
        if (casella->window() == finestra)
            inizio->Aggiungi(casella);
}

void RiempiCasella(QLineEdit *casella, const QString &testo)
{
    casella->setText(testo);
    casella->setCursorPosition(0);
}

void MostraAttesa(QLabel *etichetta)
{
    etichetta->show();
    etichetta->repaint();
}
