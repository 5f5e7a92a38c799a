#pragma once

#include "movements/SchedaMovimento.h"

class QWidget;

// Opens the export of a whole year's loadings or unloadings, owned by the
// query window, which holds the year's movement file in its label lblFile.
void ApriExpMovimenti(QWidget *interrogazione, TipoMovimento tipo);
