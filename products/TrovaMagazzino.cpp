#include "products/TrovaMagazzino.h"

void ApriTrovaMagazzino(QWidget *) {}
