#pragma once

#include "common/Dialogo.h"

namespace Ui {
class TfrmSplash;
}

// The about window: the maker's credits and the product's web site.
class TfrmSplash : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;

    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

private:
    Ui::TfrmSplash *ui;
};
