/*
 * Returns the fixed test moment while one is valid, otherwise the system time.
 */
#include "common/Orologio.h"

namespace {
QDateTime momentoFisso;
}

QDateTime Adesso()
{
    return momentoFisso.isValid() ? momentoFisso : QDateTime::currentDateTime();
}

void ImpostaAdesso(const QDateTime &momento)
{
    momentoFisso = momento;
}
