#include "products/Sottoscorta.h"

void ApriSottoscorta(QWidget *) {}
