#include "Aiuti.h"
#include "Ambiente.h"

#include "common/Caselle.h"
#include "common/Immagine.h"
#include "common/RigaStato.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

class TestCaselle : public QObject
{
    Q_OBJECT

private slots:
    void filtroTasti_data();
    void filtroTasti();
    void incollaDoveStaIlCursore_data();
    void incollaDoveStaIlCursore();
    void catenaEdEvidenziatori();
    void uscitaSoloQuandoLUtenteLascia();
    void evidenziatoreDelModuloEInvio();
    void rigaDiStato();
};

void TestCaselle::filtroTasti_data()
{
    QTest::addColumn<int>("tasti");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    const int cifre = int(TCaselle::Tasti::Cifre);
    const int denaro = int(TCaselle::Tasti::Denaro);
    const int tutti = int(TCaselle::Tasti::Tutti);
    QTest::newRow("letter in money box") << denaro << "1a2" << "12";
    QTest::newRow("comma in money box") << denaro << "2,50" << "2,50";
    QTest::newRow("commas are not counted") << denaro << "1,,2" << "1,,2";
    QTest::newRow("comma in whole-number box") << cifre << "1,5" << "15";
    QTest::newRow("sign and blank") << cifre << "-4 2" << "42";
    QTest::newRow("any key in a text box") << tutti << "a-b c,1" << "a-b c,1";
}

void TestCaselle::filtroTasti()
{
    QFETCH(int, tasti);
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    Ambiente amb;
    QWidget finestra;
    auto *casella = new QLineEdit(&finestra);
    casella->setObjectName("txtCosto");
    TCaselle caselle;
    caselle.Aggiungi(casella, 15, TCaselle::Tasti(tasti));
    finestra.show();
    casella->setFocus();
    QTest::keyClicks(casella, digitato);
    QTest::keyClick(casella, Qt::Key_Left);
    QTest::keyClick(casella, Qt::Key_Backspace);
    QTest::keyClick(casella, Qt::Key_Right);
    QString dopo = atteso;
    dopo.remove(dopo.size() - 2, 1);
    QCOMPARE(casella->text(), dopo);
    // Text written by the program is not filtered.
    casella->setText(QStringLiteral("x,y"));
    QCOMPARE(casella->text(), QStringLiteral("x,y"));
}

void TestCaselle::incollaDoveStaIlCursore_data()
{
    QTest::addColumn<int>("tasti");
    QTest::addColumn<bool>("maiuscole");
    QTest::addColumn<QString>("prima");
    QTest::addColumn<int>("inizio");
    QTest::addColumn<int>("selezione");
    QTest::addColumn<QString>("incollato");
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<int>("cursore");
    const int cifre = int(TCaselle::Tasti::Cifre);
    const int tutti = int(TCaselle::Tasti::Tutti);
    // The box takes 6 characters.
    QTest::newRow("digits in the middle, cut to the space left")
        << cifre << false << "1234" << 2 << 0 << "a5b6c7" << "125634" << 4;
    QTest::newRow("over a selection") << cifre << false << "123456" << 2 << 2 << "x9y8z7" << "129856" << 4;
    QTest::newRow("program text over the limit takes nothing")
        << cifre << false << "12345678" << 8 << 0 << "9" << "12345678" << 8;
    QTest::newRow("upper case and trimmed before the cut")
        << tutti << true << "ab" << 2 << 0 << " cd e " << "AB CD" << 5;
    QTest::newRow("leading blanks") << tutti << true << "" << 0 << 0 << "   xy" << "XY" << 2;
}

// A paste keeps the text around the cursor; of what it brings, what the box
// admits and what fits.
void TestCaselle::incollaDoveStaIlCursore()
{
    QFETCH(int, tasti);
    QFETCH(bool, maiuscole);
    QFETCH(QString, prima);
    QFETCH(int, inizio);
    QFETCH(int, selezione);
    QFETCH(QString, incollato);
    QFETCH(QString, atteso);
    QFETCH(int, cursore);
    Ambiente amb;
    QWidget finestra;
    auto *casella = new QLineEdit(&finestra);
    casella->setObjectName("txtCodice");
    TCaselle caselle;
    caselle.Aggiungi(casella, 6, TCaselle::Tasti(tasti), true, maiuscole ? &TCaselle::MaiuscoloRifilato : nullptr);
    finestra.show();
    casella->setText(prima);
    QCOMPARE(casella->text(), prima);
    casella->setSelection(inizio, selezione);
    QGuiApplication::clipboard()->setText(incollato);
    QVERIFY(VoceContestuale(casella, "&Paste"));
    QCOMPARE(casella->text(), atteso);
    QCOMPARE(casella->cursorPosition(), cursore);
}

void TestCaselle::catenaEdEvidenziatori()
{
    Ambiente amb;
    QWidget finestra;
    auto *a = new QLineEdit(&finestra);
    auto *b = new QLineEdit(&finestra);
    auto *c = new QLineEdit(&finestra);
    a->setObjectName("txtCodice");
    b->setObjectName("txtMarca");
    c->setObjectName("txtNote");
    TCaselle caselle;
    caselle.Aggiungi(a, 30);
    caselle.Aggiungi(b, 250);
    caselle.Aggiungi(c, 250);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    QFrame *effCodice = finestra.findChild<QFrame *>("effCodice");
    QVERIFY(effCodice);
    a->setFocus();
    QVERIFY(effCodice->isVisible());
    QVERIFY(!caselle.Evidenziatore(b)->isVisible());
    for (QLineEdit *atteso : {b, c, a}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), atteso);
    }
    QVERIFY(effCodice->isVisible());
    QVERIFY(!finestra.findChild<QFrame *>("effNote")->isVisible());
    QCOMPARE(caselle.LimiteDigitazione(a), 30);
    // Typing and pasting stop at the limit; a text the program sets is whole.
    a->setText(QString(40, QLatin1Char('x')));
    QCOMPARE(a->text().size(), 40);
    a->clear();
    QGuiApplication::clipboard()->setText(QString(40, QLatin1Char('y')));
    a->setFocus();
    QTest::keySequence(a, QKeySequence::Paste);
    QCOMPARE(a->text(), QString(30, QLatin1Char('y')));
    QTest::keyClicks(a, QStringLiteral("z"));
    QCOMPARE(a->text().size(), 30);
}

void TestCaselle::uscitaSoloQuandoLUtenteLascia()
{
    Ambiente amb;
    QWidget finestra;
    auto *a = new QLineEdit(&finestra);
    auto *b = new QLineEdit(&finestra);
    a->setObjectName("txtCosto");
    b->setObjectName("txtPrezzo");
    TCaselle caselle;
    caselle.Aggiungi(a, 15, TCaselle::Tasti::Denaro);
    caselle.Aggiungi(b, 15, TCaselle::Tasti::Denaro);
    QStringList lasciate;
    caselle.ImpostaUscita([&](QLineEdit *casella) { lasciate << casella->objectName(); });
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    a->setFocus();
    QFocusEvent disattivata(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &disattivata);
    QVERIFY(lasciate.isEmpty());
    QVERIFY(caselle.Evidenziatore(a)->isVisible());
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(lasciate, QStringList{"txtCosto"});
    QVERIFY(!caselle.Evidenziatore(a)->isVisible());
}

void TestCaselle::evidenziatoreDelModuloEInvio()
{
    Ambiente amb;
    QWidget finestra;
    auto *proprio = new QFrame(&finestra);
    proprio->setObjectName("effPassword");
    proprio->setGeometry(5, 5, 200, 40);
    auto *a = new QLineEdit(&finestra);
    a->setObjectName("txtPassword");
    a->setGeometry(10, 10, 100, 20);
    auto *b = new QLineEdit(&finestra);
    b->setObjectName("txtAltro");
    TCaselle caselle;
    caselle.Aggiungi(a, 0);
    caselle.Aggiungi(b, 0);
    int invii = 0;
    caselle.ImpostaInvio(a, [&] { ++invii; });
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    // The form's own frame is the highlight, where the form placed it.
    QCOMPARE(caselle.Evidenziatore(a), proprio);
    QCOMPARE(finestra.findChildren<QFrame *>("effPassword").size(), 1);
    b->setFocus();
    QVERIFY(!proprio->isVisible());
    a->setFocus();
    QVERIFY(proprio->isVisible());
    QCOMPARE(proprio->geometry(), QRect(5, 5, 200, 40));
    // Return runs the box's action and stays.
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(invii, 1);
    QCOMPARE(QApplication::focusWidget(), a);
    // A click elsewhere hides it; the focus coming back with the window
    // (a message box closed) shows it again.
    b->setFocus(Qt::MouseFocusReason);
    QVERIFY(!proprio->isVisible());
    QFocusEvent tornata(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &tornata);
    QVERIFY(proprio->isVisible());
    QVERIFY(!caselle.Evidenziatore(b)->isVisible());
}

void TestCaselle::rigaDiStato()
{
    Ambiente amb;
    QWidget finestra;
    finestra.resize(400, 300);
    auto *cornice = new QFrame(&finestra);
    cornice->setGeometry(0, 0, 400, 200);
    auto *didascalia = new QLabel(QStringLiteral("Codice:"), cornice);
    didascalia->setGeometry(10, 10, 80, 20);
    auto *casella = new QLineEdit(cornice);
    casella->setGeometry(100, 10, 100, 20);
    auto *comando = new TImmagine(cornice);
    comando->setGeometry(300, 10, 40, 40);
    auto *panInfo = new QLabel(QStringLiteral("Pronto"), &finestra);
    panInfo->setGeometry(0, 270, 400, 30);
    TRigaStato riga(&finestra, panInfo);
    riga.Suggerimento(comando, QStringLiteral("Salva la scheda corrente in archivio."));
    riga.Svuota(cornice);
    finestra.show();

    const auto muovi = [](QWidget *su, QPoint punto) {
        QMouseEvent ev(QEvent::MouseMove, punto, su->mapToGlobal(punto), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(su, &ev);
    };
    muovi(casella, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Pronto"));
    muovi(comando, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    muovi(casella, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    muovi(panInfo, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // A caption on the frame lets the pointer through to the frame.
    QVERIFY(didascalia->testAttribute(Qt::WA_TransparentForMouseEvents));
    muovi(cornice, {15, 15});
    QCOMPARE(panInfo->text(), QString());
}

QTEST_MAIN(TestCaselle)
#include "tst_Caselle.moc"
