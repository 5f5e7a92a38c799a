#pragma once

#include "validators/Validatore.h"

// Checks a payment card number and names the card's type.
class TfrmCarta : public TfrmValidatore
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);

protected:
    Verdetto Verifica(const QString &testo) const override;
};
