#include "customers/Anagrafica.h"

#include "common/Prodotto.h"

TfrmAnagrafica *frmAnagrafica = nullptr;

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent)
    : TfrmSegnaposto(Prodotto::Titolo(QStringLiteral("Anagrafica Clienti")), parent)
{
    setObjectName(QStringLiteral("TfrmAnagrafica"));
}
