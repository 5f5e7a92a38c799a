#pragma once

#include <QString>

// The data folder: the folder that holds the running executable.
// Returned with a path separator at its end.
QString CartellaProgramma();

// Full path of a file in the data folder.
QString PercorsoDati(const QString &nomeFile);

// For tests only: points the data folder elsewhere (empty restores the real one).
void ImpostaCartellaProgramma(const QString &cartella);
