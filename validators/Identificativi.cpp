/*
 * Holds the arithmetic behind the check windows: the VAT Luhn digit, the fiscal-code check letter,
 * the card Luhn check with its type, and the IBAN remainder modulo 97. The functions work only on
 * the text they get, with no state shared between calls. They are used through the window classes,
 * which only format the results as messages. The VAT office table maps the code inside a VAT
 * number to an office name.
 */
#include "validators/Identificativi.h"

#include "common/Testi.h"

#include <QVarLengthArray>

namespace {

// Gives the value of a character from '0' to '9'; any other character gives a value outside 0 to
// 9, so callers test the range first.
int Cifra(QChar c)
{
    return c.unicode() - u'0';
}

// Values of the characters "0" to "Z" (the seven between the digits and the
// letters count 0) at the odd and at the even positions of a fiscal code.
constexpr std::array<int, 43> TabDispari = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,
    0, 0, 0, 0, 0, 0, 0,
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,
};
// Digits count 0 to 9 and letters 0 to 25 at even positions.
constexpr std::array<int, 43> TabPari = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
};

} // namespace

bool CheckPIVA(QStringView S)
{
    if (S.size() != 11 || !IsStrANumber(S))
        return false;
    int somma = 0;
    // Positions 1 to 10; each even one is doubled and its two digits added, e.g. 7 gives 14, then
    // 1 + 4 = 5.
    for (int i = 1; i <= 10; ++i) {
        int cifra = Cifra(S[i - 1]);
        if (i % 2 == 0) {
            cifra *= 2;
            cifra = cifra / 10 + cifra % 10;
        }
        somma += cifra;
    }
    // The check digit brings the total to a multiple of 10: a sum of 43 leaves 3, so the digit
    // must be 7.
    int controllo = somma % 10;
    if (controllo != 0)
        controllo = 10 - controllo;
    return Cifra(S[10]) == controllo;
}

// Codes 120 and 121 repeat the names of 101 and 102, and codes 103 to 119 have no row.
const std::array<UfficioIva, 104> UfficiIVA = {{
    {u"001", u"Torino"}, {u"002", u"Vercelli"}, {u"003", u"Novara"}, {u"004", u"Cuneo"},
    {u"005", u"Asti"}, {u"006", u"Alessandria"}, {u"007", u"Aosta"}, {u"008", u"Imperia"},
    {u"009", u"Savona"}, {u"010", u"Genova 1"}, {u"011", u"La Spezia"}, {u"012", u"Varese"},
    {u"013", u"Como"}, {u"014", u"Sondrio"}, {u"015", u"Milano 1"}, {u"016", u"Bergamo"},
    {u"017", u"Brescia 1"}, {u"018", u"Pavia"}, {u"019", u"Cremona"}, {u"020", u"Mantova"},
    {u"021", u"Bolzano"}, {u"022", u"Trento"}, {u"023", u"Verona"}, {u"024", u"Vicenza"},
    {u"025", u"Belluno"}, {u"026", u"Treviso"}, {u"027", u"Venezia"}, {u"028", u"Padova"},
    {u"029", u"Rovigo"}, {u"030", u"Udine"}, {u"031", u"Gorizia"}, {u"032", u"Trieste"},
    {u"033", u"Piacenza"}, {u"034", u"Parma"}, {u"035", u"Reggio Emilia"}, {u"036", u"Modena"},
    {u"037", u"Bologna 1"}, {u"038", u"Ferrara"}, {u"039", u"Ravenna"}, {u"040", u"Forlì"},
    {u"041", u"Pesaro"}, {u"042", u"Ancona"}, {u"043", u"Macerata"}, {u"044", u"Ascoli Piceno"},
    {u"045", u"Massa Carrara"}, {u"046", u"Lucca"}, {u"047", u"Pistoia"}, {u"048", u"Firenze 1"},
    {u"049", u"Livorno"}, {u"050", u"Pisa"}, {u"051", u"Arezzo"}, {u"052", u"Siena"},
    {u"053", u"Grosseto"}, {u"054", u"Perugia"}, {u"055", u"Terni"}, {u"056", u"Viterbo"},
    {u"057", u"Rieti"}, {u"058", u"Roma 1"}, {u"059", u"Latina"}, {u"060", u"Frosinone"},
    {u"061", u"Caserta"}, {u"062", u"Benevento"}, {u"063", u"Napoli 1"}, {u"064", u"Avellino"},
    {u"065", u"Salerno"}, {u"066", u"Aquila"}, {u"067", u"Teramo"}, {u"068", u"Pescara"},
    {u"069", u"Chieti"}, {u"070", u"Campobasso"}, {u"071", u"Foggia"}, {u"072", u"Bari"},
    {u"073", u"Taranto"}, {u"074", u"Brindisi"}, {u"075", u"Lecce"}, {u"076", u"Potenza"},
    {u"077", u"Matera"}, {u"078", u"Cosenza"}, {u"079", u"Catanzaro"}, {u"080", u"Reggio Calabria"},
    {u"081", u"Trapani"}, {u"082", u"Palermo"}, {u"083", u"Messina"}, {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"}, {u"086", u"Enna"}, {u"087", u"Catania"}, {u"088", u"Ragusa"},
    {u"089", u"Siracusa"}, {u"090", u"Sassari"}, {u"091", u"Nuoro"}, {u"092", u"Cagliari"},
    {u"093", u"Pordenone"}, {u"094", u"Isernia"}, {u"095", u"Oristano"}, {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"}, {u"098", u"Brescia 2"}, {u"099", u"Chiavari (Genova 2)"}, {u"100", u"Roma 2"},
    {u"101", u"Bologna 2"}, {u"102", u"Napoli 2"}, {u"120", u"Bologna 2"}, {u"121", u"Napoli 2"},
}};

// Linear search that returns the name of the first row whose code is equal.
QString NomeUfficioIVA(QStringView codice)
{
    for (const UfficioIva &ufficio : UfficiIVA) {
        if (ufficio.codice == codice)
            return ufficio.nome.toString();
    }
    return QString();
}

bool CheckCF(QStringView S)
{
    if (S.size() != 16)
        return false;
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = S[i].unicode();
        // '0' to 'Z' spans 43 characters, so c - '0' runs from 0 to 42, matching the tables' size.
        // Lower-case letters fail here.
        if (c < u'0' || c > u'Z')
            return false;
        // Positions count from 1: index 0 is the first, odd, position.
        somma += (i % 2 == 0 ? TabDispari : TabPari)[c - u'0'];
    }
    // The remainder picks the letter from 'A': a sum of 27 leaves 1, so the 16th character must be
    // 'B'.
    return S[15].unicode() == u'A' + somma % 26;
}

int Vc(QStringView S)
{
    // At most 20 characters are read, so the digits always fit the 20 reserved slots.
    QVarLengthArray<int, 20> cifre;
    for (const QChar c : S.left(20)) {
        if (c >= u'0' && c <= u'9')
            cifre.append(Cifra(c));
    }
    const qsizetype n = cifre.size();
    if (n == 0)
        return 0;
    int somma = 0;
    // From the digit next to the last one leftwards, every second one doubled.
    for (qsizetype i = n - 2, doppia = 1; i >= 0; --i, doppia ^= 1) {
        int cifra = cifre[i];
        if (doppia) {
            cifra *= 2;
            // Subtracting 9 equals adding the two digits: 16 gives 7.
            if (cifra >= 10)
                cifra -= 9;
        }
        somma += cifra;
    }
    // The outer % 10 turns a sum that is already a multiple of 10 into a check of 0, not 10.
    const int controllo = (10 - somma % 10) % 10;
    // With a single digit the loop never runs, so only a lone "0" passes, and it returns -2.
    return cifre[n - 1] == controllo ? cifre[0] - 2 : 0;
}

QString TipoCarta(int risultato, const QString &numero)
{
    switch (risultato) {
    case 1: {
        const QString inizio = LeftStr(numero, 2);
        if (inizio == u"30" || inizio == u"36" || inizio == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (inizio == u"34" || inizio == u"37")
            return QStringLiteral("American Express");
        if (inizio == u"31" || inizio == u"33" || inizio == u"35")
            return QStringLiteral("JCB");
        return QString();
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

QString ChangeAlpha(QStringView S)
{
    QString risultato;
    risultato.reserve(S.size() * 2);
    for (const QChar c : S) {
        if (c >= u'A' && c <= u'Z')
            risultato += QString::number(c.unicode() - 55);
        else
            risultato += c;
    }
    return risultato;
}

int CalculateDigits(const QString &S)
{
    QString testo = MaiuscoleAZ(S);
    // Only the first "IBAN" is removed.
    const qsizetype iban = testo.indexOf(u"IBAN");
    if (iban >= 0)
        testo.remove(iban, 4);
    // Moving the first four characters to the end puts the country and check digits last, as the
    // modulo-97 rule needs.
    testo = ChangeAlpha(QString(testo.mid(4) + testo.left(4)));
    // Nine digits at a time, each chunk led by the remainder so far.
    int resto = 0;
    QString blocco;
    for (qsizetype p = 0; p < testo.size();) {
        // blocco starts each pass with the previous remainder (one or two digits), so 7 to 9 new
        // digits join it. Nine digits stay at most 999999999, which fits in an int.
        const qsizetype k = 9 - blocco.size();
        blocco += testo.mid(p, k);
        p += k;
        int valore = 0;
        for (const QChar c : std::as_const(blocco)) {
            if (c < u'0' || c > u'9')
                return 0;
            valore = valore * 10 + Cifra(c);
        }
        // e.g. 123456789 % 97 = 39, so the next chunk starts with "39".
        resto = valore % 97;
        blocco = QString::number(resto);
    }
    // An empty text never enters the loop and returns 0.
    return resto;
}

bool CheckIBAN(const QString &S)
{
    QString senzaSpazi = S;
    // Only ' ' is removed; any other blank reaches CalculateDigits and makes it return 0.
    senzaSpazi.remove(u' ');
    return CalculateDigits(senzaSpazi) == 1;
}
