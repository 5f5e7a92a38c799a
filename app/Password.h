#pragma once

#include <QWidget>

// The login window, the program's main window.
class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    void btnOKClick();
    void btnEsciClick();
    void btnCambiaClick();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TfrmPassword *frmPassword;
