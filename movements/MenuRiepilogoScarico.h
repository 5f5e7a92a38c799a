#pragma once

#include "common/Segnaposto.h"

class TfrmMenuRiepilogoScarico : public TfrmSegnaposto
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogoScarico(QWidget *parent = nullptr);
};

extern TfrmMenuRiepilogoScarico *frmMenuRiepilogoScarico;
