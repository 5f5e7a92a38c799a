/*
 * Holds a file as its list of text lines plus the encoding it was read in. Carica fills both,
 * Trova locates the section and key, Leggi and Scrivi act on that position, and Salva encodes the
 * lines again. Lines that are not written to come back unchanged, except that line ends always
 * become LF.
 */
#include "app/FileIni.h"

#include "common/SalvaFile.h"
#include "common/Testi.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool StessoNome(const QString &a, const QString &b)
{
    return MaiuscoleAZ(a) == MaiuscoleAZ(b);
}

// The name of a section line ("[name]"), or nothing.
std::optional<QString> NomeSezione(const QString &riga)
{
    const QString r = Trim(riga);
    if (r.size() >= 2 && r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']')))
        return Trim(r.mid(1, r.size() - 2));
    return std::nullopt;
}

bool Commento(const QString &r)
{
    return r.startsWith(QLatin1Char(';')) || r.startsWith(QLatin1Char('#'));
}

// The key of a "key=value" line, or nothing.
std::optional<QString> NomeChiave(const QString &riga)
{
    const QString r = Trim(riga);
    const qsizetype uguale = r.indexOf(QLatin1Char('='));
    if (r.isEmpty() || Commento(r) || uguale < 0)
        return std::nullopt;
    return Trim(r.left(uguale));
}

} // namespace

bool TFileIni::Carica(const QString &percorso)
{
    // Reset first, so a failed load leaves no lines and UTF-8 rather than the previous file's
    // content and encoding.
    righe.clear();
    codifica = QStringConverter::Utf8;
    const QFileInfo info(percorso);
    if (!info.exists())
        return true;
    // A named pipe or a device would block the read or never end it.
    if (!info.isFile())
        return false;
    QFile file(percorso);
    if (info.size() > MassimaDimensione || !file.open(QIODevice::ReadOnly))
        return false;
    // Read one byte past the bound: a file that grew since is refused too.
    const QByteArray dati = file.read(MassimaDimensione + 1);
    if (file.error() != QFileDevice::NoError || dati.size() > MassimaDimensione)
        return false;
    codifica = QStringConverter::encodingForData(dati).value_or(QStringConverter::Utf8);
    QStringDecoder decodifica(codifica); // skips the byte-order mark
    QString testo = decodifica.decode(dati);
    // CRLF is replaced before a lone CR, so "a\r\nb" gives two lines, not three.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Salva ends every line with LF, so one trailing newline is dropped here: "a\nb\n" gives two
    // lines, and an empty text gives none rather than one empty line.
    if (testo.endsWith(QLatin1Char('\n')))
        testo.chop(1);
    if (!testo.isEmpty())
        righe = testo.split(QLatin1Char('\n'));
    return true;
}

TFileIni::Posizione TFileIni::Trova(const QString &sezione, const QString &chiave) const
{
    Posizione p;
    bool dentro = false; // in a section of that name
    // Keys are found in any section of the name, but the end is tracked only in the first: with
    // [A] x=1, [B], [A] k=2, a new key goes after x=1.
    bool primaSezione = false; // in the first of them
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (const auto nome = NomeSezione(righe[i])) {
            dentro = StessoNome(*nome, sezione);
            primaSezione = dentro && p.sezione < 0;
            if (primaSezione)
                p.sezione = p.fineSezione = i;
            continue;
        }
        // Blank lines do not move the end, so a new key goes before the blank line that separates
        // sections.
        if (primaSezione && !Trim(righe[i]).isEmpty())
            p.fineSezione = i;
        const auto nome = dentro ? NomeChiave(righe[i]) : std::nullopt;
        if (nome && StessoNome(*nome, chiave)) {
            p.chiave = i;
            return p;
        }
    }
    return p;
}

QString TFileIni::Leggi(const QString &sezione, const QString &chiave) const
{
    const Posizione p = Trova(sezione, chiave);
    if (p.chiave < 0)
        return QString();
    const QString &riga = righe[p.chiave];
    // The value is everything after the first "=": "k=a=b" reads as "a=b".
    return Trim(riga.mid(riga.indexOf(QLatin1Char('=')) + 1));
}

void TFileIni::Scrivi(const QString &sezione, const QString &chiave, const QString &valore)
{
    const Posizione p = Trova(sezione, chiave);
    if (p.chiave >= 0) {
        const QString &riga = righe[p.chiave];
        // The text left of "=" is kept as it was: "Valore = x" becomes "Valore =y".
        righe[p.chiave] = riga.left(riga.indexOf(QLatin1Char('='))) + QLatin1Char('=') + valore;
        return;
    }
    const QString nuova = chiave + QLatin1Char('=') + valore;
    if (p.sezione >= 0) {
        righe.insert(p.fineSezione + 1, nuova);
        return;
    }
    // A blank separator line precedes a new section unless the file is empty or already ends with
    // a blank line.
    if (!righe.isEmpty() && !Trim(righe.last()).isEmpty())
        righe.append(QString());
    righe.append(QLatin1Char('[') + sezione + QLatin1Char(']'));
    righe.append(nuova);
}

bool TFileIni::Salva(const QString &percorso) const
{
    // The byte-order mark is written even when the file that was read had none.
    QStringEncoder codificatore(codifica, QStringConverter::Flag::WriteBom);
    QString testo;
    for (const QString &riga : righe)
        testo += riga + QLatin1Char('\n');
    return SalvaFile(percorso, codificatore.encode(testo));
}
