#pragma once

#include <QDateTime>

// Today's date and the time of day: the only reader of the system clock.
QDateTime Adesso();

// For tests only: fixes the clock at a moment (an invalid moment frees it).
void ImpostaAdesso(const QDateTime &momento);
