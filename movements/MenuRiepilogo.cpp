#include "movements/MenuRiepilogo.h"

#include "common/Prodotto.h"

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent)
    : TfrmSegnaposto(Prodotto::Titolo(QStringLiteral("Inventario Merce")), parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogo"));
}
