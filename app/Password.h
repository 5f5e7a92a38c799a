#pragma once

#include "common/Dialogo.h"

namespace Ui {
class TfrmPassword;
}

// The login window, the program's main window: the start menu opens only
// after the access password has been typed correctly.
class TfrmPassword : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    ~TfrmPassword() override;

    void txtPasswordChange();
    void txtPasswordKeyUp();
    // Return in the password box.
    void txtPasswordKeyDown();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    // Back from the password change: empty box, shown, focus in the box.
    void Ripristina();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::TfrmPassword *ui;
};

extern TfrmPassword *frmPassword;
