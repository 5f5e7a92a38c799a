#pragma once

#include "validators/Validatore.h"

// Checks an Italian VAT number and names the VAT office that issued it.
class TfrmPartitaIva : public TfrmValidatore
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

protected:
    Verdetto Verifica(const QString &testo) const override;
};
