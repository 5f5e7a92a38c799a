#pragma once

#include <QWidget>

namespace Ui {
class TfrmAvvio;
}

// The start menu: opens the six sections, the help, the about window and the web site.
class TfrmAvvio : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);
    ~TfrmAvvio() override;

    void imgClientiClick();
    void imgFornitoriClick();
    void imgMagazzinoClick();
    void imgRiepilogoClick();
    void imgCaricoClick();
    void imgScaricoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgEsciClick();
    void icoSitoClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MostraSezione(QWidget *sezione);

    Ui::TfrmAvvio *ui;
};

extern TfrmAvvio *frmAvvio;
