/*
 * Tests the attachment window that edits three file paths and three descriptions, which a card
 * keeps in six hidden labels. Each test seeds the labels with ImpostaEtichette and opens the
 * window through Allega, which catches the next modal window. It then acts on the window and
 * compares the labels afterwards with Etichette. In init, the open-file dialog is replaced by a
 * lambda that records each request in richieste and answers with risposta; cleanup removes it.
 * Openings and messages are read from Ambiente's aperture and messaggi. The rows expect trimmed
 * paths and descriptions to go back only to the card named by the tag, and only on btnApplica.
 */
#include "Aiuti.h"
#include "Ambiente.h"

#include "common/AllegaCartella.h"
#include "app/Applicazione.h"
#include "common/Immagine.h"
#include "common/SceltaFile.h"
#include "customers/Anagrafica.h"
#include "products/Magazzino.h"
#include "suppliers/Fornitori.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <stdexcept>

namespace {

// The order is file labels 1 to 3, then descriptions 1 to 3. Index i is the file of slot i+1 for i
// below 3, and the description of slot i-2 otherwise; index 4 is lblDesc02.
const QStringList NomiEtichette = {"lblFile01", "lblFile02", "lblFile03",
                                   "lblDesc01", "lblDesc02", "lblDesc03"};

// Gives a card the hidden labels it does not have yet and sets the six values.
void ImpostaEtichette(QWidget *scheda, const QStringList &valori)
{
    // valori is read at every index, so callers pass exactly six values.
    for (int i = 0; i < NomiEtichette.size(); ++i) {
        auto *etichetta = scheda->findChild<QLabel *>(NomiEtichette[i]);
        if (!etichetta) {
            // A missing label is created as a hidden child of the card, so the card's window does
            // not change.
            etichetta = new QLabel(scheda);
            etichetta->setObjectName(NomiEtichette[i]);
            etichetta->hide();
        }
        etichetta->setText(valori[i]);
    }
}

QStringList Etichette(QWidget *scheda)
{
    QStringList valori;
    for (const QString &nome : NomiEtichette)
        valori << Controllo<QLabel>(scheda, qPrintable(nome))->text();
    return valori;
}

QString Nome(const char *radice, int slot)
{
    // The slot is zero-padded to two digits: Nome("btnApri", 2) gives "btnApri02".
    return QStringLiteral("%1%2").arg(QLatin1String(radice)).arg(slot, 2, 10, QLatin1Char('0'));
}

QLineEdit *File(QWidget *w, int slot)
{
    return Controllo<QLineEdit>(w, qPrintable(Nome("txtFile", slot)));
}

QLineEdit *Desc(QWidget *w, int slot)
{
    return Controllo<QLineEdit>(w, qPrintable(Nome("txtDesc", slot)));
}

QPushButton *Pulsante(QWidget *w, const char *radice, int slot)
{
    return Controllo<QPushButton>(w, qPrintable(Nome(radice, slot)));
}

// The six boxes in the order of the card's labels.
QStringList Caselle(QWidget *w)
{
    QStringList valori;
    for (int s = 1; s <= 3; ++s)
        valori << File(w, s)->text();
    for (int s = 1; s <= 3; ++s)
        valori << Desc(w, s)->text();
    return valori;
}

QList<bool> ApriAbilitati(QWidget *w)
{
    return {Pulsante(w, "btnApri", 1)->isEnabled(), Pulsante(w, "btnApri", 2)->isEnabled(),
            Pulsante(w, "btnApri", 3)->isEnabled()};
}

// Opens the attachment window from a card as its attachment command does and
// runs azione on it; the window is closed whatever azione does.
void Allega(QWidget *scheda, const QString &tag,
            const std::function<void(TfrmAllegaCartella *)> &azione)
{
    // The callback is registered before ApriAllegaCartella, because opening a modal window does
    // not return until that window closes.
    bool visto = false;
    SuFinestraModale([&](QWidget *modale) {
        visto = true;
        auto *allega = qobject_cast<TfrmAllegaCartella *>(modale);
        // The guard rejects the window on every exit from the callback, including the early return
        // of a failing QVERIFY or QCOMPARE. A broken check therefore cannot leave the modal window
        // open.
        const auto chiudi = qScopeGuard([modale] {
            if (modale->isVisible())
                qobject_cast<QDialog *>(modale)->reject();
        });
        QVERIFY(allega);
        azione(allega);
    });
    ApriAllegaCartella(scheda, tag);
    // visto proves the attachment window really appeared.
    QVERIFY(visto);
    // No attachment window stays under the card, so each opening gets a window of its own.
    QVERIFY(scheda->findChildren<TfrmAllegaCartella *>().isEmpty());
}

} // namespace

class TestAllegaCartella : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aperturaDallaScheda_data();
    void aperturaDallaScheda();
    void sfoglia_data();
    void sfoglia();
    void cancellaEApri();
    void ritornoAllaSchedaDelTag_data();
    void ritornoAllaSchedaDelTag();
    void schedaSenzaEtichette();
    void descrizioniComeLeTieneLaScheda();

private:
    // The open-file dialog's stand-in: what it was asked, and what it answers.
    struct Richiesta {
        // This is the parent the window passes to the dialog; sfoglia expects it to be the
        // attachment window itself.
        QWidget *proprietario;
        QString titolo;
        QString filtro;
    };
    // Requests are kept in call order.
    QList<Richiesta> richieste;
    // risposta is read at each request, so a test can swap it while the window is open. It may
    // also throw to stand for a failing dialog.
    std::function<QString()> risposta;
};

void TestAllegaCartella::init()
{
    richieste.clear();
    // By default the dialog answers empty, which means cancelled.
    risposta = [] { return QString(); };
    // The lambda captures this, so richieste and risposta are looked up when the dialog is called,
    // not when init runs.
    ImpostaSceltaFile([this](QWidget *proprietario, const QString &titolo, const QString &filtro) {
        richieste.append({proprietario, titolo, filtro});
        return risposta();
    });
}

void TestAllegaCartella::cleanup()
{
    ImpostaSceltaFile(nullptr);
}

void TestAllegaCartella::aperturaDallaScheda_data()
{
    QTest::addColumn<QStringList>("etichette");
    QTest::addColumn<QStringList>("caselle");
    QTest::addColumn<QList<bool>>("apri");
    // etichette is what the card holds, caselle is what the window shows after trimming, and apri
    // says which Open buttons are enabled.
    QTest::newRow("no attachments") << QStringList{"", "", "", "", "", ""}
                                    << QStringList{"", "", "", "", "", ""}
                                    << QList<bool>{false, false, false};
    QTest::newRow("a path in slot 2 only")
        << QStringList{"", " \t/dati/listino prezzi.pdf  ", "", "", "  Listino 2024 ", ""}
        << QStringList{"", "/dati/listino prezzi.pdf", "", "", "Listino 2024", ""}
        << QList<bool>{false, true, false};
    // A path of blanks shows empty and keeps Open disabled, and a description alone does not
    // enable Open.
    QTest::newRow("blank paths and a description alone")
        << QStringList{"   ", "/a.jpg", "\t", "Foto senza file", "", "x"}
        << QStringList{"", "/a.jpg", "", "Foto senza file", "", "x"}
        << QList<bool>{false, true, false};
}

void TestAllegaCartella::aperturaDallaScheda()
{
    QFETCH(QStringList, etichette);
    QFETCH(QStringList, caselle);
    QFETCH(QList<bool>, apri);
    Ambiente amb;
    AvviaProgramma();
    ImpostaEtichette(frmMagazzino, etichette);
    Allega(frmMagazzino, "magazzino", [&](TfrmAllegaCartella *w) {
        QCOMPARE(w->parentWidget(), frmMagazzino);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Allega file"));
        QCOMPARE(w->size(), QSize(634, 534));
        auto *memoria = Controllo<QLabel>(w, "lblMemory");
        QCOMPARE(memoria->text(), QStringLiteral("magazzino"));
        // lblMemory holds the tag but is not shown.
        QVERIFY(!memoria->isVisible());
        for (int s = 1; s <= 3; ++s) {
            QVERIFY(File(w, s)->isReadOnly());
            QVERIFY(!Desc(w, s)->isReadOnly());
            QCOMPARE(Pulsante(w, "btnSfoglia", s)->text(), QStringLiteral("Sfoglia..."));
            QCOMPARE(Pulsante(w, "btnApri", s)->text(), QStringLiteral("Apri"));
        }
        QCOMPARE(Caselle(w), caselle);
        QCOMPARE(ApriAbilitati(w), apri);
        // Annulla leaves the labels untouched, asks no dialog and opens nothing, as the checks
        // below confirm.
        Controllo<QPushButton>(w, "btnAnnulla")->click();
    });
    QCOMPARE(Etichette(frmMagazzino), etichette);
    QVERIFY(richieste.isEmpty());
    QVERIFY(amb.aperture.isEmpty());
}

void TestAllegaCartella::sfoglia_data()
{
    QTest::addColumn<QString>("scelto"); // the dialog's answer, empty when cancelled
    QTest::addColumn<bool>("fallisce");
    QTest::addColumn<QString>("atteso");
    // Accents and both kinds of quote must come back unchanged.
    const QString file = QStringLiteral("/home/utente/Documenti/Perché l'offerta \"2024\".pdf");
    QTest::newRow("picked") << file << false << file;
    QTest::newRow("cancelled") << QString() << false << QStringLiteral("/vecchio/percorso.txt");
    // When the dialog throws, the slot's path is emptied, its Open button is disabled, and no
    // message is recorded.
    QTest::newRow("dialog fails") << file << true << QString();
}

void TestAllegaCartella::sfoglia()
{
    QFETCH(QString, scelto);
    QFETCH(bool, fallisce);
    QFETCH(QString, atteso);
    Ambiente amb;
    AvviaProgramma();
    const QString vecchio = QStringLiteral("/vecchio/percorso.txt");
    for (int s = 1; s <= 3; ++s) {
        // The labels are reset at each slot so that each pass starts from the same card.
        QStringList etichette = {vecchio, vecchio, vecchio, "uno", "due", "tre"};
        ImpostaEtichette(frmFornitori, etichette);
        risposta = [scelto, fallisce] {
            if (fallisce)
                throw std::runtime_error("dialog");
            return scelto;
        };
        richieste.clear();
        Allega(frmFornitori, "fornitori", [&](TfrmAllegaCartella *w) {
            Pulsante(w, "btnSfoglia", s)->click();
            QCOMPARE(richieste.size(), 1);
            QCOMPARE(richieste[0].proprietario, w);
            QCOMPARE(richieste[0].titolo, QStringLiteral("Selezionare il file da allegare:"));
            QCOMPARE(richieste[0].filtro, QStringLiteral("Tutti i file (*)"));
            for (int altro = 1; altro <= 3; ++altro) {
                QCOMPARE(File(w, altro)->text(), altro == s ? atteso : vecchio);
                QCOMPARE(Pulsante(w, "btnApri", altro)->isEnabled(),
                         altro != s || !atteso.isEmpty());
            }
            // Picking a file leaves the slot's description alone; index s+2 is slot s's
            // description.
            QCOMPARE(Desc(w, s)->text(), etichette[s + 2]);
            Controllo<QPushButton>(w, "btnApplica")->click();
        });
        // Index s-1 is slot s's file label, the only label a pick changes.
        etichette[s - 1] = atteso;
        QCOMPARE(Etichette(frmFornitori), etichette);
    }
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAllegaCartella::cancellaEApri()
{
    Ambiente amb;
    AvviaProgramma();
    // Blanks, quotes and shell characters must reach aperture verbatim.
    const QString strano = QStringLiteral("/tmp/a b/l'offerta \"n. 1\"; $HOME & `id`.pdf");
    const QString accentato = QStringLiteral("/home/u/Città è qui/foto.jpg");
    ImpostaEtichette(frmAnagrafica, {strano, "/doc/contratto.pdf", accentato, "Offerta", "Contratto",
                                     "Foto"});
    Allega(frmAnagrafica, "anagrafica", [&](TfrmAllegaCartella *w) {
        // The slot 2 delete image empties only the path; the description "Contratto" is kept.
        QTest::mouseClick(Controllo<TImmagine>(w, "imgCancella02"), Qt::LeftButton);
        QCOMPARE(File(w, 2)->text(), QString());
        QCOMPARE(Desc(w, 2)->text(), QStringLiteral("Contratto"));
        QCOMPARE(ApriAbilitati(w), QList<bool>({true, false, true}));
        // A click on the disabled Open records nothing, while each click on an enabled one records
        // one opening, repeats included.
        QTest::mouseClick(Pulsante(w, "btnApri", 2), Qt::LeftButton);
        Pulsante(w, "btnApri", 1)->click();
        Pulsante(w, "btnApri", 1)->click();
        Pulsante(w, "btnApri", 3)->click();
        QCOMPARE(amb.aperture, QStringList({strano, strano, accentato}));
        // A picked path fills the emptied slot again.
        risposta = [] { return QStringLiteral("/doc/nuovo.pdf"); };
        Pulsante(w, "btnSfoglia", 2)->click();
        QCOMPARE(ApriAbilitati(w), QList<bool>({true, true, true}));
        // Deleting slot 3 disables its Open; after Applica, label 3 is empty while "Foto" stays.
        QTest::mouseClick(Controllo<TImmagine>(w, "imgCancella03"), Qt::LeftButton);
        QCOMPARE(ApriAbilitati(w), QList<bool>({true, true, false}));
        QVERIFY(w->isVisible());
        Controllo<QPushButton>(w, "btnApplica")->click();
    });
    QCOMPARE(Etichette(frmAnagrafica),
             QStringList({strano, "/doc/nuovo.pdf", "", "Offerta", "Contratto", "Foto"}));
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAllegaCartella::ritornoAllaSchedaDelTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("applica");
    QTest::addColumn<int>("scritta"); // index into the three cards, -1 none
    QTest::newRow("product card") << "magazzino" << true << 0;
    QTest::newRow("customer card") << "anagrafica" << true << 1;
    QTest::newRow("supplier card") << "fornitori" << true << 2;
    // Blanks around the tag are ignored, but its case must match exactly.
    QTest::newRow("tag with blanks") << " fornitori\t" << true << 2;
    QTest::newRow("cancel") << "magazzino" << false << -1;
    QTest::newRow("tag in another case") << "Magazzino" << true << -1;
    // A tag naming none of the three cards writes nowhere, even with Applica.
    QTest::newRow("search tag") << "clienti" << true << -1;
    QTest::newRow("no tag") << "" << true << -1;
}

void TestAllegaCartella::ritornoAllaSchedaDelTag()
{
    QFETCH(QString, tag);
    QFETCH(bool, applica);
    QFETCH(int, scritta);
    Ambiente amb;
    AvviaProgramma();
    const QList<QWidget *> schede = {frmMagazzino, frmAnagrafica, frmFornitori};
    const QStringList prima = {"/p/uno.jpg", "/p/due.pdf", "/p/tre.xls", "Uno", "Due", "Tre"};
    for (QWidget *scheda : schede)
        ImpostaEtichette(scheda, prima);
    // When no card should be written, the window is opened from the product card. This shows that
    // the tag, not the caller, picks where the values go.
    QWidget *chiamante = scritta >= 0 ? schede[scritta] : frmMagazzino;
    // This 300-character path is expected back whole.
    const QString lungo = QLatin1Char('/') + QString(299, QLatin1Char('x'));
    risposta = [lungo] { return lungo; };
    Allega(chiamante, tag, [&](TfrmAllegaCartella *w) {
        Pulsante(w, "btnSfoglia", 1)->click();
        QTest::mouseClick(Controllo<TImmagine>(w, "imgCancella02"), Qt::LeftButton);
        Desc(w, 1)->clear();
        Desc(w, 3)->clear();
        // The description is trimmed, so "Listino aggiornato" comes back without the blanks around
        // it.
        QTest::keyClicks(Desc(w, 3), QStringLiteral("  Listino aggiornato  "));
        Controllo<QPushButton>(w, applica ? "btnApplica" : "btnAnnulla")->click();
    });
    const QStringList dopo = {lungo, "", "/p/tre.xls", "", "Due", "Listino aggiornato"};
    for (int i = 0; i < schede.size(); ++i)
        QCOMPARE(Etichette(schede[i]), i == scritta ? dopo : prima);
    QVERIFY(amb.messaggi.isEmpty());
}

void TestAllegaCartella::schedaSenzaEtichette()
{
    Ambiente amb;
    // A card that has only some of the six labels.
    QWidget scheda;
    // The label text has blanks around it, and CaricaDa is expected to trim them.
    auto *file1 = new QLabel(QStringLiteral(" /a.pdf "), &scheda);
    file1->setObjectName(QStringLiteral("lblFile01"));
    auto *desc3 = new QLabel(QStringLiteral("Tre"), &scheda);
    desc3->setObjectName(QStringLiteral("lblDesc03"));

    TfrmAllegaCartella w(&scheda);
    // This stale text has no label to come from, and CaricaDa must still empty it.
    File(&w, 2)->setText(QStringLiteral("resta?"));
    w.CaricaDa(&scheda);
    QCOMPARE(File(&w, 1)->text(), QStringLiteral("/a.pdf"));
    QCOMPARE(File(&w, 2)->text(), QString());
    QCOMPARE(Desc(&w, 3)->text(), QStringLiteral("Tre"));
    QCOMPARE(ApriAbilitati(&w), QList<bool>({true, false, false}));
    File(&w, 1)->setText(QStringLiteral(" /b.pdf"));
    Desc(&w, 2)->setText(QStringLiteral("senza etichetta"));
    Desc(&w, 3)->clear();
    // ScriviIn writes only into labels that exist and creates none; the description for slot 2 is
    // dropped, as the final count of two labels shows.
    w.ScriviIn(&scheda);
    QCOMPARE(file1->text(), QStringLiteral("/b.pdf"));
    QCOMPARE(desc3->text(), QString());
    QCOMPARE(scheda.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

}

// A description stops at the 250 characters its field keeps while the user
// types or pastes, and holds only what the field can keep; the card's own
// longer text shows and goes back whole.
void TestAllegaCartella::descrizioniComeLeTieneLaScheda()
{
    Ambiente amb;
    AvviaProgramma();
    const QString lunga(300, QLatin1Char('d'));
    ImpostaEtichette(frmMagazzino, {"", "", "", lunga, "", ""});
    Allega(frmMagazzino, "magazzino", [&](TfrmAllegaCartella *w) {
        QCOMPARE(Desc(w, 1)->text(), lunga);
        // Typing 260 characters keeps only 250.
        QTest::keyClicks(Desc(w, 2), QString(260, QLatin1Char('k')));
        QCOMPARE(Desc(w, 2)->text(), QString(250, QLatin1Char('k')));
        // Pasting turns CR LF into one space and cuts the text to 250 characters. The letter ř,
        // outside Latin-1, comes back as plain r, while á stays.
        Immetti(Desc(w, 3), Via::CtrlV, QStringLiteral("Foto\r\nDvořák ") + QString(300, QLatin1Char('p')));
        QCOMPARE(Desc(w, 3)->text(), (QStringLiteral("Foto Dvorák ") + QString(300, QLatin1Char('p'))).left(250));
        Controllo<QPushButton>(w, "btnApplica")->click();
    });
    // The 300-character description the card held goes back whole, since it was never edited.
    QCOMPARE(Etichette(frmMagazzino),
             QStringList({"", "", "", lunga, QString(250, QLatin1Char('k')),
                          (QStringLiteral("Foto Dvorák ") + QString(300, QLatin1Char('p'))).left(250)}));
}

QTEST_MAIN(TestAllegaCartella)
#include "tst_AllegaCartella.moc"
