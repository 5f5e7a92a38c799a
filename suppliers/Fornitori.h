#pragma once

#include "common/Segnaposto.h"

class TfrmFornitori : public TfrmSegnaposto
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);
};

extern TfrmFornitori *frmFornitori;
