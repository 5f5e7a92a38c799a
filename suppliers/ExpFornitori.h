#pragma once

#include "common/Esporta.h"

// The export of the whole supplier archive to "Fornitori.xls".
class TfrmExpFornitori : public TfrmEsporta
{
    Q_OBJECT
public:
    // The grid's columns.
    enum Colonna {
        colNum,
        colDitta,
        colTitolare,
        colRecapito,
        colIndirizzoRes,
        colComuneRes,
        colCapRes,
        colPagamento,
        colTelCasa,
        colTelUff,
        colTelCel,
        colFax,
        colEmail,
        colCodFisc,
        colPartitaIva,
        colCarta,
        colScadeCarta,
        colIban,
        colArticoli,
        colOfferte,
        colOrdine,
        colQuestioni,
        colNote,
        NumeroColonne
    };

    explicit TfrmExpFornitori(QWidget *parent = nullptr);

    void cmdGuidaClick() override;

protected:
    bool LeggiArchivio(TRigheGriglia &righe) override;
};

// Opens the export of the whole supplier archive, owned by the card.
void ApriExpFornitori(QWidget *scheda);
