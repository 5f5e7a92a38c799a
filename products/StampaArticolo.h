#pragma once

class QWidget;

// Prints the product on show through the card report.
void StampaSchedaArticolo(QWidget *scheda);
// Saves the product on show as "Articolo.pdf" and offers to open it.
void EsportaSchedaArticoloPDF(QWidget *scheda);
