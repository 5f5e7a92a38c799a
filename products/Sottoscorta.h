#pragma once

#include "common/Elenco.h"

#include <QStringList>

class QWidget;

// The lines of the products whose stock is not above their warning
// threshold, both compared as numbers, in file order. A record whose stock
// or threshold is not a number is left out. Empty when the archive cannot be
// opened; the lines read so far when a read fails.
TRigheSchede RigheSottoscorta();

// The list of products at or below their warning threshold,
// " Materiali in esaurimento".
class TfrmSottoscorta : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void CaricaScheda(const TScheda &scheda, qint64 numero) override;
};

// Opens the list of products at or below their warning threshold, owned by the card.
void ApriSottoscorta(QWidget *scheda);
