#include "app/CambiaPassword.h"

#include "app/Password.h"

#include <QCloseEvent>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    frmPassword->show();
    event->accept();
}
