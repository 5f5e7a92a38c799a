/*
 * Tests two actions on a product card: a dialog that edits four hidden label values, and a web
 * search built from brand and model. SchedaProva carries the named line edits and hidden labels
 * that both actions find by object name, and Ambiente collects the opened addresses and shown
 * messages for the checks. The dialog test hands its checks to SuFinestraModale before opening the
 * dialog, and those checks end by clicking one of its buttons.
 */
#include "Ambiente.h"

#include "products/DatiPneumatici.h"
#include "products/RicercaWeb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

namespace {

// Both arrays share one order: each hidden label matches the dialog box at the same index, as the
// expected box contents show.
const char *const Etichette[] = {"memConsumo", "memAderenza", "memRumore", "memOnde"};
const char *const Caselle[] = {"txtConsumo", "txtAderenza", "txtRumore", "txtOnde"};

// What the companions see of the product card: its boxes and hidden labels by name.
class SchedaProva : public QWidget
{
public:
    SchedaProva()
    {
        for (const char *nome : {"txtMarca", "txtModello"})
            (new QLineEdit(this))->setObjectName(QLatin1String(nome));
        for (const char *nome : Etichette) {
            auto *etichetta = new QLabel(this);
            etichetta->setObjectName(QLatin1String(nome));
            // The labels stay hidden; the dialog still reads and writes their text.
            etichetta->hide();
        }
    }
    // Tries a line edit first, then a label, so the name must be one created in the constructor.
    QString Testo(const char *nome) const
    {
        if (const auto *casella = findChild<QLineEdit *>(QLatin1String(nome)))
            return casella->text();
        return findChild<QLabel *>(QLatin1String(nome))->text();
    }
    void Imposta(const char *nome, const QString &testo)
    {
        if (auto *casella = findChild<QLineEdit *>(QLatin1String(nome)))
            casella->setText(testo);
        else
            findChild<QLabel *>(QLatin1String(nome))->setText(testo);
    }
};

} // namespace

class TestCompagniScheda : public QObject
{
    Q_OBJECT

private slots:
    void altreInformazioni_data();
    void altreInformazioni();
    void ricercaWeb_data();
    void ricercaWeb();
    void ricercaWebSenzaMarca();
};

void TestCompagniScheda::altreInformazioni_data()
{
    QTest::addColumn<bool>("applica");
    QTest::newRow("Applica e chiudi") << true;
    QTest::newRow("Annulla") << false;
}

void TestCompagniScheda::altreInformazioni()
{
    QFETCH(bool, applica);
    Ambiente amb;
    SchedaProva scheda;
    scheda.Imposta("memConsumo", QStringLiteral(" 64 cm "));
    scheda.Imposta("memOnde", QStringLiteral("31/12/2025"));

    QStringList inCaselle;
    QString focoIniziale;
    bool dopoInvio = false;
    QString titolo;
    SuFinestraModale([&](QWidget *modale) {
        titolo = modale->windowTitle();
        focoIniziale = modale->focusWidget() ? modale->focusWidget()->objectName() : QString();
        for (const char *nome : Caselle)
            inCaselle << Controllo<QLineEdit>(modale, nome)->text();
        auto *txtConsumo = Controllo<QLineEdit>(modale, "txtConsumo");
        txtConsumo->clear();
        QTest::keyClicks(txtConsumo, QStringLiteral(" 12 cm "));
        // Thirty-one characters are typed but the applied value keeps 30, so the box accepts at
        // most 30.
        QTest::keyClicks(Controllo<QLineEdit>(modale, "txtRumore"), QString(31, QLatin1Char('r')));
        // Return in the last box moves to the button without applying.
        auto *txtOnde = Controllo<QLineEdit>(modale, "txtOnde");
        txtOnde->setFocus();
        QTest::keyClick(txtOnde, Qt::Key_Return);
        // This only holds if Return wrote nothing back yet, seen from memConsumo still reading "
        // 64 cm ".
        dopoInvio = modale->focusWidget() == Controllo<QPushButton>(modale, "btnApplica")
            && scheda.Testo("memConsumo") == QStringLiteral(" 64 cm ") && modale->isVisible();
        Controllo<QPushButton>(modale, applica ? "btnApplica" : "btnAnnulla")->click();
    });
    // Called after the callback is queued; all checks inside the dialog run from that callback.
    ApriDatiPneumatici(&scheda);

    QCOMPARE(titolo, QStringLiteral(" Altre informazioni"));
    // Label text arrives trimmed in the boxes: " 64 cm " shows as "64 cm".
    QCOMPARE(inCaselle, (QStringList{"64 cm", "", "", "31/12/2025"}));
    QCOMPARE(focoIniziale, QStringLiteral("txtConsumo"));
    QVERIFY(dopoInvio);
    if (applica) {
        // Applying writes each box back trimmed: the typed " 12 cm " becomes "12 cm".
        QCOMPARE(scheda.Testo("memConsumo"), QStringLiteral("12 cm"));
        QCOMPARE(scheda.Testo("memAderenza"), QString());
        QCOMPARE(scheda.Testo("memRumore"), QString(30, QLatin1Char('r')));
        QCOMPARE(scheda.Testo("memOnde"), QStringLiteral("31/12/2025"));
    } else {
        // Cancelling leaves the labels exactly as set, blanks included.
        QCOMPARE(scheda.Testo("memConsumo"), QStringLiteral(" 64 cm "));
        QCOMPARE(scheda.Testo("memRumore"), QString());
    }
    QVERIFY(amb.messaggi.isEmpty());
    // After either button the dialog is no longer a child of the card.
    QVERIFY(!scheda.findChild<TfrmDatiPneumatici *>());
}

void TestCompagniScheda::ricercaWeb_data()
{
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("modello");
    QTest::addColumn<QString>("indirizzo");
    QTest::addColumn<QString>("ricerca");

    // The brand is trimmed, brand and model are joined by one blank, and each blank becomes %20 in
    // q.
    QTest::newRow("brand and model") << " ACME " << "X 200" << "https://www.google.com/search?q=ACME%20X%20200"
                                     << "ACME X 200";
    // An empty model still keeps the joining blank, so q ends in %20.
    QTest::newRow("empty model ends in a blank") << "ACME" << "" << "https://www.google.com/search?q=ACME%20"
                                                 << "ACME ";
    // Ampersand, hash and plus are percent-encoded so they stay inside q instead of starting a new
    // item or a fragment; accented letters go out as UTF-8 escapes.
    QTest::newRow("blanks and ampersand in the brand")
        << "Rossi & Figli" << "GT#1+2" << "https://www.google.com/search?q=Rossi%20%26%20Figli%20GT%231%2B2"
        << "Rossi & Figli GT#1+2";
    QTest::newRow("accented letters") << "Città" << "è" << "https://www.google.com/search?q=Citt%C3%A0%20%C3%A8"
                                      << "Città è";
}

void TestCompagniScheda::ricercaWeb()
{
    QFETCH(QString, marca);
    QFETCH(QString, modello);
    QFETCH(QString, indirizzo);
    QFETCH(QString, ricerca);
    Ambiente amb;
    SchedaProva scheda;
    scheda.Imposta("txtMarca", marca);
    scheda.Imposta("txtModello", modello);
    CercaArticoloSulWeb(&scheda);
    QCOMPARE(amb.aperture, QStringList{indirizzo});
    // The search engine reads back the whole text as the one value of q.
    const QUrlQuery query(QUrl(indirizzo, QUrl::StrictMode));
    // A single query item shows that no character split q.
    QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
    QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), ricerca);
    QVERIFY(amb.messaggi.isEmpty());
    // The search reads the brand but leaves its box as typed, blanks included.
    QCOMPARE(scheda.Testo("txtMarca"), marca);
}

void TestCompagniScheda::ricercaWebSenzaMarca()
{
    Ambiente amb;
    SchedaProva scheda;
    // The card must be the active window, or QApplication::focusWidget would not report the box
    // that receives focus.
    scheda.show();
    scheda.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&scheda));
    // Blanks alone count as no brand: no address is opened and one warning is shown.
    scheda.Imposta("txtMarca", QStringLiteral("  "));
    scheda.Imposta("txtModello", QStringLiteral("X 200"));
    Controllo<QLineEdit>(&scheda, "txtModello")->setFocus();
    CercaArticoloSulWeb(&scheda);
    QVERIFY(amb.aperture.isEmpty());
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo, QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                                                   "compilare il campo relativo alla marca dell'articolo."));
    // After the warning, focus moves from the model box to the brand box.
    QCOMPARE(QApplication::focusWidget(), Controllo<QLineEdit>(&scheda, "txtMarca"));
}

QTEST_MAIN(TestCompagniScheda)
#include "tst_CompagniScheda.moc"
