#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// Loads Qt's Italian texts (once), creates the nine long-lived windows, in
// their fixed order, and shows the first.
void AvviaProgramma();

// The long-lived windows in the order they were created.
const QList<QWidget *> &FinestrePrincipali();

// Destroys the long-lived windows (tests start each case afresh).
void ChiudiFinestre();

// Ends the program at once, without a question and without writing anything.
void TerminaProgramma();

// For tests: what ending the program does instead.
void ImpostaTerminazione(std::function<void()> azione);
