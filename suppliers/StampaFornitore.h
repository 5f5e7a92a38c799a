#pragma once

#include "common/SchedaInformativa.h"

class QWidget;

// The card report's 24 caption and value pairs for the supplier card on
// show: each value the trimmed text of its control, the call-back answer
// "Sì" or "No" as the check box stands.
TVociScheda VociSchedaFornitore(const QWidget *scheda);

// Prints the supplier card on show through the card report.
void StampaSchedaFornitore(QWidget *scheda);
// Shows the supplier card on show in the print preview.
void AnteprimaSchedaFornitore(QWidget *scheda);
// Saves the supplier card on show as "Fornitore.pdf" and offers to open it.
void EsportaSchedaFornitorePDF(QWidget *scheda);
