/*
 * Data-driven Qt tests for the identifier checks: the Italian VAT number and its issuing-office
 * table, the fiscal code, credit card numbers and the IBAN. Each _data slot fills a table of rows,
 * and the slot of the same name without the suffix fetches one row at a time and compares the
 * function's result with the expected column. The rows pin down the edges as well as the common
 * case: wrong length, blanks, lower case, non-ASCII digits and letters, and numbers one digit away
 * from a passing one. The slots share no state.
 */
#include "validators/Identificativi.h"

#include <QtTest>

#include <set>

class TestIdentificativi : public QObject
{
    Q_OBJECT

private slots:
    void partitaIva_data();
    void partitaIva();
    void ufficiIva_data();
    void ufficiIva();
    void tabellaUffici();
    void codiceFiscale_data();
    void codiceFiscale();
    void carta_data();
    void carta();
    void changeAlpha();
    void iban_data();
    void iban();
};

void TestIdentificativi::partitaIva_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valida");
    // Passing rows have failing twins built from them: 00000000019 is 00000000018 with the last
    // digit raised by one, and 07634250402 swaps two digits of the Forli number. In each pair only
    // the check decides.
    QTest::newRow("Torino") << "00000000018" << true;
    QTest::newRow("Bologna 2 (120)") << "00000001206" << true;
    // Digits eight to ten here are 103, which ufficiIva maps to no office, yet the number still
    // passes, so the check does not require a known office code.
    QTest::newRow("code without office") << "00000001032" << true;
    // All zeros passes as well, with office code 000, which also has no name.
    QTest::newRow("all zeros") << "00000000000" << true;
    QTest::newRow("check digit off by one") << "00000000019" << false;
    QTest::newRow("Forli") << "07634520402" << true;
    QTest::newRow("two digits swapped") << "07634250402" << false;
    QTest::newRow("Monza") << "12345670967" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("10 digits") << "0000000001" << false;
    QTest::newRow("12 digits") << "000000000180" << false;
    QTest::newRow("letter") << "0000000001A" << false;
    QTest::newRow("blank inside") << "00000 00018" << false;
    // The row expects refusal, so a Unicode digit outside ASCII 0 to 9 does not count as a digit.
    QTest::newRow("full-width digit") << QString::fromUtf16(u"0000000001８") << false;
}

void TestIdentificativi::partitaIva()
{
    QFETCH(QString, numero);
    QFETCH(bool, valida);
    QCOMPARE(CheckPIVA(numero), valida);
}

void TestIdentificativi::ufficiIva_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("ufficio");
    QTest::newRow("001") << "001" << "Torino";
    QTest::newRow("040") << "040" << QString::fromUtf16(u"Forlì");
    QTest::newRow("066") << "066" << "Aquila";
    QTest::newRow("096") << "096" << "Monza (Milano 2)";
    QTest::newRow("097") << "097" << "Prato (Firenze 2)";
    QTest::newRow("099") << "099" << "Chiavari (Genova 2)";
    QTest::newRow("101") << "101" << "Bologna 2";
    QTest::newRow("102") << "102" << "Napoli 2";
    QTest::newRow("120") << "120" << "Bologna 2";
    QTest::newRow("121") << "121" << "Napoli 2";
    // Codes 101 and 102 name the same offices as 120 and 121. The gap from 103 to 119, anything
    // past 121, 000 and a code shorter than three digits all give the empty string.
    QTest::newRow("000") << "000" << "";
    QTest::newRow("103") << "103" << "";
    QTest::newRow("119") << "119" << "";
    QTest::newRow("122") << "122" << "";
    QTest::newRow("999") << "999" << "";
    QTest::newRow("short code") << "1" << "";
}

void TestIdentificativi::ufficiIva()
{
    QFETCH(QString, codice);
    QFETCH(QString, ufficio);
    QCOMPARE(NomeUfficioIVA(codice), ufficio);
}

void TestIdentificativi::tabellaUffici()
{
    // 001 to 102 in order, then 120 and 121; every code once.
    std::set<QString> codici;
    for (std::size_t i = 0; i < UfficiIVA.size(); ++i) {
        // The table's only gap is 103 to 119. Index 101 holds 102, and index 102 jumps to 120 (102
        // + 18), then index 103 to 121.
        const int atteso = i < 102 ? int(i) + 1 : int(i) + 18;
        QCOMPARE(UfficiIVA[i].codice.toString(), QString::asprintf("%03d", atteso));
        QVERIFY(!UfficiIVA[i].nome.isEmpty());
        codici.insert(UfficiIVA[i].codice.toString());
    }
    // There are 104 distinct codes: 102 from the first run plus 120 and 121. A repeated code would
    // leave the set smaller than the table.
    QCOMPARE(codici.size(), std::size_t(104));
}

void TestIdentificativi::codiceFiscale_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<bool>("valido");
    QTest::newRow("sum 8 gives I") << "AAAAAA00A00A000I" << true;
    QTest::newRow("wrong letter") << "AAAAAA00A00A000J" << false;
    QTest::newRow("all Z and 9") << "ZZZZZZ99Z99Z999R" << true;
    QTest::newRow("person") << "RSSMRA85T10A562S" << true;
    QTest::newRow("person, wrong check") << "RSSMRA85T10A562T" << false;
    QTest::newRow("person, one digit changed") << "RSSMRA85T10A563S" << false;
    // Omocodia replaces digits with letters, and the check letter follows the altered code. The
    // first code's S fails on the altered one, while H passes.
    QTest::newRow("omocodia, last digit") << "RSSMRA85T10A56NH" << true;
    QTest::newRow("omocodia, every digit") << "RSSMRAURTMLARSNL" << true;
    QTest::newRow("omocodia with the first code's check") << "RSSMRA85T10A56NS" << false;
    QTest::newRow("woman") << "BNCLRA80A41H501D" << true;
    QTest::newRow("colon counts 0") << "AAAAAA00A00A00:H" << true;
    // CheckCF itself refuses lower case. The fiscal code window accepts the same text, so that
    // window upper-cases before its check.
    QTest::newRow("lower case") << "aaaaaa00a00a000i" << false;
    QTest::newRow("blank") << "AAAAAA 0A00A000I" << false;
    QTest::newRow("hyphen") << "AAAAAA-0A00A000I" << false;
    QTest::newRow("accented letter") << QString::fromUtf16(u"ÀAAAAA00A00A000I") << false;
    QTest::newRow("digit in 16th place") << "AAAAAA00A00A0001" << false;
    QTest::newRow("15 characters") << "AAAAAA00A00A000" << false;
    QTest::newRow("17 characters") << "AAAAAA00A00A000II" << false;
    QTest::newRow("empty") << "" << false;
}

void TestIdentificativi::codiceFiscale()
{
    QFETCH(QString, codice);
    QFETCH(bool, valido);
    QCOMPARE(CheckCF(codice), valido);
}

void TestIdentificativi::carta_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("risultato");
    QTest::addColumn<QString>("tipo");
    // In these rows Vc gives the first digit less two when the number passes, and 0 when it fails.
    // For example, 4 gives 2, 5 gives 3, 3 gives 1 and 0 gives -2.
    QTest::newRow("Visa") << "4000000000000002" << 2 << "Visa";
    QTest::newRow("Visa 4111") << "4111111111111111" << 2 << "Visa";
    QTest::newRow("MasterCard") << "5000000000000009" << 3 << "MasterCard";
    QTest::newRow("Discover") << "6000000000000007" << 4 << "Discover";
    QTest::newRow("Diners 30") << "30000000000004" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("American Express 34") << "340000000000009" << 1 << "American Express";
    QTest::newRow("American Express 37") << "378282246310005" << 1 << "American Express";
    QTest::newRow("JCB") << "3500000000000009" << 1 << "JCB";
    QTest::newRow("3 with no known type") << "3200000000000002" << 1 << "";
    QTest::newRow("fails") << "4000000000000003" << 0 << "";
    // This number passes, and its first digit 2 less two is 0, the same result a failing number
    // gets.
    QTest::newRow("first digit 2") << "2000000000000006" << 0 << "";
    QTest::newRow("first digit 7") << "7000000000000005" << 5 << "";
    QTest::newRow("first digit 0") << "0000000000000000" << -2 << "";
    QTest::newRow("34 alone") << "34" << 1 << "American Express";
    QTest::newRow("one digit") << "0" << -2 << "";
    // Blanks are skipped: the grouped Visa number gives the same result as the plain one.
    QTest::newRow("with blanks") << "4000 0000 0000 0002" << 2 << "Visa";
    // Text with no digit, or no text at all, yields 0 like a failing number.
    QTest::newRow("no digit") << "abc" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    // Only the first 20 characters count: the digits after them play no part.
    QTest::newRow("26 digits") << "40000000000000000002123456" << 2 << "Visa";
    QTest::newRow("20 digits, last wrong") << "40000000000000000007" << 0 << "";
    // The text has 31 characters, and its first 20 hold only the ten digits 4000000000. The
    // sixteen-digit number is never read whole, so it fails.
    QTest::newRow("blanks push digits past 20") << "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2" << 0 << "";
}

void TestIdentificativi::carta()
{
    QFETCH(QString, numero);
    QFETCH(int, risultato);
    QFETCH(QString, tipo);
    QCOMPARE(Vc(numero), risultato);
    // TipoCarta takes Vc's result together with the text. A type is named only for results 1 to 4,
    // and for 1 the second digit decides as well: 30, 34, 35 and 37 are named, 32 is not.
    QCOMPARE(TipoCarta(Vc(numero), numero), tipo);
}

void TestIdentificativi::changeAlpha()
{
    // Each capital letter becomes two digits, from A as 10 up to Z as 35. Digits pass unchanged,
    // and anything else, lower case included, is kept as it is, so IT60X gives 18, 29, 60, 33.
    QCOMPARE(ChangeAlpha(u"AZ09"), QStringLiteral("103509"));
    QCOMPARE(ChangeAlpha(u"IT60X"), QStringLiteral("182960" "33"));
    QCOMPARE(ChangeAlpha(u"az-/"), QStringLiteral("az-/"));
    QCOMPARE(ChangeAlpha(u""), QString());
}

void TestIdentificativi::iban_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<int>("resto");
    QTest::addColumn<bool>("valido");
    // A remainder of 1 marks a valid IBAN. Under the mod-97 rule the first four characters go to
    // the end, which makes the check digits the number's last two. Raising 83 to 84 therefore
    // turns the remainder from 1 to 2.
    QTest::newRow("zeros") << "IT83A0000000000000000000000" << 1 << true;
    QTest::newRow("zeros, check 84") << "IT84A0000000000000000000000" << 2 << false;
    QTest::newRow("Italian") << "IT60X0542811101000000123456" << 1 << true;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1 << true;
    // The word IBAN is dropped wherever it stands, for the remainder as well as for the check.
    QTest::newRow("IBAN prefix") << "IBANIT60X0542811101000000123456" << 1 << true;
    QTest::newRow("IBAN inside") << "IT60XIBAN0542811101000000123456" << 1 << true;
    QTest::newRow("French") << "FR1420041010050500013M02606" << 1 << true;
    QTest::newRow("British, 22 characters") << "GB82WEST12345698765432" << 1 << true;
    // Blanks are no digits to the remainder; the check removes them first.
    QTest::newRow("German, groups") << "DE89 3704 0044 0532 0130 00" << 0 << true;
    QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << 28 << false;
    // Hyphen, slash, sign and accented letter give remainder 0 and are refused. A remainder of 0
    // alone does not mean refusal, as the grouped German row shows.
    QTest::newRow("hyphen") << "IT60X054281110100-000123456" << 0 << false;
    QTest::newRow("slash") << "IT60X054281110100/000123456" << 0 << false;
    QTest::newRow("sign") << "IT60X054281110100+000123456" << 0 << false;
    QTest::newRow("accented letter") << QString::fromUtf16(u"IT60X05428111010È000123456") << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("three characters") << "I1A" << 68 << false;
}

void TestIdentificativi::iban()
{
    QFETCH(QString, iban);
    QFETCH(int, resto);
    QFETCH(bool, valido);
    // The remainder and the verdict are checked separately, because the grouped German row gives 0
    // yet is valid.
    QCOMPARE(CalculateDigits(iban), resto);
    QCOMPARE(CheckIBAN(iban), valido);
}

// No widgets are used here, so a core application is enough.
QTEST_GUILESS_MAIN(TestIdentificativi)
#include "tst_Identificativi.moc"
