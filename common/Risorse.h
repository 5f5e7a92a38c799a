#pragma once

// Registers the pictures compiled into the program; call once at start.
void InizializzaRisorse();
