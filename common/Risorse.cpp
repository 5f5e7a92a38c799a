/*
 * Wraps Q_INIT_RESOURCE(resources) so startup code registers the compiled resources through
 * InizializzaRisorse.
 */
#include "common/Risorse.h"

#include <QtGlobal>

static void RegistraRisorse()
{
    Q_INIT_RESOURCE(resources);
}

void InizializzaRisorse()
{
    RegistraRisorse();
}
