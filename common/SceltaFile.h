#pragma once

#include <QString>

#include <functional>

class QWidget;

// The open-file dialog: one existing file picked over proprietario, with the
// given title and filter. Returns the file's full path, or an empty text when
// the user cancels.
QString ScegliFile(QWidget *proprietario, const QString &titolo, const QString &filtro);

// For tests: answers in place of the dialog, which then never shows; an
// answer may throw to stand for a dialog that fails. Empty restores the dialog.
using RispostaSceltaFile =
    std::function<QString(QWidget *proprietario, const QString &titolo, const QString &filtro)>;
void ImpostaSceltaFile(RispostaSceltaFile risposta);
