/*
 * Tests the fixed customer record: the layout TracciatoCliente with each field's name, capacity
 * and offset, the bytes written by Codifica and read back by Decodifica, the lines printed on the
 * customer card and the list of Italian province codes. Each field takes one length byte followed
 * by its capacity in bytes, so a field starts one byte past the previous one's end: Nome at 0 + 1
 * + 50 = 51. The record is 4043 bytes, Desc03's 3792 + 1 + 250.
 */
#include "Archivi.h"

#include "customers/SchedaCliente.h"
#include "customers/StampaCliente.h"

#include <QtTest>

using S = TSchedaCliente;

class TestSchedaCliente : public QObject
{
    Q_OBJECT

private slots:
    void campi();
    void byteDelRecord();
    void vociDellaStampa();
    void province();
};

void TestSchedaCliente::campi()
{
    const CampoAtteso attesi[] = {
        {"Cognome", 50, 0},        {"Nome", 50, 51},           {"CodFisc", 16, 102},
        {"Sesso", 1, 119},         {"DataNasc", 10, 121},      {"ComuneNasc", 50, 132},
        {"ProvNasc", 2, 183},      {"PartitaIva", 11, 186},    {"Indirizzo", 50, 198},
        {"Cap", 5, 249},           {"ComuneRes", 50, 255},     {"ProvRes", 2, 306},
        {"Stato", 50, 309},        {"Familiari", 250, 360},    {"Recapito", 50, 611},
        {"TelCasa", 50, 662},      {"TelCel", 50, 713},        {"TelUff", 50, 764},
        {"Fax", 50, 815},          {"Email", 50, 866},         {"Qualifiche", 250, 917},
        {"Professione", 50, 1168}, {"Iban", 27, 1219},         {"Intestatario", 50, 1247},
        {"Banca", 50, 1298},       {"Carta", 50, 1349},        {"ScadeCarta", 10, 1400},
        {"Prodotti", 250, 1411},   {"Pagamento", 120, 1662},   {"Note", 250, 1783},
        {"TipoDoc", 50, 2034},     {"NumDoc", 50, 2085},       {"EnteRil", 50, 2136},
        {"DataRil", 10, 2187},     {"DataSca", 10, 2198},      {"Codice", 30, 2209},
        {"Categoria", 50, 2240},   {"Zona", 50, 2291},         {"Acquisto", 50, 2342},
        {"Decorrenza", 10, 2393},  {"Scadenza", 10, 2404},     {"Preavviso", 3, 2415},
        {"Totale", 15, 2419},      {"Frazionamento", 50, 2435}, {"Rata", 50, 2486},
        {"File01", 250, 2537},     {"File02", 250, 2788},      {"File03", 250, 3039},
        {"Desc01", 250, 3290},     {"Desc02", 250, 3541},      {"Desc03", 250, 3792},
    };
    // VerificaTracciato also checks the record size, 4043 bytes.
    VerificaTracciato(TracciatoCliente, attesi, 4043);
    // Record 2 starts at 4043; its next due date's length byte at 6447.
    QCOMPARE(TracciatoCliente.Dimensione() + TracciatoCliente.Campo(S::Scadenza).Offset, 6447);
}

void TestSchedaCliente::byteDelRecord()
{
    TSchedaCliente scheda;
    // The outer blanks and the tab are dropped on writing, leaving 7 characters.
    scheda[S::Cognome] = QStringLiteral("  Niccolò\t");
    scheda[S::ComuneRes] = QStringLiteral("Forlì");
    scheda[S::ProvRes] = QStringLiteral("FC");
    scheda[S::Totale] = QStringLiteral("1250,00");
    scheda[S::Rata] = QStringLiteral("€ 1");
    scheda[S::File01] = QString(300, QLatin1Char('p'));
    const QByteArray record = scheda.Codifica();
    // Every record is the full 4043 bytes, whatever its fields hold.
    QCOMPARE(record.size(), 4043);
    // Length byte 7, then one byte per character, the accented letter included.
    QCOMPARE(record.mid(0, 8), QByteArray("\x07Niccol\xF2"));
    // The rest of the 50-byte surname, bytes 8 to 50, is zero.
    QCOMPARE(record.mid(8, 43), QByteArray(43, '\0'));
    // The town of residence comes before its province.
    QCOMPARE(record.mid(255, 6), QByteArray("\x05" "Forl\xEC"));
    QCOMPARE(record.mid(306, 3), QByteArray("\x02" "FC"));
    QCOMPARE(record.mid(2419, 8), QByteArray("\x07" "1250,00"));
    // The euro sign takes a single byte, so the length byte is 3.
    QCOMPARE(record.mid(2486, 4), QByteArray("\x03\x80 1"));
    // 300 characters are cut to the capacity, 250.
    QCOMPARE(static_cast<unsigned char>(record[2537]), 250);
    QCOMPARE(record.mid(2538, 250), QByteArray(250, 'p'));
    // The last field, Desc03, is empty: length byte 0 and 250 zeros, from 3792 to the end.
    QCOMPARE(record.mid(3792), QByteArray(251, '\0'));

    TSchedaCliente letta;
    letta.Decodifica(record.constData());
    // Reading gives back the trimmed surname.
    QCOMPARE(letta[S::Cognome], QStringLiteral("Niccolò"));
    QCOMPARE(letta[S::Rata], QStringLiteral("€ 1"));
    QCOMPARE(letta[S::File01], QString(250, QLatin1Char('p')));
    // A field never written reads as a null string.
    QCOMPARE(letta[S::Nome], QString());
}

void TestSchedaCliente::vociDellaStampa()
{
    TSchedaCliente c;
    // Every field gets a value, those under Not printed included, so a printed line showing one of
    // them would not match.
    const std::pair<S::Campo, const char *> testi[] = {
        {S::Cognome, " Rossi "}, {S::DataNasc, "01/02/1980"}, {S::ComuneNasc, "Milano"}, {S::ProvNasc, "MI"},
        {S::Sesso, "M"}, {S::Stato, "coniugato"}, {S::Recapito, "333 1234567"}, {S::Indirizzo, "Via Roma 1"},
        {S::ComuneRes, "Monza"}, {S::ProvRes, "MB"}, {S::Professione, "Fabbro"}, {S::TelCasa, "039 1"},
        {S::TelUff, "039 2"}, {S::TelCel, "333 3"}, {S::Fax, "039 4"}, {S::Email, "r@x.it"},
        {S::CodFisc, "RSSMRA80B01F205X"}, {S::PartitaIva, "12345678901"}, {S::ScadeCarta, "12/27"},
        {S::Iban, "IT60X0542811101000000123456"}, {S::Intestatario, "Mario Rossi"}, {S::TipoDoc, "C.I."},
        {S::NumDoc, "AB123"}, {S::DataSca, "01/01/2030"}, {S::Codice, "C-7"}, {S::Categoria, "Oro"},
        {S::Zona, "Nord"}, {S::Prodotti, "Divani"}, {S::Acquisto, "Divano"}, {S::Rata, "150,00"},
        {S::Totale, "1800,00"}, {S::Decorrenza, "01/03/2024"}, {S::Scadenza, "01/04/2024"}, {S::Note, "nota"},
        // Not printed.
        {S::Cap, "20900"}, {S::Familiari, "2"}, {S::Qualifiche, "Diploma"}, {S::Banca, "Banca"},
        {S::Pagamento, "RID"}, {S::EnteRil, "Comune"}, {S::DataRil, "01/01/2020"}, {S::Preavviso, "10"},
        {S::Frazionamento, "12 rate"}, {S::File01, "/f.pdf"}, {S::Desc01, "contratto"},
    };
    for (const auto &[campo, testo] : testi)
        c[campo] = QString::fromUtf8(testo);
    // Each entry is a title, a bar and a value. Some lines join several fields, such as birth town
    // and province; with no card number the blanks around it stay; the instalment and the total
    // get a euro sign.
    const QStringList attese = {
        "Cognome e nome:|Rossi ",
        "Data di nascita:|01/02/1980",
        "Comune di nascita:|Milano MI",
        "Sesso:|M  Stato civile: coniugato",
        "Recapito preferenziale:|333 1234567",
        "Indirizzo di residenza:|Via Roma 1",
        "Comune di residenza:|Monza MB",
        "Professione:|Fabbro",
        "Tel. casa:|039 1",
        "Tel. ufficio:|039 2",
        "Tel. cellulare:|333 3",
        "Fax:|039 4",
        "E-mail:|r@x.it",
        "Codice fiscale:|RSSMRA80B01F205X",
        "Partita IVA:|12345678901",
        "Carta di credito:|N.   Scadenza: 12/27",
        "IBAN:|IT60X0542811101000000123456  -  Intestatario C/C: Mario Rossi",
        "Estremi documento:|Tipo: C.I.  N. AB123  Scadenza: 01/01/2030",
        "Codice Cliente:|C-7",
        "Categoria:|Oro  Zona: Nord",
        "Prodotti e servizi di interesse:|Divani",
        "Acquisto rateale|Divano  Importo rata: € 150,00",
        "Totale:|Importo: € 1800,00  Decorrenza: 01/03/2024  Scadenza: 01/04/2024",
        "Note:|nota",
    };
    const TVociScheda voci = VociSchedaCliente(c);
    // Voci are compared in order, one for each expected line.
    for (int i = 0; i < NumeroVociScheda; ++i)
        QCOMPARE(voci[i].Titolo + QLatin1Char('|') + voci[i].Valore, attese[i]);
    QCOMPARE(TitoloSchedaCliente(), QStringLiteral("SCHEDA INFORMATIVA DEL CLIENTE"));
}

void TestSchedaCliente::province()
{
    const QStringList &province = ProvinceItaliane();
    // 112 codes, from AG to VV.
    QCOMPARE(province.size(), 112);
    QCOMPARE(province.first(), QStringLiteral("AG"));
    QCOMPARE(province.last(), QStringLiteral("VV"));
    QStringList ordinate = province;
    ordinate.sort();
    // The list must already be in sorted order.
    QCOMPARE(province, ordinate);
    // A set of the codes has as many entries as the list, so no code appears twice.
    QCOMPARE(ordinate.size(), QSet<QString>(province.cbegin(), province.cend()).size());
}

// No window is needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestSchedaCliente)
#include "tst_SchedaCliente.moc"
