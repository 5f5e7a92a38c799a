/*
 * Checks the fixed-width supplier record: the field list of TracciatoFornitore and the bytes that
 * TSchedaFornitore::Codifica writes and Decodifica reads back. Each field takes one length byte
 * followed by its width, so every offset is the previous offset plus its width plus one.
 */
#include "Archivi.h"

#include "suppliers/SchedaFornitore.h"

#include <QtTest>

class TestSchedaFornitore : public QObject
{
    Q_OBJECT

private slots:
    void campi();
    void byteDelRecord();
};

void TestSchedaFornitore::campi()
{
    // For example, Ditta at 0 with width 50 puts Titolare at 51, and 51 + 120 + 1 puts Recapito at
    // 172.
    const CampoAtteso attesi[] = {
        {"Ditta", 50, 0},         {"Titolare", 120, 51},    {"Recapito", 50, 172},
        {"IndirizzoRes", 50, 223}, {"ProvRes", 2, 274},     {"ComuneRes", 50, 277},
        {"CapRes", 5, 328},       {"Pagamento", 250, 334},  {"TelCasa", 30, 585},
        {"TelUff", 30, 616},      {"TelCel", 30, 647},      {"Fax", 30, 678},
        {"Email", 50, 709},       {"CodFisc", 16, 760},     {"Carta", 30, 777},
        {"ScadeCarta", 30, 808},  {"PartitaIva", 11, 839},  {"Iban", 27, 851},
        {"Articoli", 250, 879},   {"Offerte", 250, 1130},   {"Ordine", 250, 1381},
        {"Questioni", 250, 1632}, {"Note", 250, 1883},      {"Ricontatta", 2, 2134},
        {"File01", 250, 2137},    {"File02", 250, 2388},    {"File03", 250, 2639},
        {"Desc01", 250, 2890},    {"Desc02", 250, 3141},    {"Desc03", 250, 3392},
    };
    VerificaTracciato(TracciatoFornitore, attesi, 3643);
    // Desc03 at 3392, plus its 250 bytes and its length byte, ends the record at 3643.
    QCOMPARE(TracciatoFornitore.Campo(TSchedaFornitore::Desc03).Offset + 251, 3643);
}

void TestSchedaFornitore::byteDelRecord()
{
    using S = TSchedaFornitore;
    TSchedaFornitore scheda;
    // The blanks and the tab are trimmed: the record starts with length 9 and nine bytes, one per
    // character.
    scheda[S::Ditta] = QStringLiteral(" Città srl\t");
    scheda[S::ProvRes] = QStringLiteral("TO");
    scheda[S::Ricontatta] = RicontattaSi;
    scheda[S::File01] = QString(300, QLatin1Char('p'));
    QByteArray record = scheda.Codifica();
    QCOMPARE(record.size(), 3643);
    QCOMPARE(record.left(10), QByteArray("\x09" "Citt\xE0 srl"));
    QCOMPARE(record.mid(274, 3), QByteArray("\x02" "TO"));
    QCOMPARE(record.mid(2134, 3), QByteArray("\x02\x53\xEC"));
    // The 300 characters are cut to the width: a length byte of 250, then 250 bytes of 'p'.
    QCOMPARE(static_cast<unsigned char>(record[2137]), 250);
    QCOMPARE(record.mid(2138, 250), QByteArray(250, 'p'));

    scheda[S::Ricontatta] = RicontattaNo;
    record = scheda.Codifica();
    QCOMPARE(record.mid(2134, 3), QByteArray("\x02\x4E\x6F"));

    TSchedaFornitore letta;
    // Decoding gives back the trimmed name, the flag and the cut attachment, not the text as first
    // set.
    letta.Decodifica(record.constData());
    QCOMPARE(letta[S::Ditta], QStringLiteral("Città srl"));
    QCOMPARE(letta[S::Ricontatta], RicontattaNo);
    QCOMPARE(letta[S::File01], QString(250, QLatin1Char('p')));
}

QTEST_GUILESS_MAIN(TestSchedaFornitore)
#include "tst_SchedaFornitore.moc"
