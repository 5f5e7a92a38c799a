#pragma once

#include "common/Elenco.h"

#include <QDate>
#include <QStringList>
#include <QStringView>

#include <optional>

class QWidget;

// The due rule: a customer is listed from the day that lies preavviso days
// before the next due date scadenza onwards, so also when it is overdue.
// Nothing when the date is not a date under the short date format or the
// days are not a whole number.
std::optional<bool> RataInScadenza(QStringView scadenza, QStringView preavviso, const QDate &oggi);

// The line of a customer in the instalments due list: name, preferred
// contact, next due date, instalment, and the purchase unpadded.
QString RigaScadenza(const TFonteCampi &scheda);

// The lines of the customers due on oggi, in file order. A record whose due
// date or days of notice do not convert is left out. Empty when the archive
// cannot be opened; the lines read so far when a read fails.
TRigheSchede RigheDaRinnovare(const QDate &oggi);

// The list of customers whose instalments fall due or are overdue,
// " Riepilogo rate in scadenza o scadute".
class TfrmDaRinnovare : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void CaricaScheda(const TScheda &scheda, qint64 numero) override;
};

// Opens the instalments due list, owned by the card.
void ApriDaRinnovare(QWidget *scheda);
