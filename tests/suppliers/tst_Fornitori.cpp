/*
 * Drives the supplier card window frmFornitori as a user would, through its named controls, and
 * checks what it shows, which messages it raises and the bytes it leaves in the supplier archive.
 * Each test builds an Ambiente first and then opens the card, so the archive folder, the recorded
 * messages and the opened links belong to that test alone. The small helpers in the anonymous
 * namespace bind the shared support functions to this card's window and control names. Caselle
 * gives both the record order and the order that Return follows. The record size of 3643 bytes and
 * the flag offset of 2134 come from the record layout checked in tst_SchedaFornitore.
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
#include "suppliers/Fornitori.h"
#include "suppliers/SchedaFornitore.h"
#include "validators/Validatore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

using F = TSchedaFornitore;
using Tipo = Messaggi::Tipo;

namespace {

// Warning expected when saving with a blank or all-space company name.
const QString DittaMancante = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.");
const QString Inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString Salvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The "\n\r\n\r" separators are part of the text the card shows, so they must match exactly.
const QString DuplicaPronta =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

// The 23 boxes in record order, which is also the Return chain.
const char *const Caselle[] = {
    "txtDitta",   "txtTitolare", "txtRecapito", "txtIndirizzoRes", "txtProvRes",   "txtComuneRes",
    "txtCapRes",  "txtPagamento", "txtTelCasa", "txtTelUff",       "txtTelCel",    "txtFax",
    "txtEmail",   "txtCodFisc",  "txtCarta",    "txtScadeCarta",   "txtPartitaIva", "txtIban",
    "txtArticoli", "txtOfferte", "txtOrdine",   "txtQuestioni",    "txtNote",
};
// Labels for the three attachment files and their descriptions; they stay hidden, yet they are
// cleared along with the card.
const char *const Nascoste[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};

// The province box is an editable combo box; its text lives in the combo's line edit, which Box
// reaches.
QComboBox *Provincia()
{
    return Controllo<QComboBox>(frmFornitori, "txtProvRes");
}

// A box by name; the province by its combo box's edit box.
QLineEdit *Box(const char *nome)
{
    return Casella(frmFornitori, nome);
}

// The widget that takes the focus for a box.
QWidget *Fuoco(const char *nome)
{
    return FuocoDi(frmFornitori, nome);
}

QLabel *Lbl(const char *nome)
{
    return Controllo<QLabel>(frmFornitori, nome);
}

QCheckBox *Spunta()
{
    return Controllo<QCheckBox>(frmFornitori, "chkRicontatta");
}

// Clicks a push button of the card by object name; it is also passed on as the press callback to
// shared helpers.
void Premi(const char *comando)
{
    Clic<QPushButton>(frmFornitori, comando);
}

// A supplier whose every field holds its own name and n, with the flag given.
TSchedaFornitore Fornitore(int n, const QString &flag = RicontattaNo)
{
    TSchedaFornitore scheda = SchedaDiNomi<TSchedaFornitore>(n);
    scheda[F::Ricontatta] = flag;
    return scheda;
}

// Hands the records to the shared ::ScriviArchivio in list order, so position 1 is the first
// element.
void ScriviArchivio(const Ambiente &, const QList<TSchedaFornitore> &schede)
{
    ::ScriviArchivio(schede);
}

// Reads the archive file from the test's folder; it is empty when the file is missing, is not a
// regular file or cannot be read (see LeggiFile).
QByteArray ByteArchivio(const Ambiente &amb)
{
    return LeggiFile(amb.percorso(QString::fromLatin1(FileFornitori)));
}

// Decodes record n of the archive bytes; n counts from 1, as lblPosizione does.
TSchedaFornitore Record(const QByteArray &archivio, int n)
{
    return SchedaN<TSchedaFornitore>(archivio, n);
}

// The card shown by the start menu.
void ApriScheda()
{
    ApriDalMenu(frmFornitori, "btnFornitori");
}

// Types a text key by key, letters outside ASCII included.
void Digita(QWidget *casella, const QString &testo)
{
    // Each character goes on its own: ASCII through keyClick, and any other character as a press
    // and a release that carry only the text, with key code 0. For example, "è1" sends è as raw
    // events and then 1 as a key click.
    for (const QChar c : testo) {
        if (c.unicode() < 128) {
            QTest::keyClick(casella, c.toLatin1());
            continue;
        }
        QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(casella, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(casella, &rilasciato);
    }
}

void VerificaSchedaVuota()
{
    // The 23 boxes and the 6 hidden labels, 29 controls in all, must be empty, and the tick box
    // must be clear too.
    QList<const char *> controlli(std::begin(Caselle), std::end(Caselle));
    controlli += QList<const char *>(std::begin(Nascoste), std::end(Nascoste));
    VerificaVuota(frmFornitori, std::span(controlli.constData(), controlli.size()));
    QVERIFY(!Spunta()->isChecked());
}

} // namespace

class TestFornitori : public QObject
{
    Q_OBJECT

private slots:
    void controlliComeDaTabella();
    void schedaVuota_data();
    void schedaVuota();
    void salvaSenzaDitta();
    void salvaConSpunta();
    void spuntaAlCaricamento_data();
    void spuntaAlCaricamento();
    void duplica();
    void archivioInaccessibile_data();
    void archivioInaccessibile();
    void tastiECatena();
    void uscita();
    void rigaDiStato();
    void compagni();
};

void TestFornitori::controlliComeDaTabella()
{
    Ambiente amb;
    ApriScheda();
    QCOMPARE(frmFornitori->windowTitle(), QStringLiteral(" Quarvel 2.0 - Archivio Fornitori"));
    VerificaCapacita(frmFornitori, Caselle, TracciatoFornitore);
    VerificaEvidenze(frmFornitori, Caselle);
    for (const char *nome : Nascoste)
        QVERIFY(!Lbl(nome)->isVisible());
    QComboBox *provincia = Provincia();
    QVERIFY(provincia->isEditable());
    // Spot checks on the list of 112: the first entry, index 56 and the last.
    QCOMPARE(provincia->count(), 112);
    QCOMPARE(provincia->itemText(0), QStringLiteral("AG"));
    QCOMPARE(provincia->itemText(56), QStringLiteral("MI"));
    QCOMPARE(provincia->itemText(111), QStringLiteral("VV"));
    QCOMPARE(Spunta()->text(), QStringLiteral("Da ricontattare"));
    QCOMPARE(Lbl("panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

void TestFornitori::schedaVuota_data()
{
    RigheSchedaVuota("shown again by the start menu");
}

void TestFornitori::schedaVuota()
{
    // daNuovo true clears the card with Nuovo; false leaves it and reopens it from the start menu.
    // Both must give an empty card, no message and no archive written.
    QFETCH(bool, daNuovo);
    Ambiente amb;
    ApriScheda();
    VerificaSchedaVuota();
    // Fills the card with record 3, the tick, a province choice and focus on Notes, so that
    // clearing has something to undo.
    frmFornitori->MostraScheda(Fornitore(3, RicontattaSi), 3);
    Provincia()->setCurrentIndex(5);
    Box("txtNote")->setFocus();
    if (daNuovo) {
        Premi("cmdNuovo");
    } else {
        EsciERientra(frmFornitori, "btnFornitori", Premi);
    }
    VerificaSchedaVuota();
    QVERIFY(amb.messaggi.isEmpty());
    QVERIFY(ByteArchivio(amb).isEmpty());
}

void TestFornitori::salvaSenzaDitta()
{
    Ambiente amb;
    ApriScheda();
    // Three spaces count as no company name: the warning is shown, focus returns to the name box
    // and no file is created in the folder.
    QTest::keyClicks(Box("txtDitta"), "   ");
    Box("txtNote")->setFocus();
    QTest::keyClicks(Box("txtNote"), "solo note");
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Avviso, DittaMancante)});
    QCOMPARE(QApplication::focusWidget(), Box("txtDitta"));
    QVERIFY(QDir(amb.cartella()).entryList(QDir::Files).isEmpty());
}

void TestFornitori::salvaConSpunta()
{
    Ambiente amb;
    ApriScheda();
    // The name is typed with blanks around it; the archive then starts with length 9 and "Rossi
    // srl", so the name is trimmed when saved.
    QTest::keyClicks(Box("txtDitta"), " Rossi srl ");
    Box("txtQuestioni")->setText(QStringLiteral("Consegna in ritardo"));
    Spunta()->click();
    // The first attachment label gets 300 characters; the record keeps 250, the field width.
    Lbl("lblFile01")->setText(QString(300, QLatin1Char('f')));
    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Informazione, Inserita)});
    QByteArray archivio = ByteArchivio(amb);
    // One record is 3643 bytes. Offset 2134 is the Ricontatta field: its length byte followed by
    // two bytes, here the ticked value.
    QCOMPARE(archivio.size(), 3643);
    QCOMPARE(archivio.left(10), QByteArray("\x09" "Rossi srl"));
    QCOMPARE(archivio.mid(2134, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(Record(archivio, 1)[F::File01], QString(250, QLatin1Char('f')));
    QCOMPARE(Record(archivio, 1)[F::Questioni], QStringLiteral("Consegna in ritardo"));

    // Unticked and saved again: the same record, now "No".
    Spunta()->click();
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb).last(), Riquadro(Tipo::Informazione, Salvate));
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));
    archivio = ByteArchivio(amb);
    QCOMPARE(archivio.size(), 3643);
    // Still one record of 3643 bytes: saving an archived card rewrites its own place, and only the
    // flag bytes change.
    QCOMPARE(archivio.mid(2134, 3), QByteArray("\x02\x4E\x6F"));

    // A second card with the same name is a second record.
    Premi("cmdNuovo");
    QTest::keyClicks(Box("txtDitta"), "Rossi srl");
    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    // No check is made for a repeated name, so the archive grows to two records.
    QCOMPARE(ByteArchivio(amb).size(), 2 * 3643);
}

void TestFornitori::spuntaAlCaricamento_data()
{
    // flag is the stored value, prima is the tick before loading and dopo is the tick expected
    // after loading. In these rows only the exact "Sì" and "No" change the tick; "Si", blank and
    // lower-case "sì" leave it as it was.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("prima");
    QTest::addColumn<bool>("dopo");
    QTest::newRow("Sì ticks") << QStringLiteral("Sì") << false << true;
    QTest::newRow("No unticks") << QStringLiteral("No") << true << false;
    QTest::newRow("Si without the accent, ticked") << QStringLiteral("Si") << true << true;
    QTest::newRow("Si without the accent, unticked") << QStringLiteral("Si") << false << false;
    QTest::newRow("blank") << QString() << true << true;
    QTest::newRow("lower case sì") << QStringLiteral("sì") << false << false;
}

void TestFornitori::spuntaAlCaricamento()
{
    QFETCH(QString, flag);
    QFETCH(bool, prima);
    QFETCH(bool, dopo);
    Ambiente amb;
    TSchedaFornitore scheda = Fornitore(1);
    scheda[F::Ricontatta] = flag;
    ScriviArchivio(amb, {scheda});
    ApriScheda();
    // The tick is set before loading, so each row shows whether loading changed it.
    Spunta()->setChecked(prima);
    Premi("cmdPrimo");
    QCOMPARE(Box("txtDitta")->text(), QStringLiteral("Ditta1"));
    // The expected texts come from Fornitore(1); the province field is only two characters wide.
    QCOMPARE(Box("txtProvRes")->text(), QStringLiteral("s1"));
    QCOMPARE(Lbl("lblDesc03")->text(), QStringLiteral("Desc031"));
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));
    QCOMPARE(Spunta()->isChecked(), dopo);
}

void TestFornitori::duplica()
{
    Ambiente amb;
    ScriviArchivio(amb, {Fornitore(1, RicontattaSi), Fornitore(2, RicontattaSi)});
    ApriScheda();
    // A card not yet in the archive cannot be duplicated; the press only raises a warning.
    Premi("cmdDuplica");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(
        Tipo::Avviso, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                     "dopo che questa è stata inserita in archivio."))});

    amb.messaggi.clear();
    // Loads the last record (2) and moves the focus away, so that the focus coming back to the
    // name box can be seen.
    Premi("cmdUltimo");
    Box("txtNote")->setFocus();
    Premi("cmdDuplica");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Informazione, DuplicaPronta)});
    QCOMPARE(QApplication::focusWidget(), Box("txtDitta"));
    // The copy has no position and no attachments, yet it keeps the other fields and the tick.
    QCOMPARE(Lbl("lblPosizione")->text(), QString());
    for (const char *nome : Nascoste)
        QVERIFY2(Lbl(nome)->text().isEmpty(), nome);
    QCOMPARE(Box("txtIban")->text(), QStringLiteral("Iban2"));
    QVERIFY(Spunta()->isChecked());

    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("3"));
    const QByteArray archivio = ByteArchivio(amb);
    QCOMPARE(archivio.size(), 3 * 3643);
    // Record 2 is left as it was; record 3 equals it with the six attachment fields, File01 to
    // Desc03, emptied.
    QVERIFY(Record(archivio, 2) == Fornitore(2, RicontattaSi));
    TSchedaFornitore copia = Fornitore(2, RicontattaSi);
    for (int campo = F::File01; campo <= F::Desc03; ++campo)
        copia[campo].clear();
    QVERIFY(Record(archivio, 3) == copia);
}

void TestFornitori::archivioInaccessibile_data()
{
    // tubo chooses what sits at the archive's path: a folder or a named pipe, neither of them a
    // regular file.
    QTest::addColumn<bool>("tubo");
    QTest::newRow("folder in the file's place") << false;
    QTest::newRow("named pipe in the file's place") << true;
}

void TestFornitori::archivioInaccessibile()
{
    QFETCH(bool, tubo);
    Ambiente amb;
    if (tubo)
        CreaTubo(amb.percorso(QString::fromLatin1(FileFornitori)));
    else
        QVERIFY(QDir(amb.cartella()).mkdir(QString::fromLatin1(FileFornitori)));
    ApriScheda();
    // Shows record 2 so that each command can be checked for leaving the card unchanged after its
    // error.
    frmFornitori->MostraScheda(Fornitore(2), 2);
    // Every navigation, save and duplicate command must show only the archive error and keep the
    // name "Ditta2".
    for (const char *comando : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdSalva", "cmdDuplica"}) {
        amb.messaggi.clear();
        Premi(comando);
        QVERIFY2(Mostrati(amb) == QStringList{Riquadro(Tipo::Errore, AvvisoArchivio())}, comando);
        QCOMPARE(Box("txtDitta")->text(), QStringLiteral("Ditta2"));
    }
    // The duplicate has already let go of its number and attachments.
    QCOMPARE(Lbl("lblPosizione")->text(), QString());
    QCOMPARE(Lbl("lblFile01")->text(), QString());
}

void TestFornitori::tastiECatena()
{
    Ambiente amb;
    ApriScheda();
    // Each box starts empty and is typed into by keys. For example, the VAT box keeps only digits,
    // so "12a3,4 5" gives "12345", and the fiscal code drops spaces and upper-cases ASCII but
    // keeps "è".
    const struct {
        const char *casella;
        const char *digitato;
        const char *atteso;
    } casi[] = {
        {"txtProvRes", "to", "TO"},
        {"txtCodFisc", " rss mra è1", "RSSMRAè1"},
        {"txtIban", "it60 x05", "IT60X05"},
        {"txtEmail", " mario@rossi.it ", "mario@rossi.it"},
        {"txtPartitaIva", "12a3,4 5", "12345"},
        {"txtCarta", "4111-x", "4111"},
        {"txtScadeCarta", " 12/2a ", " 12/2a "},
        {"txtDitta", " a b ", " a b "},
    };
    for (const auto &caso : casi) {
        // For the province, the focus goes to the combo itself, as a user's keys would.
        QWidget *fuoco = Fuoco(caso.casella);
        fuoco->setFocus();
        Digita(fuoco, QString::fromUtf8(caso.digitato));
        QCOMPARE(Box(caso.casella)->text(), QString::fromUtf8(caso.atteso));
    }
    // Each key released in the province box upper-cases at once.
    Premi("cmdNuovo");
    Provincia()->setFocus();
    QTest::keyClick(Provincia(), Qt::Key_T);
    QCOMPARE(Box("txtProvRes")->text(), QStringLiteral("T"));

    // Return moves along the 23 boxes and wraps; the check box is not on the way.
    Box("txtDitta")->setFocus();
    VerificaCatena(frmFornitori, Caselle, true);
    // Return in the editable province combo must not add items, so the count stays 112.
    QCOMPARE(Provincia()->count(), 112);
    QVERIFY(amb.messaggi.isEmpty());
}

void TestFornitori::uscita()
{
    Ambiente amb;
    ApriScheda();
    // Text set without keys: leaving the province and the e-mail box normalises it.
    const struct {
        const char *casella;
        const char *testo;
        const char *atteso;
    } casi[] = {
        {"txtProvRes", " m", "M"},
        {"txtEmail", "  a@b.it ", "a@b.it"},
        {"txtCodFisc", "abc ", "abc "},
        {"txtIban", "it ", "it "},
    };
    for (const auto &caso : casi) {
        Fuoco(caso.casella)->setFocus();
        Box(caso.casella)->setText(QString::fromLatin1(caso.testo));
        Box("txtNote")->setFocus();
        QVERIFY2(Box(caso.casella)->text() == QString::fromLatin1(caso.atteso), caso.casella);
    }
    QVERIFY(!Controllo<QFrame>(frmFornitori, "effProvRes")->isVisible());

    // The mail picture: "mailto:" and the trimmed address, even an empty one.
    Box("txtEmail")->setText(QStringLiteral(" info@rossi.it "));
    Premi("btnEmail");
    Box("txtEmail")->clear();
    Premi("btnEmail");
    // amb.aperture records each address handed on to be opened, in order.
    QCOMPARE(amb.aperture, (QStringList{"mailto:info@rossi.it", "mailto:"}));
}

void TestFornitori::rigaDiStato()
{
    Ambiente amb;
    ApriScheda();
    // The pairs at the end each give a control and the status-line text expected for it.
    VerificaRigaDiStato(
        frmFornitori, "cmdSalva", QStringLiteral("Salva la scheda corrente in archivio."),
        {"txtDitta", "txtProvRes", "imgDitta", "imgQuestioni"},
        {"shpSfondo", "grpDitta", "grpQuestioni", "panDitta", "panFiscale", "titDitta", "titNote", "panComandi",
         "panNavigazione", "lblPosizione", "imgDecoro", "panInfo"},
        {
            {"chkRicontatta", "Annota che il Fornitore è da ricontattare per questioni in sospeso."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
            {"cmdRicontatta", "Visualizza l'elenco dei Fornitori da ricontattare."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"btnIban", "Controlla l'IBAN."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        });
}

void TestFornitori::compagni()
{
    Ambiente amb;
    ApriScheda();
    // The press runs inside TitoloGuida, whose result is compared with the card's help title.
    QCOMPARE(TitoloGuida([] { Premi("cmdGuida"); }), QStringLiteral("Archivio Fornitori."));

    QString tag;
    // The handler is set before pressing cmdFile; it reads the attach window's lblMemory tag,
    // which must be "fornitori", and then cancels the window.
    SuFinestraModale([&](QWidget *allega) {
        tag = Controllo<QLabel>(allega, "lblMemory")->text();
        Controllo<QPushButton>(allega, "btnAnnulla")->click();
    });
    Premi("cmdFile");
    QCOMPARE(tag, QStringLiteral("fornitori"));

    // Each check button hands its box's trimmed text to its check window; a
    // fiscal code of digits goes to the VAT number check.
    const CasoControllo controlli[] = {
        {"btnPartitaIva", "txtPartitaIva", "01234567890", "TfrmPartitaIva"},
        {"btnCodFisc", "txtCodFisc", " RSSMRA80A01 ", "TfrmCodFisc"},
        {"btnCodFisc", "txtCodFisc", "01234567890", "TfrmPartitaIva"},
        {"btnCarta", "txtCarta", "4111111111111111", "TfrmCarta"},
        {"btnIban", "txtIban", "IT60X0542811101000000123456", "TfrmIban"},
    };
    VerificaControlli(frmFornitori, controlli, Premi);
    QVERIFY(amb.messaggi.isEmpty());
}

QUARVEL_TEST_MAIN(TestFornitori)
#include "tst_Fornitori.moc"
