#pragma once

#include "common/Sezione.h"
#include "movements/SchedaMovimento.h"

class QComboBox;
class QFrame;
class TCaselle;

namespace Ui {
class TfrmMenuMovimenti;
}

// The query window of a movement summary: a calendar year, an optional
// product code and a period within the year. "Visualizza riepilogo" checks
// them and opens the summary; "Esporta" opens the export of the whole year.
// Both read what to show from this window's controls: the movement file's
// path in lblFile, the code in txtTipologia, the period in lblDataInizio and
// lblDataFine.
class TfrmMenuMovimenti : public TfrmSezione
{
    Q_OBJECT
public:
    ~TfrmMenuMovimenti() override;

    TipoMovimento Tipo() const { return tipo; }

    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();
    void cmdEsportaClick();
    void cmdEsportaMouseDown();
    void cmdEsportaMouseUp();
    void txtAnnoKeyUp();

protected:
    TfrmMenuMovimenti(TipoMovimento tipo, QWidget *parent);

    void FormShow() override;
    // Opens the summary of this window's kind, owned by it, modally.
    virtual void ApriRiepilogo() = 0;

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // The exit rule of the day and month boxes.
    void UscitaElenco(QComboBox *casella);
    // A failed check: its message, the focus moved, the waiting label hidden.
    void Rifiuta(void (*messaggio)(const QString &), const QString &testo, QWidget *fuoco);
    void ColoreEsporta(const char *colore);

    Ui::TfrmMenuMovimenti *ui;
    TipoMovimento tipo;
    TCaselle *caselle;
    QList<QComboBox *> elenchi;
    QList<QFrame *> evidenziatori;
};
