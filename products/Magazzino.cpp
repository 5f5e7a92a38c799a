#include "products/Magazzino.h"

#include "common/Prodotto.h"

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *parent)
    : TfrmSegnaposto(Prodotto::Titolo(QStringLiteral("Magazzino Prodotti")), parent)
{
    setObjectName(QStringLiteral("TfrmMagazzino"));
}
