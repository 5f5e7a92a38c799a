#pragma once

#include "common/Esporta.h"

// The export of the whole product archive to "Magazzino.xls".
class TfrmExpMagazzino : public TfrmEsporta
{
    Q_OBJECT
public:
    // The grid's columns.
    enum Colonna {
        colNum,
        colCodice,
        colTipologia,
        colMarca,
        colModello,
        colDescrizione,
        colAccessori,
        colFornitore,
        colRecapiti,
        colData,
        colDocumento,
        colOrdine,
        colGiacenza,
        colCosto,
        colValore,
        colPrezzo,
        colPercIva,
        colPrezzo_con_Iva,
        colCollocazione,
        colConsumo,
        colAderenza,
        colRumore,
        colOnde,
        colNote,
        NumeroColonne
    };

    explicit TfrmExpMagazzino(QWidget *parent = nullptr);

    void cmdGuidaClick() override;

protected:
    bool LeggiArchivio(TRigheGriglia &righe) override;
};

// Opens the export of the whole product archive, owned by the card.
void ApriExpMagazzino(QWidget *scheda);
