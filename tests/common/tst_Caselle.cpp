/*
 * Tests TCaselle, which attaches typing rules to QLineEdit boxes: the keys admitted, a length
 * limit, an optional rewrite such as upper case with trimming, a Return chain between boxes, a
 * highlight frame per box, and callbacks on leaving or submitting. The file also tests
 * TRigaStato's status-line hints. Most tests drive a shown window with QTest key and mouse events,
 * and check that text set by the program passes unfiltered. passiACaso compares thousands of
 * random edits against Semplice, an independent model of the same rule built on Qt's windows-1252
 * codec. It also checks that undo and redo treat a filtered edit as a single step.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "common/Caselle.h"
#include "common/Immagine.h"
#include "common/RigaStato.h"
#include "common/Testi.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

namespace {

// The rule in its plainest form, for the random run: what arrives, made fit
// for the code page by Qt's own encoder, filtered by kind, and then
// shortened from its end while the rewritten whole is over the limit.
struct RegolaSemplice {
    // Which characters are admitted: digits only, digits and comma, or everything.
    TCaselle::Tasti tasti;
    // Maximum length of the rewritten whole text, where 0 means no limit.
    int limite;
    // When true, the whole text is trimmed and upper-cased with MaiuscoleAZ after the edit.
    bool maiuscole;
};

// True when Qt's codec carries c there and back.
bool NelCodice(const QString &c)
{
    QStringEncoder codifica("windows-1252");
    QStringDecoder decodifica("windows-1252");
    const QByteArray byte = codifica.encode(c);
    // The encoder flags characters the code page lacks, and the decode back catches any that
    // encode without error but come back different.
    return !codifica.hasError() && QString(decodifica.decode(byte)) == c;
}

// The text after the edit, and how many of the characters that arrived it keeps.
std::pair<QString, qsizetype> Semplice(const RegolaSemplice &r, const QString &testo, qsizetype inizio, qsizetype fine,
                                       const QString &arrivato)
{
    QString adatto;
    // Normalising to NFC first turns e followed by U+0301 into one é, which the code page has.
    const QList<uint> punti = arrivato.normalized(QString::NormalizationForm_C).toUcs4();
    for (qsizetype i = 0; i < punti.size(); ++i) {
        const char32_t c = punti[i];
        // In CR LF the CR is skipped, so the pair becomes one blank rather than two.
        if (c == '\r' && i + 1 < punti.size() && punti[i + 1] == '\n')
            continue; // the LF that follows makes the blank
        if (c == '\r' || c == '\n' || c == '\t') {
            adatto += QLatin1Char(' ');
            continue;
        }
        // Other control characters, such as 0x01, vanish.
        if (QChar::category(c) == QChar::Other_Control)
            continue;
        const QString uno = QString::fromUcs4(&c, 1);
        // A character the code page has is kept as it is.
        if (NelCodice(uno)) {
            adatto += uno;
            continue;
        }
        // Otherwise the compatibility decomposition is tried piece by piece. Fullwidth ５ becomes
        // 5, and ř becomes r with its combining caron dropped. A character with no usable piece,
        // such as 中 or the emoji, vanishes.
        for (const QChar d : uno.normalized(QString::NormalizationForm_KD))
            if (d.category() != QChar::Other_Control && NelCodice(QString(d)))
                adatto += d;
    }
    QString messo;
    // The key filter runs after this fitting, so a fullwidth ５ reaches a digit box as 5.
    for (const QChar c : adatto)
        if (r.tasti == TCaselle::Tasti::Tutti || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (r.tasti == TCaselle::Tasti::Denaro && c == QLatin1Char(',')))
            messo += c;
    // The rewrite sees the whole text, so trimming can remove blanks that the insert brought.
    const auto riscrivi = [&r](const QString &s) { return r.maiuscole ? MaiuscoleAZ(Trim(s)) : s; };
    // Only the end of the inserted part is shortened, never the text around it. For example, 1234
    // with the cursor at 2 and a5b6c7 pasted into a 6-digit box keeps 567. The whole 1256734 is 7
    // long, and one chop gives 125634.
    for (;;) {
        const QString esito = riscrivi(testo.left(inizio) + messo + testo.mid(fine));
        // The loop stops when there is no limit, when the result fits, or when nothing of the
        // insert is left. In the last case, program text that is already over the limit comes back
        // unchanged.
        if (r.limite == 0 || esito.size() <= r.limite || messo.isEmpty())
            return {esito, messo.size()};
        messo.chop(1);
    }
}

} // namespace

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
    void passiACaso();
};

void TestCaselle::filtroTasti_data()
{
    QTest::addColumn<int>("tasti");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    // The data columns carry the enum as an int.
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
    // Left, Backspace and Right delete the second-to-last character, checking editing inside
    // filtered text. For example, 2,50 becomes 2,0.
    QTest::keyClick(casella, Qt::Key_Left);
    QTest::keyClick(casella, Qt::Key_Backspace);
    QTest::keyClick(casella, Qt::Key_Right);
    QString dopo = atteso;
    // Applies the same deletion to the expected text.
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
    // The selection "34" is replaced by the digits 987, which are cut to 98 to fit 6, giving
    // 129856 with the cursor at 4.
    QTest::newRow("over a selection") << cifre << false << "123456" << 2 << 2 << "x9y8z7" << "129856" << 4;
    // The program set 8 digits in a 6-digit box, so a paste adds nothing and the cursor stays at
    // 8.
    QTest::newRow("program text over the limit takes nothing")
        << cifre << false << "12345678" << 8 << 0 << "9" << "12345678" << 8;
    // ab followed by " cd e " rewrites to AB CD E, which is 7 long. Chopping the insert to " cd "
    // gives AB CD, which fits 5, with the cursor at 5.
    QTest::newRow("upper case and trimmed before the cut")
        << tutti << true << "ab" << 2 << 0 << " cd e " << "AB CD" << 5;
    // Trimming also moves the cursor: it ends after XY at 2, not after the five pasted characters.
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
    // Pastes through the context-menu entry rather than a key, so the rule must also catch menu
    // pastes.
    QVERIFY(VoceContestuale(casella, "&Paste"));
    QCOMPARE(casella->text(), atteso);
    // The cursor ends right after what was inserted.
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
    // The highlight frame for txtCodice is named effCodice, the box name with txt replaced by eff.
    QFrame *effCodice = finestra.findChild<QFrame *>("effCodice");
    QVERIFY(effCodice);
    a->setFocus();
    QVERIFY(effCodice->isVisible());
    QVERIFY(!caselle.Evidenziatore(b)->isVisible());
    // Return moves the focus in the order of Aggiungi and wraps from the last box to the first.
    for (QLineEdit *atteso : {b, c, a}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), atteso);
    }
    QVERIFY(effCodice->isVisible());
    // Only the focused box's frame is visible.
    QVERIFY(!finestra.findChild<QFrame *>("effNote")->isVisible());
    QCOMPARE(caselle.LimiteDigitazione(a), 30);
    // Typing and pasting stop at the limit; a text the program sets is whole.
    a->setText(QString(40, QLatin1Char('x')));
    QCOMPARE(a->text().size(), 40);
    a->clear();
    QGuiApplication::clipboard()->setText(QString(40, QLatin1Char('y')));
    a->setFocus();
    QTest::keySequence(a, QKeySequence::Paste);
    // The paste keeps the first 30 of the 40 characters.
    QCOMPARE(a->text(), QString(30, QLatin1Char('y')));
    QTest::keyClicks(a, QStringLiteral("z"));
    // A full box ignores a typed character.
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
    // A focus-out because the window lost activation is not the user leaving the box, so no
    // callback runs and the highlight stays.
    QFocusEvent disattivata(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &disattivata);
    QVERIFY(lasciate.isEmpty());
    QVERIFY(caselle.Evidenziatore(a)->isVisible());
    // Return leaves the box, running the exit callback once for it and hiding its highlight.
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
    // A limit of 0 means no length limit.
    caselle.Aggiungi(a, 0);
    caselle.Aggiungi(b, 0);
    int invii = 0;
    caselle.ImpostaInvio(a, [&] { ++invii; });
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    // The form's own frame is the highlight, where the form placed it.
    QCOMPARE(caselle.Evidenziatore(a), proprio);
    // No second frame with the same name was created.
    QCOMPARE(finestra.findChildren<QFrame *>("effPassword").size(), 1);
    b->setFocus();
    QVERIFY(!proprio->isVisible());
    a->setFocus();
    QVERIFY(proprio->isVisible());
    // Showing the form's frame neither moves nor resizes it.
    QCOMPARE(proprio->geometry(), QRect(5, 5, 200, 40));
    // Return runs the box's action and stays.
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(invii, 1);
    QCOMPARE(QApplication::focusWidget(), a);
    // A click elsewhere hides it; the focus coming back with the window
    // (a message box closed) shows it again.
    b->setFocus(Qt::MouseFocusReason);
    QVERIFY(!proprio->isVisible());
    // A focus-in for window activation, as when a message box closes, shows the frame again.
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
    // After Svuota on the frame, moving over the bare frame clears the status text.
    riga.Svuota(cornice);
    finestra.show();

    const auto muovi = [](QWidget *su, QPoint punto) {
        QMouseEvent ev(QEvent::MouseMove, punto, su->mapToGlobal(punto), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(su, &ev);
    };
    // A box without a hint leaves the text as it was.
    muovi(casella, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Pronto"));
    muovi(comando, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    muovi(casella, {5, 5});
    // Moving from the command onto a box without a hint keeps the last hint instead of restoring
    // Pronto.
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    muovi(panInfo, {5, 5});
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // A caption on the frame lets the pointer through to the frame.
    QVERIFY(didascalia->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Moving over the frame itself empties the line.
    muovi(cornice, {15, 15});
    QCOMPARE(panInfo->text(), QString());
}

// Random edits over boxes of every kind (keys, paste by key and by menu,
// drops, input methods with ranges of their own, undo, redo and program
// text) against the plain rule; an edit the rule handles on its own undoes
// and redoes in one step.
void TestCaselle::passiACaso()
{
    Ambiente amb;
    QWidget finestra;
    // One box per rule: digit, money and text boxes with limits, an upper-case box of 5, and an
    // unlimited box.
    const RegolaSemplice regole[] = {
        {TCaselle::Tasti::Cifre, 6, false}, {TCaselle::Tasti::Denaro, 8, false}, {TCaselle::Tasti::Tutti, 10, false},
        {TCaselle::Tasti::Tutti, 5, true},  {TCaselle::Tasti::Tutti, 0, false},
    };
    TCaselle caselle;
    QList<QLineEdit *> box;
    for (const RegolaSemplice &r : regole) {
        box << new QLineEdit(&finestra);
        box.last()->setObjectName(QStringLiteral("txtCampo%1").arg(box.size()));
        box.last()->setGeometry(10, 30 * int(box.size()), 400, 24);
        caselle.Aggiungi(box.last(), r.limite, r.tasti, false, r.maiuscole ? &TCaselle::MaiuscoloRifilato : nullptr);
    }
    finestra.show();
    // The pieces mix ASCII, letters outside windows-1252, decomposable and fullwidth forms, a
    // combining sequence, line breaks, a tab and a control character.
    const QStringList pezzi = {
        "a", "Z", "7", "0", ",", " ", "ř", "Ł", "中", "\u00ad", "😀", "５", "é", "e\u0301", "\r\n", "\t", "\x01", "\n", "\r",
    };
    // Indexes 0 to 13 run from a to e+U+0301. Line breaks, the tab and the control character
    // arrive only by paste, drop, input method or program text.
    const qsizetype digitabili = 14; // the first ones: a key can bring them
    // Fixed seeds make each failing step reproducible from its message.
    for (quint32 seme = 1; seme <= 25; ++seme) {
        QRandomGenerator caso(seme);
        // Returns a uniform index in [0, n).
        const auto a = [&caso](qsizetype n) { return qsizetype(caso.bounded(int(n))); };
        const auto pezzo = [&](qsizetype fino) { return QString::fromUtf8(pezzi[a(fino)].toUtf8()); };
        const auto stringa = [&] {
            QString s;
            // Builds strings of 0 to 6 pieces.
            for (qsizetype n = a(7); n > 0; --n)
                s += pezzo(pezzi.size());
            return s;
        };
        for (int passo = 0; passo < 300; ++passo) {
            // Picks a box and its rule together by the same index.
            const qsizetype quale = a(box.size());
            QLineEdit *c = box[quale];
            const RegolaSemplice &r = regole[quale];
            c->setFocus();
            const QString prima = c->text();
            // A redo can leave a selection that starts before the text, or
            // the cursor past its end: the rule takes them within it.
            qsizetype selInizio = std::min<qsizetype>(c->cursorPosition(), prima.size());
            qsizetype selFine = selInizio;
            if (c->hasSelectedText()) {
                const qsizetype s = std::max(c->selectionStart(), 0);
                const qsizetype e = std::min<qsizetype>(c->selectionStart() + c->selectionLength(), prima.size());
                if (e > s)
                    std::tie(selInizio, selFine) = std::pair(s, e);
            }
            const int mossa = int(a(10));
            // Failure context: seed, step, box, move, the text before the edit and the range
            // taken.
            const QByteArray dove = QStringLiteral("seed %1 step %2 box %3 move %4 before \"%5\" [%6, %7)")
                                        .arg(seme).arg(passo).arg(quale).arg(mossa).arg(prima).arg(selInizio).arg(selFine)
                                        .toUtf8();
            QString atteso;
            bool unPasso = false; // the edit must undo on its own
            switch (mossa) {
            case 0: {
                const QString s = stringa();
                // Program text passes unfiltered and without a limit.
                c->setText(s);
                QVERIFY2(c->text() == s, dove.constData());
                continue;
            }
            case 1: {
                const qsizetype p = a(prima.size() + 1);
                // Selects from p with a random signed length, so a negative length selects
                // backwards.
                c->setSelection(int(p), int(a(prima.size() + 1) - p));
                continue;
            }
            case 2:
            case 3: {
                const QString t = pezzo(digitabili);
                const auto [testo, tenuti] = Semplice(r, prima, selInizio, selFine, t);
                // A key discarded still ends in the rewrite on its release,
                // unless there is something to redo.
                atteso = tenuti > 0 ? testo : r.maiuscole && !c->isRedoAvailable() ? MaiuscoleAZ(Trim(prima)) : prima;
                // A single ASCII character goes as a real key press. Anything else arrives as text
                // on an unknown key.
                if (t.size() == 1 && t[0].unicode() < 0x80)
                    QTest::keyClick(c, t[0].toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, c, Qt::Key_unknown, t, Qt::NoModifier);
                break;
            }
            case 4:
            case 5: {
                const QString s = stringa();
                QGuiApplication::clipboard()->setText(s);
                atteso = Semplice(r, prima, selInizio, selFine, s).first;
                // An empty clipboard over no selection changes nothing.
                if (s.isEmpty() && selInizio == selFine)
                    atteso = prima;
                if (a(2) == 0) {
                    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
                    if (r.maiuscole && !c->isRedoAvailable())
                        atteso = MaiuscoleAZ(Trim(atteso)); // the keys' release
                } else if (!VoceContestuale(c, "&Paste")) {
                    atteso = prima; // nothing to paste: the entry is off
                }
                // Only a paste that changed the text is checked for single-step undo.
                unPasso = atteso != prima;
                break;
            }
            case 6: {
                const QString s = stringa();
                if (s.isEmpty())
                    continue; // no text to drag
                c->setCursorPosition(int(a(prima.size() + 1)));
                // The drop aims at the centre of the cursor rectangle. The model uses the position
                // the box maps that point back to.
                const QPoint punto = c->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                const qsizetype indice = c->cursorPositionAt(punto);
                atteso = Semplice(r, prima, indice, indice, s).first;
                QMimeData dati;
                dati.setText(s);
                // An enter event goes first, as in a real drag, then the drop.
                QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(c, &entra);
                QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(c, &lascia);
                unPasso = atteso != prima;
                break;
            }
            case 7: {
                const QString s = stringa();
                // The replacement starts from -3 to 3 characters away from the cursor and covers 0
                // to 4 characters.
                const int da = int(a(7)) - 3;
                const int quanti = int(a(5));
                // The model first removes the selection, then replaces the range counted from
                // where the selection began, clamped to the remaining text.
                const QString resto = prima.left(selInizio) + prima.mid(selFine);
                const qsizetype inizio = std::max<qsizetype>(selInizio + da, 0);
                const qsizetype fine = std::min<qsizetype>(inizio + quanti, resto.size());
                atteso = Semplice(r, resto, inizio, fine, s).first;
                if (s.isEmpty() && quanti == 0)
                    atteso = prima; // nothing to commit
                QInputMethodEvent metodo;
                metodo.setCommitString(s, da, quanti);
                QApplication::sendEvent(c, &metodo);
                // Single-step undo is required only when the rule itself changed the commit, that
                // is, when the result differs from both the old text and the raw commit.
                unPasso = atteso != prima && atteso != resto.left(inizio) + s + resto.mid(fine);
                break;
            }
            case 8:
                // Undo and redo moves are only applied, and the next edit's model starts from
                // whatever text they left.
                QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
                continue;
            default:
                QTest::keySequence(c, QKeySequence(QKeySequence::Redo));
                continue;
            }
            QVERIFY2(c->text() == atteso, (dove + " got \"" + c->text().toUtf8() + "\" expected \"" + atteso.toUtf8() + "\"").constData());
            // Half the time, an edit that needs it is undone and redone, and each must land on the
            // exact text before and after.
            if (unPasso && a(2) == 0) {
                QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
                QVERIFY2(c->text() == prima, (dove + " undo of \"" + atteso.toUtf8() + "\" gave \"" + c->text().toUtf8() + "\"").constData());
                QTest::keySequence(c, QKeySequence(QKeySequence::Redo));
                QVERIFY2(c->text() == atteso, (dove + " redo").constData());
            }
        }
    }
}

QTEST_MAIN(TestCaselle)
#include "tst_Caselle.moc"
