/*
 * Checks the query window that asks for a year, an optional product code and a day/month period
 * before listing loading or unloading movements. Finestra builds either kind behind the
 * TfrmMenuMovimenti base and waits until it is active, so focus checks are reliable. Ambiente
 * (amb) records each message box the code shows, so a test can check the count, kind and text.
 * Tests press "Visualizza riepilogo" with separate mouse press and release calls so the wait label
 * can be checked between them. SuFinestraModale is armed before the press that opens the modal
 * summary, because the modal window blocks until it closes.
 */
#include "Ambiente.h"

#include "common/Orologio.h"
#include "common/Sezione.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/MenuRiepilogoScarico.h"
#include "movements/RiepilogoMovimenti.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Expected year warning: controlli expects it once for a three-digit year, and annoNonAccettato
// expects it twice, once from "Esporta" and once from "Visualizza riepilogo".
const QString AvvisoAnno = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Returns the loading window when carico is true, otherwise the unloading one. A failed wait only
// warns, because QVERIFY returns from the enclosing function and cannot be used in a function that
// returns a value.
std::unique_ptr<TfrmMenuMovimenti> Finestra(bool carico)
{
    std::unique_ptr<TfrmMenuMovimenti> finestra;
    if (carico)
        finestra = std::make_unique<TfrmMenuRiepilogoCarico>();
    else
        finestra = std::make_unique<TfrmMenuRiepilogoScarico>();
    finestra->show();
    finestra->activateWindow();
    if (!QTest::qWaitForWindowActive(finestra.get()))
        qWarning("window not active");
    return finestra;
}

// Looks up one of the four day and month combo boxes by object name.
QComboBox *Elenco(QWidget *finestra, const char *nome)
{
    return Controllo<QComboBox>(finestra, nome);
}

} // namespace

// Each slot that has a _data twin runs once for every row that twin adds.
class TestMenuMovimenti : public QObject
{
    Q_OBJECT

private slots:
    void mostra_data();
    void mostra();
    void tasti();
    void controlli_data();
    void controlli();
    void visualizza();
    void annoNonAccettato_data();
    void annoNonAccettato();
};

void TestMenuMovimenti::mostra_data()
{
    QTest::addColumn<bool>("carico");
    QTest::addColumn<QString>("parola");
    QTest::newRow("loading") << true << "carico";
    QTest::newRow("unloading") << false << "scarico";
}

void TestMenuMovimenti::mostra()
{
    QFETCH(bool, carico);
    QFETCH(QString, parola);
    Ambiente amb;
    // With the clock fixed in 2031, the expected default year and both year labels are known:
    // "2031".
    ImpostaAdesso(QDateTime(QDate(2031, 5, 20), QTime(8, 0)));
    std::unique_ptr<TfrmMenuMovimenti> finestra = Finestra(carico);
    // The title and both info labels differ only by the word the row gives, "carico" or "scarico".
    QCOMPARE(finestra->windowTitle(), " Quarvel 2.0 - Riepilogo movimenti di " + parola + " merce");
    QCOMPARE(Controllo<QLabel>(finestra.get(), "lblInfo01")->text(),
             "In questo ambiente è possibile visualizzare il riepilogo dei movimenti di " + parola
                 + " merce registrati in un anno solare indicando all'occorrenza");
    QCOMPARE(Controllo<QLabel>(finestra.get(), "lblCampo02")->text(),
             "Per ottenere il riepilogo dei movimenti di " + parola
                 + " riguardanti tutta la merce, non indicare nessun codice articolo.");
    // "FilePath" stays in lblFile until a summary is shown; controlli and annoNonAccettato expect
    // it unchanged after a refusal.
    QCOMPARE(Controllo<QLabel>(finestra.get(), "lblFile")->text(), QStringLiteral("FilePath"));

    // Every show starts afresh: this year, no code, no day or month, focus on the code.
    for (int volta = 0; volta < 2; ++volta) {
        auto *txtAnno = Controllo<QLineEdit>(finestra.get(), "txtAnno");
        auto *txtTipologia = Controllo<QLineEdit>(finestra.get(), "txtTipologia");
        QCOMPARE(txtAnno->text(), QStringLiteral("2031"));
        QCOMPARE(Controllo<QLabel>(finestra.get(), "lblAnnoInizio")->text(), QStringLiteral("2031"));
        QCOMPARE(Controllo<QLabel>(finestra.get(), "lblAnnoFine")->text(), QStringLiteral("2031"));
        QVERIFY(txtTipologia->text().isEmpty());
        for (const char *nome : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"}) {
            QVERIFY(Elenco(finestra.get(), nome)->currentText().isEmpty());
            QCOMPARE(Elenco(finestra.get(), nome)->currentIndex(), -1);
        }
        // Focus starts on the code box, and its highlight frame is visible while it has focus.
        QCOMPARE(QApplication::focusWidget(), txtTipologia);
        QVERIFY(Controllo<QFrame>(finestra.get(), "effTipologia")->isVisible());

        txtAnno->setText(QStringLiteral("1999"));
        txtTipologia->setText(QStringLiteral("AB"));
        Elenco(finestra.get(), "txtMeseFine")->setCurrentIndex(2);
        finestra->close();
        finestra->show();
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
    }

    // "Esci" hides the section and shows the start menu.
    QWidget avvio;
    // The start menu is registered only for this click and reset to nullptr before the local avvio
    // is destroyed.
    TfrmSezione::ImpostaMenu(&avvio);
    Controllo<QPushButton>(finestra.get(), "btnEsci")->click();
    TfrmSezione::ImpostaMenu(nullptr);
    QVERIFY(!finestra->isVisible());
    QVERIFY(avvio.isVisible());
}

void TestMenuMovimenti::tasti()
{
    Ambiente amb;
    std::unique_ptr<TfrmMenuMovimenti> finestra = Finestra(true);
    QWidget *w = finestra.get();
    auto *txtAnno = Controllo<QLineEdit>(w, "txtAnno");
    auto *txtTipologia = Controllo<QLineEdit>(w, "txtTipologia");

    // Return goes along the chain to "Visualizza riepilogo", each box highlighted in turn.
    txtAnno->setFocus();
    // The seven widgets in Return order. Only the six boxes have a highlight frame, which is why
    // evidenziatori is one entry shorter.
    QWidget *catena[] = {txtAnno, txtTipologia, Elenco(w, "txtGiornoInizio"), Elenco(w, "txtMeseInizio"),
                         Elenco(w, "txtGiornoFine"), Elenco(w, "txtMeseFine"), Controllo<QPushButton>(w, "btnVisualizza")};
    const char *evidenziatori[] = {"effAnno", "effTipologia", "effGiornoInizio", "effMeseInizio", "effGiornoFine", "effMeseFine"};
    // Six Return presses, i from 0 to 5. Each press hides the current frame and moves focus one
    // step, so focus ends on the button at catena[6].
    for (int i = 0; i + 1 < 7; ++i) {
        QCOMPARE(QApplication::focusWidget(), catena[i]);
        QVERIFY(Controllo<QFrame>(w, evidenziatori[i])->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Controllo<QFrame>(w, evidenziatori[i])->isVisible());
    }
    QCOMPARE(QApplication::focusWidget(), catena[6]);

    // The year takes four digits only, and the date groups follow it.
    txtAnno->clear();
    // From "2a0-2 45" the letter, the dash and the blank are dropped, which leaves 2, 0, 2, 4. The
    // trailing 5 is refused as a fifth digit, so the text is "2024" and both year labels follow
    // it.
    QTest::keyClicks(txtAnno, QStringLiteral("2a0-2 45"));
    QCOMPARE(txtAnno->text(), QStringLiteral("2024"));
    QCOMPARE(Controllo<QLabel>(w, "lblAnnoInizio")->text(), QStringLiteral("2024"));
    QCOMPARE(Controllo<QLabel>(w, "lblAnnoFine")->text(), QStringLiteral("2024"));
    // Forty characters are typed, but the code box keeps 30.
    QTest::keyClicks(txtTipologia, QStringLiteral("x").repeated(40));
    QCOMPARE(txtTipologia->text().size(), 30);

    // Days and months come from their lists only; leaving a box drops a text not in them.
    QComboBox *giorno = Elenco(w, "txtGiornoInizio");
    QComboBox *mese = Elenco(w, "txtMeseInizio");
    giorno->setFocus();
    // Neither typing "12" nor pressing Down leaves a current text in the day box.
    QTest::keyClicks(giorno, QStringLiteral("12"));
    QTest::keyClick(giorno, Qt::Key_Down);
    QVERIFY(giorno->currentText().isEmpty());
    // QTRY_VERIFY waits for the popup to open. The day's frame stays visible while the popup is
    // shown, and hiding the popup gives focus back to the day box.
    giorno->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(Controllo<QFrame>(w, "effGiornoInizio")->isVisible());
    giorno->hidePopup();
    QCOMPARE(QApplication::focusWidget(), giorno);
    // "32" is not in the day list, so it is cleared as soon as focus leaves the box.
    giorno->setCurrentText(QStringLiteral("32"));
    mese->setFocus();
    QVERIFY(giorno->currentText().isEmpty());
    // " MARZO " survives leaving the box, as written, so the list check ignores surrounding blanks
    // and letter case. "Marzolino" is dropped.
    mese->setCurrentText(QStringLiteral(" MARZO "));
    giorno->setFocus();
    QCOMPARE(mese->currentText(), QStringLiteral(" MARZO "));
    mese->setFocus();
    mese->setCurrentText(QStringLiteral("Marzolino"));
    giorno->setFocus();
    QVERIFY(mese->currentText().isEmpty());
    // None of these key and focus rules shows a message box.
    QVERIFY(amb.messaggi.isEmpty());
}

// The rows follow the order of the checks: year, start day, start month, end day, end month, then
// whether each date exists, then the order of the two dates. Each row leaves only one check
// failing.
void TestMenuMovimenti::controlli_data()
{
    QTest::addColumn<QString>("anno");
    QTest::addColumn<QStringList>("periodo"); // start day, start month, end day, end month
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");

    // Missing fields and a bad year are warnings; a date that does not exist or a reversed period
    // is a plain message.
    const int avviso = int(Messaggi::Tipo::Avviso);
    const int semplice = int(Messaggi::Tipo::Messaggio);
    // The shared tail of the non-existent-date messages, which follows the two line-break pairs.
    const QString valida = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    // All boxes are empty, so the year must be checked before any box.
    QTest::newRow("year of three digits, before any box") << "202" << QStringList{"", "", "", ""} << avviso
                                                          << AvvisoAnno << "txtAnno";
    QTest::newRow("no start day") << "2024" << QStringList{"", "", "", ""} << avviso
                                  << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."
                                  << "txtGiornoInizio";
    // The end day and month are filled, so only the start month is missing.
    QTest::newRow("start day without month") << "2024" << QStringList{"05", "", "10", "Marzo"} << avviso
                                             << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
                                             << "txtMeseInizio";
    QTest::newRow("no end day") << "2024" << QStringList{"05", "Marzo", "", "Marzo"} << avviso
                                << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
                                << "txtGiornoFine";
    QTest::newRow("no end month") << "2024" << QStringList{"05", "Marzo", "10", ""} << avviso
                                  << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
                                  << "txtMeseFine";
    QTest::newRow("31 February") << "2024" << QStringList{"31", "Febbraio", "10", "Marzo"} << semplice
                                 << "Attenzione: la data 31/02/2024 di inizio intervallo non esiste." + valida
                                 << "txtGiornoInizio";
    // "0000" has four digits and passes the year check, but 01/01/0000 is refused as a date that
    // does not exist.
    QTest::newRow("year 0000") << "0000" << QStringList{"01", "Gennaio", "01", "Gennaio"} << semplice
                               << "Attenzione: la data 01/01/0000 di inizio intervallo non esiste." + valida
                               << "txtGiornoInizio";
    QTest::newRow("31 April at the end") << "2023" << QStringList{"01", "Aprile", "31", "Aprile"} << semplice
                                         << "Attenzione: la data 31/04/2023 di fine intervallo non esiste." + valida
                                         << "txtGiornoFine";
    // A reversed period moves focus to the button, not to a box.
    QTest::newRow("end before start") << "2024" << QStringList{"15", "Marzo", "01", "Marzo"} << semplice
                                      << "Attenzione: la data di fine intervallo (01/03/2024) non può essere anteriore a "
                                         "quella di inizio intervallo (15/03/2024).\n\r\n\rPer poter visualizzare il "
                                         "riepilogo è necessario indicare un intervallo di tempo valido."
                                      << "btnVisualizza";
}

void TestMenuMovimenti::controlli()
{
    QFETCH(QString, anno);
    QFETCH(QStringList, periodo);
    QFETCH(int, tipo);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    Ambiente amb;
    std::unique_ptr<TfrmMenuMovimenti> finestra = Finestra(false);
    QWidget *w = finestra.get();
    Controllo<QLineEdit>(w, "txtAnno")->setText(anno);
    const char *nomi[] = {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"};
    for (int i = 0; i < 4; ++i)
        Elenco(w, nomi[i])->setCurrentText(periodo[i]);

    auto *btnVisualizza = Controllo<QPushButton>(w, "btnVisualizza");
    // The wait label must be visible between press and release; the click and the checks run on
    // release.
    QTest::mousePress(btnVisualizza, Qt::LeftButton);
    QVERIFY(Controllo<QLabel>(w, "lblAttendere")->isVisible());
    QTest::mouseRelease(btnVisualizza, Qt::LeftButton);

    // Exactly one message is shown; the checks stop at the first failure.
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(int(amb.messaggi[0].tipo), tipo);
    QCOMPARE(amb.messaggi[0].testo, messaggio);
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    QVERIFY(!Controllo<QLabel>(w, "lblAttendere")->isVisible());
    QCOMPARE(Controllo<QLabel>(w, "lblFile")->text(), QStringLiteral("FilePath"));
    // The boxes keep their texts.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Elenco(w, nomi[i])->currentText(), periodo[i]);
}

void TestMenuMovimenti::visualizza()
{
    // A single day is a period; the list reads the year's file of the window's kind.
    Ambiente amb;
    std::unique_ptr<TfrmMenuMovimenti> finestra = Finestra(true);
    QWidget *w = finestra.get();
    Controllo<QLineEdit>(w, "txtAnno")->setText(QStringLiteral("2025"));
    Elenco(w, "txtGiornoInizio")->setCurrentText(QStringLiteral("07"));
    Elenco(w, "txtMeseInizio")->setCurrentText(QStringLiteral("Luglio"));
    Elenco(w, "txtGiornoFine")->setCurrentText(QStringLiteral("07"));
    // The end month is written in lower case ("luglio") and is still accepted.
    Elenco(w, "txtMeseFine")->setCurrentText(QStringLiteral("luglio"));

    bool aperta = false;
    // The callback runs while the modal summary is open. It checks the window's kind and that the
    // wait label is still visible, then closes the summary so the button's handler can return.
    SuFinestraModale([&](QWidget *modale) {
        auto *riepilogo = qobject_cast<TfrmRiepilogoMovimenti *>(modale);
        QVERIFY(riepilogo);
        QCOMPARE(riepilogo->Tipo(), TipoMovimento::Carico);
        QVERIFY(Controllo<QLabel>(w, "lblAttendere")->isVisible());
        aperta = true;
        riepilogo->close();
    });
    auto *btnVisualizza = Controllo<QPushButton>(w, "btnVisualizza");
    QTest::mousePress(btnVisualizza, Qt::LeftButton);
    QTest::mouseRelease(btnVisualizza, Qt::LeftButton);
    QVERIFY(aperta);
    QVERIFY(amb.messaggi.isEmpty());
    // Both dates are shown as dd/MM/yyyy. The year's loading file is then named in lblFile and
    // exists on disk.
    QCOMPARE(Controllo<QLabel>(w, "lblDataInizio")->text(), QStringLiteral("07/07/2025"));
    QCOMPARE(Controllo<QLabel>(w, "lblDataFine")->text(), QStringLiteral("07/07/2025"));
    QCOMPARE(Controllo<QLabel>(w, "lblFile")->text(), amb.percorso(QStringLiteral("Carico_2025.qvr")));
    QVERIFY(QFileInfo::exists(amb.percorso(QStringLiteral("Carico_2025.qvr"))));
    QVERIFY(!Controllo<QLabel>(w, "lblAttendere")->isVisible());
}

void TestMenuMovimenti::annoNonAccettato_data()
{
    QTest::addColumn<QString>("anno");
    // None of these six years reaches a file name: two digits, letters, a separator, blanks, and
    // full-width digits.
    QTest::newRow("two digits") << "24";
    QTest::newRow("letters") << "abcd";
    QTest::newRow("a folder separator") << "ab/c";
    QTest::newRow("blank inside") << "20 4";
    QTest::newRow("blank before") << " 202";
    QTest::newRow("digits outside ASCII") << u"２０２４"_qs;
}

void TestMenuMovimenti::annoNonAccettato()
{
    QFETCH(QString, anno);
    Ambiente amb;
    std::unique_ptr<TfrmMenuMovimenti> finestra = Finestra(false);
    QWidget *w = finestra.get();
    // The year is set directly, not typed, so it reaches the checks as written.
    Controllo<QLineEdit>(w, "txtAnno")->setText(anno);
    const char *nomi[] = {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"};
    for (int i = 0; i < 4; ++i)
        Elenco(w, nomi[i])->setCurrentIndex(0);

    // "Esporta" on the link text, then "Visualizza riepilogo".
    auto *lnkEsporta = Controllo<QLabel>(w, "lnkEsporta");
    // The link's style sheet changes on press and changes again on release.
    QTest::mousePress(lnkEsporta, Qt::LeftButton);
    QVERIFY(lnkEsporta->styleSheet().contains(QStringLiteral("#ffa500")));
    QTest::mouseRelease(lnkEsporta, Qt::LeftButton);
    QVERIFY(lnkEsporta->styleSheet().contains(QStringLiteral("#7fff00")));
    // The refused export leaves focus on the year box.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtAnno"));
    Controllo<QPushButton>(w, "btnVisualizza")->click();

    // The export and the button each show the same year warning, which makes two messages.
    QCOMPARE(amb.messaggi.size(), 2);
    for (const MessaggioRegistrato &messaggio : std::as_const(amb.messaggi)) {
        QCOMPARE(messaggio.tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(messaggio.testo, AvvisoAnno);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtAnno"));
    QCOMPARE(Controllo<QLabel>(w, "lblFile")->text(), QStringLiteral("FilePath"));
    // No file or folder is created in the test folder for any refused year, including "ab/c".
    QVERIFY(QDir(amb.cartella()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(TestMenuMovimenti)
#include "tst_MenuMovimenti.moc"
