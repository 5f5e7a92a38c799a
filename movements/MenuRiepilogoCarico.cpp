/*
 * Binds the shared movement query window to loadings and opens the loadings summary modally over
 * it.
 */
#include "movements/MenuRiepilogoCarico.h"

#include "movements/RiepilogoCarico.h"

TfrmMenuRiepilogoCarico *frmMenuRiepilogoCarico = nullptr;

TfrmMenuRiepilogoCarico::TfrmMenuRiepilogoCarico(QWidget *parent) : TfrmMenuMovimenti(TipoMovimento::Carico, parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogoCarico"));
}

void TfrmMenuRiepilogoCarico::ApriRiepilogo()
{
    TfrmRiepilogoCarico riepilogo(this);
    riepilogo.exec();
}
