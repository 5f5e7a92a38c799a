#include "common/Dialogo.h"

#include <QKeyEvent>
#include <QScreen>
#include <QPushButton>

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
    // Buttons are pressed by click or Space only, never by Return.
    for (QPushButton *pulsante : findChildren<QPushButton *>()) {
        pulsante->setAutoDefault(false);
        pulsante->setDefault(false);
    }
    setFixedSize(size());
    QDialog::showEvent(event);
}

void TfrmDialogo::CentraSulloSchermo()
{
    if (const QScreen *schermo = screen())
        move(schermo->availableGeometry().center() - rect().center());
}
