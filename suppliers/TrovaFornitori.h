#pragma once

#include "common/Ricerca.h"
#include "suppliers/SchedaFornitore.h"

class QWidget;

namespace Ui {
class TfrmTrovaFornitori;
}

// The supplier line: company, owner and contact in padded columns, then the
// tail field (the notes in the search, the pending issues in the call-back
// list) trimmed and whole.
QString RigaFornitore(const TFonteCampi &scheda, TSchedaFornitore::Campo coda);

// Shows a supplier record found again from a list on the supplier card,
// with its number.
void CaricaInSchedaFornitore(const TScheda &scheda, qint64 numero);

// The supplier search, " Trova Fornitori in archivio". Its double-click
// loads the supplier into the supplier card (tag "fornitori") or copies its
// name, contact and ordering method into the product card (tag "magazzino").
class TfrmTrovaFornitori : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *parent = nullptr);
    ~TfrmTrovaFornitori() override;

protected:
    void CaricaScheda(const TScheda &scheda, qint64 numero) override;

private:
    Ui::TfrmTrovaFornitori *ui;
};

// The supplier card's search (caller tag "fornitori"), owned by the card.
void ApriTrovaFornitori(QWidget *scheda);

// The product card's supplier pick: the supplier search with the caller tag
// "magazzino", owned by the product card.
void ImportaFornitore(QWidget *scheda);
