#pragma once

#include "movements/ElencoRiepilogo.h"
#include "movements/SchedaMovimento.h"

namespace Ui {
class TfrmRiepilogoMovimenti;
}

// A movement summary: the loadings or unloadings of a period of one year,
// of every product or of the codes that contain a filter, in the order of
// registration, with their count and the period at the foot.
class TfrmRiepilogoMovimenti : public TfrmElencoRiepilogo
{
    Q_OBJECT
public:
    ~TfrmRiepilogoMovimenti() override;

    TipoMovimento Tipo() const { return tipo; }

    void btnTrovaClick() override;
    void btnStampaClick() override;

protected:
    // Owned by the query window of its kind, which holds the movement file's
    // path in lblFile, the code filter in txtTipologia and the period in
    // lblDataInizio and lblDataFine.
    TfrmRiepilogoMovimenti(QWidget *interrogazione, TipoMovimento tipo);

    void FormShow() override;

private:
    Ui::TfrmRiepilogoMovimenti *ui;
    TipoMovimento tipo;
};
