#pragma once

#include "movements/MenuMovimenti.h"

// The query window of the unloadings summary, " Quarvel 2.0 - Riepilogo movimenti di scarico merce".
class TfrmMenuRiepilogoScarico : public TfrmMenuMovimenti
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogoScarico(QWidget *parent = nullptr);

protected:
    void ApriRiepilogo() override;
};

extern TfrmMenuRiepilogoScarico *frmMenuRiepilogoScarico;
