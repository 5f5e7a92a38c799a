#pragma once

class QWidget;

// Opens the list of products at or below their warning threshold, owned by the card.
void ApriSottoscorta(QWidget *scheda);
