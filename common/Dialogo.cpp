#include "common/Dialogo.h"

#include "common/Finestra.h"

#include <QKeyEvent>
#include <QScreen>

TfrmDialogo::TfrmDialogo(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TfrmDialogo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmDialogo::showEvent(QShowEvent *event)
{
    PreparaFinestra(this);
    setFixedSize(size());
    QDialog::showEvent(event);
}

namespace {

// The frame the window manager put around a window; none before it is framed.
QMargins Cornice(const QWidget *finestra)
{
    if (!finestra || !finestra->testAttribute(Qt::WA_WState_Created))
        return {};
    const QRect esterno = finestra->frameGeometry();
    const QRect interno = finestra->geometry();
    return {interno.left() - esterno.left(), interno.top() - esterno.top(),
            esterno.right() - interno.right(), esterno.bottom() - interno.bottom()};
}

} // namespace

void TfrmDialogo::setVisible(bool visible)
{
    // Placed before it is shown: once on screen, a move places the inside.
    if (visible && !isVisible())
        Centra();
    const bool chiusa = !visible && isVisible();
    QDialog::setVisible(visible);
    // The owner gets the keyboard back, with or without a window manager.
    if (chiusa && parentWidget() && parentWidget()->window()->isVisible())
        parentWidget()->window()->activateWindow();
}

void TfrmDialogo::Centra()
{
    const QWidget *proprietario = parentWidget() ? parentWidget()->window() : nullptr;
    QPoint centro;
    if (sulProprietario && proprietario)
        centro = proprietario->frameGeometry().center();
    else if (const QScreen *schermo = screen())
        centro = schermo->availableGeometry().center();
    else
        return;
    // The frame the owner got, else this window's own once it was framed.
    QMargins cornice = Cornice(proprietario);
    if (cornice.isNull())
        cornice = Cornice(this);
    QRect posto(QPoint(), size().grownBy(cornice));
    posto.moveCenter(centro);
    move(posto.topLeft());
}
