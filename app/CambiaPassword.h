#pragma once

#include "common/Dialogo.h"

namespace Ui {
class TfrmCambiaPassword;
}

// The password change window: the old password and the new one twice.
class TfrmCambiaPassword : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);
    ~TfrmCambiaPassword() override;

    // Change and KeyUp of the three boxes: "OK" only when none is blank.
    void txtChange();
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::TfrmCambiaPassword *ui;
};

extern TfrmCambiaPassword *frmCambiaPassword;
