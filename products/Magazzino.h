#pragma once

#include "common/Scheda.h"
#include "products/SchedaArticolo.h"

namespace Ui {
class TfrmMagazzino;
}

// The product card over the product archive.
class TfrmMagazzino : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);
    ~TfrmMagazzino() override;

    // Shows a product record and its number (navigation, reload from a list).
    void MostraScheda(const TSchedaArticolo &scheda, qint64 numero);
    // The product record as the card's controls hold it.
    TSchedaArticolo SchedaCorrente() const;

    void cmdFileClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    void btnPneumaticiClick();
    void impFornitoreClick();

protected:
    // Blank numbers to zero, stock and threshold to whole numbers, then the
    // price with VAT and the value recomputed.
    bool PreparaSalvataggio() override;

private:
    using Calcolo = bool (*)(QString &prezzo, QString &percIva, QString &prezzoConIva);
    // A price calculator over price, rate and price with VAT; on failure it
    // warns. Its button also takes the calculator's resets of a failure and
    // moves the focus to the price with VAT; the save takes neither.
    bool CalcolaPrezzi(Calcolo calcolo, const QString &avviso, bool daPulsante);
    // Value from cost and stock; the resets of a failure only for the button.
    bool CalcolaValoreMerce(bool daPulsante);

    Ui::TfrmMagazzino *ui;
};

extern TfrmMagazzino *frmMagazzino;
