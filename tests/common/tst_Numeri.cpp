/*
 * Checks the program's number handling on data-driven rows: text to double and back with a comma
 * as decimal separator, rounding to a number of decimals, normalising amount and whole-number
 * texts, and three price calculators that rewrite their input texts in place. Each test function
 * has a _data partner whose rows QtTest feeds to it one by one through QFETCH. Exact results are
 * compared bit for bit through ConfrontaEsatto, since QCOMPARE on doubles allows a small relative
 * difference.
 */
#include "common/Formati.h"
#include "common/Numeri.h"

#include <QtTest>

#include <bit>
#include <cfloat>

namespace {

// Doubles compared to the last bit (QCOMPARE compares them loosely).
void ConfrontaEsatto(double ottenuto, double atteso)
{
    // Comparing bit patterns also tells 0.0 from -0.0, and both sides are printed with 17
    // significant digits, enough to show any difference between two doubles.
    QVERIFY2(std::bit_cast<quint64>(ottenuto) == std::bit_cast<quint64>(atteso),
             qPrintable(QStringLiteral("%1 != %2").arg(ottenuto, 0, 'g', 17).arg(atteso, 0, 'g', 17)));
}

} // namespace

class TestNumeri : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function, so every row runs under the formats it sets.
    void initTestCase() { ImpostaFormatiProgramma(); }
    void testoInNumero_data();
    void testoInNumero();
    void numeroInTesto_data();
    void numeroInTesto();
    void rounder_data();
    void rounder();
    void uscitaImporto_data();
    void uscitaImporto();
    void uscitaIntero_data();
    void uscitaIntero();
    void calcolatrici_data();
    void calcolatrici();
};

void TestNumeri::testoInNumero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("converte");
    QTest::addColumn<double>("valore");
    // Rows expect a comma as decimal separator with either side optional, blanks only at the ends,
    // an optional sign and exponent; a point, a second comma or an inner blank fail. Too large an
    // exponent fails, while one too small gives zero.
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("leading zeros") << "0012" << true << 12.0;
    QTest::newRow("blanks around") << "  12,5  " << true << 12.5;
    QTest::newRow("plus") << "+5" << true << 5.0;
    QTest::newRow("minus") << "-3" << true << -3.0;
    QTest::newRow("lone comma") << "," << true << 0.0;
    QTest::newRow("comma five") << ",5" << true << 0.5;
    QTest::newRow("five comma") << "5," << true << 5.0;
    QTest::newRow("exponent") << "1E15" << true << 1e15;
    QTest::newRow("small exponent") << "1,5e-3" << true << 0.0015;
    QTest::newRow("exponent plus") << "2E+2" << true << 200.0;
    QTest::newRow("underflow is zero") << "1E-400" << true << 0.0;
    // 2,675 has no exact double; the row expects the same nearest double that the literal 2.675
    // gives.
    QTest::newRow("nearest double") << "2,675" << true << 2.675;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks") << "   " << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("point") << "12.5" << false << 0.0;
    QTest::newRow("letter") << "12a" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("exponent alone") << "E5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("overflow") << "1E400" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
    QTest::newRow("thousands point") << "1.000,5" << false << 0.0;
}

void TestNumeri::testoInNumero()
{
    QFETCH(QString, testo);
    QFETCH(bool, converte);
    QFETCH(double, valore);
    // An empty optional means the text was refused; the value is compared only when it was
    // accepted.
    const std::optional<double> numero = StrToFloat(testo);
    QCOMPARE(numero.has_value(), converte);
    if (converte)
        ConfrontaEsatto(*numero, valore);
}

void TestNumeri::numeroInTesto_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("testo");
    // Rows expect at most 15 significant digits, trailing zeros dropped, and exponent form from
    // 1E15 upwards and below 0,00001.
    QTest::newRow("decimal") << 12.5 << "12,5";
    QTest::newRow("whole") << 7.0 << "7";
    QTest::newRow("negative") << -2.5 << "-2,5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("small") << 0.0001 << "0,0001";
    QTest::newRow("smallest plain") << 0.00001 << "0,00001";
    QTest::newRow("below plain") << 0.000001 << "1E-6";
    QTest::newRow("below plain with decimals") << 0.0000015 << "1,5E-6";
    QTest::newRow("15 digits") << 999999999999999.0 << "999999999999999";
    QTest::newRow("10^15") << 1e15 << "1E15";
    QTest::newRow("above 10^15") << 1.5e15 << "1,5E15";
    // 999999999999999.9 rounded to 15 significant digits becomes 1000000000000000, which then
    // falls into exponent form as 1E15.
    QTest::newRow("rounds up to 10^15") << 999999999999999.9 << "1E15";
    // 0.1 + 0.2 is 0.30000000000000004; at 15 digits that is 0,3, so the binary error never shows.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0,3";
    QTest::newRow("a third") << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3 << "0,666666666666667";
    // Fifteen digits hold the whole part here, and the dropped ,5 rounds the last digit up from 0
    // to 1.
    QTest::newRow("half of the 15th digit goes up") << 100000000000000.5 << "100000000000001";
    QTest::newRow("just below a half") << 2.675 << "2,675";
    QTest::newRow("largest") << DBL_MAX << "1,79769313486232E308";
}

void TestNumeri::numeroInTesto()
{
    QFETCH(double, valore);
    QFETCH(QString, testo);
    QCOMPARE(FloatToStr(valore), testo);
}

void TestNumeri::rounder_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<int>("cifre");
    QTest::addColumn<double>("atteso");
    QTest::newRow("-3 stays") << -3.0 << 0 << -3.0;
    // Halves go away from zero on both sides: -2,5 gives -3 and 2,5 gives 3.
    QTest::newRow("-2,5") << -2.5 << 0 << -3.0;
    QTest::newRow("2,5") << 2.5 << 0 << 3.0;
    QTest::newRow("2,4") << 2.4 << 0 << 2.0;
    QTest::newRow("0,125") << 0.125 << 2 << 0.13;
    // Rounding works on the double's stored value: 2.675 is stored a little below 2,675 and goes
    // down to 2,67, while 12.345 is stored a little above and goes up to 12,35.
    QTest::newRow("2,675 held below the half") << 2.675 << 2 << 2.67;
    QTest::newRow("1,005 held below the half") << 1.005 << 2 << 1.0;
    QTest::newRow("12,345 held above the half") << 12.345 << 2 << 12.35;
    QTest::newRow("four decimals") << 12.34567 << 4 << 12.3457;
    QTest::newRow("carry") << 12.99995 << 4 << 13.0;
    QTest::newRow("to zero") << 0.00004 << 4 << 0.0;
    QTest::newRow("already two decimals") << 12.19 << 2 << 12.19;
    QTest::newRow("negative digits") << 7.6 << -1 << 8.0;
    // Values beyond the 64-bit integer range come back unchanged, for both signs and up to
    // DBL_MAX.
    QTest::newRow("beyond 64-bit integers") << 1e20 << 4 << 1e20;
    QTest::newRow("negative beyond 64-bit integers") << -1e20 << 0 << -1e20;
    QTest::newRow("largest") << DBL_MAX << 0 << DBL_MAX;
}

void TestNumeri::rounder()
{
    QFETCH(double, valore);
    QFETCH(int, cifre);
    QFETCH(double, atteso);
    // The copy checks that Rounder leaves the variable passed to it as it was.
    const double prima = valore;
    ConfrontaEsatto(Rounder(valore, cifre), atteso);
    ConfrontaEsatto(valore, prima);
}

void TestNumeri::uscitaImporto_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    // Rows expect at least two decimals, up to four kept with rounding, and 0,00 for blank or
    // unreadable text.
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("blank") << "   " << "0,00";
    QTest::newRow("whole") << "12" << "12,00";
    QTest::newRow("leading zeros") << "0012" << "12,00";
    QTest::newRow("one decimal") << "12,3" << "12,30";
    QTest::newRow("three decimals") << "12,345" << "12,345";
    QTest::newRow("five decimals") << "12,34567" << "12,3457";
    QTest::newRow("carry") << "12,99995" << "13,00";
    QTest::newRow("rounds to zero") << "0,00004" << "0,00";
    QTest::newRow("comma five") << ",5" << "0,50";
    QTest::newRow("five comma") << "5," << "5,00";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("two commas") << "1,2,3" << "0,00";
    QTest::newRow("letters") << "abc" << "0,00";
    QTest::newRow("10^15") << "1000000000000000" << "1E15,00";
    QTest::newRow("negative") << "-2,5" << "-2,50";
}

void TestNumeri::uscitaImporto()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(NormalizzaImporto(testo), atteso);
}

void TestNumeri::uscitaIntero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    // Rows expect halves rounded away from zero, 0 for blank or unreadable text, and no minus sign
    // on a value that rounds to zero.
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("blank") << "  " << "0";
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("half up") << "2,5" << "3";
    QTest::newRow("below half") << "2,4" << "2";
    QTest::newRow("negative stays") << "-3" << "-3";
    QTest::newRow("negative half") << "-2,5" << "-3";
    QTest::newRow("small negative") << "-0,4" << "0";
    QTest::newRow("letters") << "abc" << "0";
    QTest::newRow("lone comma") << "," << "0";
    QTest::newRow("large") << "1E20" << "1E20";
}

void TestNumeri::uscitaIntero()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(NormalizzaIntero(testo), atteso);
}

void TestNumeri::calcolatrici_data()
{
    // The three texts each calculator works on, before and after.
    QTest::addColumn<QString>("calcolatrice");
    QTest::addColumn<QStringList>("prima");
    QTest::addColumn<QStringList>("dopo");
    QTest::addColumn<bool>("riuscito");
    // What every calculator leaves in the three texts after unreadable input, and also after blank
    // input, as the rows show.
    const QStringList azzerati = {"0,00", "0", "0,00"};
    auto riga = [](const char *nome, const char *calcolatrice, const QStringList &prima,
                   const QStringList &dopo, bool riuscito) {
        QTest::newRow(nome) << QString::fromLatin1(calcolatrice) << prima << dopo << riuscito;
    };
    // Price, rate, price with VAT.
    riga("Calcola 10 at 22", "Calcola", {"10,00", "22", ""}, {"10,00", "22", "12,20"}, true);
    // 9,99 x 1,22 = 12,1878, rounded to 12,19.
    riga("Calcola 9,99 at 22", "Calcola", {"9,99", "22", ""}, {"9,99", "22", "12,19"}, true);
    // 19,99 x 1,04 = 20,7896 gives 20,79; the third text, 1, is replaced by the result.
    riga("Calcola 19,99 at 4", "Calcola", {"19,99", "4", "1"}, {"19,99", "4", "20,79"}, true);
    // 2,50 x 1,07 gives the double nearest 2,675, which lies below the half and so rounds to 2,67,
    // as in the Rounder rows.
    riga("Calcola 2,50 at 7", "Calcola", {"2,50", "7", ""}, {"2,50", "7", "2,67"}, true);
    // Blank input resets all three texts yet still counts as a success.
    riga("Calcola blank", "Calcola", {" ", "", "5"}, azzerati, true);
    riga("Calcola letters", "Calcola", {"abc", "22", "5,00"}, azzerati, false);
    // 1E308 x 1,99 exceeds the double range, so the calculation fails.
    riga("Calcola overflow", "Calcola", {"1E308", "99", ""}, azzerati, false);
    // Price, rate, price with VAT.
    riga("Scorpora 12,20 at 22", "Scorpora", {"", "22", "12,20"}, {"10,00", "22", "12,20"}, true);
    // 100 / 1,10 = 90,909..., rounded to 90,91; the price given, 5, is replaced.
    riga("Scorpora 100 at 10", "Scorpora", {"5", "10", "100"}, {"90,91", "10", "100"}, true);
    // The rate text is normalised too, 07 becoming 7, and 107 / 1,07 = 100.
    riga("Scorpora rate 07", "Scorpora", {"", "07", "107"}, {"100,00", "7", "107"}, true);
    riga("Scorpora blank", "Scorpora", {"3", " ", ""}, azzerati, true);
    // A rate of -100 makes the divisor 1 + (-100 / 100) = 0, and the row expects failure.
    riga("Scorpora rate -100", "Scorpora", {"1", "-100", "50"}, azzerati, false);
    riga("Scorpora letters", "Scorpora", {"1", "ab", "50"}, azzerati, false);
    // Cost, stock, value.
    riga("Valore 2,50 x 4", "Valore", {"2,50", "4", ""}, {"2,50", "4", "10,00"}, true);
    // 0,3333 x 3 = 0,9999, rounded to two decimals as 1,00, while the cost keeps its four
    // decimals.
    riga("Valore 0,3333 x 3", "Valore", {"0,3333", "3", ""}, {"0,3333", "3", "1,00"}, true);
    riga("Valore negative stock", "Valore", {"2,50", "-3", ""}, {"2,50", "-3", "-7,50"}, true);
    riga("Valore 10^15", "Valore", {"1E15", "1", ""}, {"1E15", "1", "1E15,00"}, true);
    riga("Valore blank", "Valore", {"", " ", "9"}, azzerati, true);
    riga("Valore letters", "Valore", {"x", "3", "9"}, azzerati, false);
    // 1E300 x 1E300 exceeds the double range, so the calculation fails.
    riga("Valore overflow", "Valore", {"1E300", "1E300", ""}, azzerati, false);
}

void TestNumeri::calcolatrici()
{
    QFETCH(QString, calcolatrice);
    QFETCH(QStringList, prima);
    QFETCH(QStringList, dopo);
    QFETCH(bool, riuscito);
    // The calculator is chosen by name, any name other than Calcola or Scorpora running
    // CalcolaValore; the conditional compiles only because all three functions share one
    // signature.
    const auto funzione = calcolatrice == "Calcola"    ? CalcolaPrezzoConIva
                          : calcolatrice == "Scorpora" ? ScorporaIva
                                                       : CalcolaValore;
    // The calculator takes the three list elements as its texts and rewrites them in place, so
    // comparing prima with dopo afterwards checks its output.
    QCOMPARE(funzione(prima[0], prima[1], prima[2]), riuscito);
    QCOMPARE(prima, dopo);
}

QTEST_GUILESS_MAIN(TestNumeri)
#include "tst_Numeri.moc"
