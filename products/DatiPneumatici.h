#pragma once

#include "common/Dialogo.h"

namespace Ui {
class TfrmDatiPneumatici;
}

class TCaselle;

// The other-information dialog: four short free texts of the product on
// show, taken from the card's hidden labels and written back to them.
class TfrmDatiPneumatici : public TfrmDialogo
{
    Q_OBJECT
public:
    // scheda: the product card, whose hidden labels the dialog reads and writes.
    explicit TfrmDatiPneumatici(QWidget *scheda);
    ~TfrmDatiPneumatici() override;

    // The card's texts, trimmed, into the boxes.
    void LeggiScheda();

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TfrmDatiPneumatici *ui;
    QWidget *scheda;
    TCaselle *caselle;
};

// Opens the other-information dialog of the product on show, owned by the card.
void ApriDatiPneumatici(QWidget *scheda);
