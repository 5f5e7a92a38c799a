/*
 * Binds the shared movement query window to unloadings and opens the unloadings summary modally
 * over it.
 */
#include "movements/MenuRiepilogoScarico.h"

#include "movements/RiepilogoScarico.h"

TfrmMenuRiepilogoScarico *frmMenuRiepilogoScarico = nullptr;

TfrmMenuRiepilogoScarico::TfrmMenuRiepilogoScarico(QWidget *parent) : TfrmMenuMovimenti(TipoMovimento::Scarico, parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogoScarico"));
}

void TfrmMenuRiepilogoScarico::ApriRiepilogo()
{
    TfrmRiepilogoScarico riepilogo(this);
    riepilogo.exec();
}
