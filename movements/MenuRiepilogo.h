#pragma once

#include "common/Sezione.h"

namespace Ui {
class TfrmMenuRiepilogo;
}

// The inventory's query window, " Quarvel 2.0 - Inventario Merce": a product
// type to filter by, and "Visualizza" opening the inventory, which reads the
// filter from txtTipologia.
class TfrmMenuRiepilogo : public TfrmSezione
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);
    ~TfrmMenuRiepilogo() override;

    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void FormShow() override;

private:
    Ui::TfrmMenuRiepilogo *ui;
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
