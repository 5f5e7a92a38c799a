#include "products/RicercaWeb.h"

void CercaArticoloSulWeb(QWidget *) {}
