/*
 * Shows the stock inventory as a list filtered by the query window's txtTipologia, with a total
 * value and find and print actions.
 */
#include "movements/Riepilogo.h"
#include "ui_Riepilogo.h"

#include "common/Numeri.h"
#include "common/Testi.h"
#include "movements/RigaInventario.h"

TfrmRiepilogo::TfrmRiepilogo(QWidget *interrogazione)
    : TfrmElencoRiepilogo(interrogazione, TestiGuida::Inventario), ui(new Ui::TfrmRiepilogo)
{
    ui->setupUi(this);
    Prepara();
}

TfrmRiepilogo::~TfrmRiepilogo()
{
    delete ui;
}

void TfrmRiepilogo::FormShow()
{
    // The untrimmed filter goes to LeggiInventario; only the caption uses the trimmed text, where
    // empty means all products.
    const QString filtro = TestoInterrogazione("txtTipologia");
    const QString tipologia = Trim(filtro);
    ui->lblTotale->setText(QStringLiteral("0,00"));
    ui->titTipologia->setText(tipologia.isEmpty() ? QStringLiteral("Tutti gli articoli in magazzino.") : tipologia);

    TInventario inventario = LeggiInventario(filtro);
    // The count is taken before the rows are moved into the list.
    const qsizetype articoli = inventario.Righe.size();
    Elenco().Riempi(std::move(inventario.Righe), 12, 1400);
    // A reading that stopped still fills the list, but sets no count text and no focus; the total
    // stays "0,00" when no row was read.
    if (!inventario.Completo) {
        // A reading that stopped shows what it read, the total as a plain number.
        if (articoli > 0)
            ui->lblTotale->setText(FloatToStr(inventario.Totale));
        return;
    }
    ui->lblTotale->setText(TestoTotale(inventario.Totale));
    ui->panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(articoli));
    ui->txtTrova->setFocus();
}

void TfrmRiepilogo::btnTrovaClick()
{
    Elenco().Trova(Messaggi::Tipo::Informazione);
}

void TfrmRiepilogo::btnStampaClick()
{
    // The heading names the type shown in the caption, and the footer is a rule of 26 dashes
    // followed by the total as displayed.
    Elenco().Stampa(QStringLiteral("Inventario merce - Tipologia: ") + Trim(ui->titTipologia->text()),
                    {QString(26, QLatin1Char('-')), QStringLiteral("VALORE TOTALE: ") + Trim(ui->lblTotale->text())});
}
