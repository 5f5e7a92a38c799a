#pragma once

#include <QString>

class QWidget;

// The trimmed text of a card's control found by name (edit box, label,
// combo box or memo); empty when there is no such control.
QString TestoScheda(const QWidget *scheda, const char *nome);
