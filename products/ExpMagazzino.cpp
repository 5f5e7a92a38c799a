#include "products/ExpMagazzino.h"

void ApriExpMagazzino(QWidget *) {}
