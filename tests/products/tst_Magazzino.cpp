/*
 * Drives the product warehouse card, frmMagazzino, through its widgets and checks the result. Each
 * test creates an Ambiente and, where needed, writes an archive of fixed 4874-byte records. It
 * then opens the card from the start menu and works it with clicks and key presses. It checks the
 * box texts, the position and status labels, the messages recorded in the Ambiente, the focus and
 * the archive bytes. The helpers in the anonymous namespace look up controls by object name and
 * build products whose fields hold their own names, so record i of a test archive always equals
 * Prodotto(i).
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Schede.h"

#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "app/Password.h"
#include "common/Archivio.h"
#include "common/Immagine.h"
#include "products/Magazzino.h"
#include "products/SchedaArticolo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryFile>
#include <QtTest>

using A = TSchedaArticolo;
using Tipo = Messaggi::Tipo;

namespace {

// These are the exact texts the card shows, compared word for word through Riquadro against what
// Mostrati returns.
const QString Vuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString Inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString Salvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString CodiceMancante =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");

// Names of the controls that show the 32 fields, in record order.
const char *const Controlli[] = {
    "txtCodice",      "txtTipologia",    "txtMarca",       "txtModello",   "txtAccessori",
    "txtDescrizione", "txtFornitore",    "txtRecapiti",    "txtData",      "txtCosto",
    "txtValore",      "txtDocumento",    "txtOrdine",      "txtPrezzo",    "txtPercIva",
    "txtPrezzo_con_Iva", "txtCollocazione", "txtGiacenza", "txtSottoscorta", "memConsumo",
    "memAderenza",    "memRumore",       "memOnde",        "txtNote",      "lblFile01",
    "lblFile02",      "lblFile03",       "lblDesc01",      "lblDesc02",    "lblDesc03",
    "lblCartella",    "lblCartellaDesc",
};

// The Return chain.
const char *const Catena[] = {
    "txtCodice",  "txtTipologia", "txtMarca",    "txtModello",   "txtDescrizione",
    "txtAccessori", "txtFornitore", "txtRecapiti", "txtData",    "txtDocumento",
    "txtOrdine",  "txtGiacenza",  "txtSottoscorta", "txtCosto",  "txtValore",
    "txtPrezzo",  "txtPercIva",   "txtPrezzo_con_Iva", "txtCollocazione", "txtNote",
};

QLineEdit *Box(const char *nome)
{
    // Looks up a QLineEdit on the card by its object name. Every test relies on these names
    // matching the form's controls.
    return Casella(frmMagazzino, nome);
}

QLabel *Lbl(const char *nome)
{
    return Controllo<QLabel>(frmMagazzino, nome);
}

void Premi(const char *comando)
{
    // Command pictures take no focus: the box being edited keeps it.
    Clic<QPushButton>(frmMagazzino, comando);
}

// A product whose every field holds its own name and n.
TSchedaArticolo Prodotto(int n)
{
    return SchedaDiNomi<TSchedaArticolo>(n);
}

// An archive of the products 1 to n.
void Archivio(const Ambiente &, int n)
{
    QList<TSchedaArticolo> schede;
    for (int i = 1; i <= n; ++i)
        schede << Prodotto(i);
    // The products are written in order, so record i holds Prodotto(i). The navigation and
    // duplication tests compare against Prodotto(n) on that basis.
    ScriviArchivio(schede);
}

QByteArray ByteArchivio(const Ambiente &amb)
{
    // Reads the whole archive file, so its size divided by 4874 gives the number of records.
    return LeggiFile(amb.percorso(QString::fromLatin1(FileMagazzino)));
}

TSchedaArticolo Record(const QByteArray &archivio, int n)
{
    // n counts from 1. For example, after a single insert into an empty archive, Record(archivio,
    // 1) is that card.
    return SchedaN<TSchedaArticolo>(archivio, n);
}

// The card shown by the start menu.
void ApriScheda()
{
    ApriDalMenu(frmMagazzino, "btnMagazzino");
}

void VerificaSchedaVuota()
{
    // On a blank card the money boxes show 0,00, the VAT rate, stock and threshold show 0, and
    // every other control is empty. The Return chain is passed as well.
    VerificaVuota(frmMagazzino, Controlli,
                  {{"txtCosto", "0,00"}, {"txtValore", "0,00"}, {"txtPrezzo", "0,00"}, {"txtPrezzo_con_Iva", "0,00"},
                   {"txtGiacenza", "0"}, {"txtSottoscorta", "0"}, {"txtPercIva", "0"}},
                  Catena);
}

} // namespace

class TestMagazzino : public QObject
{
    Q_OBJECT

private slots:
    void caselleComeDaTabella();
    void schedaVuota_data();
    void schedaVuota();
    void campiNeiControlli();
    void salvaSenzaCodice();
    void aggiungePoiSovrascrive();
    void calcoliAlSalvataggio_data();
    void calcoliAlSalvataggio();
    void calcolatoreFallitoNonSalva_data();
    void calcolatoreFallitoNonSalva();
    void pulsantiDiCalcolo();
    void risultatiInteri_data();
    void risultatiInteri();
    void navigazione_data();
    void navigazione();
    void stessoTestoDalPrimoCarattere();
    void duplica();
    void tastiECatena();
    void uscitaDaiNumeri();
    void rigaDiStato();
    void archivioInaccessibile();
    void chiusaERiaperta();
};

// Checks the window title, each control's capacity against the field table, the read-only stock
// box, the alignment of three numeric boxes and the initial status text.
void TestMagazzino::caselleComeDaTabella()
{
    Ambiente amb;
    ApriScheda();
    QCOMPARE(frmMagazzino->windowTitle(), QStringLiteral(" Quarvel 2.0 - Magazzino Prodotti"));
    VerificaCapacita(frmMagazzino, Controlli, TracciatoArticolo);
    QVERIFY(Box("txtGiacenza")->isReadOnly());
    QCOMPARE(Box("txtGiacenza")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Box("txtPercIva")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Box("txtCosto")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(Lbl("panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

void TestMagazzino::schedaVuota_data()
{
    // The rows give the daNuovo flag, which selects between pressing New and showing the window
    // again.
    RigheSchedaVuota();
}

// Both paths must bring back the blank card after a stored record was shown and edited. The status
// text set by hand must survive, so neither path rewrites the status line, and no message is
// raised.
void TestMagazzino::schedaVuota()
{
    QFETCH(bool, daNuovo);
    Ambiente amb;
    Archivio(amb, 2);
    ApriScheda();
    VerificaSchedaVuota();
    // A stored record, an edit and the focus elsewhere, then the blank card again.
    Premi("cmdUltimo");
    Box("txtNote")->setFocus();
    QTest::keyClicks(Box("txtNote"), "modificata");
    Lbl("panInfo")->setText(QStringLiteral("stato"));
    if (daNuovo) {
        Premi("cmdNuovo");
    } else {
        MostraDiNuovo(frmMagazzino);
    }
    VerificaSchedaVuota();
    QCOMPARE(Lbl("panInfo")->text(), QStringLiteral("stato"));
    QVERIFY(amb.messaggi.isEmpty());
}

void TestMagazzino::campiNeiControlli()
{
    Ambiente amb;
    ApriScheda();
    VerificaCampiNeiControlli(frmMagazzino, Controlli, Prodotto(7), "txtCosto");
}

// The focus starts on Marca so that the move back to the code box can be observed. A code made
// only of spaces counts as no code. The warning appears, and not even an empty archive file is
// created in the folder.
void TestMagazzino::salvaSenzaCodice()
{
    Ambiente amb;
    ApriScheda();
    Box("txtMarca")->setFocus();
    QTest::keyClicks(Box("txtCodice"), "   ");
    QTest::keyClicks(Box("txtMarca"), "ACME");
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, CodiceMancante)});
    QCOMPARE(QApplication::focusWidget(), Box("txtCodice"));
    QVERIFY(QDir(amb.cartella()).entryList(QDir::Files).isEmpty());
}

// The code is typed with spaces around it. The box keeps "  A-100 ", but the record stores the
// trimmed "A-100", and the new card is appended after the single existing record, at position 2.
void TestMagazzino::aggiungePoiSovrascrive()
{
    Ambiente amb;
    Archivio(amb, 1);
    ApriScheda();
    QTest::keyClicks(Box("txtCodice"), "  A-100 ");
    Box("txtMarca")->setText(QStringLiteral("Città"));
    Lbl("lblFile02")->setText(QStringLiteral("/tmp/foto.jpg"));
    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Informazione, Inserita)});
    QCOMPARE(Box("txtCodice")->text(), QStringLiteral("  A-100 "));

    // The stored record, byte by byte where the field table puts each field.
    QByteArray archivio = ByteArchivio(amb);
    QCOMPARE(archivio.size(), 2 * 4874);
    QCOMPARE(archivio.left(4874), Prodotto(1).Codifica());
    const QByteArray record = archivio.mid(4874);
    // Rebuilds a field as the archive lays it out: one length byte, then that many bytes of text,
    // then zero padding up to the capacity, so a field takes capacity plus one bytes. For example,
    // Codice "A-100" at offset 0 with capacity 30 gives 6 bytes plus 25 zeros, which is 31 bytes.
    const auto campo = [&](int offset, int capacita) {
        return record.mid(offset, 1 + static_cast<unsigned char>(record[offset])).append(
            QByteArray(capacita - static_cast<unsigned char>(record[offset]), '\0'));
    };
    QCOMPARE(record.mid(0, 31), campo(0, 30));
    QCOMPARE(record.mid(0, 6), QByteArray("\x05" "A-100"));
    // The à is stored as the single byte 0xE0, so the length byte counts 5 characters for "Città".
    QCOMPARE(record.mid(282, 6), QByteArray("\x05" "Citt\xE0"));
    // Numeric boxes left blank are saved as their default texts: 0,00 for money, 0 for the rate
    // and the counts.
    QCOMPARE(record.mid(1639, 5), QByteArray("\x04" "0,00"));  // Costo
    QCOMPARE(record.mid(1655, 5), QByteArray("\x04" "0,00"));  // Valore
    QCOMPARE(record.mid(2173, 5), QByteArray("\x04" "0,00"));  // Prezzo
    // The rate field is read with one padding byte after the "0", so its capacity is at least 2.
    QCOMPARE(record.mid(2189, 3), QByteArray("\x01" "0\0", 3)); // PercIva
    QCOMPARE(record.mid(2192, 5), QByteArray("\x04" "0,00"));  // Prezzo_con_Iva
    QCOMPARE(record.mid(2459, 2), QByteArray("\x01" "0"));     // Giacenza
    QCOMPARE(record.mid(2475, 2), QByteArray("\x01" "0"));     // Sottoscorta
    QCOMPARE(record.mid(3117, 14), QByteArray("\x0D" "/tmp/foto.jpg"));
    // Tipologia starts at offset 31, right after the 31 bytes of Codice, and its length byte is 0
    // because it was never filled.
    QCOMPARE(static_cast<unsigned char>(record[31]), 0); // Tipologia empty

    // Saved again, the same record is overwritten.
    QTest::keyClicks(Box("txtNote"), "seconda");
    // A second save of the same card overwrites position 2. The archive size stays at two records,
    // and the second message is the one for saved changes.
    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    QCOMPARE(Mostrati(amb).size(), 2);
    QCOMPARE(Mostrati(amb)[1], Riquadro(Tipo::Informazione, Salvate));
    archivio = ByteArchivio(amb);
    QCOMPARE(archivio.size(), 2 * 4874);
    QCOMPARE(Record(archivio, 2)[A::Note], QStringLiteral("seconda"));
    QCOMPARE(Record(archivio, 2)[A::Codice], QStringLiteral("A-100"));
}

void TestMagazzino::calcoliAlSalvataggio_data()
{
    // Each row lists, in the order of this comment, what is typed and what both the record and the
    // boxes hold after saving.
    QTest::addColumn<QStringList>("scritti"); // cost, value, price, rate, price with VAT, stock, threshold
    QTest::addColumn<QStringList>("salvati");
    // The value becomes cost times stock, 2,50 × 4 = 10,00, replacing the typed 1,00. The price
    // with VAT becomes 10,00 × 1,22 = 12,20, replacing 99,99.
    QTest::newRow("price with VAT and value recomputed")
        << QStringList{"2,50", "1,00", "10,00", "22", "99,99", "4", "2"}
        << QStringList{"2,50", "10,00", "10,00", "22", "12,20", "4", "2"};
    QTest::newRow("blank numbers")
        << QStringList{"", "", " ", "", "", "", ""}
        << QStringList{"0,00", "0,00", "0,00", "0", "0,00", "0", "0"};
    // The stock 2,5 is rounded to 3, so the value is 2,5 × 3 = 7,50. The threshold 1,4 becomes 1,
    // and 9,99 × 1,22 = 12,1878 gives 12,19. The cost keeps its typed text 2,5.
    QTest::newRow("stock and threshold rounded, texts kept as typed")
        << QStringList{"2,5", "", "9,99", "22", "", "2,5", "1,4"}
        << QStringList{"2,5", "7,50", "9,99", "22", "12,19", "3", "1"};
}

// Fills the seven boxes and saves into an empty archive, so the card is record 1. The boxes must
// then show exactly the values that were stored.
void TestMagazzino::calcoliAlSalvataggio()
{
    QFETCH(QStringList, scritti);
    QFETCH(QStringList, salvati);
    Ambiente amb;
    ApriScheda();
    const char *const caselle[] = {"txtCosto",          "txtValore",   "txtPrezzo",     "txtPercIva",
                                   "txtPrezzo_con_Iva", "txtGiacenza", "txtSottoscorta"};
    const int campi[] = {A::Costo, A::Valore, A::Prezzo, A::PercIva, A::Prezzo_con_Iva, A::Giacenza,
                         A::Sottoscorta};
    Box("txtCodice")->setText(QStringLiteral("X1"));
    for (int i = 0; i < 7; ++i)
        Box(caselle[i])->setText(scritti[i]);
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Informazione, Inserita)});
    const TSchedaArticolo scheda = Record(ByteArchivio(amb), 1);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(scheda[campi[i]], salvati[i]);
        QCOMPARE(Box(caselle[i])->text(), salvati[i]);
    }
}

void TestMagazzino::calcolatoreFallitoNonSalva_data()
{
    QTest::addColumn<QString>("casella");
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");
    QTest::newRow("price with two commas")
        << "txtPrezzo" << int(A::Prezzo) << "1,,5"
        << "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA "
           "prima di premere il pulsante Calcola."
        << "txtPrezzo";
    QTest::newRow("cost with two commas")
        << "txtCosto" << int(A::Costo) << "1,,2"
        << "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo prima di premere il pulsante "
           "Salva."
        << "txtCosto";
    // The stock holds no number, so the save fails with the archive warning, and the focus stays
    // on Note, where the test left it.
    QTest::newRow("stock that is no number") << "txtGiacenza" << int(A::Giacenza) << "4a"
                                               << AvvisoArchivio() << "txtNote";
}

// A calculator failing during a save of a stored product writes nothing and
// leaves the boxes as they were: no reset reaches the stock, cost or prices.
void TestMagazzino::calcolatoreFallitoNonSalva()
{
    QFETCH(QString, casella);
    QFETCH(int, campo);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    Ambiente amb;
    TSchedaArticolo stored = Prodotto(2);
    // These stored numbers agree with the save calculations: 2,50 × 4 = 10,00 and 10,00 × 1,22 =
    // 12,20. Any difference after the failed save can therefore only come from the one box the row
    // changes.
    const std::pair<int, const char *> numeri[] = {
        {A::Giacenza, "4"},     {A::Sottoscorta, "1"}, {A::Costo, "2,50"},
        {A::Valore, "10,00"},   {A::Prezzo, "10,00"},  {A::PercIva, "22"},
        {A::Prezzo_con_Iva, "12,20"},
    };
    for (const auto &[campo, valore] : numeri)
        stored[campo] = QString::fromLatin1(valore);
    {
        QFile file(amb.percorso(QString::fromLatin1(FileMagazzino)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Prodotto(1).Codifica() + stored.Codifica());
    }
    ApriScheda();
    Premi("cmdUltimo");
    Box("txtNote")->setFocus();
    QLineEdit *box = Box(qPrintable(casella));
    // The read-only stock box takes no typing, so its text is set directly. The other boxes are
    // typed into so that the key filter is exercised.
    if (box->isReadOnly()) {
        box->setText(testo);
    } else {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, testo);
        // The filter lets the invalid text through, so it is the save that meets it.
        QCOMPARE(box->text(), testo);
    }
    const QByteArray prima = ByteArchivio(amb);
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, messaggio)});
    // The failed save must leave the archive bytes as they were, and the card must hold the stored
    // product with only the edited field changed.
    QCOMPARE(ByteArchivio(amb), prima);
    TSchedaArticolo attesa = stored;
    attesa[campo] = testo;
    QVERIFY(frmMagazzino->SchedaCorrente() == attesa);
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
}

// Calcola gives 10,00 × 1,22 = 12,20. Scorpora gives 100 / 1,10 = 90,909…, rounded to 90,91.
// Valore gives 0,3333 × 3 = 0,9999, rounded to 1,00.
void TestMagazzino::pulsantiDiCalcolo()
{
    Ambiente amb;
    ApriScheda();
    const auto imposta = [](std::initializer_list<std::pair<const char *, const char *>> testi) {
        for (const auto &[nome, testo] : testi)
            Box(nome)->setText(QString::fromUtf8(testo));
    };
    imposta({{"txtPrezzo", "10,00"}, {"txtPercIva", "22"}});
    QTest::mouseClick(Controllo<QPushButton>(frmMagazzino, "btnCalcola"), Qt::LeftButton);
    QCOMPARE(Box("txtPrezzo_con_Iva")->text(), QStringLiteral("12,20"));
    imposta({{"txtPrezzo_con_Iva", "100"}, {"txtPercIva", "10"}});
    QTest::mouseClick(Controllo<QPushButton>(frmMagazzino, "btnScorpora"), Qt::LeftButton);
    QCOMPARE(Box("txtPrezzo")->text(), QStringLiteral("90,91"));
    imposta({{"txtCosto", "0,3333"}, {"txtGiacenza", "3"}});
    QTest::mouseClick(Controllo<QPushButton>(frmMagazzino, "btnValore"), Qt::LeftButton);
    QCOMPARE(Box("txtValore")->text(), QStringLiteral("1,00"));
    QVERIFY(amb.messaggi.isEmpty());

    // The buttons reset their boxes on failure.
    imposta({{"txtPrezzo_con_Iva", "1,2,3"}, {"txtPercIva", "22"}, {"txtPrezzo", "5"}});
    QTest::mouseClick(Controllo<QPushButton>(frmMagazzino, "btnScorpora"), Qt::LeftButton);
    const QString avviso =
        QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA "
                       "inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, avviso)});
    // After a failure, Scorpora resets all three of its boxes to their defaults and moves the
    // focus to the gross price.
    QCOMPARE(Box("txtPrezzo")->text(), QStringLiteral("0,00"));
    QCOMPARE(Box("txtPercIva")->text(), QStringLiteral("0"));
    QCOMPARE(Box("txtPrezzo_con_Iva")->text(), QStringLiteral("0,00"));
    QCOMPARE(QApplication::focusWidget(), Box("txtPrezzo_con_Iva"));
    imposta({{"txtCosto", ",,"}, {"txtGiacenza", "3"}});
    QTest::mouseClick(Controllo<QPushButton>(frmMagazzino, "btnValore"), Qt::LeftButton);
    // The value button with ",," adds no message here, yet it still resets the stock and the
    // value.
    QCOMPARE(Mostrati(amb).size(), 1);
    QCOMPARE(Box("txtGiacenza")->text(), QStringLiteral("0"));
    QCOMPARE(Box("txtValore")->text(), QStringLiteral("0,00"));
}

void TestMagazzino::risultatiInteri_data()
{
    // Boxes typed in order, then the button pressed (or Return in the last
    // box): the box filled shows the whole result beyond its 15 characters.
    QTest::addColumn<QStringList>("digitati");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("atteso");
    // The price with VAT is 999999999999 × 1,22 = 1219999999998,78, which is 16 characters, one
    // more than a box accepts from typing.
    QTest::newRow("Calcola") << QStringList{"txtPrezzo", "999999999999", "txtPercIva", "22"}
                             << "btnCalcola" << "txtPrezzo_con_Iva" << "1219999999998,78";
    // With a rate of 0, Scorpora divides by 1, which gives 999999999999999,00, or 18 characters.
    QTest::newRow("Scorpora") << QStringList{"txtPrezzo_con_Iva", "999999999999999", "txtPercIva", "0"}
                              << "btnScorpora" << "txtPrezzo" << "999999999999999,00";
    QTest::newRow("Calcola valore") << QStringList{"txtCosto", "99999999999999", "txtGiacenza", "10"}
                                    << "btnValore" << "txtValore" << "999999999999990,00";
    QTest::newRow("uscita") << QStringList{"txtCosto", "999999999999999"} << QString() << "txtCosto"
                            << "999999999999999,00";
    // Only 15 of the 16 typed digits enter the box. Return then formats the 15 digits, giving
    // 123456789012345,00.
    QTest::newRow("uscita, digitazione troncata") << QStringList{"txtPrezzo", "1234567890123456"} << QString()
                                                  << "txtPrezzo" << "123456789012345,00";
}

void TestMagazzino::risultatiInteri()
{
    QFETCH(QStringList, digitati);
    QFETCH(QString, pulsante);
    QFETCH(QString, casella);
    QFETCH(QString, atteso);
    Ambiente amb;
    ApriScheda();
    for (qsizetype i = 0; i < digitati.size(); i += 2) {
        QLineEdit *box = Box(qPrintable(digitati[i]));
        // The stock takes no typing: the movement window fills it.
        if (box->isReadOnly()) {
            box->setText(digitati[i + 1]);
            continue;
        }
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, digitati[i + 1]);
    }
    // An empty button name means Return is pressed in the last box typed into, which formats that
    // box's text.
    if (pulsante.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(Controllo<QPushButton>(frmMagazzino, qPrintable(pulsante)), Qt::LeftButton);
    QLineEdit *risultato = Box(qPrintable(casella));
    QCOMPARE(risultato->text(), atteso);
    QVERIFY(amb.messaggi.isEmpty());
    // Only typing is limited: nothing more goes into the longer text.
    risultato->setFocus();
    risultato->end(false);
    QTest::keyClicks(risultato, QStringLiteral("5"));
    QCOMPARE(risultato->text(), atteso);
}

void TestMagazzino::navigazione_data()
{
    QTest::addColumn<int>("schede");
    QTest::addColumn<QString>("inizio"); // number on show, "" for the blank card
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("dopo");   // number on show afterwards
    QTest::addColumn<bool>("avviso");    // the empty-archive message
    for (const char *comando : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        // On an empty archive, every command leaves the blank card in place and shows the
        // empty-archive message.
        QTest::addRow("empty, %s", comando) << 0 << "" << comando << "" << true;
        // A number left on the card over an emptied archive.
        const bool indietroDaUno = QByteArray(comando) == "cmdIndietro";
        QTest::addRow("empty, on 1, %s", comando)
            << 0 << "1" << comando << (QByteArray(comando) == "cmdAvanti" ? "" : "1") << !indietroDaUno;
    }
    const struct {
        const char *comando;
        const char *attesi[4]; // from blank, 1, 2, 3
    } casi[] = {
        {"cmdPrimo", {"1", "1", "1", "1"}},
        {"cmdIndietro", {"1", "1", "1", "2"}},
        {"cmdAvanti", {"1", "2", "3", "3"}},
        {"cmdUltimo", {"3", "3", "3", "3"}},
    };
    const char *const inizi[] = {"", "1", "2", "3"};
    for (const auto &caso : casi)
        for (int i = 0; i < 4; ++i)
            QTest::addRow("3 records, from '%s', %s", inizi[i], caso.comando)
                << 3 << inizi[i] << caso.comando << caso.attesi[i] << false;
}

void TestMagazzino::navigazione()
{
    QFETCH(int, schede);
    QFETCH(QString, inizio);
    QFETCH(QString, comando);
    QFETCH(QString, dopo);
    QFETCH(bool, avviso);
    Ambiente amb;
    if (schede > 0)
        Archivio(amb, schede);
    ApriScheda();
    if (!inizio.isEmpty())
        frmMagazzino->MostraScheda(Prodotto(inizio.toInt()), inizio.toInt());
    Box("txtNote")->setFocus();
    const TSchedaArticolo prima = frmMagazzino->SchedaCorrente();
    Premi(qPrintable(comando));
    QCOMPARE(Lbl("lblPosizione")->text(), dopo);
    QCOMPARE(Mostrati(amb), avviso ? QStringList{Riquadro(Tipo::Informazione, Vuoto)} : QStringList());
    // If the number is blank or did not change, the card content must be untouched. Otherwise it
    // must equal the product stored at the new number.
    if (dopo.isEmpty() || dopo == inizio)
        QVERIFY(frmMagazzino->SchedaCorrente() == prima);
    else
        QVERIFY(frmMagazzino->SchedaCorrente() == Prodotto(dopo.toInt()));
    QCOMPARE(QApplication::focusWidget(), Box("txtNote"));
    // A missing archive is created by looking.
    QVERIFY(QFile::exists(amb.percorso(QString::fromLatin1(FileMagazzino))));
    // Even with zero cards, looking creates an archive file with no records.
    QCOMPARE(ByteArchivio(amb).size(), schede * 4874);
}

void TestMagazzino::stessoTestoDalPrimoCarattere()
{
    // Two cards with the same long description: the box shows its start on
    // the next card too, though the user left it showing the end.
    Ambiente amb;
    const QString lunga = QStringLiteral("Pneumatico estivo per autovettura, battistrada asimmetrico, "
                                         "fianco rinforzato, indice di carico 91, velocità V");
    TSchedaArticolo prima = Prodotto(1);
    TSchedaArticolo seconda = Prodotto(2);
    prima[A::Descrizione] = lunga;
    seconda[A::Descrizione] = lunga;
    ScriviArchivio(QList{prima, seconda});
    ApriScheda();
    Premi("cmdPrimo");
    QLineEdit *descrizione = Box("txtDescrizione");
    QCOMPARE(descrizione->text(), lunga);
    QCOMPARE(descrizione->cursorPosition(), 0);
    // Clicking gives the box the focus, so the focus can be checked on the box after Avanti loads
    // the next card.
    QTest::mouseClick(descrizione, Qt::LeftButton);
    QTest::keyClick(descrizione, Qt::Key_End);
    QCOMPARE(descrizione->cursorPosition(), lunga.size());
    Premi("cmdAvanti");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), descrizione);
    QCOMPARE(descrizione->cursorPosition(), 0);
}

void TestMagazzino::duplica()
{
    Ambiente amb;
    Archivio(amb, 3);
    ApriScheda();
    // The blank card has no number, so duplication is refused and the code box stays empty.
    Premi("cmdDuplica");
    QCOMPARE(Mostrati(amb),
             QStringList{Riquadro(Tipo::Avviso, QStringLiteral("Attenzione: la duplicazione di una scheda "
                                                               "può avvenire soltanto dopo che questa è "
                                                               "stata inserita in archivio."))});
    QCOMPARE(Box("txtCodice")->text(), QString());

    // From the blank card, the first Avanti goes to record 1 and the second to record 2.
    Premi("cmdAvanti");
    Premi("cmdAvanti");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    Box("txtNote")->setFocus();
    Premi("cmdDuplica");
    QCOMPARE(Mostrati(amb).size(), 2);
    QCOMPARE(Mostrati(amb)[1],
             Riquadro(Tipo::Informazione,
                      QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                     "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                     "scheda in archivio.")));
    QCOMPARE(QApplication::focusWidget(), Box("txtCodice"));
    QCOMPARE(Lbl("lblPosizione")->text(), QString());
    const TSchedaArticolo originale = Prodotto(2);
    TSchedaArticolo attesa = originale;
    // Duplicating clears every field from File01 to CartellaDesc in enum order, blanks the number
    // and moves the focus to the code box. All other fields keep the original values.
    for (int campo = A::File01; campo <= A::CartellaDesc; ++campo)
        attesa[campo].clear();
    QVERIFY(frmMagazzino->SchedaCorrente() == attesa);

    Box("txtPrezzo")->setText(QStringLiteral("10,00"));
    Box("txtPercIva")->setText(QStringLiteral("22"));
    Box("txtCosto")->setText(QStringLiteral("2,50"));
    Box("txtGiacenza")->setText(QStringLiteral("4"));
    Box("txtSottoscorta")->setText(QStringLiteral("1"));
    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("4"));
    QCOMPARE(Mostrati(amb).last(), Riquadro(Tipo::Informazione, Inserita));
    const QByteArray archivio = ByteArchivio(amb);
    QCOMPARE(archivio.size(), 4 * 4874);
    // Saving the copy appends it as record 4, and record 2 is left unchanged. The copy gets the
    // save calculations: 10,00 × 1,22 = 12,20 and 2,50 × 4 = 10,00.
    QCOMPARE(archivio.mid(4874, 4874), originale.Codifica());
    const TSchedaArticolo copia = Record(archivio, 4);
    QCOMPARE(copia[A::Codice], originale[A::Codice]);
    QCOMPARE(copia[A::Consumo], originale[A::Consumo]);
    QCOMPARE(copia[A::File01], QString());
    QCOMPARE(copia[A::Cartella], QString());
    QCOMPARE(copia[A::Prezzo_con_Iva], QStringLiteral("12,20"));
    QCOMPARE(copia[A::Valore], QStringLiteral("10,00"));
}

void TestMagazzino::tastiECatena()
{
    Ambiente amb;
    ApriScheda();
    QLineEdit *costo = Box("txtCosto");
    QLineEdit *sottoscorta = Box("txtSottoscorta");
    costo->clear();
    sottoscorta->clear();
    costo->setFocus();
    // The cost box drops the letter and the minus sign but keeps the comma, so "1a2,5-" becomes
    // 12,5. The threshold box also drops the comma, so "3,x4" becomes 34. Text boxes such as Marca
    // accept everything.
    QTest::keyClicks(costo, "1a2,5-");
    QCOMPARE(costo->text(), QStringLiteral("12,5"));
    sottoscorta->setFocus();
    QTest::keyClicks(sottoscorta, "3,x4");
    QCOMPARE(sottoscorta->text(), QStringLiteral("34"));
    Box("txtMarca")->setFocus();
    QTest::keyClicks(Box("txtMarca"), "a,1-");
    QCOMPARE(Box("txtMarca")->text(), QStringLiteral("a,1-"));

    // Return moves along the chain and wraps; Escape closes nothing.
    Box("txtCodice")->setFocus();
    VerificaCatena(frmMagazzino, Catena);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(frmMagazzino->isVisible());
    QVERIFY(amb.messaggi.isEmpty());
}

void TestMagazzino::uscitaDaiNumeri()
{
    Ambiente amb;
    ApriScheda();
    const struct {
        const char *casella;
        const char *digitato;
        const char *atteso;
    } casi[] = {
        {"txtCosto", "12,3", "12,30"},      {"txtValore", "", "0,00"},
        {"txtPrezzo", "12,34567", "12,3457"}, {"txtPrezzo_con_Iva", ",5", "0,50"},
        {"txtPercIva", "07", "7"},          {"txtSottoscorta", "", "0"},
    };
    // Leaving a box with Return formats it. For example, 12,3 becomes 12,30, a blank cost becomes
    // 0,00, 12,34567 is rounded to four decimals as 12,3457, ",5" becomes 0,50 and "07" becomes 7.
    for (const auto &caso : casi)
        QCOMPARE(DigitatoEInvio(Box(caso.casella), QString::fromLatin1(caso.digitato)), QString::fromLatin1(caso.atteso));
    // A message box taking the focus is not the user leaving the box.
    QLineEdit *costo = Box("txtCosto");
    costo->setFocus();
    costo->setText(QStringLiteral("2,5"));
    // A focus-out caused by another window becoming active leaves 2,5 unformatted.
    QFocusEvent disattivata(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(costo, &disattivata);
    QCOMPARE(costo->text(), QStringLiteral("2,5"));
}

void TestMagazzino::rigaDiStato()
{
    Ambiente amb;
    ApriScheda();
    // Controls that leave the line as it is; background, frames, strips and
    // the captions on them empty it.
    VerificaRigaDiStato(
        frmMagazzino, "cmdSalva", QStringLiteral("Salva la scheda corrente in archivio."),
        {"txtCodice", "panArticolo", "imgArticolo", "panSottoscorta", "titSottoscorta", "titPezzi", "panInfo"},
        {"shpSfondo", "panScheda", "grpArticolo", "grpPrezzi", "titCodice", "titCosto", "panComandi",
         "panNavigazione", "lblPosizione", "shpDecoro", "imgDecoro"},
        {
            {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"btnAggiungi",
             "Registra l'operazione di carico e aggiorna la giacenza aggiungendo una certa quantità."},
            {"btnScorpora", "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in "
                            "base all'aliquota IVA indicata."},
            {"impFornitore", "Importa i dati dall'archivio anagrafico dei Fornitori."},
        });
    Muovi(Controllo<QWidget>(frmMagazzino, "cmdSalva"));
    // Moving from cmdSalva onto the form's background, at point 1,1, empties the status line.
    Muovi(frmMagazzino, {1, 1});
    QCOMPARE(Lbl("panInfo")->text(), QString());
}

void TestMagazzino::archivioInaccessibile()
{
    Ambiente amb;
    // A folder where the archive should be: it cannot be opened as a file.
    QVERIFY(QDir(amb.cartella()).mkdir(QString::fromLatin1(FileMagazzino)));
    ApriScheda();
    frmMagazzino->MostraScheda(Prodotto(2), 2);
    // Each navigation command and Save must show only the archive warning and leave the card and
    // its number 2 as they were.
    for (const char *comando : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdSalva"}) {
        amb.messaggi.clear();
        Premi(comando);
        QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, AvvisoArchivio())});
        QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
        QCOMPARE(Box("txtCodice")->text(), QStringLiteral("Codice2"));
    }
    amb.messaggi.clear();
    // Duplicate also shows the warning, yet it has already blanked the number and the file label
    // while keeping the code.
    Premi("cmdDuplica");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, AvvisoArchivio())});
    QCOMPARE(Lbl("lblPosizione")->text(), QString());
    QCOMPARE(Lbl("lblFile01")->text(), QString());
    QCOMPARE(Box("txtCodice")->text(), QStringLiteral("Codice2"));
}

void TestMagazzino::chiusaERiaperta()
{
    Ambiente amb;
    Archivio(amb, 1);
    ApriScheda();
    // The help button is checked by the title of the help page it opens.
    QCOMPARE(TitoloGuida([] { Premi("cmdGuida"); }), QStringLiteral("Magazzino Prodotti."));
    Premi("cmdPrimo");
    QTest::keyClicks(Box("txtNote"), "non salvata");
    // Leaving the card and opening it again discards the unsaved Note edit. The card comes back
    // blank, and the archive still holds only product 1.
    EsciERientra(frmMagazzino, "btnMagazzino", Premi);
    VerificaSchedaVuota();
    QCOMPARE(ByteArchivio(amb), Prodotto(1).Codifica());
    QVERIFY(amb.messaggi.isEmpty());

    // A number that is no longer a record of the archive: nothing written.
    frmMagazzino->MostraScheda(Prodotto(5), 5);
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, AvvisoArchivio())});
    QCOMPARE(ByteArchivio(amb), Prodotto(1).Codifica());
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("5"));
}

QUARVEL_TEST_MAIN(TestMagazzino)
#include "tst_Magazzino.moc"
