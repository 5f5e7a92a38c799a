#pragma once

#include "common/SalvaFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// The spreadsheet export: one HTML table in the spreadsheet program's HTML
// form, one worksheet, a bold header row and one row per exported record.

enum class TAllineamento { Sinistra, Destra };

// What a column holds. A spreadsheet program reads a cell of a text column as
// text, always; a cell of a number or date column as it reads it, as long as
// it holds a number text (or a date text) of the program, and as text otherwise,
// so that no cell is ever read as a number it is not, or as a formula.
enum class TTipoColonna { Testo, Numero, Data };

// One column of the file: its header cell, its width, what it holds and the
// alignment of its data cells.
struct TColonnaFoglio {
    const char *Intestazione; // UTF-8
    int Larghezza;
    TTipoColonna Tipo = TTipoColonna::Testo;
    TAllineamento Allineamento = TAllineamento::Sinistra;
};

// The whole document, in Windows-1252, as one run of text without line breaks.
// Each row of righe holds one text per column, written trimmed; "&", "<" and
// ">" are written as character references so that the program shows them. A
// data cell to be read as text carries the cell format "text" of the
// spreadsheet program that opens the file without heeding the table's mark.
QByteArray FoglioEsportazione(const QString &nomeFoglio, std::span<const TColonnaFoglio> colonne,
                              const QList<QStringList> &righe);

// The text of the cell of a data row in a column, as Windows-1252 bytes: a
// view of the caller's or of testo (a buffer to reuse), valid until the next call.
using TCellaFoglio = std::function<QByteArrayView(qsizetype riga, qsizetype colonna, QByteArray &testo)>;

// The same document for righe data rows whose cells cella gives, handed to
// scrivi in pieces as it is made (the head, each stretch of 1024 rows, the
// end); false as soon as a piece is not written.
bool ScriviFoglioEsportazione(const QString &nomeFoglio, std::span<const TColonnaFoglio> colonne,
                              qsizetype righe, const TCellaFoglio &cella, const TScriviPezzo &scrivi);

// Writes the document to percorso as it is made, piece by piece, replacing
// any file of that name only when every byte reached the disk; false, with
// any earlier file left whole, when it cannot be created, written or closed.
[[nodiscard]] bool SalvaFoglioEsportazione(const QString &percorso, const QString &nomeFoglio,
                                           std::span<const TColonnaFoglio> colonne, qsizetype righe,
                                           const TCellaFoglio &cella);
