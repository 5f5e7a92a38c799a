#pragma once

#include "common/Segnaposto.h"

class TfrmMagazzino : public TfrmSegnaposto
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);
};

extern TfrmMagazzino *frmMagazzino;
