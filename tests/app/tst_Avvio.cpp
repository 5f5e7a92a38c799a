/*
 * Startup tests. Each one builds its own Ambiente before anything else; Ambiente counts program
 * terminations and records messages and the URLs the program opens. The tests check the order,
 * titles and visibility of the main windows and the switch to day-first dates and comma decimals.
 * They also check that a section closed either way returns to the menu, that each of the three
 * exits ends the program, and that the credits dialog and its links behave. The last test checks
 * that an external opener receives a file path as one unchanged argument.
 */
#include "Ambiente.h"
#include "Schede.h"

#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "app/Password.h"
#include "common/Formati.h"
#include "common/Immagine.h"
#include "common/OpenURL.h"
#include "common/Prodotto.h"
#include "products/Magazzino.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestAvvio : public QObject
{
    Q_OBJECT

private slots:
    void finestreInOrdineConTitoli();
    void formatiSuLocaleAmericano();
    void sezioneSiChiudeComeConEsci_data();
    void sezioneSiChiudeComeConEsci();
    void uscite();
    void paginaInformazioniELinkWeb();
    void sitoDallaStrisciaCrediti();
    void aperturaConUnSoloArgomentoIntatto();
};

void TestAvvio::finestreInOrdineConTitoli()
{
    Ambiente amb;
    AvviaProgramma();
    // Compared index by index against FinestrePrincipali, so this list's order is the creation
    // order the program must keep.
    const QList<std::pair<QString, QString>> attese = {
        {"TfrmPassword", " Quarvel 2.0 - Vorticelampone"},
        {"TfrmAvvio", " Quarvel 2.0"},
        {"TfrmAnagrafica", " Quarvel 2.0 - Anagrafica Clienti"},
        {"TfrmCambiaPassword", " Modifica Password"},
        {"TfrmFornitori", " Quarvel 2.0 - Archivio Fornitori"},
        {"TfrmMagazzino", " Quarvel 2.0 - Magazzino Prodotti"},
        {"TfrmMenuRiepilogo", " Quarvel 2.0 - Inventario Merce"},
        {"TfrmMenuRiepilogoCarico", " Quarvel 2.0 - Riepilogo movimenti di carico merce"},
        {"TfrmMenuRiepilogoScarico", " Quarvel 2.0 - Riepilogo movimenti di scarico merce"},
    };
    const QList<QWidget *> &finestre = FinestrePrincipali();
    QCOMPARE(finestre.size(), attese.size());
    for (int i = 0; i < finestre.size(); ++i) {
        QCOMPARE(finestre[i]->objectName(), attese[i].first);
        QCOMPARE(finestre[i]->windowTitle(), attese[i].second);
        // Right after start only the first window, the password prompt, is shown.
        QCOMPARE(finestre[i]->isVisible(), i == 0);
    }
}

void TestAvvio::formatiSuLocaleAmericano()
{
    Ambiente amb;
    // Saves the default locale so it can be restored at the end, because the default is
    // process-wide.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Presets American-style values so the checks prove that AvviaProgramma overwrites them.
    FormatSettings = {QStringLiteral("m/d/yyyy"), QLatin1Char('-'), QLatin1Char('.')};
    AvviaProgramma();
    QCOMPARE(FormatSettings.ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(FormatSettings.DateSeparator, QLatin1Char('/'));
    QCOMPARE(FormatSettings.DecimalSeparator, QLatin1Char(','));
    // Day first with zero padding: 5 March 2024 gives 05/03/2024, and the time is 24-hour with
    // seconds.
    QCOMPARE(DateToStr(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    QCOMPARE(TimeToStr(QTime(17, 4, 9)), QStringLiteral("17:04:09"));
    QLocale::setDefault(prima);
}

void TestAvvio::sezioneSiChiudeComeConEsci_data()
{
    QTest::addColumn<bool>("conEsci");
    QTest::newRow("close box") << false;
    QTest::newRow("exit command") << true;
}

void TestAvvio::sezioneSiChiudeComeConEsci()
{
    QFETCH(bool, conEsci);
    Ambiente amb;
    ApriMenu();

    // Done twice to show that the menu-to-section round trip still works after a first close.
    for (int volta = 0; volta < 2; ++volta) {
        QTest::mouseClick(Controllo<TImmagine>(frmAvvio, "btnMagazzino"), Qt::LeftButton);
        QVERIFY(frmMagazzino->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        if (conEsci)
            Controllo<QPushButton>(frmMagazzino, "cmdEsci")->click();
        else
            frmMagazzino->close();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmMagazzino->isVisible());
    }
    // Neither way of closing a section ends the program; it only hides the section and brings back
    // the menu.
    QCOMPARE(amb.terminazioni, 0);
}

void TestAvvio::uscite()
{
    Ambiente amb;
    ApriMenu();
    // Each exit adds exactly one termination: the menu's exit image, the menu's close box, then
    // the password window's Esci button.
    QTest::mouseClick(Controllo<TImmagine>(frmAvvio, "imgEsci"), Qt::LeftButton);
    QCOMPARE(amb.terminazioni, 1);
    frmAvvio->close();
    QCOMPARE(amb.terminazioni, 2);
    Controllo<QPushButton>(frmPassword, "cmdEsci")->click();
    QCOMPARE(amb.terminazioni, 3);
    QVERIFY(amb.messaggi.isEmpty());
    // None of the exits shows a message or leaves a file in the data folder.
    QVERIFY(QDir(amb.cartella()).entryList(QDir::Files).isEmpty());
}

void TestAvvio::paginaInformazioniELinkWeb()
{
    Ambiente amb;
    AvviaProgramma();
    frmAvvio->show();
    bool visto = false;
    // The handler runs when the next modal window opens, so it must be registered before the
    // imgCopyright click below opens the credits dialog.
    SuFinestraModale([&](QWidget *modale) {
        visto = true;
        QCOMPARE(modale->windowTitle(), " Quarvel 2.0 - " + Prodotto::Crediti);
        QCOMPARE(modale->parentWidget(), frmAvvio);
        auto *link = Controllo<TImmagine>(modale, "lnkWeb");
        const auto colore = [link] { return link->palette().color(QPalette::WindowText); };
        // The link is dark blue at rest, turns orange while pressed and goes back to dark blue on
        // release.
        QCOMPARE(colore(), QColor(0x00, 0x00, 0x8B));
        QTest::mousePress(link, Qt::LeftButton);
        QCOMPARE(colore(), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(link, Qt::LeftButton);
        QCOMPARE(colore(), QColor(0x00, 0x00, 0x8B));
        QTest::mouseClick(Controllo<TImmagine>(modale, "imgWeb"), Qt::LeftButton);
        // Two openings are expected: the press and release on the link count as one click, and the
        // click on the image is the other.
        QCOMPARE(amb.aperture, QStringList({Prodotto::SitoWeb, Prodotto::SitoWeb}));
        // Escape leaves the dialog open; only btnChiudi closes it.
        QTest::keyClick(modale, Qt::Key_Escape);
        QVERIFY(modale->isVisible());
        Controllo<QPushButton>(modale, "btnChiudi")->click();
    });
    QTest::mouseClick(Controllo<TImmagine>(frmAvvio, "imgCopyright"), Qt::LeftButton);
    QVERIFY(visto);
    // Closing the dialog leaves no dialog child behind on the menu.
    QVERIFY(frmAvvio->findChildren<QDialog *>().isEmpty());
}

void TestAvvio::sitoDallaStrisciaCrediti()
{
    Ambiente amb;
    AvviaProgramma();
    frmAvvio->show();
    QTest::mouseClick(Controllo<TImmagine>(frmAvvio, "icoSito"), Qt::LeftButton);
    QCOMPARE(amb.aperture, QStringList{Prodotto::SitoWeb});
    QVERIFY(frmAvvio->isVisible());
}

void TestAvvio::aperturaConUnSoloArgomentoIntatto()
{
    Ambiente amb;
    TMisc::ImpostaRegistratore(nullptr);
    // A stand-in opener that writes down how many arguments it got and the first one.
    const QString esito = amb.percorso("esito.txt");
    const QString script = amb.percorso("apri.sh");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script writes to a temporary file and then renames it, so the wait below only sees a
    // complete result.
    file.write("#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \""
               + esito.toUtf8() + "\"\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    TMisc::ImpostaComando(script);

    // The name holds an apostrophe, double quotes, $HOME, a semicolon, backticks, an ampersand and
    // a pipe. The test passes only if none of them splits, expands or changes the argument.
    const QString target = amb.cartella()
                           + QStringLiteral("Dell'è \"prova\" $HOME; rm -rf x `id` & |.pdf");
    TMisc::Open(target);
    // The opener runs on its own, so the test polls for the result for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(esito), 5000);
    QFile letto(esito);
    QVERIFY(letto.open(QIODevice::ReadOnly));
    // Expects one argument, and that argument equals the path byte for byte.
    QCOMPARE(QString::fromUtf8(letto.readAll()), QStringLiteral("1\n") + target);
    // Restores the default opener command for later tests.
    TMisc::ImpostaComando(QString());
}

QTEST_MAIN(TestAvvio)
#include "tst_Avvio.moc"
