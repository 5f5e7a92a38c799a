#pragma once

#include "validators/Validatore.h"

// Checks the check letter of an Italian fiscal code.
class TfrmCodFisc : public TfrmValidatore
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

protected:
    Verdetto Verifica(const QString &testo) const override;
};
