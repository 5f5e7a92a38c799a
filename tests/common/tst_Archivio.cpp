/*
 * Exercises the archive of fixed-size product records: opening or creating the data file, counting
 * whole records, reading and writing by 1-based number, appending, and reading in sequence through
 * TLettoreArchivio. Each test builds a raw file byte by byte at amb.percorso("Magazzino.qvr"),
 * which is the file ApriArchivio(FileMagazzino, ...) opens, and treats an empty result from
 * ApriArchivio as a failed open. After the archive leaves scope, the file is read back with
 * LeggiFile to check exactly which bytes changed. The last test counts this process's open
 * descriptors to check that the file is closed on every exit path, including after a move.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "common/Archivio.h"
#include "common/Cartella.h"
#include "products/SchedaArticolo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>


namespace {

// Size in bytes of one product record. Record n starts at byte (n-1)*Dim, so record 2 spans bytes
// 4874 to 9747 and three records make 14622 bytes.
constexpr int Dim = 4874;

// A product record of bytes with the given code.
QByteArray RecordConCodice(const QByteArray &codice)
{
    // Every byte starts as the same filler. Any field past the code holds whatever the filler
    // makes of it, and the tests built from this helper only look at Codice.
    QByteArray record(Dim, '\xAA');
    // The first byte is the length of the code, for example 2 for "A1".
    record[0] = static_cast<char>(codice.size());
    // The code bytes follow from offset 1 over the filler. replace removes as many bytes as it
    // inserts, so the record stays Dim bytes long.
    record.replace(1, codice.size(), codice);
    return record;
}

void ScriviFile(const QString &percorso, const QByteArray &byte)
{
    QFile file(percorso);
    // QVERIFY returns only from this helper, so a failed open stops here but the calling test goes
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(byte), byte.size());
}

TSchedaArticolo SchedaConCodice(const QString &codice)
{
    TSchedaArticolo scheda;
    scheda[TSchedaArticolo::Codice] = codice;
    return scheda;
}

// Descriptors of this process open on the file.
int DescrittoriAperti(const QString &percorso)
{
    int aperti = 0;
    // canonicalFilePath resolves symbolic links, so it matches what the /proc/self/fd links point
    // at. It is empty when the file does not exist.
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    const QDir descrittori(QStringLiteral("/proc/self/fd"));
    // Each entry in /proc/self/fd is a link to what that descriptor has open, so the bool
    // comparison adds one per descriptor on the file. This relies on the Linux /proc file system.
    for (const QString &fd : descrittori.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        aperti += QFile::symLinkTarget(descrittori.filePath(fd)) == reale;
    return aperti;
}

} // namespace

class TestArchivio : public QObject
{
    Q_OBJECT

private slots:
    void avviso();
    void archivioMancanteCreatoVuoto();
    void fileDiTreSchede();
    void codaParzialeNonContaEVieneSovrascritta();
    void campiDanneggiati();
    void scritturaRiletturaETaglio();
    void numeriFuoriIntervallo();
    void archivioNonApribile_data();
    void archivioNonApribile();
    void collegamentoAUnFile();
    void scritturaFallitaLasciaLeSchede();
    void letturaSequenzialeABlocchi();
    void chiusoSuOgniPercorso();
};

void TestArchivio::avviso()
{
    // Without an argument the warning has two paragraphs. Passing true inserts the damaged-record
    // sentence between them.
    QCOMPARE(AvvisoArchivio(),
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
    QCOMPARE(AvvisoArchivio(true),
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "La scheda potrebbe essere danneggiata.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
}

void TestArchivio::archivioMancanteCreatoVuoto()
{
    Ambiente amb;
    // No file exists yet, so opening must create an empty one rather than fail.
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    QCOMPARE(archivio->NumeroSchede(), 0);
    QCOMPARE(archivio->Posizione(), 0);
    TSchedaArticolo scheda;
    // Record 1 does not exist in an empty archive. The sequential reader likewise ends at once
    // without flagging an error.
    QVERIFY(!archivio->Leggi(1, scheda));
    TLettoreArchivio lettore(*archivio);
    QVERIFY(!lettore.Successiva());
    QVERIFY(!lettore.Errore());
    // Dropping the archive closes the file before its size is checked.
    archivio.reset();
    QVERIFY(QFileInfo(amb.percorso("Magazzino.qvr")).isFile());
    QCOMPARE(QFileInfo(amb.percorso("Magazzino.qvr")).size(), 0);
}

void TestArchivio::fileDiTreSchede()
{
    Ambiente amb;
    // Three filler records with codes A1, B2 and C3, 14622 bytes in all.
    const QByteArray byte = RecordConCodice("A1") + RecordConCodice("B2") + RecordConCodice("C3");
    ScriviFile(amb.percorso("Magazzino.qvr"), byte);
    {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        QVERIFY(archivio);
        QCOMPARE(archivio->NumeroSchede(), 3);
        TSchedaArticolo scheda;
        // The test reads backwards to check that Posizione follows the last record read, not a
        // cursor that only advances.
        QVERIFY(archivio->Leggi(3, scheda));
        QCOMPARE(scheda[TSchedaArticolo::Codice], QStringLiteral("C3"));
        QCOMPARE(archivio->Posizione(), 3);
        QVERIFY(archivio->Leggi(2, scheda));
        QCOMPARE(scheda[TSchedaArticolo::Codice], QStringLiteral("B2"));
        QCOMPARE(archivio->Posizione(), 2);

        // Overwriting record 2 touches bytes 4874 to 9747 only.
        QVERIFY(archivio->Scrivi(2, SchedaConCodice("nuovo")));
        QCOMPARE(archivio->Posizione(), 2);
        QCOMPARE(archivio->NumeroSchede(), 3);
    }
    const QByteArray dopo = LeggiFile(amb.percorso("Magazzino.qvr"));
    QCOMPARE(dopo.size(), 3 * Dim);
    QCOMPARE(dopo.left(Dim), byte.left(Dim));
    // The middle record holds exactly the encoding of the new record, so Scrivi writes a whole
    // record, not only the changed field.
    QCOMPARE(dopo.mid(Dim, Dim), SchedaConCodice("nuovo").Codifica());
    // The bytes after the written record are untouched and the file did not grow.
    QCOMPARE(dopo.mid(2 * Dim), byte.mid(2 * Dim));
}

void TestArchivio::codaParzialeNonContaEVieneSovrascritta()
{
    Ambiente amb;
    const QByteArray intere = RecordConCodice("A1") + RecordConCodice("B2");
    // There are 100 stray bytes after two whole records, 9848 bytes in all. Of these, only
    // floor(9848 / 4874) = 2 records count.
    ScriviFile(amb.percorso("Magazzino.qvr"), intere + QByteArray(100, 'z'));
    {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        QVERIFY(archivio);
        QCOMPARE(archivio->NumeroSchede(), 2);
        TSchedaArticolo scheda;
        // The partial tail cannot be read as record 3.
        QVERIFY(!archivio->Leggi(3, scheda));
        TLettoreArchivio lettore(*archivio);
        QStringList codici;
        while (lettore.Successiva())
            codici << lettore.Campo(TSchedaArticolo::Codice);
        QVERIFY(!lettore.Errore());
        QCOMPARE(codici, QStringList({"A1", "B2"}));

        // The append lands at byte 9748, over the tail. Since 100 < 4874, the new record covers
        // the tail completely and the file ends exactly three records long.
        QVERIFY(archivio->Aggiungi(SchedaConCodice("C3")));
        QCOMPARE(archivio->Posizione(), 3);
        QCOMPARE(archivio->NumeroSchede(), 3);
    }
    const QByteArray dopo = LeggiFile(amb.percorso("Magazzino.qvr"));
    QCOMPARE(dopo, intere + SchedaConCodice("C3").Codifica());
}

void TestArchivio::campiDanneggiati()
{
    Ambiente amb;
    // The record is zero-filled, so every field not set below has length 0.
    QByteArray record(Dim, '\0');
    // Offsets come from the layout. Each points at a field's length byte, with the data bytes
    // following from offset + 1.
    const int tipologia = TracciatoArticolo.Campo(TSchedaArticolo::Tipologia).Offset;
    const int marca = TracciatoArticolo.Campo(TSchedaArticolo::Marca).Offset;
    const int consumo = TracciatoArticolo.Campo(TSchedaArticolo::Consumo).Offset;
    // Codice: length 0 over leftover bytes.
    record.replace(1, 5, "resto");
    // Tipologia (250): a length byte of 255 reads as a full field.
    record[tipologia] = '\xFF';
    record.replace(tipologia + 1, 250, QByteArray(250, 'x'));
    // Marca: the bytes the code page leaves undefined, between control characters.
    record[marca] = '\x06';
    record.replace(marca + 1, 6, QByteArray("\t\x81\x8D\x9D\x90\x01", 6));
    // Consumo (30) with length 200 does not reach into the next field.
    record[consumo] = '\xC8';
    record.replace(consumo + 1, 30, QByteArray(30, 'c'));
    // The byte right after Consumo's 30 data bytes is non-zero, so honouring the length 200 would
    // pull it into the value.
    record[consumo + 31] = '\x05';
    ScriviFile(amb.percorso("Magazzino.qvr"), record);

    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    TSchedaArticolo scheda;
    QVERIFY(archivio->Leggi(1, scheda));
    // A zero length gives an empty value even though bytes follow it.
    QCOMPARE(scheda[TSchedaArticolo::Codice], QString());
    QCOMPARE(scheda[TSchedaArticolo::Tipologia], QString(250, QLatin1Char('x')));
    // The tab and the 0x01 at the two ends are dropped. The four middle bytes come through as the
    // code points with the same numbers.
    QCOMPARE(scheda[TSchedaArticolo::Marca], QStringLiteral("\u0081\u008D\u009D\u0090"));
    QCOMPARE(scheda[TSchedaArticolo::Consumo], QString(30, QLatin1Char('c')));
    // An untouched, all-zero field reads empty.
    QCOMPARE(scheda[TSchedaArticolo::Aderenza], QString());

    TLettoreArchivio lettore(*archivio);
    QVERIFY(lettore.Successiva());
    TSchedaArticolo sequenziale;
    lettore.Leggi(sequenziale);
    // The sequential reader must decode the damaged record exactly as Leggi does.
    QCOMPARE(sequenziale, scheda);
    QCOMPARE(lettore.Campo(TSchedaArticolo::Consumo), QString(30, QLatin1Char('c')));
}

void TestArchivio::scritturaRiletturaETaglio()
{
    Ambiente amb;
    TSchedaArticolo scheda;
    // Leading blanks and a tab, and trailing blanks with CR LF, surround the code.
    scheda[TSchedaArticolo::Codice] = QStringLiteral("  \tABC-1 è  \r\n");
    // 260 characters go into a 250-character field.
    scheda[TSchedaArticolo::Descrizione] = QString(250, QLatin1Char('d')) + QStringLiteral("0123456789");
    scheda[TSchedaArticolo::Prezzo] = QStringLiteral("€ 12,50");
    scheda[TSchedaArticolo::Note] = QStringLiteral("riga 1\r\nriga 2");
    scheda[TSchedaArticolo::CartellaDesc] = QStringLiteral("ultimo");
    {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        QVERIFY(archivio);
        QVERIFY(archivio->Aggiungi(scheda));
        QCOMPARE(archivio->Posizione(), 1);
    }
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    TSchedaArticolo letta;
    QVERIFY(archivio->Leggi(1, letta));
    // After the round trip the surrounding whitespace is gone, but the inner blank and the
    // accented letter remain.
    QCOMPARE(letta[TSchedaArticolo::Codice], QStringLiteral("ABC-1 è"));
    // The extra 10 characters are cut at the field's size.
    QCOMPARE(letta[TSchedaArticolo::Descrizione], QString(250, QLatin1Char('d')));
    QCOMPARE(letta[TSchedaArticolo::Prezzo], QStringLiteral("€ 12,50"));
    // CR LF inside a field survives, unlike at the ends of Codice.
    QCOMPARE(letta[TSchedaArticolo::Note], QStringLiteral("riga 1\r\nriga 2"));
    QCOMPARE(letta[TSchedaArticolo::CartellaDesc], QStringLiteral("ultimo"));
}

void TestArchivio::numeriFuoriIntervallo()
{
    Ambiente amb;
    ScriviFile(amb.percorso("Magazzino.qvr"), RecordConCodice("A1"));
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    TSchedaArticolo scheda;
    // Numbers are 1-based: 0 fails, and 2 is past the single record.
    QVERIFY(!archivio->Leggi(0, scheda));
    QVERIFY(!archivio->Leggi(2, scheda));
    // Writing is refused for 0 and for 3. The failures change neither the count nor Posizione,
    // which stays 0 because nothing was read.
    QVERIFY(!archivio->Scrivi(0, scheda));
    QVERIFY(!archivio->Scrivi(3, scheda));
    QCOMPARE(archivio->NumeroSchede(), 1);
    QCOMPARE(archivio->Posizione(), 0);
}

void TestArchivio::archivioNonApribile_data()
{
    QTest::addColumn<QString>("caso");
    // Each row puts something other than a regular file where the archive should be, or takes away
    // its folder.
    QTest::newRow("folder in the file's place") << "cartella";
    QTest::newRow("device in the file's place") << "dispositivo";
    QTest::newRow("named pipe in the file's place") << "tubo";
    QTest::newRow("data folder missing") << "senza cartella";
}

void TestArchivio::archivioNonApribile()
{
    QFETCH(QString, caso);
    Ambiente amb;
    const QString percorso = amb.percorso("Magazzino.qvr");
    const QString mancante = amb.percorso("manca");
    if (caso == "cartella") {
        QVERIFY(QDir().mkdir(percorso));
    } else if (caso == "dispositivo") {
        // A symbolic link to /dev/null, so the path resolves to a device.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), percorso));
    } else if (caso == "tubo") {
        CreaTubo(percorso);
    } else {
        // Points the program folder at a path that does not exist.
        ImpostaCartellaProgramma(mancante);
    }
    QVERIFY(!ApriArchivio(FileMagazzino, TracciatoArticolo));
    // A failed open must neither leave a regular file behind nor create the missing folder.
    QVERIFY(!QFileInfo(percorso).isFile());
    QVERIFY(!QFileInfo::exists(mancante));
}

void TestArchivio::collegamentoAUnFile()
{
    Ambiente amb;
    ScriviFile(amb.percorso("altrove.qvr"), RecordConCodice("A1"));
    // The archive path is a symbolic link to a regular file, and the archive follows it rather
    // than refusing it.
    QVERIFY(QFile::link(amb.percorso("altrove.qvr"), amb.percorso("Magazzino.qvr")));
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    TSchedaArticolo scheda;
    QVERIFY(archivio->Leggi(1, scheda));
    QCOMPARE(scheda[TSchedaArticolo::Codice], QStringLiteral("A1"));
}

void TestArchivio::scritturaFallitaLasciaLeSchede()
{
    Ambiente amb;
    const QByteArray prima = RecordConCodice("A1") + RecordConCodice("B2");
    ScriviFile(amb.percorso("Magazzino.qvr"), prima);

    // The file may not grow beyond two records and a half: the append fails.
    bool aggiunta = true;
    qint64 numero = -1;
    {
        // Caps the file size at 2 * 4874 + 2437 = 12185 bytes for this scope, so a third record
        // cannot be written in full. The count is taken before the limit is lifted.
        const LimiteFile limite(2 * Dim + Dim / 2);
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        QVERIFY(archivio);
        aggiunta = archivio->Aggiungi(SchedaConCodice("C3"));
        numero = archivio->NumeroSchede();
    }

    QVERIFY(!aggiunta);
    QCOMPARE(numero, 2);
    // The two existing records are intact byte for byte. Bytes beyond them are not checked.
    QCOMPARE(LeggiFile(amb.percorso("Magazzino.qvr")).left(2 * Dim), prima);
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    // Reopened without the limit, a half-written tail does not count as a record.
    QCOMPARE(archivio->NumeroSchede(), 2);
}

void TestArchivio::letturaSequenzialeABlocchi()
{
    Ambiente amb;
    // More records than one block holds, and a last block that is not full.
    const int totale = 500;
    QByteArray byte;
    for (int i = 1; i <= totale; ++i)
        byte += RecordConCodice(QByteArray::number(i));
    ScriviFile(amb.percorso("Magazzino.qvr"), byte);

    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    QVERIFY(archivio);
    TLettoreArchivio lettore(*archivio);
    TSchedaArticolo scheda;
    int letti = 0;
    while (lettore.Successiva()) {
        ++letti;
        // Numero is the 1-based number of the current record.
        QCOMPARE(lettore.Numero(), letti);
        // Record n carries code n, so the codes show that no record is skipped or repeated where
        // one block ends and the next begins.
        QCOMPARE(lettore.Campo(TSchedaArticolo::Codice), QString::number(letti));
        // Reading by number in between does not disturb the sequence.
        if (letti % 97 == 0)
            QVERIFY(archivio->Leggi(1, scheda));
    }
    QVERIFY(!lettore.Errore());
    QCOMPARE(letti, totale);
}

void TestArchivio::chiusoSuOgniPercorso()
{
    Ambiente amb;
    const QString percorso = amb.percorso("Magazzino.qvr");
    ScriviFile(percorso, RecordConCodice("A1"));
    {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        QVERIFY(archivio);
        // Exactly one descriptor is open while the archive lives.
        QCOMPARE(DescrittoriAperti(percorso), 1);
        TSchedaArticolo scheda;
        QVERIFY(!archivio->Leggi(5, scheda)); // a failing step, then the scope ends
    }
    // The failed read must not keep the descriptor open once the archive is destroyed.
    QCOMPARE(DescrittoriAperti(percorso), 0);
    std::optional<TArchivio> spostato;
    {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        // The move hands over the single descriptor, so the moved-from object leaving scope must
        // not close it.
        spostato = std::move(archivio);
    }
    QCOMPARE(DescrittoriAperti(percorso), 1);
    QCOMPARE(spostato->NumeroSchede(), 1);
    // Destroying the moved-to archive closes the file.
    spostato.reset();
    QCOMPARE(DescrittoriAperti(percorso), 0);
}

QTEST_MAIN(TestArchivio)
#include "tst_Archivio.moc"
