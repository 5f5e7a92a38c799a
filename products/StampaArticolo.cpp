#include "products/StampaArticolo.h"

void StampaSchedaArticolo(QWidget *) {}
void EsportaSchedaArticoloPDF(QWidget *) {}
