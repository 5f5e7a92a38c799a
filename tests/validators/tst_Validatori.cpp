/*
 * Widget tests for the four identifier check windows, driven through CreaValidatore,
 * ApriValidatore and the windows' own box and buttons. Each test builds an Ambiente first and
 * reads amb.messaggi to see which messages a check raised, with their kind and text; the expected
 * texts are kept as constants below. Mostra opens a window holding an exact text, and every data
 * table takes the window kind as its first column through ColonneFinestre. The rows cover the
 * windows' look, the verdict of Controlla, the typing limit and key filter, trimming and
 * upper-casing on key release, which window a field's text opens, and the modal path that opens
 * and then destroys a window.
 */
#include "Ambiente.h"

#include "common/Formati.h"
#include "validators/ApriValidatore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Registering both types lets QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(Identificativo)
Q_DECLARE_METATYPE(Messaggi::Tipo)

using Tipo = Messaggi::Tipo;

namespace {

// This length warning leaves the VAT window open.
const QString Iva = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Prefix only: the window appends the office name and a full stop, or just the full stop when the
// office code has no name.
const QString IvaValida = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                         "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString IvaErrata = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString Cf = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString CfValido = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString CfErrato = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
// This text is shown for an empty or blank card box, never for length: a card number of two digits
// still passes.
const QString Carta = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString CartaErrata = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
// The IBAN window wants exactly 27 characters after outer blanks are trimmed, so short or grouped
// text gets this warning.
const QString Iban = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString IbanValido = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString IbanErrato = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// The number goes into the message as the box holds it after trimming, so a grouped number keeps
// its inner blanks.
QString CartaValida(const QString &numero, const QString &tipo)
{
    return QStringLiteral("Il numero di carta di credito ") + numero
           + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + tipo + '.';
}

// A check window for tipo, shown with exactly this text in its box.
std::unique_ptr<TfrmValidatore> Mostra(QWidget *scheda, Identificativo tipo, const QString &testo = {})
{
    // The window is created with an empty field text and filled through ImpostaTesto. This keeps
    // testo exactly as given, since CreaValidatore trims the field text and can pick another
    // window from it.
    auto finestra = CreaValidatore(scheda, tipo, QString());
    finestra->ImpostaTesto(testo);
    finestra->show();
    return finestra;
}

// The windows in one column of a table.
void ColonneFinestre()
{
    // Every table starts with this column, so each test fetches tipo first.
    QTest::addColumn<Identificativo>("tipo");
}

} // namespace

class TestValidatori : public QObject
{
    Q_OBJECT

private slots:
    void forma_data();
    void forma();
    void verdetti_data();
    void verdetti();
    void limiteDiBattitura_data();
    void limiteDiBattitura();
    void filtroEInvio_data();
    void filtroEInvio();
    void maiuscoleDopoOgniTasto_data();
    void maiuscoleDopoOgniTasto();
    void cursoreRestaAlSuoPosto();
    void sceltaDellaFinestra_data();
    void sceltaDellaFinestra();
    void apriValidatoreModaleEDistrutto();
};

void TestValidatori::forma_data()
{
    ColonneFinestre();
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("istruzione");
    QTest::addColumn<QString>("casella");
    // The titles begin with a blank, and the expected strings keep it.
    QTest::newRow("VAT") << Identificativo::PartitaIva << "TfrmPartitaIva" << " Controllo partita IVA"
                         << "Immettere il numero di partita IVA e premere il pulsante di controllo."
                         << "txtPartitaIva";
    QTest::newRow("fiscal code") << Identificativo::CodiceFiscale << "TfrmCodFisc"
                                 << " Controllo codice fiscale"
                                 << "Immettere il codice fiscale e premere il pulsante di controllo."
                                 << "txtCodFisc";
    QTest::newRow("card") << Identificativo::Carta << "TfrmCarta" << " Controllo carta di credito"
                          << "Immettere il numero di carta di credito e premere il pulsante di controllo."
                          << "txtNumero";
    QTest::newRow("IBAN") << Identificativo::Iban << "TfrmIban" << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo." << "txtIban";
}

void TestValidatori::forma()
{
    QFETCH(Identificativo, tipo);
    QFETCH(QString, finestra);
    QFETCH(QString, titolo);
    QFETCH(QString, istruzione);
    QFETCH(QString, casella);
    Ambiente amb;
    // Other values are set on purpose here. Showing a window must put the shared formats back to
    // dd/mm/yyyy with a comma decimal separator, which the next two checks see.
    FormatSettings = {QStringLiteral("m/d/yyyy"), QLatin1Char('-'), QLatin1Char('.')};
    QWidget scheda;
    // f is declared after scheda, so it is destroyed first. In the other order, scheda would
    // delete its child and the unique_ptr would then delete it again.
    auto f = Mostra(&scheda, tipo, QStringLiteral("12"));
    QCOMPARE(FormatSettings.ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(FormatSettings.DecimalSeparator, QLatin1Char(','));

    QCOMPARE(f->objectName(), finestra);
    QCOMPARE(f->parentWidget(), &scheda);
    QCOMPARE(f->windowTitle(), titolo);
    QCOMPARE(Controllo<QLabel>(f.get(), "lblTitolo")->text(), istruzione);
    QVERIFY(!Controllo<QLabel>(f.get(), "imgLogo")->pixmap().isNull());
    QCOMPARE(Controllo<QPushButton>(f.get(), "btnControlla")->text(), QStringLiteral("Controlla"));
    QCOMPARE(Controllo<QPushButton>(f.get(), "btnChiudi")->text(), QStringLiteral("Chiudi"));
    // Each window names its box differently; the box must be the same widget that Casella returns.
    auto *box = Controllo<QLineEdit>(f.get(), casella.toLatin1().constData());
    QCOMPARE(box, f->Casella());
    QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(box->font().pointSize(), 20);
    QVERIFY(box->font().bold());
    // QFontInfo reads the font actually matched, so a monospace substitute still passes while a
    // proportional one fails.
    QVERIFY(QFontInfo(box->font()).fixedPitch());

    // Shown: focus in the box holding the text, fixed frame without a close box, centred.
    QCOMPARE(f->focusWidget(), box);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes keep the frame from being resized.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    const QPoint scarto = f->frameGeometry().center() - f->screen()->availableGeometry().center();
    // An offset of up to 4 pixels between the frame's centre and the screen's centre is allowed.
    QVERIFY2(scarto.manhattanLength() <= 4, "centred on the screen");
    QVERIFY(amb.messaggi.isEmpty());

    // "Chiudi": closed without a check.
    QTest::mouseClick(Controllo<QPushButton>(f.get(), "btnChiudi"), Qt::LeftButton);
    QVERIFY(!f->isVisible());
    QVERIFY(amb.messaggi.isEmpty());
}

void TestValidatori::verdetti_data()
{
    ColonneFinestre();
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Tipo>("kind");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<bool>("chiude");
    // chiude is false only for the empty or length warnings, after which the window stays open and
    // the focus returns to the box. A verdict on a text of valid length closes the window, whether
    // it passes or not.
    const auto IVA = Identificativo::PartitaIva;
    QTest::newRow("VAT empty") << IVA << "" << Tipo::Avviso << Iva << false;
    QTest::newRow("VAT 10 digits") << IVA << "0000000001" << Tipo::Avviso << Iva << false;
    QTest::newRow("VAT 12 digits") << IVA << "000000000180" << Tipo::Avviso << Iva << false;
    QTest::newRow("VAT Torino") << IVA << "00000000018" << Tipo::Informazione << IvaValida + "Torino." << true;
    QTest::newRow("VAT 120") << IVA << "00000001206" << Tipo::Informazione << IvaValida + "Bologna 2." << true;
    QTest::newRow("VAT Forli") << IVA << "07634520402" << Tipo::Informazione
                               << IvaValida + QString::fromUtf16(u"Forlì.") << true;
    QTest::newRow("VAT code 103") << IVA << "00000001032" << Tipo::Informazione << IvaValida + "." << true;
    QTest::newRow("VAT zeros") << IVA << "00000000000" << Tipo::Informazione << IvaValida + "." << true;
    QTest::newRow("VAT wrong") << IVA << "00000000019" << Tipo::Avviso << IvaErrata << true;
    QTest::newRow("VAT letters") << IVA << "0000000001A" << Tipo::Avviso << IvaErrata << true;
    // A leading blank is not trimmed for VAT. The text has 11 characters, so it passes the length
    // test and then fails as a number.
    QTest::newRow("VAT blank not trimmed") << IVA << " 0000000018" << Tipo::Avviso << IvaErrata << true;

    const auto CF = Identificativo::CodiceFiscale;
    QTest::newRow("CF empty") << CF << "" << Tipo::Avviso << Cf << false;
    QTest::newRow("CF 15") << CF << "AAAAAA00A00A000" << Tipo::Avviso << Cf << false;
    QTest::newRow("CF 17") << CF << "AAAAAA00A00A000II" << Tipo::Avviso << Cf << false;
    QTest::newRow("CF valid") << CF << "AAAAAA00A00A000I" << Tipo::Informazione << CfValido << true;
    QTest::newRow("CF wrong") << CF << "AAAAAA00A00A000J" << Tipo::Avviso << CfErrato << true;
    QTest::newRow("CF Z and 9") << CF << "ZZZZZZ99Z99Z999R" << Tipo::Informazione << CfValido << true;
    // CheckCF refuses lower case, yet this window accepts it and leaves the box unchanged, so it
    // upper-cases a copy before its check.
    QTest::newRow("CF lower case") << CF << "aaaaaa00a00a000i" << Tipo::Informazione << CfValido << true;
    QTest::newRow("CF omocodia") << CF << "RSSMRAURTMLARSNL" << Tipo::Informazione << CfValido << true;
    QTest::newRow("CF colon") << CF << "AAAAAA00A00A00:H" << Tipo::Informazione << CfValido << true;
    QTest::newRow("CF blank inside") << CF << "AAAAAA 0A00A000I" << Tipo::Avviso << CfErrato << true;
    QTest::newRow("CF digit last") << CF << "AAAAAA00A00A0001" << Tipo::Avviso << CfErrato << true;

    const auto CC = Identificativo::Carta;
    QTest::newRow("card empty") << CC << "" << Tipo::Avviso << Carta << false;
    // Blanks alone count as empty, because the card text is trimmed before the empty test.
    QTest::newRow("card blanks") << CC << "   " << Tipo::Avviso << Carta << false;
    QTest::newRow("card Visa") << CC << "4000000000000002" << Tipo::Informazione
                               << CartaValida("4000000000000002", "Visa") << true;
    QTest::newRow("card MasterCard") << CC << "5000000000000009" << Tipo::Informazione
                                     << CartaValida("5000000000000009", "MasterCard") << true;
    QTest::newRow("card Discover") << CC << "6000000000000007" << Tipo::Informazione
                                   << CartaValida("6000000000000007", "Discover") << true;
    QTest::newRow("card Diners") << CC << "30000000000004" << Tipo::Informazione
                                 << CartaValida("30000000000004", "Diner's Club / Carte Blanche") << true;
    QTest::newRow("card Amex") << CC << "340000000000009" << Tipo::Informazione
                               << CartaValida("340000000000009", "American Express") << true;
    QTest::newRow("card JCB") << CC << "3500000000000009" << Tipo::Informazione
                              << CartaValida("3500000000000009", "JCB") << true;
    QTest::newRow("card 34 alone") << CC << "34" << Tipo::Informazione
                                   << CartaValida("34", "American Express") << true;
    QTest::newRow("card with blanks") << CC << " 4000 0000 0000 0002 " << Tipo::Informazione
                                      << CartaValida("4000 0000 0000 0002", "Visa") << true;
    // All 26 digits pass, because only the first 20 count for Vc and the window sets no length for
    // card numbers.
    QTest::newRow("card 26 digits") << CC << "40000000000000000002123456" << Tipo::Informazione
                                    << CartaValida("40000000000000000002123456", "Visa") << true;
    // A passing number whose type TipoCarta leaves empty gets its own second sentence in place of
    // the type.
    QTest::newRow("card 3, no type") << CC << "3200000000000002" << Tipo::Informazione
                                     << "Il numero di carta di credito 3200000000000002 risulta valido."
                                        "\r\n\r\nIl tipo della carta di credito non è riconosciuto."
                                     << true;
    QTest::newRow("card wrong") << CC << "4000000000000003" << Tipo::Avviso << CartaErrata << true;
    QTest::newRow("card first digit 2") << CC << "2000000000000006" << Tipo::Avviso << CartaErrata << true;
    // Vc gives 5 here, a passing result by its own rule, but the window reports the number wrong,
    // so a non-zero result is not enough for a card to be accepted.
    QTest::newRow("card first digit 7") << CC << "7000000000000005" << Tipo::Avviso << CartaErrata << true;
    QTest::newRow("card no digit") << CC << "abc" << Tipo::Avviso << CartaErrata << true;

    const auto IB = Identificativo::Iban;
    QTest::newRow("IBAN empty") << IB << "" << Tipo::Avviso << Iban << false;
    QTest::newRow("IBAN 26") << IB << "IT83A000000000000000000000" << Tipo::Avviso << Iban << false;
    // Inner blanks stay for the length test. The grouped form is 33 characters and gets the length
    // warning, even though CheckIBAN alone accepts grouped text.
    QTest::newRow("IBAN groups") << IB << "IT60 X054 2811 1010 0000 0123 456" << Tipo::Avviso << Iban << false;
    QTest::newRow("IBAN zeros") << IB << "IT83A0000000000000000000000" << Tipo::Informazione << IbanValido << true;
    QTest::newRow("IBAN check 84") << IB << "IT84A0000000000000000000000" << Tipo::Avviso << IbanErrato << true;
    QTest::newRow("IBAN lower case") << IB << "it60x0542811101000000123456" << Tipo::Informazione << IbanValido << true;
    // Outer blanks are trimmed before the 27-character test.
    QTest::newRow("IBAN blanks around") << IB << "  IT60X0542811101000000123456 " << Tipo::Informazione
                                        << IbanValido << true;
    QTest::newRow("IBAN French") << IB << "FR1420041010050500013M02606" << Tipo::Informazione << IbanValido << true;
    QTest::newRow("IBAN hyphen") << IB << "IT60X054281110100-000123456" << Tipo::Avviso << IbanErrato << true;
    QTest::newRow("IBAN slash") << IB << "IT60X054281110100/000123456" << Tipo::Avviso << IbanErrato << true;
}

void TestValidatori::verdetti()
{
    QFETCH(Identificativo, tipo);
    QFETCH(QString, testo);
    QFETCH(Tipo, kind);
    QFETCH(QString, messaggio);
    QFETCH(bool, chiude);
    Ambiente amb;
    auto f = Mostra(nullptr, tipo, testo);
    // Focus is taken away first, so the focus check at the end proves that the window itself puts
    // the focus back in the box after a warning.
    f->Casella()->clearFocus();
    QTest::mouseClick(Controllo<QPushButton>(f.get(), "btnControlla"), Qt::LeftButton);
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, kind);
    QCOMPARE(amb.messaggi[0].testo, messaggio);
    QCOMPARE(f->isVisible(), !chiude);
    // Clicking changes nothing in the box; lower case stays until a key is released there.
    QCOMPARE(f->Casella()->text(), testo);
    if (!chiude)
        QCOMPARE(f->focusWidget(), f->Casella());
}

void TestValidatori::limiteDiBattitura_data()
{
    ColonneFinestre();
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<int>("limite");
    // The limits are 11, 16, 30 and 27, and each key string is longer than its limit.
    QTest::newRow("VAT") << Identificativo::PartitaIva << "12345678901234567890" << 11;
    QTest::newRow("fiscal code") << Identificativo::CodiceFiscale << "ABCDEFGHIJKLMNOPQRSTUV" << 16;
    QTest::newRow("card") << Identificativo::Carta << "1234567890123456789012345678901234567890" << 30;
    QTest::newRow("IBAN") << Identificativo::Iban << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" << 27;
}

void TestValidatori::limiteDiBattitura()
{
    QFETCH(Identificativo, tipo);
    QFETCH(QString, tasti);
    QFETCH(int, limite);
    Ambiente amb;
    auto f = Mostra(nullptr, tipo);
    QLineEdit *box = f->Casella();
    QTest::keyClicks(box, tasti);
    QCOMPARE(box->text(), tasti.left(limite));

    // A selected part is replaced within the limit.
    box->setSelection(0, 2);
    QTest::keyClicks(box, QStringLiteral("99"));
    // In the VAT row, 12345678901 becomes 99345678901: the two typed digits replace the selection,
    // so the length stays at 11.
    QCOMPARE(box->text(), QStringLiteral("99") + tasti.mid(2, limite - 2));

    // A longer handed text is shown whole; typing cannot lengthen it, deleting shortens it.
    const QString lungo = tasti.left(limite + 3);
    // ImpostaTesto puts in the whole text, three characters over the limit, with the cursor at the
    // start.
    f->ImpostaTesto(lungo);
    QCOMPARE(box->text(), lungo);
    QCOMPARE(box->cursorPosition(), 0);
    box->end(false);
    // A key typed at the end of the over-long text adds nothing.
    QTest::keyClick(box, Qt::Key_5, Qt::NoModifier);
    QCOMPARE(box->text(), lungo);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), lungo.chopped(1));
}

void TestValidatori::filtroEInvio_data()
{
    ColonneFinestre();
    QTest::addColumn<QString>("atteso");
    // Blanks typed at the end go at the key's release where the box is trimmed.
    QTest::newRow("VAT: digits only") << Identificativo::PartitaIva << "123";
    QTest::newRow("card: digits only") << Identificativo::Carta << "123";
    // For the fiscal code and the IBAN, 1a2-b 3X gives 1A2-B3X. Each release upper-cases the box,
    // and the blank typed after b is trimmed on its own release before 3 arrives. The VAT and card
    // boxes keep only 1, 2 and 3.
    QTest::newRow("fiscal code: any key") << Identificativo::CodiceFiscale << "1A2-B3X";
    QTest::newRow("IBAN: any key") << Identificativo::Iban << "1A2-B3X";
}

void TestValidatori::filtroEInvio()
{
    QFETCH(Identificativo, tipo);
    QFETCH(QString, atteso);
    Ambiente amb;
    auto f = Mostra(nullptr, tipo);
    QLineEdit *box = f->Casella();
    QTest::keyClicks(box, QStringLiteral("1a2-b 3X"));
    QCOMPARE(box->text(), atteso);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);
    // Left puts the cursor before the last character, and backspace removes the one before it. So
    // 123 becomes 13, and 1A2-B3X becomes 1A2-BX.
    QCOMPARE(box->text(), atteso.chopped(2) + atteso.right(1));

    // Return moves the focus to "Controlla" without pressing it; Return on
    // the focused button presses it.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f->focusWidget(), Controllo<QPushButton>(f.get(), "btnControlla"));
    QVERIFY(amb.messaggi.isEmpty());
    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    // The second Return presses the button, and the check raises exactly one message.
    QCOMPARE(amb.messaggi.size(), 1);
}

void TestValidatori::maiuscoleDopoOgniTasto_data()
{
    ColonneFinestre();
    QTest::addColumn<QString>("consegnato");
    QTest::addColumn<QString>("atteso");
    // On release only the VAT box is left alone. The others are trimmed of blanks and tabs alike
    // and upper-cased in ASCII letters only, so à stays lower case and inner blanks remain.
    QTest::newRow("VAT: unchanged") << Identificativo::PartitaIva << " ab1 " << " ab1 ";
    QTest::newRow("fiscal code") << Identificativo::CodiceFiscale << " rss mrà " << QString::fromUtf16(u"RSS MRà");
    QTest::newRow("card") << Identificativo::Carta << " 4000 0000 x " << "4000 0000 X";
    QTest::newRow("IBAN") << Identificativo::Iban << "\tit60 x\t" << "IT60 X";
}

void TestValidatori::maiuscoleDopoOgniTasto()
{
    QFETCH(Identificativo, tipo);
    QFETCH(QString, consegnato);
    QFETCH(QString, atteso);
    Ambiente amb;
    auto f = Mostra(nullptr, tipo, consegnato);
    QLineEdit *box = f->Casella();
    // The handed text keeps its case until a key is released in the box.
    QCOMPARE(box->text(), consegnato);
    // Pressing alone changes nothing; the change comes with the release.
    QTest::keyPress(box, Qt::Key_Home);
    QCOMPARE(box->text(), consegnato);
    QTest::keyRelease(box, Qt::Key_Home);
    QCOMPARE(box->text(), atteso);
}

void TestValidatori::cursoreRestaAlSuoPosto()
{
    Ambiente amb;
    // The text starts with two blanks, and position 4 is before c. Typing X gives two blanks then
    // abXcdef with the cursor at 5. The release trims the blanks and upper-cases the rest, and the
    // cursor moves back by the two removed characters to 3, still just after X.
    auto f = Mostra(nullptr, Identificativo::CodiceFiscale, QStringLiteral("  abcdef"));
    QLineEdit *box = f->Casella();
    box->setCursorPosition(4);
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->text(), QStringLiteral("ABXCDEF"));
    QCOMPARE(box->cursorPosition(), 3);
}

void TestValidatori::sceltaDellaFinestra_data()
{
    ColonneFinestre();
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("suggerimento");
    const QString iva = QStringLiteral("Controlla il numero di partita IVA.");
    const QString cf = QStringLiteral("Controlla il codice fiscale.");
    // CreaValidatore trims the field text before putting it in the box, while inner blanks and
    // case are kept.
    QTest::newRow("VAT trimmed") << Identificativo::PartitaIva << "  00000000018 " << "TfrmPartitaIva"
                                 << "00000000018" << iva;
    QTest::newRow("VAT with letters") << Identificativo::PartitaIva << "ab" << "TfrmPartitaIva" << "ab" << iva;
    QTest::newRow("fiscal code") << Identificativo::CodiceFiscale << " rssmra85t10a562s\t" << "TfrmCodFisc"
                                 << "rssmra85t10a562s" << cf;
    // A fiscal code field holding only digits opens the VAT window. One letter, an inner blank, or
    // no text at all keep the fiscal code window.
    QTest::newRow("fiscal code of digits") << Identificativo::CodiceFiscale << " 000000000180 "
                                           << "TfrmPartitaIva" << "000000000180" << cf;
    QTest::newRow("fiscal code empty") << Identificativo::CodiceFiscale << "" << "TfrmCodFisc" << "" << cf;
    QTest::newRow("fiscal code blanks") << Identificativo::CodiceFiscale << "   " << "TfrmCodFisc" << "" << cf;
    QTest::newRow("fiscal code, one letter") << Identificativo::CodiceFiscale << "12345678901A"
                                             << "TfrmCodFisc" << "12345678901A" << cf;
    QTest::newRow("fiscal code, inner blank") << Identificativo::CodiceFiscale << "123 456" << "TfrmCodFisc"
                                              << "123 456" << cf;
    QTest::newRow("card") << Identificativo::Carta << " 4000 0000 0000 0002 " << "TfrmCarta"
                          << "4000 0000 0000 0002" << "Controlla il numero di carta di credito.";
    QTest::newRow("IBAN") << Identificativo::Iban << " it60 x " << "TfrmIban" << "it60 x"
                          << "Controlla l'IBAN.";
}

void TestValidatori::sceltaDellaFinestra()
{
    QFETCH(Identificativo, tipo);
    QFETCH(QString, campo);
    QFETCH(QString, finestra);
    QFETCH(QString, testo);
    QFETCH(QString, suggerimento);
    Ambiente amb;
    QWidget scheda;
    // Creation alone decides the window kind and the box text; the window is never shown here.
    auto f = CreaValidatore(&scheda, tipo, campo);
    QCOMPARE(f->objectName(), finestra);
    QCOMPARE(f->parentWidget(), &scheda);
    QCOMPARE(f->Casella()->text(), testo);
    // The hint depends on tipo alone, so the digits-only fiscal code row keeps the fiscal code
    // hint even though it opened the VAT window.
    QCOMPARE(SuggerimentoValidatore(tipo), suggerimento);
}

void TestValidatori::apriValidatoreModaleEDistrutto()
{
    Ambiente amb;
    QWidget scheda;
    scheda.show();
    bool visto = false;
    // The callback is set before ApriValidatore, because that call shows the window modally and
    // the callback has to act while the window is open inside it.
    SuFinestraModale([&](QWidget *modale) {
        visto = true;
        QCOMPARE(modale->objectName(), QStringLiteral("TfrmPartitaIva"));
        QCOMPARE(modale->parentWidget(), &scheda);
        auto *box = Controllo<QLineEdit>(modale, "txtPartitaIva");
        QCOMPARE(box->text(), QStringLiteral("000000000180"));
        QCOMPARE(modale->focusWidget(), box);
        // The length warning keeps the window open; "Chiudi" closes it.
        QTest::mouseClick(Controllo<QPushButton>(modale, "btnControlla"), Qt::LeftButton);
        QVERIFY(modale->isVisible());
        QTest::mouseClick(Controllo<QPushButton>(modale, "btnChiudi"), Qt::LeftButton);
    });
    // A fiscal code field of twelve digits with outer blanks opens the VAT window holding the
    // trimmed text.
    ApriValidatore(&scheda, Identificativo::CodiceFiscale, QStringLiteral(" 000000000180 "));
    QVERIFY(visto);
    // Only the length warning was raised; Chiudi adds no message.
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].testo, Iva);
    // No validator window is left among scheda's children, so ApriValidatore destroys the window
    // once it closes.
    QVERIFY(scheda.findChildren<TfrmValidatore *>().isEmpty());
}

// A full application main is needed, since these tests create and show widgets.
QTEST_MAIN(TestValidatori)
#include "tst_Validatori.moc"
