#pragma once

#include "movements/ElencoRiepilogo.h"

namespace Ui {
class TfrmRiepilogo;
}

// The inventory, " Quarvel 2.0 - Inventario Merce": the products whose type
// contains the filter typed in the inventory's query window, sorted, with
// their total value and their count.
class TfrmRiepilogo : public TfrmElencoRiepilogo
{
    Q_OBJECT
public:
    // Owned by the inventory's query window, which holds the filter in txtTipologia.
    explicit TfrmRiepilogo(QWidget *interrogazione);
    ~TfrmRiepilogo() override;

    void btnTrovaClick() override;
    void btnStampaClick() override;

protected:
    void FormShow() override;

private:
    Ui::TfrmRiepilogo *ui;
};
