/*
 * The password change dialog. Each show from the program clears the three boxes, hides the
 * highlights and focuses the old password, and "OK" is enabled only while no box is blank after
 * trimming. cmdOKClick checks the old password against the stored value, then the confirmation,
 * then writes a digest of the new password, stopping with a message at the first failure. Closing
 * only hides the dialog and hands control back to the login window.
 */
#include "app/CambiaPassword.h"
#include "ui_CambiaPassword.h"

#include "app/Accesso.h"
#include "common/Figure.h"
#include "app/Password.h"
#include "common/Caselle.h"
#include "common/Messaggi.h"
#include "common/Testi.h"

#include <QCloseEvent>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {

// Shared by an unreadable stored value and a failed write.
const QString ErroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : TfrmDialogo(parent), ui(new Ui::TfrmCambiaPassword)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ui->imgTitolo->setPixmap(Figure::Titolo(QStringLiteral("Modifica password"),
                                            ui->imgTitolo->size()));
    ui->imgChiave->setPixmap(Figure::Chiave(ui->imgChiave->width()));

    // Return moves along old -> new -> confirmation -> old, never runs "OK".
    auto *caselle = new TCaselle(this);
    for (QLineEdit *casella : {ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma}) {
        caselle->Aggiungi(casella, 0);
        connect(casella, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
    }
    // Key releases re-check the boxes too, alongside textChanged.
    caselle->ImpostaTastoRilasciato([this](QLineEdit *) { txtChange(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

TfrmCambiaPassword::~TfrmCambiaPassword()
{
    delete ui;
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    // FormShow: a fresh start each time the login window opens it.
    TfrmDialogo::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // keep what was typed.
    if (event->spontaneous())
        return;
    for (QLineEdit *casella : {ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma})
        casella->clear();
    ui->lblMemory->clear();
    for (QFrame *evidenza : {ui->effPasswordOld, ui->effPasswordNew, ui->effConferma})
        evidenza->hide();
    ui->txtPasswordOld->setFocus();
    // It replaces the login window: take the keyboard.
    activateWindow();
}

void TfrmCambiaPassword::txtChange()
{
    ui->cmdOK->setEnabled(!Trim(ui->txtPasswordOld->text()).isEmpty()
                          && !Trim(ui->txtPasswordNew->text()).isEmpty()
                          && !Trim(ui->txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    const std::optional<QString> valore = Accesso::LeggiValore();
    // A file that cannot be read counts as an unreadable value.
    const Accesso::Esito esito = valore ? Accesso::Verifica(*valore, ui->txtPasswordOld->text())
                                        : Accesso::Esito::Illeggibile;
    if (esito == Accesso::Esito::Illeggibile) {
        Messaggi::Messaggio(ErroreModifica);
        return;
    }
    // A wrong old password clears only its own box; the new ones stay for the next try.
    if (esito == Accesso::Esito::Diversa) {
        Messaggi::Messaggio(QStringLiteral("Attenzione: vecchia password errata."));
        ui->txtPasswordOld->clear();
        ui->txtPasswordOld->setFocus();
        return;
    }
    // Compared after trimming only, so boxes that differ in letter case count as different,
    // although both would be stored in capitals.
    if (Trim(ui->txtPasswordNew->text()) != Trim(ui->txtConferma->text())) {
        Messaggi::Messaggio(QStringLiteral(
            "Attenzione: la nuova password non è stata confermata correttamente. "
            "E' necessario reinserire entrambi i valori."));
        ui->txtPasswordNew->clear();
        ui->txtConferma->clear();
        ui->txtPasswordNew->setFocus();
        return;
    }
    // Impronta stores the digest of the capitalised, trimmed form.
    if (!Accesso::ScriviValore(Accesso::Impronta(ui->txtPasswordNew->text()))) {
        Messaggi::Messaggio(ErroreModifica);
        return;
    }
    Messaggi::Messaggio(QStringLiteral("Modifica della password completata con successo."));
    // close() leads to closeEvent, which restores the login window.
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    // FormClose: back to the login window with an empty password box.
    event->accept();
    hide();
    frmPassword->Ripristina();
}
