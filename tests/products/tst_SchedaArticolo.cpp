/*
 * Checks the fixed-length record layout of a product card and its byte encoding in both
 * directions. campi compares every field's name, capacity and offset with the expected table and
 * the total size. byteDelRecord encodes a card holding padded, non-Latin, overlong and unset
 * fields, inspects the raw bytes, then decodes them back.
 */
#include "Archivi.h"

#include "products/SchedaArticolo.h"

#include <QtTest>

class TestSchedaArticolo : public QObject
{
    Q_OBJECT

private slots:
    void campi();
    void byteDelRecord();
};

void TestSchedaArticolo::campi()
{
    // Each field takes one length byte plus its capacity. Codice, at 0 with capacity 30, ends at
    // 30, so Tipologia starts at 31. Tipologia's 250 plus one then puts Marca at 282.
    const CampoAtteso attesi[] = {
        {"Codice", 30, 0},          {"Tipologia", 250, 31},     {"Marca", 250, 282},
        {"Modello", 250, 533},      {"Accessori", 250, 784},    {"Descrizione", 250, 1035},
        {"Fornitore", 250, 1286},   {"Recapiti", 50, 1537},     {"Data", 50, 1588},
        {"Costo", 15, 1639},        {"Valore", 15, 1655},       {"Documento", 250, 1671},
        {"Ordine", 250, 1922},      {"Prezzo", 15, 2173},       {"PercIva", 2, 2189},
        {"Prezzo_con_Iva", 15, 2192}, {"Collocazione", 250, 2208}, {"Giacenza", 15, 2459},
        {"Sottoscorta", 15, 2475},  {"Consumo", 30, 2491},      {"Aderenza", 30, 2522},
        {"Rumore", 30, 2553},       {"Onde", 30, 2584},         {"Note", 250, 2615},
        {"File01", 250, 2866},      {"File02", 250, 3117},      {"File03", 250, 3368},
        {"Desc01", 250, 3619},      {"Desc02", 250, 3870},      {"Desc03", 250, 4121},
        {"Cartella", 250, 4372},    {"CartellaDesc", 250, 4623},
    };
    VerificaTracciato(TracciatoArticolo, attesi, 4874);
    QCOMPARE(TracciatoArticolo.Campo(TSchedaArticolo::Prezzo_con_Iva).Offset, 2192);
    // The last field, 250 long, starts at 4623 and takes 251 bytes, reaching exactly the record
    // size.
    QCOMPARE(TracciatoArticolo.Campo(TSchedaArticolo::CartellaDesc).Offset + 251, 4874);
}

void TestSchedaArticolo::byteDelRecord()
{
    TSchedaArticolo scheda;
    // The leading blanks and the trailing tab are dropped, leaving 11 characters. The length byte
    // is therefore 0x0B, and each character, € included, takes one byte.
    scheda[TSchedaArticolo::Codice] = QStringLiteral("  Perché 5€ è\t");
    scheda[TSchedaArticolo::PercIva] = QStringLiteral("Sì");
    scheda[TSchedaArticolo::Note] = QString(260, QLatin1Char('n'));
    // The two ideographs and the emoji are three code points with no single byte of their own.
    // Each becomes one '?', so the length byte is 3 even though the emoji is two UTF-16 units.
    scheda[TSchedaArticolo::Marca] = QStringLiteral("漢字\U0001F600");
    const QByteArray record = scheda.Codifica();
    QCOMPARE(record.size(), 4874);
    QCOMPARE(record.left(12), QByteArray("\x0BPerch\xE9 5\x80 \xE8"));
    // The unused capacity after the 11 characters, bytes 12 to 30, stays zero.
    QCOMPARE(record.mid(12, 19), QByteArray(19, '\0'));
    QCOMPARE(record.mid(2189, 3), QByteArray("\x02S\xEC"));
    QCOMPARE(record.mid(282, 4), QByteArray("\x03???"));
    // 260 characters overflow the capacity of 250, so the length byte stops at 250 and the extra
    // ten characters are dropped.
    QCOMPARE(static_cast<unsigned char>(record[2615]), 250);
    QCOMPARE(record.mid(2616, 250), QByteArray(250, 'n'));
    // A field never set encodes as a zero length followed by 250 zero bytes.
    QCOMPARE(record.mid(31, 251), QByteArray(251, '\0'));

    TSchedaArticolo letta;
    letta.Decodifica(record.constData());
    QCOMPARE(letta[TSchedaArticolo::Codice], QStringLiteral("Perché 5€ è"));
    QCOMPARE(letta[TSchedaArticolo::PercIva], QStringLiteral("Sì"));
    QCOMPARE(letta[TSchedaArticolo::Note], QString(250, QLatin1Char('n')));
    QCOMPARE(letta[TSchedaArticolo::Marca], QStringLiteral("???"));
    // A zero length decodes to an empty string.
    QCOMPARE(letta[TSchedaArticolo::Tipologia], QString());
}

QTEST_GUILESS_MAIN(TestSchedaArticolo)
#include "tst_SchedaArticolo.moc"
