#pragma once

#include <QString>

#include <functional>

// Hands a web address, "mailto:" link, file or folder to the desktop's
// opener as its one argument, never through a shell. The outcome is ignored.
class TMisc
{
public:
    TMisc() = delete;

    static void Open(const QString &Path);

    // For tests: receives every target instead of the desktop.
    using Registratore = std::function<void(const QString &)>;
    static void ImpostaRegistratore(Registratore registratore);

    // For tests: the program that plays the desktop's opener (empty restores it).
    static void ImpostaComando(const QString &programma);
};
