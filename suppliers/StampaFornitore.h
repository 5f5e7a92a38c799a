#pragma once

#include "common/SchedaInformativa.h"
#include "suppliers/SchedaFornitore.h"

class QWidget;

// The card report's 24 caption and value pairs for a supplier card, each
// value trimmed; the call-back answer is "Sì" or "No".
TVociScheda VociSchedaFornitore(const TSchedaFornitore &scheda);

// Fills the card report with a supplier card: title, pairs, closing line.
void CompilaSchedaFornitore(TSchedaInformativa &report, const TSchedaFornitore &scheda);

// The supplier card's PDF file, in the data folder.
inline const QString FilePdfFornitore = QStringLiteral("Fornitore.pdf");

// Fills the report, writes it to "Fornitore.pdf" replacing any earlier file
// and offers to open it. A file that was not written whole gets a warning
// instead of the question.
void EsportaSchedaFornitorePDF(TSchedaInformativa &report, const TSchedaFornitore &scheda);
