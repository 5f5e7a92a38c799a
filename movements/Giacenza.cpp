#include "movements/Giacenza.h"

void RegistraMovimento(QWidget *, bool) {}
