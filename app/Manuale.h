#pragma once

#include <QString>

// Writes the user manual as a PDF file: every help text, its title as a
// heading and its paragraphs as body text. False when it cannot be written.
bool ScriviManuale(const QString &percorso);
