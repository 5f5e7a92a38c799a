#pragma once

#include "common/Segnaposto.h"

class TfrmAnagrafica : public TfrmSegnaposto
{
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);
};

extern TfrmAnagrafica *frmAnagrafica;
