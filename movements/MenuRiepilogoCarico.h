#pragma once

#include "movements/MenuMovimenti.h"

// The query window of the loadings summary, " Quarvel 2.0 - Riepilogo movimenti di carico merce".
class TfrmMenuRiepilogoCarico : public TfrmMenuMovimenti
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogoCarico(QWidget *parent = nullptr);

protected:
    void ApriRiepilogo() override;
};

extern TfrmMenuRiepilogoCarico *frmMenuRiepilogoCarico;
