#pragma once

#include "common/SchedaInformativa.h"

#include <QString>

class QWidget;

// Print, preview and PDF of the card windows: the card report filled with
// the card's title and its 24 caption and value pairs, with the closing line
// of this moment.

// Prints through the print dialog; nothing is asked or reported.
void StampaScheda(QWidget *scheda, const QString &titolo, const TVociScheda &voci);
// Shows the print preview.
void AnteprimaScheda(QWidget *scheda, const QString &titolo, const TVociScheda &voci);
// Writes nomeFile in the data folder, replacing it, then offers to open it.
// A file that could not be written whole gives a warning instead, and
// nothing is opened.
void EsportaSchedaPDF(const QString &titolo, const TVociScheda &voci, const QString &nomeFile);


