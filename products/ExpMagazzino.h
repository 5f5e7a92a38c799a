#pragma once

class QWidget;

// Opens the export of the whole product archive, owned by the card.
void ApriExpMagazzino(QWidget *scheda);
