#pragma once

#include "common/Campi.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

// The archive access message; the caller shows it in its own kind of box.
// schedaDanneggiata adds that the record written may be damaged.
QString AvvisoArchivio(bool schedaDanneggiata = false);

// An archive open in the data folder: a bare sequence of records of one type,
// numbered from 1. Closed when the object goes away.
class TArchivio
{
public:
    TArchivio(TArchivio &&) noexcept;
    TArchivio &operator=(TArchivio &&) noexcept;
    ~TArchivio();

    const TTracciato &Tracciato() const { return *tracciato; }

    // Whole records in the file; trailing bytes short of a record do not count.
    qint64 NumeroSchede() const;

    // Reads record n (1 to NumeroSchede()).
    [[nodiscard]] bool Leggi(qint64 n, TScheda &scheda);
    // Writes record n whole, in one call: over an existing record, or as a new
    // one when n is NumeroSchede() + 1 (over any trailing partial bytes).
    // An overwrite that fails part way writes the old record back.
    [[nodiscard]] bool Scrivi(qint64 n, const TScheda &scheda);
    // After a failed Scrivi: the old record could not be written back whole.
    bool SchedaDanneggiata() const { return schedaDanneggiata; }
    // Writes the record after the last one.
    [[nodiscard]] bool Aggiungi(const TScheda &scheda);

    // The number of the record last read or written; 0 right after opening.
    qint64 Posizione() const { return posizione; }

    void Chiudi();

private:
    friend std::optional<TArchivio> ApriArchivio(const QString &, const TTracciato &);
    friend class TLettoreArchivio;
    TArchivio(std::unique_ptr<QFile> file, const TTracciato &tracciato);

    // Writes bytes at a file offset; false unless all of them were written.
    bool ScriviByte(qint64 inizio, const QByteArray &byte);
    // Reads bytes at a file offset; false unless all of them were read.
    bool LeggiByte(qint64 inizio, QByteArray &byte);

    std::unique_ptr<QFile> file;
    const TTracciato *tracciato;
    qint64 posizione = 0;
    bool schedaDanneggiata = false;
};

// Opens the file nomeFile of the data folder for reading and writing records,
// creating it empty when it does not exist. Nothing when it cannot be opened
// or created, or is not a regular file; an existing file is never truncated.
std::optional<TArchivio> ApriArchivio(const QString &nomeFile, const TTracciato &tracciato);

// Reads a whole archive from record 1 in file order, in large blocks of
// whole records, decoding only the fields asked for:
//   TLettoreArchivio lettore(*archivio);
//   while (lettore.Successiva())
//       if (lettore.Campo(TSchedaArticolo::Tipologia) == tipo) ...
//   if (lettore.Errore()) ...
class TLettoreArchivio
{
public:
    explicit TLettoreArchivio(TArchivio &archivio);

    // Moves to the next record; false after the last one or on a read failure.
    bool Successiva();
    // True when reading stopped on a failure rather than at the end.
    bool Errore() const { return errore; }

    // The number of the current record.
    qint64 Numero() const { return numero; }
    // One field of the current record, decoded and trimmed.
    QString Campo(int campo) const;
    // The same into an existing string, reusing its buffer.
    void Campo(int campo, QString &valore) const;
    // The same as Windows-1252 bytes, not decoded (valid until Successiva).
    QByteArrayView CampoGrezzo(int campo) const;
    // Every field of the current record.
    void Leggi(TScheda &scheda) const;

private:
    TArchivio &archivio;
    qint64 totale;
    qint64 numero = 0;
    QByteArray blocco;
    qint64 nelBlocco = 0; // whole records held in blocco
    const char *corrente = nullptr;
    bool errore = false;
};
