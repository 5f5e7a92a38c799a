#pragma once

#include "common/TestiGuida.h"
#include "common/Elenco.h"

#include <QDialog>

class QLabel;

// The list windows of the inventory and of the movement summaries: opened
// maximized by their query window, which owns them and whose controls hold
// what to list. When shown they start the find afresh and fill the list;
// "Esci" and the close box empty the list and hide the query window's
// waiting label. Return in the find box does nothing.
class TfrmElencoRiepilogo : public QDialog
{
    Q_OBJECT
public:
    TElenco &Elenco() { return *elenco; }
    TRiepilogoDati &frxReport() { return elenco->frxReport; }

    virtual void btnTrovaClick() = 0;
    virtual void btnStampaClick() = 0;
    void btnEsciClick();
    void imgGuidaClick();

protected:
    TfrmElencoRiepilogo(QWidget *interrogazione, TestoGuida (*guida)());

    // Once the member's form is set up: the list behaviour over its
    // lstRecords and txtTrova, and its buttons and help picture wired.
    void Prepara();

    // A label of the query window, found by name.
    QLabel *Interrogazione(const char *nome) const;
    // The text of a box of the query window as typed.
    QString TestoInterrogazione(const char *nome) const;

    // The member's scan, run each time the window is shown.
    virtual void FormShow() = 0;

    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TestoGuida (*guida)();
    TElenco *elenco = nullptr;
};
