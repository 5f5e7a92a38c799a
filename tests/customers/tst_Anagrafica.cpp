/*
 * GUI tests for the customer card window frmAnagrafica, driven through its child controls found by
 * object name. They cover layout, the blank card, key filters and formatting, checks done on save,
 * the archive bytes written to disk, navigation, printing, the folder window, and the search, due
 * and export dialogs. Each test creates an Ambiente, which provides the data folder and collects
 * shown messages in amb.messaggi and desktop openings in amb.aperture. The test then calls
 * ApriScheda to pin the clock and open the card from the start menu. Archives are seeded with
 * ScriviArchivio before the card opens, and saved results are read back as raw bytes through
 * ByteArchivio and Record.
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
#include "common/Orologio.h"
#include "customers/Anagrafica.h"
#include "customers/Cartella.h"
#include "validators/Validatore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using S = TSchedaCliente;
using Tipo = Messaggi::Tipo;

namespace {

// Today's date as the card shows it, matching the clock pinned by ApriScheda.
const QString Oggi = QStringLiteral("05/03/2024");
const QString Inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString Salvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The common start of every missing-field warning; each row of controlliDelSalvataggio appends the
// field's description.
const QString Manca = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// The tail of every bad-date message. Its line breaks are "\n\r" pairs, and messages are compared
// exactly.
const QString FormatoData = QStringLiteral(
    "\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");

// The controls of the 51 fields, in record order.
const char *const Controlli[] = {
    "txtCognome",    "txtNome",       "txtCodFisc",      "txtSesso",      "txtDataNasc",  "txtComuneNasc",
    "txtProvNasc",   "txtIva",        "txtIndirizzo",    "txtCap",        "txtComuneRes", "txtProvRes",
    "txtStato",      "txtFamiliari",  "txtRecapito",     "txtTelCasa",    "txtTelCel",    "txtTelUff",
    "txtFax",        "txtEmail",      "txtQualifiche",   "txtProfessione", "txtIban",     "txtIntestatario",
    "txtBanca",      "txtCarta",      "txtScadeCarta",   "txtProdotti",   "txtPagamento", "txtNote",
    "txtTipoDoc",    "txtNumDoc",     "txtEnteRil",      "txtDataRil",    "txtDataSca",   "txtCodice",
    "txtCategoria",  "txtZona",       "txtAcquisto",     "txtDecorrenza", "txtScadenza",  "txtPreavviso",
    "txtTotale",     "txtFrazionamento", "txtRata",      "lblFile01",     "lblFile02",    "lblFile03",
    "lblDesc01",     "lblDesc02",     "lblDesc03",
};

QComboBox *Combo(const char *nome)
{
    return Tendina(frmAnagrafica, nome);
}

// The edit box of a field: a combo box's own box for the provinces.
QLineEdit *Box(const char *nome)
{
    return Casella(frmAnagrafica, nome);
}

QLabel *Lbl(const char *nome)
{
    return Controllo<QLabel>(frmAnagrafica, nome);
}

// The widget that takes the focus for a field.
QWidget *Fuoco(const char *nome)
{
    return FuocoDi(frmAnagrafica, nome);
}

// Clicks a card command by object name. It is also passed as the click callback to
// VerificaControlli and EsciERientra.
void Premi(const char *comando)
{
    Clic(frmAnagrafica, comando);
}

// A customer whose every field holds its name and n, cut to the capacity,
// with a plan that saves and is not due in 2024.
TSchedaCliente Cliente(int n)
{
    TSchedaCliente scheda = SchedaDiNomi<TSchedaCliente>(n);
    scheda[S::Decorrenza] = QStringLiteral("01/01/2024");
    // The due day is n padded to two digits, so Cliente(7) is due 07/01/2025 and Cliente(12)
    // 12/01/2025. An n above 31 would give no valid date.
    scheda[S::Scadenza] = QStringLiteral("%1/01/2025").arg(n, 2, 10, QLatin1Char('0'));
    // The notice days equal n, e.g. 12 for Cliente(12).
    scheda[S::Preavviso] = QString::number(n);
    return scheda;
}

QByteArray ByteArchivio(const Ambiente &amb)
{
    // Reads the whole customer archive file in the test's data folder as raw bytes.
    return LeggiFile(amb.percorso(QString::fromLatin1(FileClienti)));
}

TSchedaCliente Record(const QByteArray &archivio, int n)
{
    // Decodes the n-th record of those bytes, counting from 1 as lblPosizione does.
    return SchedaN<TSchedaCliente>(archivio, n);
}

// The card shown by the start menu, on 5 March 2024.
void ApriScheda()
{
    // 09:07:03 on 5 March 2024 is the time that stampa expects in the printed footer.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    ApriDalMenu(frmAnagrafica, "btnClienti");
}

void VerificaSchedaVuota()
{
    // A blank card has every control empty, except the start and due dates at today, the notice
    // days at "0" and the two money boxes at "0,00".
    VerificaVuota(frmAnagrafica, Controlli,
                  {{"txtDecorrenza", Oggi}, {"txtScadenza", Oggi}, {"txtPreavviso", "0"}, {"txtTotale", "0,00"},
                   {"txtRata", "0,00"}});
}

} // namespace

class TestAnagrafica : public QObject
{
    Q_OBJECT

private slots:
    void caselleComeDaTabella();
    void schedaVuota_data();
    void schedaVuota();
    void campiNeiControlli();
    void controlliDelSalvataggio_data();
    void controlliDelSalvataggio();
    void dataConMarcatureMostrataComeTesto();
    void aggiungePoiSovrascrive();
    void rataDigitataEMostrata();
    void filtriEMaiuscole();
    void catenaEImporti();
    void navigazioneEArchivioInaccessibile();
    void posta_validatori_guida();
    void rigaDiStato();
    void stampa();
    void cartella();
    void cartellaSoloDaUnNumero_data();
    void cartellaSoloDaUnNumero();
    void ricaricaDaRicercaEScadenze();
    void chiusaERiaperta();
};

void TestAnagrafica::caselleComeDaTabella()
{
    Ambiente amb;
    ApriScheda();
    QCOMPARE(frmAnagrafica->windowTitle(), QStringLiteral(" Quarvel 2.0 - Anagrafica Clienti"));
    // Each control's length limit must follow TracciatoCliente, except txtRata, which is capped at
    // 15. Only the first 45 controls, from txtCognome to txtRata, are passed to VerificaEvidenze.
    VerificaCapacita(frmAnagrafica, Controlli, TracciatoCliente, {{"txtRata", 15}});
    VerificaEvidenze(frmAnagrafica, std::span(Controlli).first(45));
    for (const char *provincia : {"txtProvNasc", "txtProvRes"}) {
        QComboBox *combo = Combo(provincia);
        QVERIFY(combo->isEditable());
        // Both province controls are editable lists of 112 codes, running from AG to VV.
        QCOMPARE(combo->count(), 112);
        QCOMPARE(combo->itemText(0), QStringLiteral("AG"));
        QCOMPARE(combo->itemText(111), QStringLiteral("VV"));
    }
    QCOMPARE(Box("txtRata")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(Box("txtScadenza")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Lbl("panInfo")->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
    // No child named cmdDuplica may exist on this card.
    QVERIFY(!frmAnagrafica->findChild<QWidget *>(QStringLiteral("cmdDuplica")));
}

void TestAnagrafica::schedaVuota_data()
{
    // The rows come from the shared RigheSchedaVuota helper; each supplies the daNuovo flag
    // fetched below.
    RigheSchedaVuota();
}

void TestAnagrafica::schedaVuota()
{
    QFETCH(bool, daNuovo);
    Ambiente amb;
    ScriviArchivio({Cliente(1)});
    ApriScheda();
    VerificaSchedaVuota();
    // The card is disturbed first, with a loaded record, a changed province and the focus moved,
    // so the blank card must reset all of them.
    Premi("cmdPrimo");
    Combo("txtProvRes")->setCurrentIndex(3);
    Box("txtNote")->setFocus();
    // The next day the blank card takes the new date.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
    // There are two ways back to a blank card: the New command, or showing the window again.
    // Either way, the start date must follow the moved clock.
    if (daNuovo) {
        Premi("cmdNuovo");
    } else {
        MostraDiNuovo(frmAnagrafica);
    }
    QCOMPARE(Box("txtDecorrenza")->text(), QStringLiteral("06/03/2024"));
    // The clock is moved back so the final check compares against Oggi again.
    ImpostaAdesso(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    Premi("cmdNuovo");
    VerificaSchedaVuota();
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAnagrafica::campiNeiControlli()
{
    Ambiente amb;
    ApriScheda();
    // Each field of Cliente(7) must appear in the control at the same position in Controlli.
    VerificaCampiNeiControlli(frmAnagrafica, Controlli, Cliente(7), "txtNote");
}

void TestAnagrafica::controlliDelSalvataggio_data()
{
    QTest::addColumn<QStringList>("testi"); // surname, name, start, next due, days of notice
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("fuoco"); // "" when the focus stays

    // Builds one row. The message kind is stored as an int and turned back into Tipo when
    // compared.
    const auto riga = [](const char *nome, QStringList testi, Tipo tipo, const QString &testo, const char *fuoco) {
        QTest::newRow(nome) << testi << int(tipo) << testo << QString::fromLatin1(fuoco);
    };
    // A surname made only of spaces counts as missing. Together the rows show the order of the
    // checks: surname, name, start date, due date, then date order and notice days.
    riga("surname of blanks, no name", {"   ", "", Oggi, Oggi, "0"}, Tipo::Avviso,
         Manca + "il cognome del Cliente.", "txtCognome");
    riga("no name", {"Rossi", " ", Oggi, Oggi, "0"}, Tipo::Avviso, Manca + "il nome del Cliente.", "txtNome");
    // A blank start date is reported even though the due date "xx" is also bad, because the start
    // date is checked first.
    riga("blank start date before a bad due date", {"Rossi", "Mario", " ", "xx", "0"}, Tipo::Avviso,
         Manca + "la data di decorrenza dell'acquisto rateale effettuato.", "txtDecorrenza");
    riga("blank next due date", {"Rossi", "Mario", Oggi, "", ""}, Tipo::Avviso,
         Manca + "la data di scadenza della prossima rata.", "txtScadenza");
    riga("start date that does not exist", {"Rossi", "Mario", "30/02/2024", Oggi, "0"}, Tipo::Messaggio,
         "Attenzione: la data di decorrenza 30/02/2024 non esiste." + FormatoData, "txtDecorrenza");
    riga("next due date that is no date", {"Rossi", "Mario", Oggi, "5 marzo", "0"}, Tipo::Messaggio,
         "Attenzione: la data di scadenza 5 marzo non esiste." + FormatoData, "txtScadenza");
    // Reversed dates report the interval and name no box, so the focus stays on txtNote.
    riga("dates reversed, days of notice blank", {"Rossi", "Mario", "31/12/2024", "01/01/2024", ""},
         Tipo::Messaggio,
         "Attenzione: la data di scadenza della prossima rata (01/01/2024) non può essere anteriore a quella "
         "di decorrenza (31/12/2024).\n\r\n\rPer poter salvare la scheda è necessario indicare un intervallo "
         "di tempo valido.",
         "");
    // "1/1/2024" is read as the same day as the start, so the dates pass and only the blank notice
    // remains.
    riga("blank days of notice", {"Rossi", "Mario", "01/01/2024", "1/1/2024", " "}, Tipo::Avviso,
         Manca + "i giorni di preavviso.", "txtPreavviso");
}

void TestAnagrafica::controlliDelSalvataggio()
{
    QFETCH(QStringList, testi);
    QFETCH(int, tipo);
    QFETCH(QString, testo);
    QFETCH(QString, fuoco);
    Ambiente amb;
    ApriScheda();
    const char *const caselle[] = {"txtCognome", "txtNome", "txtDecorrenza", "txtScadenza", "txtPreavviso"};
    // Fills the five boxes in the order of the testi column.
    for (int i = 0; i < 5; ++i)
        Box(caselle[i])->setText(testi[i]);
    // The focus is parked on txtNote, so a kept focus can be told apart from one moved to the
    // faulty field.
    Box("txtNote")->setFocus();
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo(tipo), testo)});
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco.isEmpty() ? QStringLiteral("txtNote") : fuoco);
    // A rejected save must not create any file in the data folder.
    QVERIFY(QDir(amb.cartella()).entryList(QDir::Files).isEmpty());
}

void TestAnagrafica::dataConMarcatureMostrataComeTesto()
{
    Ambiente amb;
    ApriScheda();
    Box("txtCognome")->setText(QStringLiteral("Rossi"));
    Box("txtNome")->setText(QStringLiteral("Mario"));
    Box("txtDecorrenza")->clear();
    // The text is typed key by key so the box's own input handling applies. Its markup-like form
    // checks that messages show it literally.
    QTest::keyClicks(Box("txtDecorrenza"), QStringLiteral("<b>1</b>"));
    const QString atteso = "Attenzione: la data di decorrenza <b>1</b> non esiste." + FormatoData;
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Messaggio, atteso)});

    // The real box shows the text as it is, line breaks included.
    Messaggi::ImpostaGestore(nullptr);
    QString mostrato;
    SuFinestraModale([&mostrato](QWidget *finestra) {
        auto *box = qobject_cast<QMessageBox *>(finestra);
        QVERIFY(box);
        // The box and its label must both be plain text, otherwise "<b>1</b>" would render as bold
        // "1".
        QCOMPARE(box->textFormat(), Qt::PlainText);
        auto *etichetta = Controllo<QLabel>(box, "qt_msgbox_label");
        QCOMPARE(etichetta->textFormat(), Qt::PlainText);
        mostrato = etichetta->text();
        box->accept();
    });
    Premi("cmdSalva");
    QCOMPARE(mostrato, atteso);
}

void TestAnagrafica::aggiungePoiSovrascrive()
{
    Ambiente amb;
    ApriScheda();
    // The blanks around the typed surname are trimmed on save, since the expected record holds
    // "Rossi".
    QTest::keyClicks(Box("txtCognome"), " Rossi ");
    Box("txtNome")->setText(QStringLiteral("Mario"));
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Informazione, Inserita)});
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));

    // Only surname and name typed: today twice, "0" and "0,00" twice, nothing else.
    QByteArray archivio = ByteArchivio(amb);
    // One record only, so the file is exactly one encoded record long.
    QCOMPARE(archivio.size(), 4043);
    TSchedaCliente atteso;
    atteso[S::Cognome] = QStringLiteral("Rossi");
    atteso[S::Nome] = QStringLiteral("Mario");
    atteso[S::Decorrenza] = Oggi;
    atteso[S::Scadenza] = Oggi;
    atteso[S::Preavviso] = QStringLiteral("0");
    atteso[S::Totale] = QStringLiteral("0,00");
    atteso[S::Rata] = QStringLiteral("0,00");
    // The file must equal the encoding of a record holding just these seven fields.
    QCOMPARE(archivio, atteso.Codifica());

    // Saved again: the same record; a province typed or picked is stored as text.
    Combo("txtProvNasc")->setCurrentIndex(Combo("txtProvNasc")->findText(QStringLiteral("MI")));
    Box("txtProvRes")->setText(QStringLiteral("ZZ"));
    Premi("cmdSalva");
    QCOMPARE(Mostrati(amb).last(), Riquadro(Tipo::Informazione, Salvate));
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));
    archivio = ByteArchivio(amb);
    QCOMPARE(archivio.size(), 4043);
    // At these two offsets the bytes must be a byte 2 followed by the province text.
    QCOMPARE(archivio.mid(183, 3), QByteArray("\x02MI"));
    QCOMPARE(archivio.mid(306, 3), QByteArray("\x02ZZ"));

    // The same customer on a new card is a second record.
    const TSchedaCliente primo = Record(archivio, 1);
    Premi("cmdNuovo");
    // The first record is shown on a new card and its position label is cleared. With no position,
    // Save appends a record instead of overwriting.
    frmAnagrafica->MostraScheda(primo, 1);
    Lbl("lblPosizione")->clear();
    Premi("cmdSalva");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    archivio = ByteArchivio(amb);
    // The second record's bytes repeat the first one's.
    QCOMPARE(archivio.mid(4043), archivio.left(4043));
}

void TestAnagrafica::rataDigitataEMostrata()
{
    Ambiente amb;
    ApriScheda();
    QLineEdit *rata = Box("txtRata");
    rata->setFocus();
    rata->selectAll();
    QTest::keyClicks(rata, QStringLiteral("1234567890,12345"));
    // The box accepts at most 15 characters (10 digits, comma, 4 decimals), so the last "5" is
    // dropped.
    QCOMPARE(rata->text(), QStringLiteral("1234567890,1234"));
    QTest::keyClick(rata, Qt::Key_Backspace);
    QTest::keyClicks(rata, QStringLiteral("56"));
    // After the backspace one slot is free: "5" fits and "6" is dropped.
    QCOMPARE(rata->text(), QStringLiteral("1234567890,1235"));
    QLineEdit *cognome = Box("txtCognome");
    cognome->setFocus();
    QTest::keyClicks(cognome, QString(60, QLatin1Char('c')));
    // The surname box stops at 50 characters.
    QCOMPARE(cognome->text(), QString(50, QLatin1Char('c')));

    // A longer instalment stored in the record shows whole and is saved whole.
    TSchedaCliente scheda = Cliente(1);
    scheda[S::Decorrenza] = Oggi;
    scheda[S::Scadenza] = Oggi;
    scheda[S::Preavviso] = QStringLiteral("5");
    // A value longer than 15 characters, which typing could never produce.
    scheda[S::Rata] = QStringLiteral("150,00 al mese per ventiquattro mesi");
    ScriviArchivio({scheda});
    Premi("cmdPrimo");
    QCOMPARE(rata->text(), scheda[S::Rata]);
    Premi("cmdSalva");
    // Saving keeps the value whole instead of cutting it to the box's typing limit.
    QCOMPARE(Record(ByteArchivio(amb), 1)[S::Rata], scheda[S::Rata]);
}

void TestAnagrafica::filtriEMaiuscole()
{
    Ambiente amb;
    ApriScheda();
    // Clears the box, types into the widget that takes the focus (the combo for provinces) and
    // returns the box's final text.
    const auto digita = [](const char *nome, const QString &tasti) {
        QLineEdit *casella = Box(nome);
        casella->clear();
        Fuoco(nome)->setFocus();
        QTest::keyClicks(Fuoco(nome), tasti);
        return casella->text();
    };
    // Digit-only fields drop letters, commas and blanks.
    QCOMPARE(digita("txtIva", "1a2,3"), QStringLiteral("123"));
    QCOMPARE(digita("txtCarta", "4x5,6 7"), QStringLiteral("4567"));
    // txtPreavviso also takes three digits at most, so the "4" is lost.
    QCOMPARE(digita("txtPreavviso", "1,2a34"), QStringLiteral("123"));
    // Money fields keep their comma.
    QCOMPARE(digita("txtTotale", "1a2,5"), QStringLiteral("12,5"));
    QCOMPARE(digita("txtRata", "3,x4"), QStringLiteral("3,4"));
    // Province codes are upper-cased and their blanks removed. Typing a province shows the
    // effProvNasc frame.
    QCOMPARE(digita("txtProvNasc", "mi"), QStringLiteral("MI"));
    QVERIFY(Controllo<QFrame>(frmAnagrafica, "effProvNasc")->isVisible());
    QCOMPARE(digita("txtProvRes", " r m "), QStringLiteral("RM"));
    QCOMPARE(digita("txtSesso", "f"), QStringLiteral("F"));
    // A blank typed at the end vanishes as its key is released.
    QCOMPARE(digita("txtCodFisc", "rss mr "), QStringLiteral("RSSMR"));
    // The text is set directly so the inner blank stays, then a key carrying only the text "à" is
    // sent at the end. The result keeps the blank, upper-cases the earlier letters and leaves "à"
    // as typed.
    Box("txtCodFisc")->setText(QStringLiteral("rss mr"));
    QTest::keyClick(Box("txtCodFisc"), Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, Box("txtCodFisc"), Qt::Key_unknown, QStringLiteral("à"), Qt::NoModifier);
    QCOMPARE(Box("txtCodFisc")->text(), QStringLiteral("RSS MRà"));
    // The IBAN is trimmed and upper-cased, the e-mail is only trimmed, and the first name is kept
    // exactly as typed.
    QCOMPARE(digita("txtIban", " it60x "), QStringLiteral("IT60X"));
    QCOMPARE(digita("txtEmail", " Mario@X.it "), QStringLiteral("Mario@X.it"));
    QCOMPARE(digita("txtNome", " mario "), QStringLiteral(" mario "));
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAnagrafica::catenaEImporti()
{
    Ambiente amb;
    ApriScheda();
    // Return moves along the record order, the provinces included, and wraps.
    VerificaCatena(frmAnagrafica, std::span(Controlli).first(45));
    // Each case types a text, presses Return and expects the box's text afterwards. Money gets two
    // decimals, and empty money becomes "0,00". Empty notice days stay empty, and the VAT number
    // keeps its leading zeros.
    const struct {
        const char *casella;
        const char *digitato;
        const char *atteso;
    } casi[] = {
        {"txtRata", "150", "150,00"}, {"txtRata", "12,3", "12,30"}, {"txtRata", "", "0,00"},
        {"txtTotale", ",5", "0,50"},  {"txtPreavviso", "", ""},     {"txtIva", "007", "007"},
        // Typing stops at 15 characters; the money text shows whole.
        {"txtTotale", "999999999999999", "999999999999999,00"},
        {"txtRata", "1234567890123456", "123456789012345,00"},
    };
    for (const auto &caso : casi)
        QVERIFY2(DigitatoEInvio(Box(caso.casella), QString::fromLatin1(caso.digitato)) == QString::fromLatin1(caso.atteso),
                 caso.casella);
    // Saved while the instalment box still has the focus: stored as typed.
    Box("txtCognome")->setText(QStringLiteral("Rossi"));
    Box("txtNome")->setText(QStringLiteral("Mario"));
    Box("txtPreavviso")->setText(QStringLiteral("3"));
    // The focus stays in txtRata, so the Return-time formatting never runs: the raw "150" is saved
    // and still shown.
    Box("txtRata")->setFocus();
    Box("txtRata")->setText(QStringLiteral("150"));
    Premi("cmdSalva");
    QCOMPARE(Record(ByteArchivio(amb), 1)[S::Rata], QStringLiteral("150"));
    QCOMPARE(Box("txtRata")->text(), QStringLiteral("150"));
}

void TestAnagrafica::navigazioneEArchivioInaccessibile()
{
    Ambiente amb;
    ScriviArchivio({Cliente(1), Cliente(2), Cliente(3)});
    ApriScheda();
    // With no record shown yet, Next lands on the first of the three.
    Premi("cmdAvanti");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));
    Premi("cmdUltimo");
    // Last must show the third record field for field.
    QVERIFY(frmAnagrafica->SchedaCorrente() == Cliente(3));
    QVERIFY(amb.messaggi.isEmpty());

    // A folder where the archive should be: an error box, the card unchanged.
    QVERIFY(QFile::remove(amb.percorso(QString::fromLatin1(FileClienti))));
    QVERIFY(QDir(amb.cartella()).mkdir(QString::fromLatin1(FileClienti)));
    // Every navigation command and Save must show the same error box. The card must stay at
    // position 3 with its surname.
    for (const char *comando : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdSalva"}) {
        amb.messaggi.clear();
        Premi(comando);
        QCOMPARE(Mostrati(amb), QStringList{Riquadro(Tipo::Errore, AvvisoArchivio())});
        QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("3"));
        QCOMPARE(Box("txtCognome")->text(), QStringLiteral("Cognome3"));
    }
}

void TestAnagrafica::posta_validatori_guida()
{
    Ambiente amb;
    ApriScheda();
    // The first press, with an empty address, opens a bare "mailto:". The second press trims the
    // address before building the link.
    Premi("btnEmail");
    Box("txtEmail")->setText(QStringLiteral(" mario.rossi@esempio.it "));
    Premi("btnEmail");
    QCOMPARE(amb.aperture, (QStringList{"mailto:", "mailto:mario.rossi@esempio.it"}));

    // Each case gives the button, the box, the text put in it and the window class expected. The
    // same txtCodFisc box opens TfrmPartitaIva instead of TfrmCodFisc when it holds eleven digits.
    const CasoControllo casi[] = {
        {"btnCodFisc", "txtCodFisc", "RSSMRA80A01F205X", "TfrmCodFisc"},
        {"btnCodFisc", "txtCodFisc", "12345678903", "TfrmPartitaIva"},
        {"btnIva", "txtIva", "12345678903", "TfrmPartitaIva"},
        {"btnCarta", "txtCarta", " 4111111111111111 ", "TfrmCarta"},
        {"btnIban", "txtIban", "IT60X0542811101000000123456", "TfrmIban"},
    };
    VerificaControlli(frmAnagrafica, casi, Premi);

    // The help command must open the page with this title, and show no message.
    QCOMPARE(TitoloGuida([] { Premi("cmdGuida"); }), QStringLiteral("Anagrafica Clienti."));
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAnagrafica::rigaDiStato()
{
    Ambiente amb;
    ApriScheda();
    // cmdSalva's status text is checked directly, followed by two lists of control names and the
    // exact status text of five more commands.
    VerificaRigaDiStato(frmAnagrafica, "cmdSalva", QStringLiteral("Salva la scheda corrente in archivio."),
                        {"txtCognome", "txtProvNasc", "imgCliente", "imgRate", "panInfo"},
                        {"shpSfondo", "panScheda", "panArchivio", "panNavigazione", "lblPosizione", "panAnagrafica",
                         "panCommerciale", "titScadenza", "shpSepara03"},
                        {
                            {"cmdCartella", "Gestisci la cartella abbinata alla scheda corrente."},
                            {"cmdScaduti", "Visualizza il riepilogo delle rate in scadenza o scadute."},
                            {"cmdGuida", "Visualizza la guida in linea."},
                            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
                            {"btnIban", "Controlla l'IBAN."},
                        });
}

void TestAnagrafica::stampa()
{
    Ambiente amb;
    ScriviArchivio({Cliente(1)});
    ApriScheda();
    Premi("cmdPrimo");
    // Unsaved edits are printed; blank parts leave their joiners.
    Box("txtNome")->clear();
    Box("txtCarta")->clear();
    Box("txtScadeCarta")->clear();
    Box("txtRata")->setText(QStringLiteral("150,00"));
    // The print dialog is rejected, yet the report is built and can still be read afterwards.
    bool dialogo = false;
    SuFinestraModale([&dialogo](QWidget *modale) {
        dialogo = qobject_cast<QPrintDialog *>(modale) != nullptr;
        qobject_cast<QDialog *>(modale)->reject();
    });
    Premi("cmdStampa");
    QVERIFY(dialogo);
    const TSchedaInformativa &report = frmAnagrafica->repScheda();
    const auto memo = [&report](const char *nome) { return report.Trova(QLatin1String(nome))->Testo(); };
    QCOMPARE(report.Orientamento(), QPageLayout::Portrait);
    QCOMPARE(memo("txtTitolo"), QStringLiteral("SCHEDA INFORMATIVA DEL CLIENTE"));
    QCOMPARE(memo("titCampo01"), QStringLiteral("Cognome e nome:"));
    // With the name cleared, only "Cognome1 " remains, trailing blank included.
    QCOMPARE(memo("txtCampo01"), QStringLiteral("Cognome1 "));
    QCOMPARE(memo("txtCampo16"), QStringLiteral("N.   Scadenza: "));
    QCOMPARE(memo("titCampo22"), QStringLiteral("Acquisto rateale"));
    // The instalment typed but not saved is printed after the euro sign. The footer's date and
    // time come from the pinned clock.
    QCOMPARE(memo("txtCampo22"), QStringLiteral("Acquisto1  Importo rata: € 150,00"));
    QCOMPARE(memo("txtCalce"), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    // Printing saves nothing: the record on disk is still Cliente(1).
    QCOMPARE(Record(ByteArchivio(amb), 1), Cliente(1));
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAnagrafica::cartella()
{
    Ambiente amb;
    ApriScheda();
    bool aperta = false;
    // Closes any modal window that appears within 200 ms. On a card never saved, cmdCartella must
    // show only the warning, never the folder window.
    QTimer::singleShot(200, [&aperta] {
        if (QWidget *modale = QApplication::activeModalWidget()) {
            aperta = true;
            modale->close();
        }
    });
    Premi("cmdCartella");
    QCOMPARE(Mostrati(amb),
             QStringList{Riquadro(Tipo::Avviso,
                                  QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può "
                                                 "avvenire soltanto dopo che la scheda è stata inserita in "
                                                 "archivio."))});
    // Waits past the timer so that a late modal window would still have been caught.
    QTest::qWait(400);
    QVERIFY(!aperta);

    // The card is shown as record 12, so the folder window shows 12 and the folder is named
    // Cliente_12.
    frmAnagrafica->MostraScheda(Cliente(12), 12);
    const QString percorso = amb.cartella() + QStringLiteral("Cliente_12");
    // "Chiudi" makes no folder.
    SuFinestraModale([](QWidget *modale) {
        QCOMPARE(modale->windowTitle(), QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
        QCOMPARE(Controllo<QLabel>(modale, "lblMemory")->text(), QStringLiteral("12"));
        Controllo<QPushButton>(modale, "btnChiudi")->click();
    });
    Premi("cmdCartella");
    QVERIFY(!QFileInfo::exists(percorso));
    QVERIFY(amb.aperture.isEmpty());

    // "Apri cartella" makes the folder the first time and opens the same one after.
    for (int volta = 0; volta < 2; ++volta) {
        SuFinestraModale([](QWidget *modale) { Controllo<QPushButton>(modale, "btnApriCartella")->click(); });
        Premi("cmdCartella");
        QVERIFY(QFileInfo(percorso).isDir());
        if (volta == 0) {
            // A file is left inside on the first pass. It must survive the second opening, so the
            // existing folder is reused as it is.
            QFile documento(percorso + QStringLiteral("/contratto.pdf"));
            QVERIFY(documento.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(amb.aperture, QStringList({percorso, percorso}));
    QVERIFY(QFileInfo::exists(percorso + QStringLiteral("/contratto.pdf")));
    // Only the unsaved-card warning from the start was ever shown.
    QCOMPARE(amb.messaggi.size(), 1);
}

void TestAnagrafica::cartellaSoloDaUnNumero_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("cartella"); // "" when nothing is made or opened
    QTest::newRow("card 7") << "7" << "Cliente_7";
    QTest::newRow("blanks around") << " 12\t" << "Cliente_12";
    // A number with a leading zero, zero, empty text, path pieces, a sign or non-ASCII digits all
    // give no folder. Blanks around a valid number are trimmed.
    QTest::newRow("leading zero") << "07" << "";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("parent folder") << "../1" << "";
    QTest::newRow("separator inside") << "1/../../x" << "";
    QTest::newRow("sign") << "-1" << "";
    QTest::newRow("other digits") << QStringLiteral("١٢") << "";
}

// The folder name comes from a card number only, so it never leaves the data folder.
void TestAnagrafica::cartellaSoloDaUnNumero()
{
    QFETCH(QString, numero);
    QFETCH(QString, cartella);
    Ambiente amb;
    // A subfolder "x" is made beforehand, and the folder listing is taken so that any new entry
    // would show.
    QDir().mkpath(amb.cartella() + QStringLiteral("x"));
    const QStringList prima = QDir(amb.cartella()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QWidget scheda;
    TfrmCartella finestra(&scheda);
    finestra.ImpostaMemoria(numero);
    finestra.show();
    Controllo<QPushButton>(&finestra, "btnApriCartella")->click();
    // The window closes after the button whether or not a folder was made.
    QVERIFY(!finestra.isVisible());
    // PercorsoCartellaCliente is a null string for rejected numbers; otherwise it is the data
    // folder plus "Cliente_" and the trimmed number.
    QCOMPARE(PercorsoCartellaCliente(numero), cartella.isEmpty() ? QString() : amb.cartella() + cartella);
    if (cartella.isEmpty()) {
        QVERIFY(amb.aperture.isEmpty());
        QCOMPARE(QDir(amb.cartella()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), prima);
    } else {
        QCOMPARE(amb.aperture, QStringList{amb.cartella() + cartella});
        QVERIFY(QFileInfo(amb.cartella() + cartella).isDir());
    }

    // A file in the folder's place is not handed to the desktop.
    if (!cartella.isEmpty()) {
        // The folder is replaced by a plain file with the same name.
        QVERIFY(QDir(amb.cartella() + cartella).removeRecursively());
        QFile file(amb.cartella() + cartella);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        amb.aperture.clear();
        TfrmCartella ancora(&scheda);
        ancora.ImpostaMemoria(numero);
        ancora.show();
        Controllo<QPushButton>(&ancora, "btnApriCartella")->click();
        QVERIFY(amb.aperture.isEmpty());
    }
}

void TestAnagrafica::ricaricaDaRicercaEScadenze()
{
    Ambiente amb;
    TSchedaCliente dovuto = Cliente(2);
    // Due 06/03/2024 with one day of notice, so on 5 March it is the only record listed as due.
    // Cliente(1) is due only in 2025.
    dovuto[S::Scadenza] = QStringLiteral("06/03/2024");
    dovuto[S::Preavviso] = QStringLiteral("1");
    ScriviArchivio({Cliente(1), dovuto});
    ApriScheda();
    // The search window shows "clienti", searches a lower-case surname and double-clicks the first
    // result, which loads that record into the card.
    SuFinestraModale([&](QWidget *cerca) {
        QCOMPARE(Controllo<QLabel>(cerca, "lblMemory")->text(), QStringLiteral("clienti"));
        Controllo<QLineEdit>(cerca, "txtCognome")->setText(QStringLiteral("cognome1"));
        Controllo<QPushButton>(cerca, "btnCerca")->click();
        DoppioClic(cerca, 0);
    });
    Premi("cmdTrova");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("1"));
    QVERIFY(frmAnagrafica->SchedaCorrente() == Cliente(1));

    SuFinestraModale([&](QWidget *scadenze) {
        QCOMPARE(Controllo<QListView>(scadenze, "lstRecords")->model()->rowCount(), 1);
        // Double-clicking the single due row loads record 2.
        DoppioClic(scadenze, 0);
    });
    Premi("cmdScaduti");
    QCOMPARE(Lbl("lblPosizione")->text(), QStringLiteral("2"));
    QVERIFY(frmAnagrafica->SchedaCorrente() == dovuto);

    // The export window opens from the card and goes back to it.
    SuFinestraModale([](QWidget *esporta) {
        QCOMPARE(esporta->windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
        qobject_cast<QDialog *>(esporta)->reject();
    });
    Premi("cmdEsporta");
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAnagrafica::chiusaERiaperta()
{
    Ambiente amb;
    ScriviArchivio({Cliente(1)});
    ApriScheda();
    Premi("cmdPrimo");
    QTest::keyClicks(Box("txtNote"), "non salvata");
    // Leaves the card and reopens it from the start menu. The unsaved note must be gone and the
    // file must be untouched.
    EsciERientra(frmAnagrafica, "btnClienti", Premi);
    VerificaSchedaVuota();
    QCOMPARE(ByteArchivio(amb), Cliente(1).Codifica());
    QVERIFY(amb.messaggi.isEmpty());
}

QUARVEL_TEST_MAIN(TestAnagrafica)
#include "tst_Anagrafica.moc"
