#pragma once

#include "movements/RiepilogoMovimenti.h"

// The summary of the loadings of a period, opened by frmMenuRiepilogoCarico.
class TfrmRiepilogoCarico : public TfrmRiepilogoMovimenti
{
    Q_OBJECT
public:
    explicit TfrmRiepilogoCarico(QWidget *interrogazione)
        : TfrmRiepilogoMovimenti(interrogazione, TipoMovimento::Carico)
    {
    }
};
