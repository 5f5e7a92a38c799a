#pragma once

#include <QString>

#include <functional>

// Every message box of the program goes through these functions.
namespace Messaggi {

enum class Tipo { Avviso, Errore, Informazione, Domanda, Messaggio };

// Warning, error and information: OK and Cancel, the answer is ignored.
void Avviso(const QString &testo);
void Errore(const QString &testo);
void Informazione(const QString &testo);

// Question: Yes and No; true unless the user answers No.
bool Domanda(const QString &testo);

// Plain message with one OK button.
void Messaggio(const QString &testo);

// A box of the given kind; for a question, true unless the answer is No.
bool Mostra(Tipo tipo, const QString &testo);

// For tests: a handler that receives every box instead of the screen and
// answers questions (its result is the answer; ignored for other kinds).
using Gestore = std::function<bool(Tipo, const QString &)>;
void ImpostaGestore(Gestore gestore);

} // namespace Messaggi
