#pragma once

#include <QDialog>

// A secondary window: fixed frame without title-bar buttons, closed only
// through its own buttons. Escape does not close it and Return presses only
// the button that has the focus; windows that move the focus on Return do
// it in their own key handling.
class TfrmDialogo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDialogo(QWidget *parent = nullptr);

protected:
    // The window opens with its frame centred on the window that owns it;
    // by default on the screen.
    void CentraSulProprietario() { sulProprietario = true; }

    void setVisible(bool visible) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Centra();

    bool sulProprietario = false;
};
