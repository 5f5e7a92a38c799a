#include "Aiuti.h"
#include "Ambiente.h"
#include "Archivi.h"
#include "Schede.h"

#include "common/Orologio.h"
#include "common/Testi.h"
#include "customers/Anagrafica.h"
#include "movements/SchedaMovimento.h"
#include "products/Magazzino.h"
#include "suppliers/Fornitori.h"
#include "validators/ApriValidatore.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

using A = TSchedaArticolo;
using C = TSchedaCliente;
using F = TSchedaFornitore;

// A box of a window and a text the user puts in: what the box must hold
// afterwards whatever the way in, and the record field that stores it (-1
// where nothing is saved).
struct Caso {
    const char *finestra;
    const char *casella;
    int campo;
    const char *testo; // UTF-8
    const char *atteso;
    bool digitabile = true; // false: line breaks and tabs, which no key types
};

const QString Sessanta = QStringLiteral("Ragione sociale di una ditta con un nome davvero molto lungo.");

const Caso Casi[] = {
    // Digits only, money (digits and comma), free text at capacity.
    {"Magazzino", "txtSottoscorta", A::Sottoscorta, "scorta: 1.234.567.890.123.456 pz", "123456789012345"},
    {"Magazzino", "txtCosto", A::Costo, "EUR 1.234,50", "1234,50"},
    {"Magazzino", "txtCodice", A::Codice, "PNEUMATICO-ESTIVO-0001234-XL-RINFORZATO", "PNEUMATICO-ESTIVO-0001234-XL-R"},
    {"Anagrafica", "txtIva", C::PartitaIva, "IT01234567890", "01234567890"},
    {"Anagrafica", "txtPreavviso", C::Preavviso, "5 gg", "5"},
    // The instalment takes 15 characters of its 50.
    {"Anagrafica", "txtRata", C::Rata, "1.000.000.000.000,50 euro", "1000000000000,5"},
    // Upper case and trimmed; the e-mail trimmed.
    {"Anagrafica", "txtCodFisc", C::CodFisc, " rssmra80a01h501u ", "RSSMRA80A01H501U"},
    {"Anagrafica", "txtProvRes", C::ProvRes, "milano", "MI"},
    {"Anagrafica", "txtEmail", C::Email, "  mario.rossi@example.it  ", "mario.rossi@example.it"},
    {"Anagrafica", "txtCognome", C::Cognome, nullptr, nullptr},
    {"Fornitori", "txtPartitaIva", F::PartitaIva, "IT 0123456789012345", "01234567890"},
    {"Fornitori", "txtCarta", F::Carta, "4000 0000 0000 0002", "4000000000000002"},
    {"Fornitori", "txtIban", F::Iban, "it60x0542811101000000123456", "IT60X0542811101000000123456"},
    {"Fornitori", "txtDitta", F::Ditta, nullptr, nullptr},
    // The movement window's quantity: 8 digits.
    {"Giacenza", "txtAggiunta", TSchedaMovimento::Quantita, "1.000.000.000 pz", "10000000"},
    // The check windows.
    {"PartitaIva", "txtPartitaIva", -1, "IT 0123456789012345", "01234567890"},
    {"CodFisc", "txtCodFisc", -1, " rssmra80a01h501u ", "RSSMRA80A01H501U"},
    {"Carta", "txtNumero", -1, "4000-0000-0000-0002", "4000000000000002"},
    {"Iban", "txtIban", -1, "it60x0542811101000000123456789", "IT60X0542811101000000123456"},
    // Only what a Windows-1252 field keeps: a character the code page lacks
    // by its decomposition or not at all; line breaks and tabs as blanks,
    // other control characters left out. Keys count what they insert.
    {"Anagrafica", "txtCognome", C::Cognome, "Dvořák", "Dvorák"},
    {"Anagrafica", "txtNome", C::Nome, "Łódź 中文 ＡＢ", "ódz  AB"},
    {"Anagrafica", "txtSesso", C::Sesso, "😀", ""},
    {"Anagrafica", "txtCodFisc", C::CodFisc, "ｒｓｓｍｒａ８０", "RSSMRA80"},
    {"Magazzino", "txtCodice", A::Codice, "AAAAAAAAAABBBBBBBBBBCCCCCCCCCC\u00ad", "AAAAAAAAAABBBBBBBBBBCCCCCCCCCC"},
    {"Magazzino", "txtSottoscorta", A::Sottoscorta, "１２３", "123"},
    {"Magazzino", "txtCosto", A::Costo, "€ ２,５０", "2,50"},
    {"Magazzino", "txtModello", A::Modello, "riga1\r\nriga2\tX", "riga1 riga2 X", false},
    {"Fornitori", "txtDitta", F::Ditta, "Gomme\r\n\x01Srl\x7f\u0085", "Gomme Srl", false},
    {"Giacenza", "txtNote", TSchedaMovimento::Note, "Consegna\rn. 5\n– Dvořák", "Consegna n. 5 – Dvorák", false},
};

QAbstractButton *Pulsante(QWidget *finestra, const char *nome)
{
    return Controllo<QAbstractButton>(finestra, nome);
}

// The card a row saves on, with what its save requires filled in by the program.
QWidget *ApriScheda(const QString &nome)
{
    if (nome == QLatin1String("Anagrafica")) {
        ApriDalMenu(frmAnagrafica, "btnClienti");
        Casella(frmAnagrafica, "txtCognome")->setText(QStringLiteral("Rossi"));
        Casella(frmAnagrafica, "txtNome")->setText(QStringLiteral("Mario"));
        return frmAnagrafica;
    }
    if (nome == QLatin1String("Fornitori")) {
        ApriDalMenu(frmFornitori, "btnFornitori");
        Casella(frmFornitori, "txtDitta")->setText(QStringLiteral("Gomme Srl"));
        return frmFornitori;
    }
    ApriDalMenu(frmMagazzino, "btnMagazzino");
    Casella(frmMagazzino, "txtCodice")->setText(QStringLiteral("X1"));
    return frmMagazzino;
}

// The first record of an archive, field campo.
template <typename S>
QString Salvato(const Ambiente &amb, const char *file, int campo)
{
    return SchedaN<S>(LeggiFile(amb.percorso(QString::fromLatin1(file))), 1)[campo];
}

Identificativo TipoDiControllo(const QString &finestra)
{
    if (finestra == QLatin1String("CodFisc"))
        return Identificativo::CodiceFiscale;
    if (finestra == QLatin1String("Carta"))
        return Identificativo::Carta;
    if (finestra == QLatin1String("Iban"))
        return Identificativo::Iban;
    return Identificativo::PartitaIva;
}

} // namespace

class TestImmissione : public QObject
{
    Q_OBJECT

private slots:
    void unaRegolaPerOgniVia_data();
    void unaRegolaPerOgniVia();
    void preavvisoIncollatoFraLeRate();
    void annullaUnPassoAllaVolta_data();
    void annullaUnPassoAllaVolta();
    void laModificaComeFu();
};

void TestImmissione::unaRegolaPerOgniVia_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QByteArray>("casella");
    QTest::addColumn<int>("campo");
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    for (const Caso &caso : Casi) {
        // Free text: a 60-character name in a box of 50.
        const QString testo = caso.testo ? QString::fromUtf8(caso.testo) : Sessanta;
        const QString atteso = caso.atteso ? QString::fromUtf8(caso.atteso) : Sessanta.left(50);
        for (const Via via : TutteLeVie)
            if (caso.digitabile || via != Via::Tasti)
                QTest::addRow("%s %s, %s", caso.finestra, caso.casella, NomeVia(via))
                << QString::fromLatin1(caso.finestra) << QByteArray(caso.casella) << caso.campo << int(via)
                << testo << atteso;
    }
}

// Whatever the way in, a box keeps what its rule admits, cut at its limit,
// at once; the save stores what the box shows. A text the program sets
// stays whole.
void TestImmissione::unaRegolaPerOgniVia()
{
    QFETCH(QString, finestra);
    QFETCH(QByteArray, casella);
    QFETCH(int, campo);
    QFETCH(int, via);
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    Ambiente amb;
    ImpostaAdesso(QDateTime(QDate(2025, 3, 4), QTime(9, 30, 0)));
    const auto immetti = [&](QLineEdit *box) {
        Immetti(box, Via(via), testo);
        QCOMPARE(box->text(), atteso);
    };
    const auto programma = [&](QLineEdit *box) {
        const QString lungo = testo + QStringLiteral(" abc ") + testo;
        box->setText(lungo);
        QCOMPARE(box->text(), lungo);
    };

    if (finestra == QLatin1String("Giacenza")) {
        QWidget *scheda = ApriScheda(QStringLiteral("Magazzino"));
        bool aperta = false;
        SuFinestraModale([&](QWidget *movimento) {
            aperta = true;
            QLineEdit *box = Controllo<QLineEdit>(movimento, casella.constData());
            programma(box);
            immetti(box);
            Pulsante(movimento, "btnAggiorna")->click();
        });
        Pulsante(scheda, "btnAggiungi")->click();
        QVERIFY(aperta);
        const QByteArray movimenti = LeggiFile(amb.percorso(FileMovimenti(TipoMovimento::Carico, u"2025")));
        QCOMPARE(SchedaN<TSchedaMovimento>(movimenti, 1)[campo], atteso);
        return;
    }
    if (campo < 0) {
        std::unique_ptr<TfrmValidatore> controllo = CreaValidatore(nullptr, TipoDiControllo(finestra), QString());
        controllo->show();
        QLineEdit *box = controllo->Casella();
        QCOMPARE(box->objectName(), QString::fromLatin1(casella));
        programma(box);
        immetti(box);
        return;
    }
    QWidget *scheda = ApriScheda(finestra);
    QLineEdit *box = Casella(scheda, casella.constData());
    programma(box);
    immetti(box);
    Pulsante(scheda, "cmdSalva")->click();
    QCOMPARE(box->text(), atteso);
    QCOMPARE(Controllo<QLabel>(scheda, "lblPosizione")->text(), QStringLiteral("1"));
    if (scheda == frmMagazzino)
        QCOMPARE(Salvato<A>(amb, FileMagazzino, campo), atteso);
    else if (scheda == frmAnagrafica)
        QCOMPARE(Salvato<C>(amb, FileClienti, campo), atteso);
    else
        QCOMPARE(Salvato<F>(amb, FileFornitori, campo), atteso);
    // Shown again from the archive, the card holds what it showed.
    Pulsante(scheda, "cmdNuovo")->click();
    Pulsante(scheda, "cmdPrimo")->click();
    QCOMPARE(box->text(), atteso);
}

// Days of notice pasted as "5 gg" keep the 5: the customer is among the
// instalments due three days before the next one.
void TestImmissione::preavvisoIncollatoFraLeRate()
{
    Ambiente amb;
    ImpostaAdesso(QDateTime(QDate(2025, 3, 4), QTime(9, 30, 0)));
    QWidget *scheda = ApriScheda(QStringLiteral("Anagrafica"));
    Casella(scheda, "txtScadenza")->setText(QStringLiteral("07/03/2025"));
    Immetti(Casella(scheda, "txtPreavviso"), Via::Menu, QStringLiteral("5 gg"));
    Pulsante(scheda, "cmdSalva")->click();
    QStringList righe;
    SuFinestraModale([&righe](QWidget *elenco) {
        righe = RigheMostrate(elenco);
        qobject_cast<QDialog *>(elenco)->reject();
    });
    Pulsante(scheda, "cmdScaduti")->click();
    QCOMPARE(righe.size(), 1);
    QVERIFY2(righe[0].startsWith(QStringLiteral("Rossi Mario")), qPrintable(righe[0]));
}

void TestImmissione::annullaUnPassoAllaVolta_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QByteArray>("casella");
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("programma"); // what the program put in the box
    QTest::addColumn<QString>("digitato");  // typed over the whole text; none: nothing typed
    QTest::addColumn<QString>("arrivato");
    QTest::addColumn<QString>("atteso");
    const QString y60(60, QLatin1Char('y'));
    const struct {
        const char *finestra, *casella, *programma, *digitato, *arrivato, *atteso;
    } righe[] = {
        // Changed by the kind filter; cut at capacity; rewritten to upper case
        // (the typed keys too), with a line break.
        {"Magazzino", "txtCosto", "0,00", "12", "x3", "123"},
        {"Anagrafica", "txtCognome", "Rossi", "", nullptr, nullptr},
        {"Anagrafica", "txtCodFisc", "", "rss", "mra\r\n80", "RSSMRA 80"},
        {"Anagrafica", "txtProvRes", "", "m", "i\t", "MI"},
    };
    for (const auto &r : righe)
        for (const Via via : TutteLeVie)
            if (via != Via::Tasti)
                QTest::addRow("%s %s, %s", r.finestra, r.casella, NomeVia(via))
                    << QString::fromLatin1(r.finestra) << QByteArray(r.casella) << int(via)
                    << QString::fromUtf8(r.programma) << QString::fromUtf8(r.digitato)
                    << (r.arrivato ? QString::fromUtf8(r.arrivato) : y60)
                    << (r.atteso ? QString::fromUtf8(r.atteso) : QStringLiteral("Rossi") + y60.left(45));
}

// An edit the rule changed is one undo step: undo gives back the text
// before it, the typing before it undoes on its own, redo gives the edit again.
void TestImmissione::annullaUnPassoAllaVolta()
{
    QFETCH(QString, finestra);
    QFETCH(QByteArray, casella);
    QFETCH(int, via);
    QFETCH(QString, programma);
    QFETCH(QString, digitato);
    QFETCH(QString, arrivato);
    QFETCH(QString, atteso);
    Ambiente amb;
    QWidget *scheda = ApriScheda(finestra);
    QLineEdit *box = Casella(scheda, casella.constData());
    QWidget *fuoco = Fuoco(box);
    box->setText(programma);
    fuoco->setFocus();
    QString prima = programma;
    if (!digitato.isEmpty()) {
        box->selectAll();
        QTest::keyClicks(fuoco, digitato);
        prima = MaiuscoleAZ(digitato);
        QCOMPARE(box->text(), prima);
    }
    Immetti(box, Via(via), arrivato, false);
    QCOMPARE(box->text(), atteso);
    QVERIFY(box->isUndoAvailable());
    QTest::keyClick(fuoco, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), prima);
    QTest::keySequence(fuoco, QKeySequence(QKeySequence::Redo));
    QCOMPARE(box->text(), atteso);
    QVERIFY(VoceContestuale(box, "&Undo"));
    QCOMPARE(box->text(), prima);
    QTest::keyClick(fuoco, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), programma);
}

// What is filtered and cut is exactly what the edit put in, whatever came
// before it.
void TestImmissione::laModificaComeFu()
{
    Ambiente amb;
    QWidget *prodotti = ApriScheda(QStringLiteral("Magazzino"));
    QLineEdit *costo = Casella(prodotti, "txtCosto");
    QLineEdit *scorta = Casella(prodotti, "txtSottoscorta");

    // A key held down that changed nothing leaves the next paste to the rule.
    costo->setText(QStringLiteral("0,00"));
    costo->setFocus();
    costo->setCursorPosition(0);
    QTest::keyPress(costo, Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("o"));
    QVERIFY(VoceContestuale(costo, "&Paste"));
    QCOMPARE(costo->text(), QStringLiteral("0,00"));
    QTest::keyRelease(costo, Qt::Key_Backspace);

    // A paste over a selection replaces the whole selection.
    scorta->setText(QStringLiteral("p"));
    scorta->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("p7"));
    QVERIFY(VoceContestuale(scorta, "&Paste"));
    QCOMPARE(scorta->text(), QStringLiteral("7"));

    // An input method's commit replaces its own range before the cursor.
    costo->setText(QStringLiteral("70,00"));
    costo->setFocus();
    costo->end(false);
    QInputMethodEvent metodo;
    metodo.setCommitString(QStringLiteral(",63035232490"), -3, 3);
    QApplication::sendEvent(costo, &metodo);
    QCOMPARE(costo->text(), QStringLiteral("70,63035232490"));
    QTest::keyClick(costo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(costo->text(), QStringLiteral("70,00"));

    Pulsante(prodotti, "cmdEsci")->click();
    QWidget *fornitori = ApriScheda(QStringLiteral("Fornitori"));
    QLineEdit *iva = Casella(fornitori, "txtPartitaIva");
    iva->setFocus();
    QTest::keyPress(iva, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QStringLiteral("γ"));
    QVERIFY(VoceContestuale(iva, "&Paste"));
    QCOMPARE(iva->text(), QString());
    QTest::keyRelease(iva, Qt::Key_Delete);
}

QUARVEL_TEST_MAIN(TestImmissione)
#include "tst_Immissione.moc"
