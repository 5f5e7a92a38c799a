/*
 * Attaches a window's GestoriCasella to an edit box through an event filter parented to the box,
 * so the filter and its handlers end with it.
 */
#include "app/Casella.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

class FiltroCasella : public QObject
{
public:
    FiltroCasella(QLineEdit *casella, GestoriCasella gestori)
        : QObject(casella), gestori(std::move(gestori))
    {
        casella->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn:
            Esegui(gestori.Enter);
            break;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason)
                Esegui(gestori.Exit);
            break;
        case QEvent::KeyPress:
            // Returning true consumes the key, so the box never receives it; any other key goes on
            // to the box.
            if (gestori.KeyDown && gestori.KeyDown(static_cast<QKeyEvent *>(evento)->key()))
                return true;
            break;
        case QEvent::KeyRelease:
            Esegui(gestori.KeyUp);
            break;
        default:
            break;
        }
        // The base returns false, so every event still reaches the box.
        return QObject::eventFilter(oggetto, evento);
    }

private:
    static void Esegui(const std::function<void()> &gestore)
    {
        if (gestore)
            gestore();
    }

    GestoriCasella gestori;
};

} // namespace

void CollegaCasella(QLineEdit *casella, GestoriCasella gestori)
{
    // The pointer is not kept, because the box owns the filter.
    new FiltroCasella(casella, std::move(gestori));
}

bool TastoInvio(int tasto)
{
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}
