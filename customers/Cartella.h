#pragma once

#include "common/Dialogo.h"

#include <QString>

namespace Ui {
class TfrmCartella;
}

// The document folder of the customer card number numero (as the card shows
// it, trimmed): "Cliente_" + the number in the data folder. Empty for a text
// that is not a card number (decimal digits without a leading zero), so that
// no other path can be made from it.
QString PercorsoCartellaCliente(const QString &numero);

// The customer folder window: opens the folder of the card number it holds
// in lblMemory, creating it when missing.
class TfrmCartella : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *parent = nullptr);
    ~TfrmCartella() override;

    void ImpostaMemoria(const QString &numero);

    void btnApriCartellaClick();
    void btnChiudiClick();

private:
    Ui::TfrmCartella *ui;
};

// Opens the folder window of a stored card, owned by the card.
void ApriCartella(QWidget *scheda, const QString &numero);
