/*
 * Base section window: it starts maximised and resets through FormShow on each show that is not
 * spontaneous. On close it shows the start menu stored by ImpostaMenu and hides itself, leaving
 * the window in place for its next show.
 */
#include "common/Sezione.h"

#include "common/Finestra.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace {
QWidget *menuIniziale = nullptr;
}

TfrmSezione::TfrmSezione(QWidget *parent) : QWidget(parent)
{
    setWindowState(Qt::WindowMaximized);
}

void TfrmSezione::ImpostaMenu(QWidget *menu)
{
    menuIniziale = menu;
}

void TfrmSezione::showEvent(QShowEvent *event)
{
    PreparaFinestra(this);
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmSezione::closeEvent(QCloseEvent *event)
{
    // FormClose: back to the start menu, nothing asked, nothing saved.
    if (menuIniziale)
        menuIniziale->show();
    hide();
    event->accept();
}
