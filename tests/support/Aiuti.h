#pragma once

#include "Ambiente.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class QTableView;

// Small helpers shared by the test programs.

// A file's bytes; empty when it cannot be read.
QByteArray LeggiFile(const QString &percorso);

// A message box as "kind: text", and the boxes recorded so far in that form.
QString Riquadro(Messaggi::Tipo tipo, const QString &testo);
QStringList Mostrati(const Ambiente &amb);

// The pointer moving over a control, at a point of the control.
void Muovi(QWidget *su, QPoint punto = {3, 3});

// The lines a list window shows in its lstRecords.
QStringList RigheMostrate(QWidget *finestra);

// n blanks.
QString Blanchi(int n);

// The text of a grid cell.
QString Cella(QTableView *grd, int riga, int colonna);
