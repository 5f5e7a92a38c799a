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
    // Places the window at the centre of its screen (secondary windows open
    // centred on the screen, not on their owner).
    void CentraSulloSchermo();

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
