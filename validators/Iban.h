#pragma once

#include "validators/Validatore.h"

// Checks a 27-character IBAN by its remainder modulo 97.
class TfrmIban : public TfrmValidatore
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);

protected:
    Verdetto Verifica(const QString &testo) const override;
};
