#pragma once

#include "common/Dialogo.h"
#include "movements/SchedaMovimento.h"


#include <optional>

class QLineEdit;
class TCaselle;

namespace Ui {
class TfrmGiacenza;
}

// Loading (carico) or unloading of stock for the product on show in the card:
// opens the movement window over it, filled from the card's boxes. The card's
// boxes are found by name: txtCodice, txtTipologia, txtMarca, txtModello,
// txtCosto, txtPrezzo and txtGiacenza, which gets the new stock when a
// movement is recorded.
void RegistraMovimento(QWidget *scheda, bool carico);

// The quantity labels that tell a loading from an unloading.
inline const QString EtichettaCarico = QStringLiteral("Quantità da aggiungere:");
inline const QString EtichettaScarico = QStringLiteral("Quantità da sottrarre:");

// The movement window: one loading or unloading of the product of the card
// that owns it. Applying appends the movement to the year's file of its kind
// and then writes the new stock into the card.
class TfrmGiacenza : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *scheda);
    ~TfrmGiacenza() override;
    friend void RegistraMovimento(QWidget *scheda, bool carico);

    // Loading or unloading, as the quantity label says; nothing for another text.
    std::optional<TipoMovimento> Modo() const;

    void txtAggiuntaKeyDown();
    void txtAggiuntaExit();
    void txtGiacenzaExit();
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

private:
    // The total of stock and quantity as number text; nothing when either does not convert.
    std::optional<QString> Totale() const;

    Ui::TfrmGiacenza *ui;
    QLineEdit *giacenzaScheda; // the card's stock box
    TCaselle *caselle;
};
