#pragma once

#include "common/Ricerca.h"
#include "products/SchedaArticolo.h"

class QWidget;

namespace Ui {
class TfrmTrovaMagazzino;
}

// The product line of the product search and of the below-threshold list:
// code, brand and model, cost, stock, and the note unpadded.
QString RigaElenco(const TFonteCampi &scheda);

// Hands a product record found again from a list to the product card,
// which shows it with its number.
void CaricaInScheda(const TScheda &scheda, qint64 numero);

// The product search, " Trova articoli in magazzino".
class TfrmTrovaMagazzino : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *parent = nullptr);
    ~TfrmTrovaMagazzino() override;

protected:
    void CaricaScheda(const TScheda &scheda, qint64 numero) override;

private:
    Ui::TfrmTrovaMagazzino *ui;
};

// Opens the product search (caller tag "magazzino"), owned by the card.
void ApriTrovaMagazzino(QWidget *scheda);
