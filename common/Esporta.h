#pragma once

#include "common/Dialogo.h"
#include "common/FoglioEsportazione.h"
#include "common/RigheGriglia.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <span>

namespace Ui {
class TfrmEsporta;
}
class QTableView;
class TGrigliaEsporta;
class TLettoreArchivio;
class TTracciato;

// One grid column after the row number, and the file column it becomes.
struct TColonnaEsporta {
    const char *Titolo; // UTF-8
    int Larghezza;
    bool SolaLettura;
    TColonnaFoglio Foglio;
};

// What an export window writes: its caption, its file in the data folder,
// the worksheet, and the grid columns from 1 on, exported in this order.
// A member keeps its description in static storage; the window refers to it.
struct TDescrizioneEsporta {
    const char *Titolo; // UTF-8
    const char *NomeFile;
    const char *NomeFoglio;
    std::span<const TColonnaEsporta> Colonne;
};

// The export window family: when shown, the grid grdRecords takes one row per
// record of the member's archive (column 0 numbers the rows); cmdEsporta
// writes the grid's columns 1 on as the spreadsheet document and offers to
// open it. A member gives its description, reads its archive and opens its help.
class TfrmEsporta : public TfrmDialogo
{
    Q_OBJECT
public:
    ~TfrmEsporta() override;

    void FormShow();
    void cmdEsportaClick();
    void cmdEsciClick();
    virtual void cmdGuidaClick() = 0;

    // Full path of the file the export writes.
    QString PercorsoFile() const;

protected:
    TfrmEsporta(const TDescrizioneEsporta &descrizione, QWidget *parent);

    // Appends one row of cells (grid columns 1 on) per record of the archive,
    // in file order; false when the archive could not be read whole.
    virtual bool LeggiArchivio(TRigheGriglia &righe) = 0;

    // The reading of a member whose archive is a file of the data folder:
    // each record's cells given by riga from the record under the reader.
    static bool LeggiRighe(const QString &nomeFile, const TTracciato &tracciato, TRigheGriglia &righe,
                           const std::function<void(const TLettoreArchivio &, TRigaEsporta &)> &riga);

    void showEvent(QShowEvent *event) override;

private:
    Ui::TfrmEsporta *ui;
    const TDescrizioneEsporta &descrizione;
    TGrigliaEsporta *griglia;
    bool mostrata = false;
    bool letturaCompleta = false;
};
