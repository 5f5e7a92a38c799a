/*
 * Checks the 482-byte movement record and its files: field layout, encoding and decoding, the
 * per-type, per-year file name, the year taken from a date, and appending to that year's file. The
 * append test compares the file with the concatenated encodings, so it relies on the hand-built
 * bytes of the encoding test.
 */
#include "Ambiente.h"
#include "Archivi.h"

#include "movements/SchedaMovimento.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestSchedaMovimento : public QObject
{
    Q_OBJECT

private slots:
    void campi();
    void byteDelRecord();
    void nomiDeiFile();
    void annoDallaData_data();
    void annoDallaData();
    void aggiuntaInCodaAlFileDellAnno();
};

void TestSchedaMovimento::campi()
{
    // Each entry is name, maximum length and offset; every field takes one length byte plus its
    // maximum, so Data at 0 with 10 leaves Ora at 11, and Note at 231 with 250 ends the record at
    // 482.
    const CampoAtteso attesi[] = {
        {"Data", 10, 0},       {"Ora", 8, 11},       {"Codice", 30, 20},
        {"Tipologia", 50, 51}, {"Marca", 50, 102},   {"Modello", 50, 153},
        {"Importo", 15, 204},  {"Quantita", 10, 220}, {"Note", 250, 231},
    };
    VerificaTracciato(TracciatoMovimento, attesi, 482);
}

void TestSchedaMovimento::byteDelRecord()
{
    TSchedaMovimento movimento;
    movimento[TSchedaMovimento::Data] = QStringLiteral("31/12/2024");
    movimento[TSchedaMovimento::Ora] = QStringLiteral("23:59:58");
    movimento[TSchedaMovimento::Codice] = QStringLiteral(" AB-12 ");
    movimento[TSchedaMovimento::Tipologia] = QString(60, QLatin1Char('t'));
    movimento[TSchedaMovimento::Marca] = QStringLiteral("Perché");
    movimento[TSchedaMovimento::Importo] = QStringLiteral("12,50");
    movimento[TSchedaMovimento::Quantita] = QStringLiteral("5");
    movimento[TSchedaMovimento::Note] = QStringLiteral("5€");

    QByteArray atteso(482, '\0');
    // Writes a field as the record stores it: its length in one byte at the offset, then its
    // bytes, with the rest of the slot left zero.
    const auto campo = [&atteso](int offset, const QByteArray &valore) {
        atteso[offset] = static_cast<char>(valore.size());
        atteso.replace(offset + 1, valore.size(), valore);
    };
    campo(0, "31/12/2024");
    campo(11, "23:59:58");
    // The blanks around Codice are dropped before encoding, so its length byte is 5.
    campo(20, "AB-12");
    // Sixty characters in a 50-byte field: only the first 50 are kept, as the decoded check
    // confirms.
    campo(51, QByteArray(50, 't'));
    // Accented letters and the euro sign take one byte each, so Perché has length 6 and 5€ has
    // length 2.
    campo(102, "Perch\xE9");
    campo(204, "12,50");
    campo(220, "5");
    campo(231, "5\x80");
    QCOMPARE(movimento.Codifica(), atteso);

    TSchedaMovimento letto;
    letto.Decodifica(atteso.constData());
    QCOMPARE(letto[TSchedaMovimento::Codice], QStringLiteral("AB-12"));
    QCOMPARE(letto[TSchedaMovimento::Tipologia], QString(50, QLatin1Char('t')));
    QCOMPARE(letto[TSchedaMovimento::Note], QStringLiteral("5€"));
    // Modello was never set, so its slot is length 0 and decodes to an empty string.
    QCOMPARE(letto[TSchedaMovimento::Modello], QString());
}

void TestSchedaMovimento::nomiDeiFile()
{
    QCOMPARE(FileMovimenti(TipoMovimento::Carico, u"2024"), QStringLiteral("Carico_2024.qvr"));
    QCOMPARE(FileMovimenti(TipoMovimento::Scarico, u"1999"), QStringLiteral("Scarico_1999.qvr"));
}

void TestSchedaMovimento::annoDallaData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("anno"); // empty: no year
    QTest::newRow("date") << "31/12/2024" << "2024";
    QTest::newRow("year alone") << "2025" << "2025";
    // Only a year of exactly four ASCII digits counts; five digits, two digits, letters or digits
    // of another script give none.
    QTest::newRow("five-digit year") << "01/01/10000" << "";
    QTest::newRow("two-digit year") << "01/01/24" << "";
    QTest::newRow("letters") << "01/01/20a4" << "";
    QTest::newRow("other digits") << "01/01/\u0662\u0660\u0662\u0664" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSchedaMovimento::annoDallaData()
{
    QFETCH(QString, data);
    QFETCH(QString, anno);
    const std::optional<QString> trovato = AnnoMovimento(data);
    QCOMPARE(trovato.value_or(QString()), anno);
    // An empty anno means the optional must be empty, not a present empty string.
    QCOMPARE(trovato.has_value(), !anno.isEmpty());
}

void TestSchedaMovimento::aggiuntaInCodaAlFileDellAnno()
{
    Ambiente amb;
    TSchedaMovimento primo;
    primo[TSchedaMovimento::Data] = QStringLiteral("02/01/2024");
    primo[TSchedaMovimento::Quantita] = QStringLiteral("1");
    TSchedaMovimento secondo = primo;
    secondo[TSchedaMovimento::Quantita] = QStringLiteral("2");
    // Both records carry a 2024 date, so both go to Scarico_2024.qvr, the second after the first.
    QVERIFY(AggiungiMovimento(TipoMovimento::Scarico, primo));
    QVERIFY(AggiungiMovimento(TipoMovimento::Scarico, secondo));
    QFile file(amb.percorso("Scarico_2024.qvr"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), primo.Codifica() + secondo.Codifica());

    // A date without a four-digit year names no file.
    TSchedaMovimento senzaAnno;
    senzaAnno[TSchedaMovimento::Data] = QStringLiteral("02/01/24");
    QVERIFY(!AggiungiMovimento(TipoMovimento::Carico, senzaAnno));
    // The failed call must create no file, so the folder still holds only the Scarico file.
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files), QStringList{"Scarico_2024.qvr"});
}

QTEST_MAIN(TestSchedaMovimento)
#include "tst_SchedaMovimento.moc"
