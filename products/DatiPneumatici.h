#pragma once

class QWidget;

// Opens the other-information dialog of the product on show, owned by the card.
void ApriDatiPneumatici(QWidget *scheda);
