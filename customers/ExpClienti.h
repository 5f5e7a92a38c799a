#pragma once

#include "common/Esporta.h"

// The export of the whole customer archive to "Clienti.xls".
class TfrmExpClienti : public TfrmEsporta
{
    Q_OBJECT
public:
    // The grid's columns.
    enum Colonna {
        colNum,
        colDipendente,
        colCodFisc,
        colDataNasc,
        colComuneNasc,
        colIva,
        colIndirizzo,
        colComuneRes,
        colRecapito,
        colTelCasa,
        colTelCel,
        colEmail,
        colProfessione,
        colIban,
        colIntestatario,
        colPagamento,
        colProdotti,
        colTipoDoc,
        colNumDoc,
        colEnteRil,
        colDataRil,
        colDataSca,
        colCodice,
        colCategoria,
        colZona,
        colNote,
        NumeroColonne
    };

    explicit TfrmExpClienti(QWidget *parent = nullptr);

    void cmdGuidaClick() override;

protected:
    bool LeggiArchivio(TRigheGriglia &righe) override;
};

// Opens the export of the whole customer archive, owned by the card.
void ApriExpClienti(QWidget *scheda);
