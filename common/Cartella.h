#pragma once

#include <QString>

// The data folder: the folder that holds the running executable.
// Returned with a path separator at its end.
QString CartellaProgramma();

// Full path of a file in the data folder.
QString PercorsoDati(const QString &nomeFile);

// The name of the data folder's file that a full path names (its last part);
// empty for a path that names no file.
QString NomeNellaCartella(const QString &percorso);

// For tests only: points the data folder elsewhere (empty restores the real one).
void ImpostaCartellaProgramma(const QString &cartella);
