#pragma once

#include <QWidget>

// A section window: long-lived, shown modeless and maximized by the start
// menu; starts afresh each time it is shown; its exit command and its close
// box both show the start menu again and hide the section.
class TfrmSezione : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmSezione(QWidget *parent = nullptr);

    // The start menu that a closing section shows again.
    static void ImpostaMenu(QWidget *menu);

protected:
    // Starts the section afresh; called each time the program shows it,
    // not when the window is restored from minimised.
    virtual void FormShow() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
