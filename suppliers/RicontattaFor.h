#pragma once

#include "common/Elenco.h"

#include <QStringList>

class QWidget;

// The lines of the suppliers whose call-back flag is "Sì", with their
// pending issues as the tail, in file order. Empty when the archive cannot
// be opened; the lines read so far when a read fails.
TRigheSchede RigheRicontatta();

// The list of suppliers to call back, " Riepilogo Fornitori da ricontattare".
class TfrmRicontattaFor : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void CaricaScheda(const TScheda &scheda, qint64 numero) override;
};

// Opens the list of suppliers to call back, owned by the card.
void ApriRicontattaFor(QWidget *scheda);
