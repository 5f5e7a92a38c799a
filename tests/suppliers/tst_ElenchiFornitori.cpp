/*
 * Tests the supplier list windows. It covers how one list line is built, the search window's
 * criteria, a search against an unreadable archive, reloading a chosen line into the supplier
 * card, importing it into the product card, and the call-back list. Lines are fixed-width name,
 * owner and phone columns followed by one whole tail field, so different records can produce equal
 * lines; several tests check that a double-click then loads the later matching record. Archives
 * are written per test, and modal windows are handled by callbacks registered before the button
 * that opens them.
 */
#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"

#include "app/Applicazione.h"
#include "common/Archivio.h"
#include "common/Testi.h"
#include "products/Magazzino.h"
#include "products/SchedaArticolo.h"
#include "suppliers/Fornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/TrovaFornitori.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest>

namespace {

using S = TSchedaFornitore;

TSchedaFornitore Fornitore(const Campi &campi)
{
    // Defaults the call-back flag to not flagged. Entries in campi come after it and, as the
    // flagged suppliers below show, take precedence.
    return SchedaCon<TSchedaFornitore>(Campi{{S::Ricontatta, RicontattaNo}} + campi);
}

// The company names at the start of list lines.
QStringList Ditte(const QStringList &righe)
{
    // 30 is the width of the name column, so only the company names are compared.
    return InizioRighe(righe, 30);
}

// Two suppliers whose lines are equal in the search and in the call-back
// list (the 30 characters of the name hide the rest), another one between them.
QList<TSchedaFornitore> RigheUguali()
{
    // This prefix is exactly 30 characters, trailing blank included, so Nord and Sud fall beyond
    // the name column. The shared phone and issues make the two lines identical, and the IBAN
    // tells which record was loaded.
    const QString ditta = QStringLiteral("Forniture Industriali Riunite ");
    return {Fornitore({{S::Ditta, ditta + "Nord"}, {S::Recapito, "011 1"}, {S::Iban, "PRIMA"},
                       {S::Ricontatta, RicontattaSi}, {S::Questioni, "prezzi"}}),
            Fornitore({{S::Ditta, "Altra"}, {S::Ricontatta, RicontattaSi}}),
            Fornitore({{S::Ditta, ditta + "Sud"}, {S::Recapito, "011 1"}, {S::Iban, "ULTIMA"},
                       {S::Questioni, "prezzi"}})};
}

} // namespace

class TestElenchiFornitori : public QObject
{
    Q_OBJECT

private slots:
    void rigaFornitore_data();
    void rigaFornitore();
    void criteri_data();
    void criteri();
    void ricercaArchivioInaccessibile();
    void ricaricaNellaSchedaFornitori();
    void importaNellaSchedaArticolo();
    void etichettaSconosciuta();
    void ricontatta();
};

void TestElenchiFornitori::rigaFornitore_data()
{
    QTest::addColumn<Campi>("campi");
    QTest::addColumn<int>("coda");
    QTest::addColumn<QString>("riga");

    // The line is Ditta padded to 30, two blanks, Titolare trimmed and padded to 30, two blanks,
    // "Tel. " plus Recapito padded to 20, two blanks, then the tail field. Questioni is absent
    // because the tail here is Note.
    QTest::newRow("columns padded, the notes as tail")
        << Campi{{S::Ditta, "Rossi srl"}, {S::Titolare, " Mario Rossi "}, {S::Recapito, "011 123456"},
                 {S::Note, "chiamare"}, {S::Questioni, "non in riga"}}
        << int(S::Note)
        << "Rossi srl" + Blanchi(21) + "  Mario Rossi" + Blanchi(19) + "  Tel. 011 123456" + Blanchi(10)
               + "  chiamare";
    // An empty owner becomes 30 blanks, and an empty tail leaves the line ending in the two
    // separating blanks.
    QTest::newRow("blank tail ends with two blanks")
        << Campi{{S::Ditta, "Beta"}, {S::Recapito, "mail"}} << int(S::Questioni)
        << "Beta" + Blanchi(26) + "  " + Blanchi(30) + "  Tel. mail" + Blanchi(16) + "  ";
    const QString lunga = QStringLiteral("Questione ") + QString(240, QLatin1Char('q'));
    // Name and owner are cut to 30 and the phone to 20, while the 250-character tail is kept
    // whole.
    QTest::newRow("long fields cut, the tail whole")
        << Campi{{S::Ditta, QString(35, QLatin1Char('D'))}, {S::Titolare, QString(40, QLatin1Char('T'))},
                 {S::Recapito, QString(25, QLatin1Char('R'))}, {S::Questioni, lunga}}
        << int(S::Questioni)
        << QString(30, QLatin1Char('D')) + "  " + QString(30, QLatin1Char('T')) + "  Tel. "
               + QString(20, QLatin1Char('R')) + "  " + lunga;
}

void TestElenchiFornitori::rigaFornitore()
{
    QFETCH(Campi, campi);
    QFETCH(int, coda);
    QFETCH(QString, riga);
    const TSchedaFornitore scheda = Fornitore(campi);
    const QString costruita = RigaFornitore(scheda, S::Campo(coda));
    QCOMPARE(costruita, riga);
    // The tail starts at 30 + 2 + 30 + 2 + 5 + 20 + 2 = 91 and equals the trimmed field.
    QCOMPARE(costruita.mid(91), Trim(scheda[coda]));
}

void TestElenchiFornitori::criteri_data()
{
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("ditte");

    const QStringList tutte{"Alfa", "Beta", "Gamma"};
    QTest::newRow("all blank lists everything") << "txtDitta" << "" << tutte;
    // "mi" matches Milano and Rimini, since the criterion is a case-insensitive substring; results
    // are sorted A to Z.
    QTest::newRow("town, substring, A to Z") << "txtComuneRes" << "mi" << QStringList{"Alfa", "Beta"};
    // The digits match anywhere in the VAT number: both 01234567890 and 55512345555 contain 2345.
    QTest::newRow("four digits of the VAT number") << "txtPartitaIva" << "2345" << QStringList{"Alfa", "Gamma"};
    QTest::newRow("letters in the VAT criterion") << "txtPartitaIva" << "IT" << QStringList{"Beta"};
    QTest::newRow("name") << "txtDitta" << "GAM" << QStringList{"Gamma"};
    QTest::newRow("owner") << "txtTitolare" << "bianchi" << QStringList{"Beta"};
    QTest::newRow("fiscal code") << "txtCodFisc" << "vrd" << QStringList{"Gamma"};
    QTest::newRow("address") << "txtIndirizzoRes" << "via po" << QStringList{"Alfa"};
    QTest::newRow("articles") << "txtArticoli" << "viti" << QStringList{"Alfa", "Gamma"};
    QTest::newRow("offers") << "txtOfferte" << "10%" << QStringList{"Beta"};
    QTest::newRow("pending issues") << "txtQuestioni" << "ritardo" << QStringList{"Gamma"};
    // Only the notes field is searched here: Alfa's town, Milano, does not match, while Beta's
    // note does.
    QTest::newRow("notes") << "txtNote" << "milano" << QStringList{"Beta"};
    // No match gives an empty list and a count of 0.
    QTest::newRow("no match") << "txtNote" << "nessuno" << QStringList{};
}

void TestElenchiFornitori::criteri()
{
    QFETCH(QString, casella);
    QFETCH(QString, testo);
    QFETCH(QStringList, ditte);
    Ambiente amb;
    ScriviArchivio({
        Fornitore({{S::Ditta, "Alfa"}, {S::ComuneRes, "Milano"}, {S::PartitaIva, "01234567890"},
                   {S::IndirizzoRes, "Via Po 3"}, {S::Articoli, "Viti"}}),
        Fornitore({{S::Ditta, "Beta"}, {S::ComuneRes, "Rimini"}, {S::PartitaIva, "IT987"},
                   {S::Titolare, "Anna Bianchi"}, {S::Offerte, "sconto 10%"}, {S::Note, "sede a Milano"}}),
        Fornitore({{S::Ditta, "Gamma"}, {S::ComuneRes, "Torino"}, {S::PartitaIva, "55512345555"},
                   {S::CodFisc, "VRDGPP"}, {S::Articoli, "Bulloni e viti"}, {S::Questioni, "Ritardo"}}),
    });
    QWidget scheda;
    // Parented to a bare widget, with the memory label set by hand.
    TfrmTrovaFornitori finestra(&scheda);
    finestra.ImpostaMemoria(QStringLiteral("fornitori"));
    finestra.show();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    QCOMPARE(finestra.windowTitle(), QStringLiteral(" Trova Fornitori in archivio"));
    // The name box has focus when the window opens; focus is then moved to the chosen box before
    // typing.
    QCOMPARE(QApplication::focusWidget(), Controllo<QLineEdit>(&finestra, "txtDitta"));
    QLineEdit *criterio = Controllo<QLineEdit>(&finestra, qPrintable(casella));
    criterio->setFocus();
    QTest::keyClicks(criterio, testo);
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    QCOMPARE(Ditte(RigheMostrate(&finestra)), ditte);
    // The count in the label equals the number of listed suppliers.
    QCOMPARE(Controllo<QLabel>(&finestra, "lblTrovate")->text(),
             "Il presente riepilogo contiene " + QString::number(ditte.size()) + " schede.");
    QVERIFY(amb.messaggi.isEmpty());

    // The print title.
    SuFinestraModale([](QWidget *modale) { qobject_cast<QPrintDialog *>(modale)->reject(); });
    Controllo<QPushButton>(&finestra, "btnStampa")->click();
    QCOMPARE(finestra.frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(), QStringLiteral("Riepilogo Fornitori"));
}

void TestElenchiFornitori::ricercaArchivioInaccessibile()
{
    Ambiente amb;
    // A directory named like the supplier archive makes opening the archive fail.
    QVERIFY(QDir(amb.cartella()).mkdir(QString::fromLatin1(FileFornitori)));
    QWidget scheda;
    TfrmTrovaFornitori finestra(&scheda);
    finestra.show();
    QTest::keyClicks(Controllo<QLineEdit>(&finestra, "txtNote"), "x");
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(amb.messaggi[0].testo, AvvisoArchivio());
    // After the warning, the start panel is still shown and the typed criterion is kept.
    QVERIFY(Controllo<QWidget>(&finestra, "panAvvio")->isVisible());
    QCOMPARE(Controllo<QLineEdit>(&finestra, "txtNote")->text(), QStringLiteral("x"));
}

void TestElenchiFornitori::ricaricaNellaSchedaFornitori()
{
    Ambiente amb;
    ScriviArchivio(RigheUguali());
    AvviaProgramma();
    frmFornitori->show();
    // Both equal lines load the later record, flag and number included.
    SuFinestraModale([](QWidget *cerca) {
        // The search opened from the supplier card carries the label "fornitori".
        QCOMPARE(Controllo<QLabel>(cerca, "lblMemory")->text(), QStringLiteral("fornitori"));
        Controllo<QPushButton>(cerca, "btnCerca")->click();
        QCOMPARE(RigheMostrate(cerca).size(), 3);
        // Row 1 is the Nord line, sorted after Altra; its text equals the Sud line.
        DoppioClic(cerca, 1);
    });
    // The box is ticked beforehand, so the reload must clear it from the loaded record.
    Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->setChecked(true);
    Controllo<QPushButton>(frmFornitori, "cmdTrova")->click();
    // ULTIMA at position 3 shows that the later of the two equal records, Sud, was loaded.
    QCOMPARE(Controllo<QLineEdit>(frmFornitori, "txtIban")->text(), QStringLiteral("ULTIMA"));
    QCOMPARE(Controllo<QLabel>(frmFornitori, "lblPosizione")->text(), QStringLiteral("3"));
    QVERIFY(!Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->isChecked());

    SuFinestraModale([](QWidget *cerca) {
        QTest::keyClicks(Controllo<QLineEdit>(cerca, "txtDitta"), "altra");
        Controllo<QPushButton>(cerca, "btnCerca")->click();
        // The lowercase criterion "altra" still finds Altra, alone in row 0.
        DoppioClic(cerca, 0);
    });
    Controllo<QPushButton>(frmFornitori, "cmdTrova")->click();
    QCOMPARE(Controllo<QLineEdit>(frmFornitori, "txtDitta")->text(), QStringLiteral("Altra"));
    QCOMPARE(Controllo<QLabel>(frmFornitori, "lblPosizione")->text(), QStringLiteral("2"));
    // Altra is flagged, so the box is ticked again.
    QVERIFY(Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->isChecked());
    QVERIFY(amb.messaggi.isEmpty());
}

void TestElenchiFornitori::importaNellaSchedaArticolo()
{
    Ambiente amb;
    ScriviArchivio({Fornitore({{S::Ditta, "Rossi srl"}, {S::Recapito, "011 555"}, {S::Ordine, "via fax"}}),
                    Fornitore({{S::Ditta, "Verdi snc"}, {S::Ordine, " telefono "}, {S::Note, "n"}})});
    AvviaProgramma();
    frmMagazzino->show();
    TSchedaArticolo articolo;
    // Each article field holds its own name cut to its capacity, so PercIva becomes "Pe". Any
    // field the import touches then differs from the expected card.
    for (int campo = 0; campo < TSchedaArticolo::NumeroCampi; ++campo)
        articolo[campo] =
            QString::fromLatin1(TracciatoArticolo.Campo(campo).Nome).left(TracciatoArticolo.Campo(campo).Capacita);
    // The card is shown as record 4 with no product archive on disk.
    frmMagazzino->MostraScheda(articolo, 4);
    auto *panInfo = Controllo<QLabel>(frmMagazzino, "panInfo");
    // A marker text that the import must leave untouched.
    panInfo->setText(QStringLiteral("stato"));

    SuFinestraModale([](QWidget *cerca) {
        // Opened from the product card, the search carries the label "magazzino".
        QCOMPARE(Controllo<QLabel>(cerca, "lblMemory")->text(), QStringLiteral("magazzino"));
        Controllo<QPushButton>(cerca, "btnCerca")->click();
        // Row 1 is Verdi snc, sorted after Rossi srl.
        DoppioClic(cerca, 1);
    });
    Controllo<QPushButton>(frmMagazzino, "impFornitore")->click();

    // Name, contact (blank: emptied) and ordering method; nothing else changes.
    TSchedaArticolo atteso = articolo;
    atteso[TSchedaArticolo::Fornitore] = QStringLiteral("Verdi snc");
    atteso[TSchedaArticolo::Recapiti] = QString();
    atteso[TSchedaArticolo::Ordine] = QStringLiteral("telefono");
    // Verdi has no phone, so Recapiti is emptied, and " telefono " arrives trimmed.
    QVERIFY(frmMagazzino->SchedaCorrente() == atteso);
    QCOMPARE(Controllo<QLabel>(frmMagazzino, "lblPosizione")->text(), QStringLiteral("4"));
    QCOMPARE(panInfo->text(), QStringLiteral("stato"));
    QVERIFY(amb.messaggi.isEmpty());
    // The import only changes the card on screen; nothing is written to the product archive.
    QVERIFY(!QFile::exists(amb.percorso(QString::fromLatin1(FileMagazzino))));
}

void TestElenchiFornitori::etichettaSconosciuta()
{
    Ambiente amb;
    ScriviArchivio({Fornitore({{S::Ditta, "Rossi srl"}})});
    AvviaProgramma();
    TfrmTrovaFornitori finestra(frmFornitori);
    // With a capital F, the label matches neither "fornitori" nor "magazzino".
    finestra.ImpostaMemoria(QStringLiteral("Fornitori"));
    finestra.show();
    Controllo<QPushButton>(&finestra, "btnCerca")->click();
    DoppioClic(&finestra, 0);
    // The double-click closes the window but loads nothing into the supplier card.
    QVERIFY(!finestra.isVisible());
    QCOMPARE(Controllo<QLineEdit>(frmFornitori, "txtDitta")->text(), QString());
    QCOMPARE(Controllo<QLabel>(frmFornitori, "lblPosizione")->text(), QString());
}

void TestElenchiFornitori::ricontatta()
{
    Ambiente amb;
    QList<TSchedaFornitore> schede = RigheUguali();
    // Only the exact flag value counts, so "Si" without the accent, an empty flag and lowercase
    // "sì" are all left out.
    schede << Fornitore({{S::Ditta, "Senza accento"}, {S::Ricontatta, "Si"}})
           << Fornitore({{S::Ditta, "Flag vuoto"}, {S::Ricontatta, ""}})
           << Fornitore({{S::Ditta, "Accento minuscolo"}, {S::Ricontatta, "sì"}})
           << Fornitore({{S::Ditta, "Delta"}, {S::Ricontatta, RicontattaSi}, {S::Note, "non in riga"}});
    ScriviArchivio(schede);
    AvviaProgramma();
    frmFornitori->show();

    // Flagged "Sì" only, in sorted order, the pending issues as tail; the
    // unflagged record with an equal line is loaded by the double-click.
    SuFinestraModale([](QWidget *elenco) {
        QCOMPARE(elenco->windowTitle(), QStringLiteral(" Riepilogo Fornitori da ricontattare"));
        const QStringList righe = RigheMostrate(elenco);
        // The flagged suppliers are Altra, Delta and the Nord record. Sud is not flagged, so only
        // one Forniture line appears.
        QCOMPARE(Ditte(righe), (QStringList{"Altra", "Delta", "Forniture Industriali Riunite"}));
        // The tail is Questioni: phone "011 1" padded to 20, two blanks, then "prezzi".
        QVERIFY(righe[2].endsWith(QStringLiteral("011 1") + Blanchi(15) + "  prezzi"));
        // Delta has an empty phone and empty issues, giving "Tel. " with 20 blanks and the final
        // two blanks; its note is not shown.
        QVERIFY(righe[1].endsWith(QStringLiteral("Tel. ") + Blanchi(20) + "  "));
        SuFinestraModale([](QWidget *modale) { qobject_cast<QPrintDialog *>(modale)->reject(); });
        Controllo<QPushButton>(elenco, "btnStampa")->click();
        QCOMPARE(static_cast<TfrmRicontattaFor *>(elenco)->frxReport().Trova(QStringLiteral("txtTitolo"))->Testo(),
                 QStringLiteral("Riepilogo Fornitori da ricontattare"));
        // Row 2's line equals the one the unflagged Sud record would give, and Sud is the record
        // that loads.
        DoppioClic(elenco, 2);
    });
    Controllo<QPushButton>(frmFornitori, "cmdRicontatta")->click();
    QCOMPARE(Controllo<QLineEdit>(frmFornitori, "txtIban")->text(), QStringLiteral("ULTIMA"));
    QCOMPARE(Controllo<QLabel>(frmFornitori, "lblPosizione")->text(), QStringLiteral("3"));

    // Unticked and saved, the supplier leaves the list.
    Controllo<QPushButton>(frmFornitori, "cmdPrimo")->click();
    Controllo<QCheckBox>(frmFornitori, "chkRicontatta")->setChecked(false);
    Controllo<QPushButton>(frmFornitori, "cmdSalva")->click();
    // RigheRicontatta reads the list again after the save, and the Forniture line is gone.
    QCOMPARE(Ditte(RigheRicontatta()), (QStringList{"Altra", "Delta"}));
}

QUARVEL_TEST_MAIN(TestElenchiFornitori)
#include "tst_ElenchiFornitori.moc"
