#include "movements/ExpMovimenti.h"

void ApriExpMovimenti(QWidget *, TipoMovimento) {}
