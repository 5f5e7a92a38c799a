#pragma once

#include <QStringConverter>
#include <QStringList>

// A small INI file: reads and writes string values and keeps everything
// else of the file as it was (other sections and keys, comments, order).
// Section and key names match ignoring the case of the letters A to Z.
class TFileIni
{
public:
    // The largest file read: far more than any access file the program
    // writes, so that a huge file is refused instead of filling the memory.
    static constexpr qint64 MassimaDimensione = 64 * 1024;

    // Reads the file, honouring a byte-order mark and taking UTF-8 without
    // one. A missing file reads as empty; false when the file exists but
    // cannot be read, is not a regular file or is larger than MassimaDimensione.
    bool Carica(const QString &percorso);

    // The value of the first key of that name in a section of that name,
    // trimmed; empty when absent.
    QString Leggi(const QString &sezione, const QString &chiave) const;

    // Sets the value, adding the key or the section when missing.
    void Scrivi(const QString &sezione, const QString &chiave, const QString &valore);

    // Writes the file in the encoding it was read in, preceded by that
    // encoding's byte-order mark, with LF line ends. The file is replaced
    // only once the new content is wholly written: on failure (false) the
    // old file stays as it was.
    bool Salva(const QString &percorso) const;

private:
    struct Posizione {
        qsizetype sezione = -1; // line of the first matching section
        qsizetype chiave = -1;  // line of the key
        qsizetype fineSezione = -1; // last non-empty line of that section
    };
    Posizione Trova(const QString &sezione, const QString &chiave) const;

    QStringList righe;
    QStringConverter::Encoding codifica = QStringConverter::Utf8;
};
