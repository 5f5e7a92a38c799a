/*
 * Implements the TCrypt scramble. Each character's low byte is XORed with the high byte of a
 * 16-bit running key and written as two hexadecimal digits, and the written byte advances the key.
 * Decoding reads those same bytes, so it runs the same key sequence and undoes the XOR.
 */
#include "app/Crypt.h"

namespace {

constexpr int MassimoCaratteri = 255;

quint16 ChiaveSuccessiva(quint16 chiave, quint8 b)
{
    // Computed in int and cut to 16 bits, that is, modulo 65536.
    return static_cast<quint16>((b + chiave) * TCrypt::Moltiplicatore + TCrypt::Incremento);
}

int ValoreCifra(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString TCrypt::Encripta(const QString &S)
{
    static const char cifre[] = "0123456789ABCDEF";
    const qsizetype n = qMin<qsizetype>(S.size(), MassimoCaratteri);
    QString risultato;
    risultato.reserve(2 * n);
    quint16 chiave = ChiaveIniziale;
    for (qsizetype i = 0; i < n; ++i) {
        // Only the low 8 bits of each UTF-16 unit are used, so characters above U+00FF do not come
        // back unchanged.
        const auto b = static_cast<quint8>((S[i].unicode() & 0xFF) ^ (chiave >> 8));
        risultato += QLatin1Char(cifre[b >> 4]);
        risultato += QLatin1Char(cifre[b & 0x0F]);
        chiave = ChiaveSuccessiva(chiave, b);
    }
    return risultato;
}

std::optional<QString> TCrypt::Desencripta(const QString &H)
{
    // Integer halving drops an unpaired last digit, so five digits read as two pairs.
    const qsizetype n = qMin<qsizetype>(H.size() / 2, MassimoCaratteri);
    QString risultato;
    risultato.reserve(n);
    quint16 chiave = ChiaveIniziale;
    for (qsizetype i = 0; i < n; ++i) {
        const int alta = ValoreCifra(H[2 * i]);
        const int bassa = ValoreCifra(H[2 * i + 1]);
        if (alta < 0 || bassa < 0)
            return std::nullopt;
        const auto b = static_cast<quint8>(alta * 16 + bassa);
        risultato += QChar(static_cast<char16_t>(b ^ (chiave >> 8)));
        chiave = ChiaveSuccessiva(chiave, b);
    }
    return risultato;
}
