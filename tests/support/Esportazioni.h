#pragma once

#include "Ambiente.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QTableView;

// What the export windows' tests share: running an export, the document's
// rows as bytes, the grid's columns.

bool operator==(const MessaggioRegistrato &a, const MessaggioRegistrato &b);

// The questions asked, in order.
QList<MessaggioRegistrato> Domande(const QStringList &testi);

// Runs the export window's export with the answers given to its questions;
// the boxes and openings recorded are those of this export alone.
void Esporta(Ambiente &amb, QWidget *finestra, QList<bool> risposte);

// The document's head for a worksheet, as the document's own test pins it,
// and its end.
QByteArray TestaFoglio(const QString &foglio);
inline const QByteArray CodaFoglio = "</table></body></html>";

// The header row: each cell's text and width.
QByteArray RigaTitoli(const QList<std::pair<QByteArray, int>> &celle);
// A data row, its cells on the left but for the columns of aDestra, each
// cell marked as text but for the columns of nonTesto (numbers and dates).
QByteArray RigaDati(const QList<QByteArray> &celle, const QList<int> &aDestra = {},
                    const QList<int> &nonTesto = {});

// The export window's grid.
QTableView *Griglia(QWidget *finestra);

// The grid's columns: header texts and widths in order, and which of them can be edited.
void VerificaColonne(QTableView *grd, const QList<std::pair<QString, int>> &intestazioni,
                     const QList<int> &modificabili);
