#include "movements/MenuRiepilogoCarico.h"

#include "common/Prodotto.h"

TfrmMenuRiepilogoCarico *frmMenuRiepilogoCarico = nullptr;

TfrmMenuRiepilogoCarico::TfrmMenuRiepilogoCarico(QWidget *parent)
    : TfrmSegnaposto(Prodotto::Titolo(QStringLiteral("Riepilogo movimenti di carico merce")), parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogoCarico"));
}
