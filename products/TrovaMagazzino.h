#pragma once

class QWidget;

// Opens the product search (caller tag "magazzino"), owned by the card.
void ApriTrovaMagazzino(QWidget *scheda);
