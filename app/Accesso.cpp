/*
 * Checks a typed password against the stored access value and writes new values. Verifica picks
 * the form by prefix: a digest's salt and key are decoded strictly and the key is derived again
 * with PBKDF2, while any other value is unscrambled with TCrypt. Both paths compare against the
 * typed password's stored form in UgualiTempoCostante. Reading and writing go through TFileIni on
 * the file in the data folder.
 */
#include "app/Accesso.h"

#include "app/Crypt.h"
#include "app/FileIni.h"
#include "common/Testi.h"
#include "common/Cartella.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace Accesso {

namespace {

// Digest form: "pbkdf2-sha256$<iterations>$<salt>$<key>", base64 without
// padding. Its letters and "$" can never be read as the scramble's digits.
const QString Prefisso = QStringLiteral("pbkdf2-sha256$");
// A stored digest may not name more work than the program itself writes.
constexpr int Iterazioni = 200000;
// Equal to Iterazioni, so a digest naming 200001 iterations reads as Illeggibile.
constexpr int MassimoIterazioni = Iterazioni;
// Without padding, the 16 salt bytes encode to 22 base64 characters and the 32-byte key to 43.
constexpr int LunghezzaSale = 16;
constexpr int LunghezzaChiave = 32;
constexpr auto Base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
// The scramble carries at most 255 characters.
constexpr qsizetype MassimoCifre = 510;

QByteArray Deriva(const QString &forma, const QByteArray &sale, int iterazioni)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, forma.toUtf8(), sale,
                                              iterazioni, LunghezzaChiave);
}

// Equal contents, in a time that depends on the lengths only.
bool UgualiTempoCostante(const QByteArray &a, const QByteArray &b)
{
    // A length mismatch marks a difference up front, and the shorter side is padded with zeros so
    // the loop always runs the longer length: "AB" against "ABC" makes three passes and returns
    // false.
    const qsizetype n = qMax(a.size(), b.size());
    unsigned differenza = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        differenza |= unsigned(x ^ y);
    }
    return differenza == 0;
}

Esito Confronta(bool uguali)
{
    return uguali ? Esito::Uguale : Esito::Diversa;
}

// Decoding is strict: any character outside base64 aborts it, and the decoded size must match
// exactly, so a 15-byte salt is refused.
std::optional<QByteArray> DaBase64(const QString &testo, qsizetype lunghezza)
{
    const auto decodifica = QByteArray::fromBase64Encoding(
        testo.toLatin1(), Base64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decodifica || decodifica.decoded.size() != lunghezza)
        return std::nullopt;
    return decodifica.decoded;
}

Esito VerificaImpronta(const QString &valore, const QString &forma)
{
    // After the prefix the fields are iterations, salt and key; an extra "$" gives four parts and
    // the value is unreadable.
    const QStringList parti = valore.mid(Prefisso.size()).split(QLatin1Char('$'));
    if (parti.size() != 3)
        return Esito::Illeggibile;
    bool numero = false;
    const int iterazioni = parti[0].toInt(&numero);
    const auto sale = DaBase64(parti[1], LunghezzaSale);
    const auto chiave = DaBase64(parti[2], LunghezzaChiave);
    if (!numero || iterazioni < 1 || iterazioni > MassimoIterazioni || !sale || !chiave)
        return Esito::Illeggibile;
    return Confronta(UgualiTempoCostante(Deriva(forma, *sale, iterazioni), *chiave));
}

} // namespace

QString FormaMemorizzata(const QString &digitata)
{
    return Trim(MaiuscoleAZ(digitata));
}

std::optional<QString> LeggiValore()
{
    TFileIni ini;
    if (!ini.Carica(PercorsoDati(NomeFile)))
        return std::nullopt;
    return ini.Leggi(Sezione, Chiave);
}

Esito Verifica(const QString &valore, const QString &digitata)
{
    const QString forma = FormaMemorizzata(digitata);
    // Only a digest starts with the prefix; every other value goes to the scramble path.
    if (valore.startsWith(Prefisso))
        return VerificaImpronta(valore, forma);
    if (valore.size() > MassimoCifre)
        return Esito::Illeggibile;
    const std::optional<QString> chiara = TCrypt::Desencripta(valore);
    if (!chiara)
        return Esito::Illeggibile;
    return Confronta(UgualiTempoCostante(Trim(*chiara).toUtf8(), forma.toUtf8()));
}

QString Impronta(const QString &digitata)
{
    QByteArray sale(LunghezzaSale, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes exactly; the count is an integer division, so
    // LunghezzaSale must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(sale.data()),
                                          LunghezzaSale / 4);
    const QByteArray chiave = Deriva(FormaMemorizzata(digitata), sale, Iterazioni);
    return Prefisso + QString::number(Iterazioni) + QLatin1Char('$')
           + QString::fromLatin1(sale.toBase64(Base64)) + QLatin1Char('$')
           + QString::fromLatin1(chiave.toBase64(Base64));
}

bool ScriviValore(const QString &valore)
{
    const QString percorso = PercorsoDati(NomeFile);
    TFileIni ini;
    if (!ini.Carica(percorso))
        return false;
    ini.Scrivi(Sezione, Chiave, valore);
    return ini.Salva(percorso);
}

bool ScriviFileInstallazione(const QString &cartella)
{
    TFileIni ini;
    // Without Carica, the file holds only this section and key, encoded as UTF-8 with a byte-order
    // mark, and it replaces any file already there.
    ini.Scrivi(Sezione, Chiave, TCrypt::Encripta(FormaMemorizzata(PrimoAccesso)));
    return ini.Salva(cartella + NomeFile);
}

} // namespace Accesso
