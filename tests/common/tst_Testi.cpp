/*
 * Unit tests for the text and date helpers: trimming, substring cuts, digit checks, the dd/mm/yyyy
 * date parser and formatter, and the Windows-1252 decoder and encoder. The codec is checked
 * against Qt's own windows-1252 codec, for every byte value when decoding and for every UTF-16
 * code unit outside the surrogate range when encoding. initTestCase calls ImpostaFormatiProgramma
 * once, before any other slot runs.
 */
#include "common/Formati.h"
#include "common/Testi.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

class TestTesti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ImpostaFormatiProgramma(); }
    void routine();
    void date_data();
    void date();
    void decodificaComeIcu();
    void codificaComeIcu();
};

void TestTesti::routine()
{
    // Trim drops leading and trailing characters up to U+0020, such as tab, CR, LF and 0x01, but
    // keeps the blank inside.
    QCOMPARE(Trim(u"\t  ab c\r\n\x01"), QStringLiteral("ab c"));
    // The no-break space U+00A0 is above that range, so it survives on both sides.
    QCOMPARE(Trim(u"\u00A0ab\u00A0"), QStringLiteral("\u00A0ab\u00A0"));
    // A string made only of such characters trims to an empty QString.
    QCOMPARE(Trim(u" \x1F "), QString());

    // LeftStr, RightStr and MidStr clamp counts past the end instead of failing. MidStr's start
    // counts from 1, and start 0 gives the same as start 1. Start 4 on "abc" is past the end and
    // gives nothing.
    QCOMPARE(LeftStr("abc", 0), QString());
    QCOMPARE(LeftStr("abc", 2), QStringLiteral("ab"));
    QCOMPARE(LeftStr("abc", 9), QStringLiteral("abc"));
    QCOMPARE(RightStr("abc", 5), QStringLiteral("abc"));
    QCOMPARE(RightStr("abc", 2), QStringLiteral("bc"));
    QCOMPARE(MidStr("abc", 4, 1), QString());
    QCOMPARE(MidStr("abc", 2, 5), QStringLiteral("bc"));
    QCOMPARE(MidStr("abc", 1, 2), QStringLiteral("ab"));
    QCOMPARE(MidStr("abc", 0, 2), QStringLiteral("ab"));

    // The empty string passes. Only the ASCII digits 0 to 9 count, so a sign or an Arabic-Indic
    // digit is rejected.
    QVERIFY(IsStrANumber(u""));
    QVERIFY(IsStrANumber(u"0123456789"));
    QVERIFY(!IsStrANumber(u"12a"));
    QVERIFY(!IsStrANumber(u"-1"));
    QVERIFY(!IsStrANumber(u"\u0661")); // a digit, but not 0 to 9
}

void TestTesti::date_data()
{
    // Each row pairs a text with the date it must parse to. An invalid QDate marks text that must
    // be rejected: impossible days, two-digit years, other separators, year first, trailing text,
    // signs or missing parts.
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QDate>("data");
    QTest::newRow("plain") << "05/03/2024" << QDate(2024, 3, 5);
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    QTest::newRow("one-digit day and month") << "5/3/2024" << QDate(2024, 3, 5);
    QTest::newRow("blanks around") << " 31/12/1999 " << QDate(1999, 12, 31);
    QTest::newRow("31 February") << "31/02/2024" << QDate();
    QTest::newRow("29 February of a common year") << "29/02/2023" << QDate();
    QTest::newRow("month 13") << "01/13/2024" << QDate();
    QTest::newRow("day 0") << "00/01/2024" << QDate();
    QTest::newRow("two-digit year") << "01/01/24" << QDate();
    QTest::newRow("other separator") << "01-01-2024" << QDate();
    QTest::newRow("ISO") << "2024/01/01" << QDate();
    QTest::newRow("trailing text") << "01/01/2024x" << QDate();
    QTest::newRow("sign") << "+1/01/2024" << QDate();
    QTest::newRow("two parts") << "01/01" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("letters") << "aa/bb/cccc" << QDate();
}

void TestTesti::date()
{
    QFETCH(QString, testo);
    QFETCH(QDate, data);
    // IsDate and StrToDate must agree on every row. StrToDate returns an empty optional on
    // rejection, which is mapped to an invalid QDate for the comparison.
    QCOMPARE(IsDate(testo), data.isValid());
    QCOMPARE(StrToDate(testo).value_or(QDate()), data);
    // For accepted dates, DateToStr followed by StrToDate must give back the same date.
    if (data.isValid())
        QCOMPARE(StrToDate(DateToStr(data)), data);
}

void TestTesti::decodificaComeIcu()
{
    // All 256 byte values in order, so the range 0x80 to 0x9F, where Windows-1252 differs from
    // Latin-1, is compared too.
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti += static_cast<char>(b);
    QStringDecoder icu("windows-1252");
    QVERIFY(icu.isValid());
    const QString atteso = icu.decode(tutti);
    QCOMPARE(DecodificaWindows1252(tutti), atteso);
}

void TestTesti::codificaComeIcu()
{
    QString tutti;
    // Code units 1 to 0xD7FF and 0xE000 to 0xFFFF, skipping the surrogates so each unit is a whole
    // character that can be encoded alone.
    for (char16_t c = 1; c < 0xD800; ++c)
        tutti += QChar(c);
    for (char32_t c = 0xE000; c <= 0xFFFF; ++c)
        tutti += QChar(static_cast<char16_t>(c));
    QStringEncoder icu("windows-1252");
    const QByteArray nostro = CodificaWindows1252(tutti);
    // Each input character must give exactly one byte, so byte i of the result belongs to
    // tutti[i].
    QCOMPARE(nostro.size(), tutti.size());
    for (qsizetype i = 0; i < tutti.size(); ++i) {
        // ICU marks a character it cannot carry with 0x1A or drops it; we store "?".
        const QByteArray riferimento = icu.encode(QStringView(tutti).sliced(i, 1));
        // Unmappable means the reference gives nothing, or gives 0x1A for anything but U+001A
        // itself. Such characters must come out as "?"; all others must match the reference byte.
        const bool mancante = riferimento.isEmpty() || (riferimento == "\x1A" && tutti[i] != QChar(0x1A));
        if (nostro[i] != (mancante ? '?' : riferimento[0]))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(tutti[i].unicode(), 4, 16, QLatin1Char('0'))));
    }
    // A character beyond the first plane is one "?", not two.
    QCOMPARE(CodificaWindows1252(u"a\U0001F600b"), QByteArray("a?b"));
    // The accented letter and the euro sign become the single bytes 0xE9 and 0x80.
    QCOMPARE(CodificaWindows1252(u"Perché 5€"), QByteArray("Perch\xE9 5\x80"));
}

QTEST_GUILESS_MAIN(TestTesti)
#include "tst_Testi.moc"
