#pragma once

#include "common/Dialogo.h"

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace Ui {
class TfrmAllegaCartella;
}

// The attachment window of the card windows: three files, each with a
// description, picked, opened or removed, and handed back to the card.
class TfrmAllegaCartella : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);
    ~TfrmAllegaCartella() override;

    // Fills the three slots from a card window's hidden labels, trimmed;
    // a label the card does not have leaves its box empty.
    void CaricaDa(const QWidget *scheda);
    // Writes the three slots, trimmed, into a card window's hidden labels;
    // a label the card does not have is passed over.
    void ScriviIn(QWidget *scheda) const;

    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void txtFile01Change();
    void txtFile02Change();
    void txtFile03Change();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    friend void ApriAllegaCartella(QWidget *scheda, const QString &tag);

    struct Slot {
        QLineEdit *file;
        QPushButton *apri;
    };

    void Sfoglia(const Slot &slot);
    void AggiornaApri(const Slot &slot);
    void Apri(const Slot &slot);

    Ui::TfrmAllegaCartella *ui;
    std::array<Slot, 3> slot;
};

// The card window written back for a caller tag; none for a tag that no card
// registered. The program registers its cards ("magazzino", "anagrafica",
// "fornitori") when it starts.
void RegistraSchedaChiamante(const QString &tag, std::function<QWidget *()> scheda);
QWidget *SchedaDelChiamante(const QString &tag);

// The attachment protocol of a card window: the window owned by the card,
// tagged with the caller's tag, filled from the card's six hidden labels,
// shown modally and destroyed.
void ApriAllegaCartella(QWidget *scheda, const QString &tag);
