/*
 * Drives the login window and the password-change window end to end. Each test builds an Ambiente
 * and prepares the access file with PreparaAccesso, or withholds it. It then starts the program
 * with AvviaProgramma and types into named line edits. Finally it checks the recorded messages,
 * which window is visible, where focus sits, and the access file's bytes afterwards. The data rows
 * cover which stored values and typed passwords open the start menu, and which files count as
 * unreadable. The change tests check two outcomes: a refused or unwritable change leaves the file
 * exactly as prepared, and a completed one stores a digest that only the new password opens.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "app/Accesso.h"
#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/FileIni.h"
#include "app/Password.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// These are the texts the tests expect, compared whole against what Ambiente records. In accesso,
// Errata is checked as an Avviso; the read error is checked as a plain Messaggio.
const QString Errata = QStringLiteral("Attenzione: password errata.");
const QString ErroreLettura = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString ErroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
const QString VecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString NonConfermata = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
const QString Completata = QStringLiteral("Modifica della password completata con successo.");

// What a test puts in place of the access file.
const QByteArray Cartella("<folder>");
// These markers are matched by value in PreparaAccesso and Rimasto. Mancante leaves the path with
// nothing on it at all.
const QByteArray Mancante("<missing>");
const QByteArray Tubo("<named pipe>");

// Places a directory for Cartella, a named pipe for Tubo, or nothing for Mancante at the access
// file's path in the test folder. For any other value it writes a regular file holding exactly
// contenuto, with no newline added.
void PreparaAccesso(const Ambiente &amb, const QByteArray &contenuto)
{
    const QString percorso = amb.percorso(Accesso::NomeFile);
    if (contenuto == Mancante)
        return;
    if (contenuto == Cartella) {
        QVERIFY(QDir().mkdir(percorso));
        return;
    }
    if (contenuto == Tubo) {
        CreaTubo(percorso);
        return;
    }
    // QFile closes on leaving scope, so the bytes are written before AvviaProgramma runs and reads
    // them.
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contenuto);
}

// Gives the access file's bytes after the program ran. The tests expect an empty array for a
// folder, a pipe or a missing path, matching what Rimasto returns.
QByteArray FileAccesso(const Ambiente &amb)
{
    return LeggiFile(amb.percorso(Accesso::NomeFile));
}

// The access file's bytes after a test that prepared it with contenuto.
QByteArray Rimasto(const QByteArray &contenuto)
{
    // For example, Rimasto(Tubo) is empty, while Rimasto(ConValore(v)) is the same bytes.
    // Comparing with FileAccesso therefore proves the program did not rewrite the file.
    return contenuto == Mancante || contenuto == Cartella || contenuto == Tubo ? QByteArray() : contenuto;
}

// For example, ConValore("0CZZ") gives "[Accesso]\nValore=0CZZ\n", a file with one section and one
// key.
QByteArray ConValore(const QString &valore)
{
    return "[Accesso]\nValore=" + valore.toLatin1() + "\n";
}

// The installation's file padded with a comment to a size in bytes.
QByteArray Imbottito(qint64 dimensione)
{
    // The ';' begins a comment line after the Valore line, and the x's fill that line. The final
    // newline is counted in the subtraction, so the result is exactly dimensione bytes. For
    // example, 40 bytes so far and dimensione 100 add 59 x's and one '\n'.
    QByteArray file = ConValore(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE"))) + ";";
    file.append(dimensione - file.size() - 1, 'x');
    return file + "\n";
}

// A digest of the first-access password that names another iteration count.
QByteArray ConIterazioni(const QString &iterazioni)
{
    // Field 1 between the '$' signs is the iteration count, as in "pbkdf2-sha256$200000$...". Only
    // that field changes; the rest of the digest is kept. With "200000" the digest is unchanged,
    // so the "digest as written" row opens.
    QStringList parti = Accesso::Impronta(QStringLiteral("vorticelampone")).split(QLatin1Char('$'));
    parti[1] = iterazioni;
    return ConValore(parti.join(QLatin1Char('$')));
}

QLineEdit *Casella(QWidget *finestra, const char *nome)
{
    return Controllo<QLineEdit>(finestra, nome);
}

// Enters a password in the login window (as pasted: keyClicks types ASCII
// only) and presses Return.
void Accedi(const QString &password)
{
    QLineEdit *box = Casella(frmPassword, "txtPassword");
    // Clearing first keeps earlier text from prefixing the new password.
    box->clear();
    box->insert(password);
    // Return is what submits here; cmdOK is never clicked by these tests.
    QTest::keyClick(box, Qt::Key_Return);
}

void ApriCambio()
{
    // The change button hides the login window and shows the change window. Waiting for the change
    // window to become active keeps the later hasFocus checks meaningful.
    Controllo<QPushButton>(frmPassword, "btnCambiaPassword")->click();
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
}

void CompilaCambio(const QString &vecchia, const QString &nuova, const QString &conferma)
{
    // The three boxes are refilled in the order old, new, confirmation. Each is cleared before
    // insert so that text typed earlier never concatenates.
    const std::pair<const char *, QString> caselle[] = {
        {"txtPasswordOld", vecchia}, {"txtPasswordNew", nuova}, {"txtConferma", conferma}};
    for (const auto &[nome, testo] : caselle) {
        Casella(frmCambiaPassword, nome)->clear();
        Casella(frmCambiaPassword, nome)->insert(testo);
    }
}

// Keeps only the texts, in the order recorded. Comparing with a one-element list therefore proves
// exactly one message appeared.
QStringList Testi(const Ambiente &amb)
{
    QStringList testi;
    for (const MessaggioRegistrato &m : amb.messaggi)
        testi << m.testo;
    return testi;
}

} // namespace

// QtTest runs each slot as a separate test. A slot with a _data companion runs once per row that
// the companion adds.
class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    void finestraDiAccesso();
    void accesso_data();
    void accesso();
    void okEInvioSoloConPassword();
    void cambioPoiSoloLaNuovaApre();
    void cambioRifiutato_data();
    void cambioRifiutato();
    void cambioNonScrittoLasciaIlFile();
    void invioNelCambioSpostaIlFocus();
    void chiudiTornaAllAccesso();
};

void TestPassword::finestraDiAccesso()
{
    Ambiente amb;
    AvviaProgramma();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    QCOMPARE(Controllo<QLabel>(frmPassword, "lblRigo04")->text(),
             QStringLiteral("usare la password \"vorticelampone\" (senza le virgolette)."));
    QLineEdit *box = Casella(frmPassword, "txtPassword");
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    QVERIFY(box->hasFocus());
    QVERIFY(!Controllo<QPushButton>(frmPassword, "cmdOK")->isEnabled());
    // effPassword follows focus: it is visible while txtPassword has focus, hidden when focus
    // moves to cmdOK, and visible again when focus comes back.
    auto *evidenza = Controllo<QFrame>(frmPassword, "effPassword");
    QVERIFY(evidenza->isVisible());
    // cmdOK is enabled by hand first, since a disabled button does not take focus.
    Controllo<QPushButton>(frmPassword, "cmdOK")->setEnabled(true);
    Controllo<QPushButton>(frmPassword, "cmdOK")->setFocus();
    QVERIFY(!evidenza->isVisible());
    box->setFocus();
    QVERIFY(evidenza->isVisible());
}

void TestPassword::accesso_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("digitata");
    QTest::addColumn<QString>("messaggio"); // empty: the start menu opens

    // The installation's file holds the scramble of the upper-case first-access password. The
    // scramble is also kept as text to build the variants below.
    const QByteArray installazione = ConValore(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")));
    const QString scramble = TCrypt::Encripta(QStringLiteral("VORTICELAMPONE"));
    QTest::newRow("first access") << installazione << "vorticelampone" << "";
    QTest::newRow("capitals") << installazione << "VORTICELAMPONE" << "";
    // Case and surrounding blanks or tabs do not matter, while a blank inside the password does,
    // as the next row shows.
    QTest::newRow("mixed case, blanks around") << installazione << " \tVorticeLampone  " << "";
    QTest::newRow("wrong") << installazione << "vorticelampon" << Errata;
    QTest::newRow("blank inside") << installazione << "vortice lampone" << Errata;
    // The scramble is accepted in lower-case hex, and an unpaired trailing digit is ignored.
    QTest::newRow("lower-case digits") << ConValore(scramble.toLower()) << "vorticelampone" << "";
    QTest::newRow("odd digit ignored") << ConValore(scramble + "F") << "vorticelampone" << "";
    QTest::newRow("other sections, BOM, CR LF")
        << "\xEF\xBB\xBF[Altro]\r\nValore=00\r\n[Accesso]\r\nValore=" + scramble.toLatin1() + "\r\n"
        << "vorticelampone" << "";
    // The stored text keeps a lower-case è. The rows show that "caffè" matches it while "CAFFÈ"
    // does not, so only the ASCII letters are matched without regard to case.
    const QByteArray accentata = ConValore(TCrypt::Encripta(QStringLiteral("CAFFè")));
    QTest::newRow("accented as set") << accentata << "caffè" << "";
    QTest::newRow("accented in the other case") << accentata << "CAFFÈ" << Errata;
    // A missing file or a missing Valore key is a plain wrong password, not a read error.
    QTest::newRow("missing file") << Mancante << "vorticelampone" << Errata;
    QTest::newRow("missing key") << QByteArray("[Accesso]\nAltro=1\n") << "x" << Errata;
    QTest::newRow("not hexadecimal") << ConValore("0CZZ") << "vorticelampone" << ErroreLettura;
    QTest::newRow("unreadable file") << Cartella << "vorticelampone" << ErroreLettura;
    QTest::newRow("named pipe") << Tubo << "vorticelampone" << ErroreLettura;
    // The value begins with the correct scramble but is over 255 characters, so it is refused as
    // unreadable.
    QTest::newRow("longer than 255 characters")
        << ConValore(scramble + QString(500, QLatin1Char('0'))) << "vorticelampone"
        << ErroreLettura;
    // A value shaped like a digest that cannot be checked is a read error, not Errata.
    QTest::newRow("broken digest") << ConValore("pbkdf2-sha256$200000$AAAA$BBBB")
                                   << "vorticelampone" << ErroreLettura;
    // Counts above the one the program writes are refused before any work.
    QTest::newRow("digest as written") << ConIterazioni("200000") << "vorticelampone" << "";
    QTest::newRow("digest naming more work")
        << ConIterazioni("200001") << "vorticelampone" << ErroreLettura;
    QTest::newRow("digest naming ten million")
        << ConIterazioni("10000000") << "vorticelampone" << ErroreLettura;
    // A file of exactly MassimaDimensione bytes is still read; one byte more is refused before the
    // password is checked.
    QTest::newRow("largest file read")
        << Imbottito(TFileIni::MassimaDimensione) << "vorticelampone" << "";
    QTest::newRow("file too large")
        << Imbottito(TFileIni::MassimaDimensione + 1) << "vorticelampone" << ErroreLettura;
}

void TestPassword::accesso()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, digitata);
    QFETCH(QString, messaggio);
    Ambiente amb;
    PreparaAccesso(amb, file);
    AvviaProgramma();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    Accedi(digitata);

    QLineEdit *box = Casella(frmPassword, "txtPassword");
    // An empty messaggio means success: no message was recorded, the start menu is shown, and the
    // typed text stays in the box.
    if (messaggio.isEmpty()) {
        QVERIFY(amb.messaggi.isEmpty());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
        QCOMPARE(box->text(), digitata);
        return;
    }
    QCOMPARE(Testi(amb), QStringList{messaggio});
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // Only a wrong password empties the box and returns focus to it. After a read error the typed
    // text stays.
    if (messaggio == Errata) {
        QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->hasFocus());
    } else {
        QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
        QCOMPARE(box->text(), digitata);
    }
    // Logging in never changes the access file, whatever the outcome.
    QCOMPARE(FileAccesso(amb), Rimasto(file));
}

void TestPassword::okEInvioSoloConPassword()
{
    Ambiente amb;
    AvviaProgramma();
    QLineEdit *box = Casella(frmPassword, "txtPassword");
    auto *ok = Controllo<QPushButton>(frmPassword, "cmdOK");
    // Blanks alone keep cmdOK disabled, and Return then records no message.
    QTest::keyClicks(box, QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(amb.messaggi.isEmpty());
    QTest::keyClicks(box, QStringLiteral("x"));
    QVERIFY(ok->isEnabled());
    // Errata empties the box, so cmdOK is disabled again and a further Return adds no second
    // message.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Testi(amb), QStringList{Errata});
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(amb.messaggi.size(), 1);
}

void TestPassword::cambioPoiSoloLaNuovaApre()
{
    Ambiente amb;
    // A comment and another section come before [Accesso], to check that the rewrite keeps them.
    const QByteArray altre("; installazione\n[Altro]\nChiave=1\n\n");
    PreparaAccesso(amb, altre + ConValore(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE"))));
    AvviaProgramma();
    ApriCambio();
    // Longer than 255 characters and beyond code 255: the digest carries any password.
    const QString nuova = QStringLiteral("Nuova ✓ ") + QString(300, QLatin1Char('z'));
    // The old password is accepted in mixed case here too.
    CompilaCambio(QStringLiteral("VorticeLampone"), nuova, nuova);
    Controllo<QPushButton>(frmCambiaPassword, "cmdOK")->click();
    QCOMPARE(Testi(amb), QStringList{Completata});
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(Casella(frmPassword, "txtPassword")->text().isEmpty());

    const QByteArray file = FileAccesso(amb);
    // The rewritten file gains a UTF-8 byte order mark, keeps the earlier text unchanged, and now
    // has a pbkdf2-sha256 digest in Valore. It uses LF line ends only and ends with a newline.
    QVERIFY(file.startsWith("\xEF\xBB\xBF" + altre + "[Accesso]\nValore=pbkdf2-sha256$"));
    QVERIFY(file.endsWith('\n'));
    QVERIFY(!file.contains('\r'));
    // The value is dereferenced, so a readable value is expected here. It holds neither the start
    // of the old-style scramble of the new password nor its text in any case.
    const QString valore = *Accesso::LeggiValore();
    QVERIFY(!valore.contains(TCrypt::Encripta(Accesso::FormaMemorizzata(nuova)).left(20)));
    QVERIFY(!valore.toUpper().contains(QStringLiteral("NUOVA")));

    // The Completata message is dropped so that the counts below see only the login attempts.
    amb.messaggi.clear();
    Accedi(QStringLiteral("vorticelampone"));
    QCOMPARE(Testi(amb), QStringList{Errata});
    // The new password opens in lower case with a leading blank. The ✓ and the 300 z's pass
    // through the same normalisation on change and on login.
    Accedi(QStringLiteral(" ") + nuova.toLower());
    QVERIFY(frmAvvio->isVisible());
    QCOMPARE(amb.messaggi.size(), 1);
}

void TestPassword::cambioRifiutato_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("vecchia");
    QTest::addColumn<QString>("conferma");
    QTest::addColumn<QString>("messaggio");
    // svuotate names the boxes expected to be empty after the refusal. focus names the box
    // expected to hold focus; an empty focus skips that check.
    QTest::addColumn<QStringList>("svuotate");
    QTest::addColumn<QString>("focus");

    const QByteArray installazione = ConValore(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")));
    QTest::newRow("wrong old password") << installazione << "vortice" << "nuova" << VecchiaErrata
                                        << QStringList{"txtPasswordOld"} << "txtPasswordOld";
    // The confirmation is compared with the new password in a case-sensitive way, unlike the
    // login.
    QTest::newRow("confirmation differs only in case")
        << installazione << "vorticelampone" << "NUOVA" << NonConfermata
        << QStringList{"txtPasswordNew", "txtConferma"} << "txtPasswordNew";
    // A missing file gives the same answer as a wrong old password. A folder, a pipe, a bad value
    // or an oversized file gives ErroreModifica and clears no box.
    QTest::newRow("missing file") << Mancante << "vorticelampone" << "nuova" << VecchiaErrata
                                  << QStringList{"txtPasswordOld"} << "txtPasswordOld";
    QTest::newRow("unreadable file") << Cartella << "vorticelampone" << "nuova" << ErroreModifica
                                     << QStringList{} << "";
    QTest::newRow("named pipe") << Tubo << "vorticelampone" << "nuova" << ErroreModifica
                                << QStringList{} << "";
    QTest::newRow("not hexadecimal") << ConValore("0CZZ") << "vorticelampone" << "nuova"
                                     << ErroreModifica << QStringList{} << "";
    QTest::newRow("digest naming more work") << ConIterazioni("200001") << "vorticelampone"
                                             << "nuova" << ErroreModifica << QStringList{} << "";
    QTest::newRow("file too large") << Imbottito(TFileIni::MassimaDimensione + 1)
                                    << "vorticelampone" << "nuova" << ErroreModifica
                                    << QStringList{} << "";
}

void TestPassword::cambioRifiutato()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, vecchia);
    QFETCH(QString, conferma);
    QFETCH(QString, messaggio);
    QFETCH(QStringList, svuotate);
    QFETCH(QString, focus);
    Ambiente amb;
    PreparaAccesso(amb, file);
    AvviaProgramma();
    ApriCambio();
    // The new password is always "nuova"; only the old password and the confirmation vary by row.
    CompilaCambio(vecchia, QStringLiteral("nuova"), conferma);
    Controllo<QPushButton>(frmCambiaPassword, "cmdOK")->click();

    QCOMPARE(Testi(amb), QStringList{messaggio});
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    for (const char *nome : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        QLineEdit *box = Casella(frmCambiaPassword, nome);
        QCOMPARE(box->text().isEmpty(), svuotate.contains(QLatin1String(nome)));
        if (!focus.isEmpty())
            QCOMPARE(box->hasFocus(), focus == QLatin1String(nome));
    }
    // When some box was emptied, cmdOK must be disabled. When none was, its state is not checked.
    QVERIFY(!Controllo<QPushButton>(frmCambiaPassword, "cmdOK")->isEnabled() || svuotate.isEmpty());
    QCOMPARE(FileAccesso(amb), Rimasto(file));
    // The file exists afterwards exactly when it existed before, so a refused change never creates
    // it.
    QVERIFY(!QFile::exists(amb.percorso(Accesso::NomeFile)) == (file == Mancante));
}

void TestPassword::cambioNonScrittoLasciaIlFile()
{
    Ambiente amb;
    const QByteArray prima = ConValore(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")));
    PreparaAccesso(amb, prima);
    AvviaProgramma();
    ApriCambio();
    CompilaCambio(QStringLiteral("vorticelampone"), QStringLiteral("nuova"),
                  QStringLiteral("nuova"));
    // The file system refuses files longer than a few bytes: the new file cannot be written.
    {
        // The limit holds only for the click, so FileAccesso below reads without it.
        const LimiteFile limite(8);
        Controllo<QPushButton>(frmCambiaPassword, "cmdOK")->click();
    }

    QCOMPARE(Testi(amb), QStringList{ErroreModifica});
    QCOMPARE(FileAccesso(amb), prima);
    // Only the access file is left in the folder, hidden files included, so no partial or
    // temporary file remains beside it.
    QCOMPARE(QDir(amb.cartella()).entryList(QDir::Files | QDir::Hidden),
             QStringList{Accesso::NomeFile});
    QVERIFY(frmCambiaPassword->isVisible());
    // A failed write keeps the typed values in the change window.
    QCOMPARE(Casella(frmCambiaPassword, "txtConferma")->text(), QStringLiteral("nuova"));
}

void TestPassword::invioNelCambioSpostaIlFocus()
{
    Ambiente amb;
    AvviaProgramma();
    ApriCambio();
    QLineEdit *vecchia = Casella(frmCambiaPassword, "txtPasswordOld");
    QLineEdit *nuova = Casella(frmCambiaPassword, "txtPasswordNew");
    QLineEdit *conferma = Casella(frmCambiaPassword, "txtConferma");
    auto *ok = Controllo<QPushButton>(frmCambiaPassword, "cmdOK");
    auto *evidenza = Controllo<QFrame>(frmCambiaPassword, "effPasswordNew");
    QVERIFY(vecchia->hasFocus());
    QTest::keyClicks(vecchia, QStringLiteral("a"));
    // Return in the old box moves focus to the new box, and effPasswordNew then shows in place of
    // effPasswordOld.
    QTest::keyClick(vecchia, Qt::Key_Return);
    QVERIFY(nuova->hasFocus());
    QVERIFY(evidenza->isVisible());
    QVERIFY(!Controllo<QFrame>(frmCambiaPassword, "effPasswordOld")->isVisible());
    QTest::keyClicks(nuova, QStringLiteral("b"));
    // The keypad Enter acts like Return and moves on to the confirmation.
    QTest::keyClick(nuova, Qt::Key_Enter);
    QVERIFY(conferma->hasFocus());
    QVERIFY(!evidenza->isVisible());
    // A blank alone does not count, so cmdOK stays disabled until the confirmation has a real
    // character.
    QTest::keyClicks(conferma, QStringLiteral(" "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(conferma, QStringLiteral("c"));
    QVERIFY(ok->isEnabled());
    // Return in the last box wraps focus to the old box and submits nothing.
    QTest::keyClick(conferma, Qt::Key_Return);
    QVERIFY(vecchia->hasFocus());
    QVERIFY(amb.messaggi.isEmpty());
    // All three boxes need content: emptying the old one disables cmdOK again.
    vecchia->clear();
    QVERIFY(!ok->isEnabled());
}

void TestPassword::chiudiTornaAllAccesso()
{
    Ambiente amb;
    AvviaProgramma();
    QTest::keyClicks(Casella(frmPassword, "txtPassword"), QStringLiteral("abc"));
    ApriCambio();
    CompilaCambio(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    // Leaving through cmdEsci empties the login box even though "abc" was typed before the change
    // window opened.
    Controllo<QPushButton>(frmCambiaPassword, "cmdEsci")->click();
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    QLineEdit *box = Casella(frmPassword, "txtPassword");
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->hasFocus());
    QVERIFY(!Controllo<QPushButton>(frmPassword, "cmdOK")->isEnabled());
    // Shown again, the change window starts empty.
    ApriCambio();
    QVERIFY(Casella(frmCambiaPassword, "txtPasswordOld")->text().isEmpty());
    QVERIFY(Casella(frmCambiaPassword, "txtConferma")->text().isEmpty());
    QVERIFY(Casella(frmCambiaPassword, "txtPasswordOld")->hasFocus());
    QVERIFY(amb.messaggi.isEmpty());
    // No program termination was recorded, so closing the change window only goes back to login.
    QCOMPARE(amb.terminazioni, 0);
}

QTEST_MAIN(TestPassword)
#include "tst_Password.moc"
