#include "app/Password.h"

#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "common/Prodotto.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmPassword"));
    setWindowTitle(Prodotto::Titolo(QStringLiteral("Vorticelampone")));
    auto *riga = new QHBoxLayout(this);
    const std::pair<const char *, void (TfrmPassword::*)()> pulsanti[] = {
        {"btnOK", &TfrmPassword::btnOKClick},
        {"btnCambia", &TfrmPassword::btnCambiaClick},
        {"btnEsci", &TfrmPassword::btnEsciClick},
    };
    for (const auto &[nome, gestore] : pulsanti) {
        auto *pulsante = new QPushButton(QString::fromLatin1(nome).mid(3), this);
        pulsante->setObjectName(QString::fromLatin1(nome));
        connect(pulsante, &QPushButton::clicked, this, gestore);
        riga->addWidget(pulsante);
    }
}

void TfrmPassword::btnOKClick()
{
    frmAvvio->show();
    hide();
}

void TfrmPassword::btnEsciClick()
{
    TerminaProgramma();
}

void TfrmPassword::btnCambiaClick()
{
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::closeEvent(QCloseEvent *event)
{
    // The main window: closing it ends the program.
    event->accept();
    TerminaProgramma();
}
