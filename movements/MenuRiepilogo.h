#pragma once

#include "common/Segnaposto.h"

class TfrmMenuRiepilogo : public TfrmSegnaposto
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
