#pragma once

#include "common/Esporta.h"
#include "movements/SchedaMovimento.h"

// The export of a whole year's loadings or unloadings. The window is owned
// by the query window and reads the year's movement file from its label
// lblFile. The two kinds differ only in their texts.
class TfrmExpMovimenti : public TfrmEsporta
{
    Q_OBJECT
public:
    // The grid's columns.
    enum Colonna {
        colNum,
        colData,
        colOra,
        colOraEnt,
        colTipologia,
        colMarca,
        colModello,
        colAggiunta,
        colImporto,
        colNote,
        NumeroColonne
    };

    void cmdGuidaClick() override;

protected:
    TfrmExpMovimenti(TipoMovimento tipo, QWidget *interrogazione);

    bool LeggiArchivio(TRigheGriglia &righe) override;

private:
    TipoMovimento tipo;
};

// Loadings, to "Registro_Carico.xls".
class TfrmExpCarico : public TfrmExpMovimenti
{
    Q_OBJECT
public:
    explicit TfrmExpCarico(QWidget *interrogazione);
};

// Unloadings, to "Registro_Scarico.xls".
class TfrmExpScarico : public TfrmExpMovimenti
{
    Q_OBJECT
public:
    explicit TfrmExpScarico(QWidget *interrogazione);
};

// Opens the export of a whole year's loadings or unloadings, owned by the
// query window, which holds the year's movement file in its label lblFile.
void ApriExpMovimenti(QWidget *interrogazione, TipoMovimento tipo);
