#pragma once

#include <QString>

#include <optional>

// The access file "unins000.dll" in the data folder and the checks on the
// password it holds. The value of "Valore" in section "Accesso" is either
// the TCrypt scramble of the password's stored form (the installation's
// form) or a salted PBKDF2-HMAC-SHA256 digest of it (written by a change).
namespace Accesso {

inline const QString NomeFile = QStringLiteral("unins000.dll");
inline const QString Sezione = QStringLiteral("Accesso");
inline const QString Chiave = QStringLiteral("Valore");

// The password that the installation's file holds, in capitals.
inline const QString PrimoAccesso = QStringLiteral("vorticelampone");

// What a typed password is compared and stored as: a to z in capitals,
// then trimmed.
QString FormaMemorizzata(const QString &digitata);

// The stored value, empty when the file, the section or the key is
// missing; nothing when the file cannot be read.
std::optional<QString> LeggiValore();

enum class Esito { Uguale, Diversa, Illeggibile };

// Compares a typed password with a stored value of either form, in
// constant time. Illeggibile: a value in neither readable form.
Esito Verifica(const QString &valore, const QString &digitata);

// The digest form of a typed password, with a fresh random salt.
QString Impronta(const QString &digitata);

// Sets the stored value, keeping the rest of the file; false when the file
// cannot be read or written (it then stays as it was).
bool ScriviValore(const QString &valore);

// Writes the installation's access file in a folder (path ending in "/"):
// the scramble of the first-access password in capitals.
bool ScriviFileInstallazione(const QString &cartella);

} // namespace Accesso
