#pragma once

class QWidget;

// Searches the web for the brand and model of the product on show.
void CercaArticoloSulWeb(QWidget *scheda);
