#pragma once

class QWidget;

// Loading (carico) or unloading of stock for the product on show in the card:
// opens the movement window over it, filled from the card's boxes.
void RegistraMovimento(QWidget *scheda, bool carico);
