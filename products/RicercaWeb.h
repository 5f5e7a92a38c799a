#pragma once

class QWidget;

// Searches the web for the brand and model of the product on show: the
// brand, a blank and the model, carried whole as the query of the search
// engine's address and handed to the desktop's opener.
void CercaArticoloSulWeb(QWidget *scheda);
