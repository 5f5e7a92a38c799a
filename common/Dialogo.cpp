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
    if (!finestra || !finestra->isVisible())
        return {};
    const QRect esterno = finestra->frameGeometry();
    const QRect interno = finestra->geometry();
    return {interno.left() - esterno.left(), interno.top() - esterno.top(),
            esterno.right() - interno.right(), esterno.bottom() - interno.bottom()};
}

} // namespace

void TfrmDialogo::CentraSulloSchermo()
{
    const QScreen *schermo = screen();
    if (!schermo)
        return;
    // This window's frame once framed, else the one its owner got.
    QMargins cornice = Cornice(this);
    if (cornice.isNull() && parentWidget())
        cornice = Cornice(parentWidget()->window());
    QRect posto(QPoint(), size().grownBy(cornice));
    posto.moveCenter(schermo->availableGeometry().center());
    move(posto.topLeft());
}
