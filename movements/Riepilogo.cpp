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
    const QString filtro = TestoInterrogazione("txtTipologia");
    const QString tipologia = Trim(filtro);
    ui->lblTotale->setText(QStringLiteral("0,00"));
    ui->titTipologia->setText(tipologia.isEmpty() ? QStringLiteral("Tutti gli articoli in magazzino.") : tipologia);

    const TInventario inventario = LeggiInventario(filtro);
    Elenco().Riempi(inventario.Righe, 12, 1400);
    if (!inventario.Completo) {
        // A reading that stopped shows what it read, the total as a plain number.
        if (!inventario.Righe.isEmpty())
            ui->lblTotale->setText(FloatToStr(inventario.Totale));
        return;
    }
    ui->lblTotale->setText(TestoTotale(inventario.Totale));
    ui->panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(inventario.Righe.size()));
    ui->txtTrova->setFocus();
}

void TfrmRiepilogo::btnTrovaClick()
{
    Elenco().Trova(Messaggi::Tipo::Informazione);
}

void TfrmRiepilogo::btnStampaClick()
{
    Elenco().Stampa(QStringLiteral("Inventario merce - Tipologia: ") + Trim(ui->titTipologia->text()),
                    {QString(26, QLatin1Char('-')), QStringLiteral("VALORE TOTALE: ") + Trim(ui->lblTotale->text())});
}
