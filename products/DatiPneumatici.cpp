#include "products/DatiPneumatici.h"

void ApriDatiPneumatici(QWidget *) {}
