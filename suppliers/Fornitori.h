#pragma once

#include "common/Scheda.h"
#include "suppliers/SchedaFornitore.h"

namespace Ui {
class TfrmFornitori;
}

// The supplier card over the supplier archive.
class TfrmFornitori : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);
    ~TfrmFornitori() override;

    // Shows a supplier record and its number (navigation, reload from a list).
    void MostraScheda(const TSchedaFornitore &scheda, qint64 numero);
    // The supplier record as the card's controls hold it.
    TSchedaFornitore SchedaCorrente() const;

    void cmdFileClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void btnPartitaIvaClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnIbanClick();

private:
    Ui::TfrmFornitori *ui;
};

extern TfrmFornitori *frmFornitori;
