#pragma once

#include "common/Scheda.h"
#include "common/SchedaInformativa.h"
#include "customers/SchedaCliente.h"

namespace Ui {
class TfrmAnagrafica;
}

// The customer card over the customer archive, with its instalment plan.
class TfrmAnagrafica : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);
    ~TfrmAnagrafica() override;

    // Shows a customer record and its number (navigation, reload from a list).
    void MostraScheda(const TSchedaCliente &scheda, qint64 numero);
    // The customer record as the card's controls hold it.
    TSchedaCliente SchedaCorrente() const;

    // The card report the print fills.
    TSchedaInformativa &repScheda() { return report; }

    void cmdTrovaClick();
    void cmdCartellaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void btnIvaClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnIbanClick();

protected:
    // Surname, name, start and next due dates (real dates, in order) and the
    // days of notice are required.
    bool VerificaSalvataggio() override;
    // Today as start and next due date; no province picked.
    void CompletaSchedaVuota() override;

private:
    Ui::TfrmAnagrafica *ui;
    TSchedaInformativa report;
};

extern TfrmAnagrafica *frmAnagrafica;
