/*
 * Text helpers: trimming of blanks and control characters for both texts and bytes, substring
 * functions that count from 1, a digit check and upper case for a to z only. It also converts
 * between UTF-16 text and the Windows-1252 code page. Decoding uses one 256-entry table, and
 * encoding looks each character up in the reverse direction.
 */
#include "common/Testi.h"

#include <array>

namespace {

bool DaTagliare(QChar c)
{
    // Every code up to 32 counts as blank, so tabs, line breaks and other control characters are
    // trimmed along with spaces.
    return c.unicode() <= 32;
}

bool DaTagliare(char b)
{
    return static_cast<unsigned char>(b) <= 32;
}

// One trim for texts and for bytes.
template <typename Vista>
Vista TrimIn(Vista testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    // The end loop stops at inizio, so a text made only of blanks gives an empty slice.
    while (inizio < fine && DaTagliare(testo[inizio]))
        ++inizio;
    while (fine > inizio && DaTagliare(testo[fine - 1]))
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

// The bytes 0x80 to 0x9F; every other byte stands for the character of its own code.
constexpr std::array<char16_t, 32> Blocco80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Built at compile time: each byte first maps to its own code, then the 32 bytes from 0x80 are
// replaced from Blocco80.
constexpr std::array<char16_t, 256> TabellaDecodifica = [] {
    std::array<char16_t, 256> tabella{};
    for (int b = 0; b < 256; ++b)
        tabella[b] = static_cast<char16_t>(b);
    for (int i = 0; i < 32; ++i)
        tabella[0x80 + i] = Blocco80[i];
    return tabella;
}();

// The byte for a character, or -1 when the code page has none.
int ByteOppure(char32_t c)
{
    // Below 0x80, and from 0xA0 to 0xFF, the byte equals the code. Anything else is searched for
    // in Blocco80, where index i gives byte 0x80 + i.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (Blocco80[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// The byte for a character, or '?' when the code page has none.
char ByteDi(char16_t c)
{
    const int b = ByteOppure(c);
    return b < 0 ? '?' : static_cast<char>(b);
}

} // namespace

QString Trim(QStringView testo)
{
    return TrimView(testo).toString();
}

QStringView TrimView(QStringView testo)
{
    return TrimIn(testo);
}

QByteArrayView TrimView(QByteArrayView testo)
{
    return TrimIn(testo);
}

QString LeftStr(const QString &S, quint16 Count)
{
    return S.left(Count);
}

QString RightStr(const QString &S, quint16 Count)
{
    return S.right(Count);
}

QString MidStr(const QString &S, quint16 From, quint16 Count)
{
    // From counts from 1 and 0 is treated as 1. A start past the end gives an empty text:
    // MidStr("abcdef", 3, 2) gives "cd".
    const qsizetype inizio = From < 1 ? 0 : From - 1;
    if (inizio >= S.size())
        return QString();
    return S.mid(inizio, Count);
}

bool IsStrANumber(QStringView S)
{
    // An empty text passes, since the loop finds nothing to reject.
    for (const QChar c : S) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

qsizetype CodificaWindows1252(QStringView testo, char *destinazione, qsizetype massimo)
{
    qsizetype scritti = 0;
    // Writing stops at massimo bytes, so the return value is the count actually written. Each
    // UTF-16 unit, or each surrogate pair, gives one byte.
    for (qsizetype i = 0; i < testo.size() && scritti < massimo; ++i) {
        const char16_t c = testo[i].unicode();
        // A pair of surrogates is one character.
        if (QChar::isHighSurrogate(c) && i + 1 < testo.size()
            && QChar::isLowSurrogate(testo[i + 1].unicode()))
            ++i;
        destinazione[scritti++] = ByteDi(c);
    }
    return scritti;
}

bool InWindows1252(char32_t c)
{
    return ByteOppure(c) >= 0;
}

QByteArray CodificaWindows1252(QStringView testo)
{
    // One UTF-16 unit never gives more than one byte, so testo.size() is enough room. truncate
    // drops what pairs left unused: three units holding one pair give 2 bytes.
    QByteArray byte(testo.size(), Qt::Uninitialized);
    byte.truncate(CodificaWindows1252(testo, byte.data(), byte.size()));
    return byte;
}

void DecodificaWindows1252(QByteArrayView byte, QString &destinazione)
{
    // Each byte decodes to exactly one character, so the resized text is filled completely.
    destinazione.resize(byte.size());
    QChar *scrivi = destinazione.data();
    for (const char b : byte)
        *scrivi++ = QChar(TabellaDecodifica[static_cast<unsigned char>(b)]);
}

QString DecodificaWindows1252(QByteArrayView byte)
{
    QString testo;
    DecodificaWindows1252(byte, testo);
    return testo;
}

QString MaiuscoleAZ(QString s)
{
    for (QChar &c : s) {
        // Only a to z change; accented letters keep their case.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return s;
}
