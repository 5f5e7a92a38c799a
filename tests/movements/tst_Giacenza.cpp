#include "Ambiente.h"

#include "common/Archivio.h"
#include "common/Orologio.h"
#include "movements/Giacenza.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Warning expected when the card's code is blank; the dialog then never opens.
const QString AvvisoCodice = QStringLiteral(
    "Attenzione: per aggiornare la giacenza è necessario indicare il codice articolo.");
// Warning expected after a refused apply when the stock or the quantity is not a number.
const QString AvvisoNumeri = QStringLiteral(
    "Attenzione: la giacenza attuale o la quantità indicata non è un numero valido.\r\n\r\n"
    "Il movimento non è stato registrato e la giacenza della scheda non è cambiata.");
// Sixty characters: the dialog shows them all, while the recorded movement keeps only the first
// 50.
const QString Tipologia60 = QString(60, QLatin1Char('T'));

// A stand-in for the product card: its boxes by name, nested in a panel as
// on the real card, never saved (empty position).
class Scheda : public QWidget
{
public:
    // The code has spaces around it, which the dialog drops (it shows AB-12); the stock box is
    // read-only, as on a card.
    Scheda()
    {
        auto *pannello = new QFrame(this);
        for (const char *nome : {"txtCodice", "txtTipologia", "txtMarca", "txtModello",
                                 "txtCosto", "txtPrezzo", "txtGiacenza"}) {
            auto *casella = new QLineEdit(pannello);
            casella->setObjectName(QLatin1String(nome));
        }
        new QLabel(pannello);
        Casella("txtCodice")->setText(QStringLiteral(" AB-12 "));
        Casella("txtTipologia")->setText(Tipologia60);
        Casella("txtMarca")->setText(QStringLiteral("Alfa"));
        Casella("txtModello")->setText(QStringLiteral("B 2"));
        Casella("txtCosto")->setText(QStringLiteral("12,50"));
        Casella("txtPrezzo")->setText(QStringLiteral("20,00"));
        Casella("txtGiacenza")->setText(QStringLiteral("10"));
        Casella("txtGiacenza")->setReadOnly(true);
    }
    QLineEdit *Casella(const char *nome) { return Controllo<QLineEdit>(this, nome); }
};

QLineEdit *Box(QWidget *finestra, const char *nome)
{
    return Controllo<QLineEdit>(finestra, nome);
}

// A missing or unopenable file gives an empty list. Each full 482-byte slice is decoded into one
// record, and a trailing part shorter than that is ignored.
QList<TSchedaMovimento> Movimenti(const Ambiente &amb, const QString &nomeFile)
{
    QList<TSchedaMovimento> movimenti;
    QFile file(amb.percorso(nomeFile));
    if (!file.open(QIODevice::ReadOnly))
        return movimenti;
    const QByteArray byte = file.readAll();
    for (qsizetype i = 0; i + 482 <= byte.size(); i += 482) {
        movimenti.append(TSchedaMovimento());
        movimenti.last().Decodifica(byte.constData() + i);
    }
    return movimenti;
}

// Lists directories as well as files, so a directory made to block a write shows up and any stray
// file is caught.
QStringList FileDati(const Ambiente &amb)
{
    return QDir(amb.cartella()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// click() emits the signal at once, so the handler has run when this returns.
void Clicca(QWidget *finestra, const char *pulsante)
{
    Controllo<QPushButton>(finestra, pulsante)->click();
}

} // namespace

class TestGiacenza : public QObject
{
    Q_OBJECT

private slots:
    void registrazione_data();
    void registrazione();
    void tastiTotaleEAnnulla();
    void codiceVuotoNonApre();
    void numeriNonValidiRifiutati();
    void fileNonScrivibileLasciaLaGiacenza();
};

void TestGiacenza::registrazione_data()
{
    QTest::addColumn<bool>("carico");
    QTest::addColumn<QString>("giacenza"); // on the card
    QTest::addColumn<QString>("importo");  // the card's cost or price
    QTest::addColumn<QString>("digitato"); // typed over the quantity; "-" empties it
    QTest::addColumn<QString>("nuova");    // the card's stock after applying
    QTest::addColumn<QString>("quantita"); // recorded
    QTest::addColumn<QString>("registrato"); // recorded amount
    QTest::newRow("loading 5 onto 10") << true << "10" << "12,50" << "5" << "15" << "5" << "12,50";
    // Unloading 5 from 2 gives -3, so the stock may go negative.
    QTest::newRow("unloading 5 from 2") << false << "2" << "20,00" << "5" << "-3" << "5" << "20,00";
    // Typing nothing keeps the starting 0: the stock stays 10 and a quantity of 0 is recorded.
    QTest::newRow("quantity 0") << true << "10" << "12,50" << "" << "10" << "0" << "12,50";
    // A blank stock is shown as 0, an empty amount is recorded as 0,00, and - clears the quantity
    // box, which is then recorded as 0.
    QTest::newRow("blank quantity, amount and stock")
        << false << " " << "" << "-" << "0" << "0" << "0,00";
}

void TestGiacenza::registrazione()
{
    QFETCH(bool, carico);
    QFETCH(QString, giacenza);
    QFETCH(QString, importo);
    QFETCH(QString, digitato);
    QFETCH(QString, nuova);
    QFETCH(QString, quantita);
    QFETCH(QString, registrato);
    Ambiente amb;
    Scheda scheda;
    scheda.Casella("txtGiacenza")->setText(giacenza);
    scheda.Casella(carico ? "txtCosto" : "txtPrezzo")->setText(importo);
    scheda.show();
    // The clock is fixed two seconds before the year ends, so the date, the time and the year file
    // all come from this instant.
    ImpostaAdesso(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    // A stock made only of blanks is shown in the dialog as 0.
    const QString giacenzaVista = giacenza.trimmed().isEmpty() ? "0" : giacenza;

    bool aperta = false;
    // The callback must be registered before RegistraMovimento is called, because its modal dialog
    // blocks until it is closed.
    SuFinestraModale([&](QWidget *finestra) {
        aperta = true;
        QCOMPARE(finestra->parentWidget(), &scheda);
        QCOMPARE(finestra->windowTitle(),
                 QStringLiteral(" Registrazione movimento merce e aggiornamento giacenza"));
        QCOMPARE(Controllo<QLabel>(finestra, "lblAggiunta")->text(),
                 carico ? "Quantità da aggiungere:" : "Quantità da sottrarre:");
        QCOMPARE(Controllo<QLabel>(finestra, "txtOperazione")->text(),
                 carico ? "OPERAZIONE DI CARICO" : "OPERAZIONE DI SCARICO");
        QCOMPARE(Controllo<QLabel>(finestra, "titImporto")->text(),
                 carico ? "Costo unitario:" : "Prezzo unitario:");
        QCOMPARE(Box(finestra, "txtImporto")->text(), importo);
        QCOMPARE(Box(finestra, "txtData")->text(), QStringLiteral("31/12/2024"));
        QCOMPARE(Box(finestra, "txtOra")->text(), QStringLiteral("23:59:58"));
        QCOMPARE(Box(finestra, "txtCodice")->text(), QStringLiteral("AB-12"));
        QCOMPARE(Box(finestra, "txtTipologia")->text(), Tipologia60);
        QCOMPARE(Box(finestra, "txtGiacenza")->text(), giacenzaVista);
        QCOMPARE(Box(finestra, "txtTotale")->text(), giacenzaVista);
        QCOMPARE(Box(finestra, "txtAggiunta")->text(), QStringLiteral("0"));
        QCOMPARE(Box(finestra, "txtNote")->text(), QString());
        // Focus starts on the quantity box, so typed keys go straight into it.
        QCOMPARE(QApplication::focusWidget(), Box(finestra, "txtAggiunta"));

        QLineEdit *aggiunta = Box(finestra, "txtAggiunta");
        // Typing over the starting 0 replaces it: typing 5 yields 5, as the recorded quantity
        // shows.
        if (digitato == "-")
            aggiunta->clear();
        else
            QTest::keyClicks(aggiunta, digitato);
        QTest::keyClicks(Box(finestra, "txtNote"), QStringLiteral("consegna"));
        // The date and time are those of the opening.
        ImpostaAdesso(QDateTime(QDate(2025, 1, 1), QTime(0, 0, 5)));
        Clicca(finestra, "btnAggiorna");
    });
    RegistraMovimento(&scheda, carico);
    QVERIFY(aperta);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(amb.messaggi.isEmpty());
    QCOMPARE(scheda.Casella("txtGiacenza")->text(), nuova);

    // The file is named after the opening year, 2024, even though the clock is already in 2025
    // when applying.
    const QString nomeFile = carico ? "Carico_2024.qvr" : "Scarico_2024.qvr";
    QCOMPARE(FileDati(amb), QStringList{nomeFile});
    const QList<TSchedaMovimento> movimenti = Movimenti(amb, nomeFile);
    QCOMPARE(movimenti.size(), 1);
    TSchedaMovimento atteso;
    atteso[TSchedaMovimento::Data] = "31/12/2024";
    atteso[TSchedaMovimento::Ora] = "23:59:58";
    atteso[TSchedaMovimento::Codice] = "AB-12";
    // The 60-character type is cut to 50 in the record.
    atteso[TSchedaMovimento::Tipologia] = Tipologia60.left(50);
    atteso[TSchedaMovimento::Marca] = "Alfa";
    atteso[TSchedaMovimento::Modello] = "B 2";
    atteso[TSchedaMovimento::Importo] = registrato;
    atteso[TSchedaMovimento::Quantita] = quantita;
    atteso[TSchedaMovimento::Note] = "consegna";
    QCOMPARE(movimenti.first(), atteso);
}

// Works on the card's stock of 10 and closes without applying, so nothing is recorded.
void TestGiacenza::tastiTotaleEAnnulla()
{
    Ambiente amb;
    Scheda scheda;
    scheda.show();
    bool aperta = false;
    SuFinestraModale([&](QWidget *finestra) {
        aperta = true;
        QLineEdit *aggiunta = Box(finestra, "txtAggiunta");
        QLineEdit *totale = Box(finestra, "txtTotale");
        QPushButton *btnTotale = Controllo<QPushButton>(finestra, "btnTotale");
        // Any key empties the total, even one the filter swallows.
        QTest::keyClick(aggiunta, Qt::Key_A);
        QCOMPARE(totale->text(), QString());
        QCOMPARE(aggiunta->text(), QStringLiteral("0"));
        // The x and the comma are rejected; only the 7 gets in.
        QTest::keyClicks(aggiunta, QStringLiteral("x7,"));
        QCOMPARE(aggiunta->text(), QStringLiteral("7"));
        totale->setText(QStringLiteral("9"));
        // Return in the quantity box empties the total and moves focus to the total button.
        QTest::keyClick(aggiunta, Qt::Key_Return);
        QCOMPARE(totale->text(), QString());
        QCOMPARE(QApplication::focusWidget(), btnTotale);
        // The focused button shows its frame and takes Return.
        auto *cornice = btnTotale->findChild<QFrame *>("effFocus");
        QVERIFY(cornice && cornice->isVisible());
        QTest::keyClick(btnTotale, Qt::Key_Return);
        // The total is the stock plus the quantity: 10 + 7 = 17.
        QCOMPARE(totale->text(), QStringLiteral("17"));
        // A pasted text is normalised when the box is left.
        aggiunta->setFocus();
        QVERIFY(!cornice->isVisible());
        aggiunta->setText(QStringLiteral("007"));
        btnTotale->setFocus(Qt::TabFocusReason);
        QCOMPARE(aggiunta->text(), QStringLiteral("7"));
        btnTotale->click();
        QCOMPARE(totale->text(), QStringLiteral("17"));
        // Closing without applying leaves the card at 10 and writes no file.
        Clicca(finestra, "btnChiudi");
    });
    RegistraMovimento(&scheda, true);
    QVERIFY(aperta);
    QCOMPARE(scheda.Casella("txtGiacenza")->text(), QStringLiteral("10"));
    QVERIFY(FileDati(amb).isEmpty());
    QVERIFY(amb.messaggi.isEmpty());
}

// A code of only a space and a tab counts as missing. One warning is recorded, focus moves to the
// card's code box, no dialog is created, the stock box stays empty rather than 0, and no file is
// written.
void TestGiacenza::codiceVuotoNonApre()
{
    Ambiente amb;
    Scheda scheda;
    scheda.Casella("txtCodice")->setText(QStringLiteral(" \t"));
    scheda.Casella("txtGiacenza")->clear();
    scheda.show();
    RegistraMovimento(&scheda, false);
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo, AvvisoCodice);
    QCOMPARE(scheda.focusWidget(), scheda.Casella("txtCodice"));
    QCOMPARE(scheda.Casella("txtGiacenza")->text(), QString());
    QVERIFY(scheda.findChildren<QDialog *>().isEmpty());
    QVERIFY(FileDati(amb).isEmpty());
}

// A stock that does not convert: apply refuses and changes nothing; the
// total button alone resets the boxes to 0.
void TestGiacenza::numeriNonValidiRifiutati()
{
    Ambiente amb;
    Scheda scheda;
    scheda.Casella("txtGiacenza")->setText(QStringLiteral("12abc"));
    scheda.show();
    SuFinestraModale([&](QWidget *finestra) {
        QTest::keyClicks(Box(finestra, "txtAggiunta"), QStringLiteral("4"));
        Clicca(finestra, "btnAggiorna");
        QVERIFY(finestra->isVisible());
        QCOMPARE(Box(finestra, "txtGiacenza")->text(), QStringLiteral("12abc"));
        QCOMPARE(Box(finestra, "txtAggiunta")->text(), QStringLiteral("4"));
        // After this reset the card below still keeps 12abc, since the dialog's boxes are not
        // written back.
        Clicca(finestra, "btnTotale");
        QCOMPARE(Box(finestra, "txtGiacenza")->text(), QStringLiteral("0"));
        QCOMPARE(Box(finestra, "txtAggiunta")->text(), QStringLiteral("0"));
        QCOMPARE(Box(finestra, "txtTotale")->text(), QStringLiteral("0"));
        Clicca(finestra, "btnChiudi");
    });
    RegistraMovimento(&scheda, true);
    // The single warning is the one raised by the refused apply.
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo, AvvisoNumeri);
    QCOMPARE(scheda.Casella("txtGiacenza")->text(), QStringLiteral("12abc"));
    QVERIFY(FileDati(amb).isEmpty());
}

// A directory named as the 2024 loading file makes the write fail. The dialog stays open, the card
// keeps 10, one archive warning is recorded, and the directory is left as it was.
void TestGiacenza::fileNonScrivibileLasciaLaGiacenza()
{
    Ambiente amb;
    // With the clock in 2024, Carico_2024.qvr is the file the dialog writes to.
    ImpostaAdesso(QDateTime(QDate(2024, 6, 1), QTime(9, 5, 0)));
    QVERIFY(QDir(amb.cartella()).mkdir(QStringLiteral("Carico_2024.qvr")));
    Scheda scheda;
    scheda.show();
    SuFinestraModale([&](QWidget *finestra) {
        QTest::keyClicks(Box(finestra, "txtAggiunta"), QStringLiteral("5"));
        Clicca(finestra, "btnAggiorna");
        QVERIFY(finestra->isVisible());
        QCOMPARE(scheda.Casella("txtGiacenza")->text(), QStringLiteral("10"));
        Clicca(finestra, "btnChiudi");
    });
    RegistraMovimento(&scheda, true);
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo, AvvisoArchivio());
    QCOMPARE(scheda.Casella("txtGiacenza")->text(), QStringLiteral("10"));
    QCOMPARE(FileDati(amb), QStringList{"Carico_2024.qvr"});
    QVERIFY(QFileInfo(amb.percorso("Carico_2024.qvr")).isDir());
}

QTEST_MAIN(TestGiacenza)
#include "tst_Giacenza.moc"
