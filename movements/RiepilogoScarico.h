#pragma once

#include "movements/RiepilogoMovimenti.h"

// The summary of the unloadings of a period, opened by frmMenuRiepilogoScarico.
class TfrmRiepilogoScarico : public TfrmRiepilogoMovimenti
{
    Q_OBJECT
public:
    explicit TfrmRiepilogoScarico(QWidget *interrogazione)
        : TfrmRiepilogoMovimenti(interrogazione, TipoMovimento::Scarico)
    {
    }
};
