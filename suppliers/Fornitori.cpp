#include "suppliers/Fornitori.h"

#include "common/Prodotto.h"

TfrmFornitori *frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget *parent)
    : TfrmSegnaposto(Prodotto::Titolo(QStringLiteral("Archivio Fornitori")), parent)
{
    setObjectName(QStringLiteral("TfrmFornitori"));
}
