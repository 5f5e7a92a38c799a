/*
 * Runs the login window. The constructor builds the title and hint from Accesso::PrimoAccesso and
 * wires the password box through TCaselle, so Return and key release reach the same handlers as
 * the buttons. OK is enabled only while the trimmed text is not empty. On confirm, the stored
 * value is read and checked with Accesso::Verifica, and the result picks one of three outcomes.
 * Change password hands over to frmCambiaPassword, which comes back through Ripristina, while Esci
 * and closing the window end the program.
 */
#include "app/Password.h"
#include "ui_Password.h"

#include "app/Accesso.h"
#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "common/Caselle.h"
#include "common/Figure.h"
#include "common/Messaggi.h"
#include "common/Prodotto.h"
#include "common/Testi.h"

#include <QCloseEvent>

TfrmPassword *frmPassword = nullptr;

namespace {
const QString ErroreLettura = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
}

TfrmPassword::TfrmPassword(QWidget *parent) : TfrmDialogo(parent), ui(new Ui::TfrmPassword)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Only the first character is upper-cased for the title, so a value "xyz" gives "Xyz"; an
    // empty value gives an empty title text.
    const QString &primo = Accesso::PrimoAccesso;
    setWindowTitle(Prodotto::Titolo(primo.left(1).toUpper() + primo.mid(1)));
    ui->lblRigo04->setText(QStringLiteral("usare la password \"") + primo
                           + QStringLiteral("\" (senza le virgolette)."));
    ui->imgTitolo->setPixmap(Figure::Titolo(QStringLiteral("Inserimento password"),
                                            ui->imgTitolo->size()));
    ui->imgPadlock->setPixmap(Figure::Lucchetto(ui->imgPadlock->width()));

    connect(ui->txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    auto *caselle = new TCaselle(this);
    caselle->Aggiungi(ui->txtPassword, 0);
    caselle->ImpostaInvio(ui->txtPassword, [this] { txtPasswordKeyDown(); });
    caselle->ImpostaTastoRilasciato([this](QLineEdit *) { txtPasswordKeyUp(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(ui->btnCambiaPassword, &QPushButton::clicked, this,
            &TfrmPassword::btnCambiaPasswordClick);
}

TfrmPassword::~TfrmPassword()
{
    delete ui;
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    // FormShow
    TfrmDialogo::showEvent(event);
    ui->txtPassword->setFocus();
    // It replaces the window that opened it: take the keyboard.
    activateWindow();
}

void TfrmPassword::txtPasswordChange()
{
    // Trim drops every character with code 32 or less, so a box holding only spaces or tabs keeps
    // OK disabled.
    ui->cmdOK->setEnabled(!Trim(ui->txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp()
{
    txtPasswordChange();
}

void TfrmPassword::txtPasswordKeyDown()
{
    // Same test as OK's enabled state, so Return on a blank box does nothing instead of reporting
    // a wrong password.
    if (!Trim(ui->txtPassword->text()).isEmpty())
        cmdOKClick();
}

void TfrmPassword::cmdOKClick()
{
    const std::optional<QString> valore = Accesso::LeggiValore();
    // When the stored value cannot be read, no comparison is made and the case goes straight to
    // Illeggibile.
    const Accesso::Esito esito = valore ? Accesso::Verifica(*valore, ui->txtPassword->text())
                                        : Accesso::Esito::Illeggibile;
    switch (esito) {
    case Accesso::Esito::Uguale:
        // The next window is shown before this one hides; main turns off quitting on the last
        // window closed, so hiding does not end the program.
        frmAvvio->show();
        hide();
        break;
    case Accesso::Esito::Diversa:
        Messaggi::Avviso(QStringLiteral("Attenzione: password errata."));
        // The wrong text is cleared and focus returned so the user can type again at once.
        ui->txtPassword->clear();
        ui->txtPassword->setFocus();
        break;
    case Accesso::Esito::Illeggibile:
        // The typed text stays in the box, since the stored value, not the input, is at fault.
        Messaggi::Messaggio(ErroreLettura);
        break;
    }
}

void TfrmPassword::cmdEsciClick()
{
    TerminaProgramma();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::Ripristina()
{
    ui->txtPassword->clear();
    // lblMemory is cleared as well, so nothing shown before the password change remains.
    ui->lblMemory->clear();
    show();
    ui->txtPassword->setFocus();
}

void TfrmPassword::closeEvent(QCloseEvent *event)
{
    // The main window: closing it ends the program.
    event->accept();
    // The close is accepted and the program ends from here, since automatic quitting is turned
    // off.
    TerminaProgramma();
}
