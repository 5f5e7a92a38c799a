/*
 * Tests the access-value encoding and the INI reader and writer used for the access file.
 * TCrypt::Encripta turns text into upper-case hexadecimal, two digits per character, with the
 * input cut to 255 characters. Desencripta reverses it and returns no value on a malformed pair.
 * TFileIni loads a file, reads and writes one key and saves it again; the data rows show how it
 * handles case, spacing, line ends, byte order marks and the placement of new keys and sections.
 */
#include "app/Crypt.h"
#include "app/FileIni.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCrypt : public QObject
{
    Q_OBJECT

private slots:
    void valoreInstallazioneFisso();
    void andataERitorno_data();
    void andataERitorno();
    void desencripta_data();
    void desencripta();
    void fileIniRiscritto_data();
    void fileIniRiscritto();
};

void TestCrypt::valoreInstallazioneFisso()
{
    // Installed access files hold this value: the constants must never change.
    QCOMPARE(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")),
             QStringLiteral("0CCE3D09276511D11230F6E76F7C"));
    // Empty text encodes to an empty string.
    QCOMPARE(TCrypt::Encripta(QString()), QString());
}

void TestCrypt::andataERitorno_data()
{
    QTest::addColumn<QString>("testo");
    QTest::newRow("letters") << QStringLiteral("VORTICELAMPONE");
    QTest::newRow("blanks and symbols") << QStringLiteral(" a b\t\"$;' ");
    QString latin1;
    // Builds all 256 codes from 0 to 255, one longer than the encoder's limit.
    for (int c = 0; c < 256; ++c)
        latin1 += QChar(c);
    QTest::newRow("every code up to 255, cut to 255") << latin1;
    QTest::newRow("accented") << QStringLiteral("caffè ÿ");
}

void TestCrypt::andataERitorno()
{
    QFETCH(QString, testo);
    const QString h = TCrypt::Encripta(testo);
    // Example: the 256-code row gives 255 characters, so the expected output has 510 hex digits.
    const QString atteso = testo.left(255);
    QCOMPARE(h.size(), 2 * atteso.size());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(h).hasMatch());
    QCOMPARE(TCrypt::Desencripta(h), std::optional<QString>(atteso));
}

void TestCrypt::desencripta_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<bool>("riesce");
    QTest::addColumn<QString>("testo");
    const QString h = TCrypt::Encripta(QStringLiteral("PROVA"));
    // Lower-case hexadecimal digits are accepted as well.
    QTest::newRow("lower-case digits") << h.toLower() << true << "PROVA";
    // A lone trailing digit is dropped without error, whether or not it is hexadecimal. A bad
    // digit inside a full pair makes the whole decode fail.
    QTest::newRow("odd last digit ignored") << h + QLatin1Char('7') << true << "PROVA";
    QTest::newRow("unpaired non-hex last digit ignored") << h + QLatin1Char('x') << true << "PROVA";
    // The first two pairs stay valid, so the failure comes from the third pair alone.
    QTest::newRow("non-hex pair") << h.left(4) + QStringLiteral("G1") << false << "";
    QTest::newRow("blank inside") << h.left(2) + QStringLiteral(" 1") << false << "";
    // An empty value decodes successfully to empty text.
    QTest::newRow("empty") << QString() << true << "";
}

void TestCrypt::desencripta()
{
    QFETCH(QString, valore);
    QFETCH(bool, riesce);
    QFETCH(QString, testo);
    const std::optional<QString> chiaro = TCrypt::Desencripta(valore);
    QCOMPARE(chiaro.has_value(), riesce);
    if (riesce)
        QCOMPARE(*chiaro, testo);
}

void TestCrypt::fileIniRiscritto_data()
{
    QTest::addColumn<QByteArray>("prima");
    QTest::addColumn<QString>("letto");
    QTest::addColumn<QByteArray>("dopo");
    const QByteArray bom("\xEF\xBB\xBF");
    // A missing file loads as empty. Saving creates it with a UTF-8 byte order mark, LF line ends
    // and the new section.
    QTest::newRow("missing file") << QByteArray() << "" << bom + "[Accesso]\nValore=NEW\n";
    // Section and key names match regardless of case, and surrounding spaces are trimmed when
    // reading. On writing, the line keeps its " valore =" spelling but gets the new value with no
    // trailing blanks, every CR LF becomes LF, and a final newline is added.
    QTest::newRow("others kept, CR LF to LF, BOM added")
        << QByteArray("; comment\r\n[Prima]\r\nValore=1\r\n\r\n[accesso]\r\n valore = AB \r\n"
                      "Altro=x\r\n[Dopo]\r\nk=v")
        << "AB"
        << bom + "; comment\n[Prima]\nValore=1\n\n[accesso]\n valore =NEW\nAltro=x\n[Dopo]\nk=v\n";
    // A new key goes after the section's last key and before the blank line that ends it.
    QTest::newRow("key added at the end of its section")
        << QByteArray("[Accesso]\nAltro=x\n\n[Dopo]\nk=v\n") << ""
        << bom + "[Accesso]\nAltro=x\nValore=NEW\n\n[Dopo]\nk=v\n";
    // A new section is added at the end, after a blank line.
    QTest::newRow("section added") << QByteArray("[Altro]\nValore=1\n") << ""
                                   << bom + "[Altro]\nValore=1\n\n[Accesso]\nValore=NEW\n";
    QTest::newRow("UTF-8 with BOM") << bom + "[Accesso]\nValore=AB\n" << "AB"
                                    << bom + "[Accesso]\nValore=NEW\n";
    // Builds UTF-16 little-endian text from ASCII input: an FF FE mark, then each byte followed by
    // a zero byte.
    const auto utf16 = [](const char *testo) {
        QByteArray b("\xFF\xFE");
        for (const char *c = testo; *c; ++c)
            b += QByteArray(1, *c) + QByteArray(1, '\0');
        return b;
    };
    // A UTF-16 LE file is saved as UTF-16 LE without a UTF-8 mark, with its line ends turned to
    // LF.
    QTest::newRow("UTF-16 LE kept") << utf16("[Accesso]\r\nValore=AB\r\n") << "AB"
                                    << utf16("[Accesso]\nValore=NEW\n");
}

void TestCrypt::fileIniRiscritto()
{
    QFETCH(QByteArray, prima);
    QFETCH(QString, letto);
    QFETCH(QByteArray, dopo);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("unins000.dll"));
    // An empty input means no file is written, which is the missing-file row.
    if (!prima.isEmpty()) {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(prima);
    }
    TFileIni ini;
    // Carica also succeeds on a missing file.
    QVERIFY(ini.Carica(percorso));
    QCOMPARE(ini.Leggi(QStringLiteral("Accesso"), QStringLiteral("Valore")), letto);
    ini.Scrivi(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("NEW"));
    QVERIFY(ini.Salva(percorso));
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), dopo);
}

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_Crypt.moc"
