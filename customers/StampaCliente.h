#pragma once

#include "common/SchedaInformativa.h"
#include "customers/SchedaCliente.h"

// The title of the customer card's print.
QString TitoloSchedaCliente();

// The 24 caption and value pairs of the customer card's print, from the
// card's texts: each trimmed, joined with the literal joiners, the joined
// value not trimmed again.
TVociScheda VociSchedaCliente(const TSchedaCliente &scheda);
