#include "movements/MenuRiepilogoScarico.h"

#include "common/Prodotto.h"

TfrmMenuRiepilogoScarico *frmMenuRiepilogoScarico = nullptr;

TfrmMenuRiepilogoScarico::TfrmMenuRiepilogoScarico(QWidget *parent)
    : TfrmSegnaposto(Prodotto::Titolo(QStringLiteral("Riepilogo movimenti di scarico merce")), parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogoScarico"));
}
