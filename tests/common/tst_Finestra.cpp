/*
 * Checks what PreparaFinestra does to a window. It moves every style rule except the one aimed at
 * the window's own name down to the window's controls, leaves windows it owns alone, and changes
 * nothing when it is run twice. Return in a box presses no button, not even the default one, while
 * a button with the focus shows an "effFocus" frame and takes Return and Enter. A line edit filled
 * by the program shows its text from the first character. Each main window class shows its labels'
 * markup as plain text.
 */
#include "Ambiente.h"

#include "common/AllegaCartella.h"
#include "common/Dialogo.h"
#include "common/Finestra.h"
#include "common/Guida.h"
#include "common/Sezione.h"
#include "customers/Cartella.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestFinestra : public QObject
{
    Q_OBJECT

private slots:
    void stileSoloPerLaFinestra();
    void invioSulPulsanteConIlFocus();
    void testoDalPrimoCarattere();
    void etichetteComeTesto_data();
    void etichetteComeTesto();
};

void TestFinestra::stileSoloPerLaFinestra()
{
    Ambiente amb;
    QWidget finestra;
    finestra.setObjectName("TfrmProva");
    auto *pannello = new QGroupBox(&finestra);
    auto *etichetta = new QLabel(QStringLiteral("Codice:"), pannello);
    auto *propria = new QLabel(QStringLiteral("Avviso"), &finestra);
    propria->setObjectName("lblAvviso");
    propria->setStyleSheet(QStringLiteral("color: #00ff00;"));
    finestra.setStyleSheet(QStringLiteral("#TfrmProva { background: #102030; }\n"
                                          "QLabel { color: #ff0000; }\n"
                                          "QGroupBox { background: #eef3f9; margin-top: 30px; }"));
    // The window is prepared before it is shown, with its sheet and controls already in place.
    PreparaFinestra(&finestra);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    // The window keeps its own rule, its controls get the others, a
    // control's own sheet still wins.
    QCOMPARE(finestra.styleSheet(), QStringLiteral("#TfrmProva { background: #102030; }"));
    QCOMPARE(etichetta->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
    QCOMPARE(propria->palette().color(QPalette::WindowText), QColor(0, 0xff, 0));
    // The group box's margin-top reaches it only through the moved rule, so its contents start at
    // least 30 pixels down.
    QVERIFY(pannello->contentsRect().top() >= 30);
    // A window it owns looks as anywhere else.
    QDialog posseduta(&finestra);
    auto *link = new QLabel(QStringLiteral("Guida"), &posseduta);
    auto *gruppo = new QGroupBox(&posseduta);
    QGroupBox altrove;
    posseduta.show();
    altrove.show();
    QCOMPARE(link->palette().color(QPalette::WindowText), QLabel().palette().color(QPalette::WindowText));
    QCOMPARE(gruppo->contentsRect().topLeft(), altrove.contentsRect().topLeft());
    // The owned dialog's group box keeps the default margin, so the moved rule has not reached it.
    QVERIFY(gruppo->contentsRect().top() < 30);
    // Preparing it again changes nothing.
    PreparaFinestra(&finestra);
    QCOMPARE(finestra.styleSheet(), QStringLiteral("#TfrmProva { background: #102030; }"));
    QCOMPARE(etichetta->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
}

void TestFinestra::invioSulPulsanteConIlFocus()
{
    Ambiente amb;
    QDialog finestra;
    auto *casella = new QLineEdit(&finestra);
    auto *calcola = new QPushButton(QStringLiteral("Calcola totale"), &finestra);
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), &finestra);
    chiudi->move(0, 60);
    // Chiudi is the default button, and it rejects the dialog; the dialog staying visible shows
    // that Return in the box did not press it.
    chiudi->setDefault(true);
    int calcoli = 0;
    connect(calcola, &QPushButton::clicked, [&] { ++calcoli; });
    connect(chiudi, &QPushButton::clicked, &finestra, &QDialog::reject);
    PreparaFinestra(&finestra);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    // Return in a box presses nothing.
    casella->setFocus();
    QTest::keyClick(casella, Qt::Key_Return);
    QCOMPARE(calcoli, 0);
    QVERIFY(finestra.isVisible());
    // The focused button shows its frame and takes Return and Enter.
    calcola->setFocus(Qt::TabFocusReason);
    // The frame is looked up by its name as a child of the button.
    auto *cornice = calcola->findChild<QFrame *>("effFocus");
    QVERIFY(cornice && cornice->isVisible());
    QTest::keyClick(calcola, Qt::Key_Return);
    QTest::keyClick(calcola, Qt::Key_Enter);
    QCOMPARE(calcoli, 2);
    // The frame goes with the focus.
    casella->setFocus(Qt::MouseFocusReason);
    // Moving the focus into the box hides the button's frame.
    QVERIFY(!cornice->isVisible());
    QTest::keyClick(casella, Qt::Key_Return);
    QCOMPARE(calcoli, 2);
    QVERIFY(finestra.isVisible());
}

void TestFinestra::testoDalPrimoCarattere()
{
    Ambiente amb;
    QWidget finestra;
    auto *a = new QLineEdit(&finestra);
    auto *b = new QLineEdit(&finestra);
    b->move(0, 40);
    const QString lungo = QStringLiteral("Comune di Bologna, ufficio anagrafe");
    // Filled before the window is prepared.
    a->setText(lungo);
    PreparaFinestra(&finestra);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    // Text set before preparing is still shown from its start once the window is up.
    QCOMPARE(a->cursorPosition(), 0);
    // Filled by the program, focused or not.
    b->setText(lungo);
    QCOMPARE(b->cursorPosition(), 0);
    a->setFocus();
    a->setText(lungo + "!");
    QCOMPARE(a->cursorPosition(), 0);
    // Typing and pasting keep the cursor where the text goes.
    a->end(false);
    QTest::keyClicks(a, QStringLiteral("xy"));
    a->insert(QStringLiteral("z"));
    // "!", "xy" and "z" add four characters, and the cursor ends just after them.
    QCOMPARE(a->cursorPosition(), lungo.size() + 4);
    // A window going inactive is not the user leaving the box.
    QFocusEvent disattivata(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // This focus loss has the window-deactivation reason, so the cursor must stay where it is.
    QApplication::sendEvent(a, &disattivata);
    QCOMPARE(a->cursorPosition(), lungo.size() + 4);
    // Tabbing to another box is the user leaving, which puts the cursor back at 0.
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(a->cursorPosition(), 0);
}

void TestFinestra::etichetteComeTesto_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("section window") << "sezione";
    QTest::newRow("secondary window") << "dialogo";
    QTest::newRow("help") << "guida";
    QTest::newRow("attachments") << "allegati";
    QTest::newRow("customer folder") << "cartella";
}

// Every label of a window shows its text as it is; a window it owns
// keeps its own labels.
void TestFinestra::etichetteComeTesto()
{
    QFETCH(QString, finestra);
    Ambiente amb;
    std::unique_ptr<QWidget> prova;
    // The data row's name picks which window class is built.
    if (finestra == QLatin1String("sezione"))
        prova = std::make_unique<TfrmSezione>();
    else if (finestra == QLatin1String("dialogo"))
        prova = std::make_unique<TfrmDialogo>();
    else if (finestra == QLatin1String("guida"))
        prova = std::make_unique<TfrmGuida>();
    else if (finestra == QLatin1String("allegati"))
        prova = std::make_unique<TfrmAllegaCartella>();
    else
        prova = std::make_unique<TfrmCartella>();
    const QString marcato = QStringLiteral("<i>gomme</i>");
    auto *prima = new QLabel(marcato, prova.get());
    QDialog posseduta(prova.get());
    auto *altrui = new QLabel(marcato, &posseduta);
    prova->show();
    QVERIFY(QTest::qWaitForWindowExposed(prova.get()));
    // The search includes grandchildren, so it finds the owned dialog's label too, and that label
    // is skipped here.
    for (const QLabel *etichetta : prova->findChildren<QLabel *>()) {
        if (etichetta == altrui)
            continue;
        QCOMPARE(etichetta->textFormat(), Qt::PlainText);
    }
    // The markup stays in the text and is shown literally instead of being rendered.
    QCOMPARE(prima->text(), marcato);
    // The owned dialog's label keeps Qt's default format.
    QCOMPARE(altrui->textFormat(), Qt::AutoText);
}

QUARVEL_TEST_MAIN(TestFinestra)
#include "tst_Finestra.moc"
