#pragma once

#include "common/Ricerca.h"
#include "customers/SchedaCliente.h"

class QWidget;

namespace Ui {
class TfrmTrovaClienti;
}

// The customer line of the customer search: the name, fiscal code, area,
// preferred contact, and the notes unpadded.
QString RigaCliente(const TFonteCampi &scheda);

// Hands a customer record found again from a list to the customer card,
// which shows it with its number.
void CaricaInAnagrafica(const TScheda &scheda, qint64 numero);

// The customer search, " Trova Clienti in archivio".
class TfrmTrovaClienti : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);
    ~TfrmTrovaClienti() override;

protected:
    void CaricaScheda(const TScheda &scheda, qint64 numero) override;

private:
    Ui::TfrmTrovaClienti *ui;
};

// Opens the customer search (caller tag "clienti"), owned by the card.
void ApriTrovaClienti(QWidget *scheda);
