#pragma once

#include "common/Segnaposto.h"

class TfrmMenuRiepilogoCarico : public TfrmSegnaposto
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogoCarico(QWidget *parent = nullptr);
};

extern TfrmMenuRiepilogoCarico *frmMenuRiepilogoCarico;
