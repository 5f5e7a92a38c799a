#pragma once

#include <QString>

// The export windows' three messages, as a user reads them.
namespace TestiEsporta {

inline const QString Domanda = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString Apri = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString Errore =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");

} // namespace TestiEsporta

// The same under the names the export tests give them.
inline const QString &DomandaEsporta = TestiEsporta::Domanda;
inline const QString &DomandaApri = TestiEsporta::Apri;
inline const QString &ErroreEsporta = TestiEsporta::Errore;
