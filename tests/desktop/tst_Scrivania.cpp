// Runs on a real X server, with a window manager and without (see
// support/scrivania.sh): what offscreen runs cannot see, activation, frames
// and positions.
#include "Ambiente.h"

#include "app/Accesso.h"
#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/Password.h"
#include "common/Immagine.h"
#include "common/SceltaFile.h"
#include "movements/MenuRiepilogo.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/MenuRiepilogoScarico.h"
#include "products/Magazzino.h"
#include "suppliers/Fornitori.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QtTest>

namespace {

// The distance between the centre of a window's frame and a point.
int Scarto(const QWidget *finestra, QPoint centro)
{
    const int scarto = (finestra->frameGeometry().center() - centro).manhattanLength();
    if (scarto > 6)
        qWarning() << finestra->metaObject()->className() << finestra->frameGeometry() << centro;
    return scarto;
}

QPoint CentroSchermo(const QWidget *finestra)
{
    return finestra->screen()->availableGeometry().center();
}

// Shows a section window as the start menu does, active and framed.
void MostraSezione(QWidget *sezione)
{
    frmPassword->hide();
    sezione->show();
    sezione->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sezione));
}

// Clicks a control and, on the modal window it opens, runs azione.
void SullaFinestraDi(QWidget *finestra, const char *comando, std::function<void(QWidget *)> azione)
{
    bool aperta = false;
    SuFinestraModale([&](QWidget *modale) {
        aperta = true;
        azione(modale);
        if (modale->isVisible())
            static_cast<QDialog *>(modale)->reject();
    });
    QTest::mouseClick(Controllo<QWidget>(finestra, comando), Qt::LeftButton);
    QVERIFY(aperta);
}

// What the help window opened by that control shows as its manual link.
QImage LinkDellaGuida(QWidget *finestra, const char *comando)
{
    QImage immagine;
    SullaFinestraDi(finestra, comando, [&](QWidget *guida) {
        immagine = Controllo<QLabel>(guida, "lnkWeb")->grab().toImage();
    });
    return immagine;
}

// Closes the next message box with a mouse click on its first button.
void ChiudiConIlMouse()
{
    SuFinestraModale([](QWidget *modale) {
        auto *box = qobject_cast<QMessageBox *>(modale);
        QVERIFY(box);
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
}

// How many pixels of the X server's copy of a control are dark cyan, the
// waiting labels' colour: what reached the screen, not what the control
// would paint now.
int PuntiCiano(QWidget *controllo)
{
    const QPoint origine = controllo->mapTo(controllo->window(), QPoint());
    const QImage immagine = controllo->screen()
                                ->grabWindow(controllo->window()->winId(), origine.x(), origine.y(),
                                             controllo->width(), controllo->height())
                                .toImage();
    int punti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            punti += c.red() < 40 && qAbs(c.green() - 0x8b) < 24 && qAbs(c.blue() - 0x8b) < 24;
        }
    return punti;
}

// A window's waiting label, once the window is painted without it.
void AttesaNascosta(QWidget *finestra, QWidget *&attendere)
{
    attendere = Controllo<QLabel>(finestra, "lblAttendere");
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
    QTest::qWait(200);
    QCOMPARE(PuntiCiano(attendere), 0);
}

// Runs azione when the first window of a class is about to show, before its
// own show handler.
class TAllaMostra : public QObject
{
public:
    TAllaMostra(const char *classe, std::function<void()> azione) : classe(classe), azione(std::move(azione))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && azione && oggetto->inherits(classe)) {
            azione();
            azione = nullptr;
        }
        return false;
    }

private:
    const char *classe;
    std::function<void()> azione;
};

} // namespace

class TestScrivania : public QObject
{
    Q_OBJECT

private slots:
    void dialoghiInItaliano();
    void linkDellaGuidaDaOgniChiamante();
    void posizioniDelleFinestre();
    void evidenzaDopoUnMessaggio();
    void testoLungoDalPrimoCarattere();
    void incollaColTastoCentrale();
    void invioSulPulsanteConIlFocus();
    void attesaSulloSchermo_data();
    void attesaSulloSchermo();
};

void TestScrivania::dialoghiInItaliano()
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
        QSKIP("Qt's Italian translation (qt6-translations-l10n) is not installed");
    Ambiente amb;
    AvviaProgramma();
    QDialogButtonBox pulsanti(QDialogButtonBox::Cancel);
    QCOMPARE(pulsanti.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Stampa"));

    // The open-file dialog: Italian, and wide enough for its four columns.
    ImpostaSceltaFile(nullptr);
    bool vista = false;
    SuFinestraModale([&](QWidget *modale) {
        vista = true;
        auto *dialogo = qobject_cast<QFileDialog *>(modale);
        QVERIFY(dialogo);
        QCOMPARE(Controllo<QLabel>(dialogo, "lookInLabel")->text(), QStringLiteral("Cerca in:"));
        QCOMPARE(Controllo<QLabel>(dialogo, "fileTypeLabel")->text(), QStringLiteral("File di tipo:"));
        auto *colonne = Controllo<QTreeView>(dialogo, "treeView");
        QHeaderView *intestazione = colonne->header();
        QCOMPARE(intestazione->count(), 4);
        QTRY_VERIFY(colonne->model()->rowCount(colonne->rootIndex()) > 0);
        QTest::qWait(300); // the details of the files come in after the names
        QVERIFY(intestazione->length() <= colonne->viewport()->width());
        // Neither a column's title nor its texts are cut.
        for (int colonna = 0; colonna < 4; ++colonna) {
            const int serve = std::max(static_cast<QAbstractItemView *>(colonne)->sizeHintForColumn(colonna),
                                       intestazione->sectionSizeHint(colonna));
            QVERIFY2(serve <= intestazione->sectionSize(colonna),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(colonna).arg(serve).arg(intestazione->sectionSize(colonna))));
        }
        dialogo->reject();
    });
    QCOMPARE(ScegliFile(frmPassword, QStringLiteral("Selezionare il file da allegare:"),
                        QStringLiteral("Tutti i file (*.*)")),
             QString());
    QVERIFY(vista);
}

void TestScrivania::linkDellaGuidaDaOgniChiamante()
{
    Ambiente amb;
    AvviaProgramma();
    MostraSezione(frmAvvio);
    const QImage dalMenu = LinkDellaGuida(frmAvvio, "imgGuida");
    QVERIFY(!dalMenu.isNull());
    // Dark blue, the link's own colour, is there.
    bool bluScuro = false;
    for (int y = 0; y < dalMenu.height() && !bluScuro; ++y)
        for (int x = 0; x < dalMenu.width() && !bluScuro; ++x)
            bluScuro = dalMenu.pixelColor(x, y) == QColor(0x00, 0x00, 0x8B);
    QVERIFY(bluScuro);
    frmAvvio->hide();
    for (QWidget *scheda : {static_cast<QWidget *>(frmMagazzino), static_cast<QWidget *>(frmFornitori)}) {
        MostraSezione(scheda);
        QCOMPARE(LinkDellaGuida(scheda, "cmdGuida"), dalMenu);
        scheda->hide();
    }
}

void TestScrivania::posizioniDelleFinestre()
{
    if (qEnvironmentVariable("QUARVEL_SENZA_GESTORE") == QLatin1String("1"))
        QSKIP("frames and placement belong to a window manager");
    Ambiente amb;
    AvviaProgramma();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    // The first window has no frame to go by yet: the title bar's height apart.
    QVERIFY(Scarto(frmPassword, CentroSchermo(frmPassword)) <= 16);

    MostraSezione(frmAvvio);
    for (const char *comando : {"imgGuida", "imgCopyright"})
        SullaFinestraDi(frmAvvio, comando, [](QWidget *finestra) {
            QVERIFY2(Scarto(finestra, CentroSchermo(finestra)) <= 6, finestra->metaObject()->className());
        });
    frmAvvio->hide();

    // From the card: help, attachments and search on the screen, the
    // other-information window on the card.
    MostraSezione(frmMagazzino);
    Controllo<QLineEdit>(frmMagazzino, "txtCodice")->setText(QStringLiteral("AB-12"));
    for (const char *comando :
         {"cmdGuida", "cmdFile", "cmdTrova", "cmdSottoscorta", "cmdEsporta", "btnAggiungi", "btnPneumatici"})
        SullaFinestraDi(frmMagazzino, comando, [](QWidget *finestra) {
            const QPoint centro = qstrcmp(finestra->metaObject()->className(), "TfrmDatiPneumatici") == 0
                                      ? frmMagazzino->frameGeometry().center()
                                      : CentroSchermo(finestra);
            QVERIFY2(Scarto(finestra, centro) <= 6, finestra->metaObject()->className());
        });
}

void TestScrivania::evidenzaDopoUnMessaggio()
{
    Ambiente amb;
    QFile accesso(amb.percorso(Accesso::NomeFile));
    QVERIFY(accesso.open(QIODevice::WriteOnly));
    accesso.write("[Accesso]\nValore=" + TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")).toLatin1() + "\n");
    accesso.close();
    AvviaProgramma();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    // Real message boxes, closed by a click.
    Messaggi::ImpostaGestore(nullptr);

    auto *password = Controllo<QLineEdit>(frmPassword, "txtPassword");
    auto *effPassword = Controllo<QFrame>(frmPassword, "effPassword");
    QTest::keyClicks(password, QStringLiteral("sbagliata"));
    ChiudiConIlMouse();
    QTest::mouseClick(Controllo<QPushButton>(frmPassword, "cmdOK"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    QTRY_VERIFY(password->hasFocus());
    QVERIFY(effPassword->isVisible());

    QTest::mouseClick(Controllo<QPushButton>(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
    const char *caselle[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma"};
    for (const char *nome : caselle)
        QTest::keyClicks(Controllo<QLineEdit>(frmCambiaPassword, nome), QStringLiteral("x") + nome);
    // Wrong old password, then a confirmation that differs.
    for (const char *nome : {"txtPasswordOld", "txtPasswordNew"}) {
        ChiudiConIlMouse();
        QTest::mouseClick(Controllo<QPushButton>(frmCambiaPassword, "cmdOK"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
        auto *casella = Controllo<QLineEdit>(frmCambiaPassword, nome);
        QTRY_VERIFY2(casella->hasFocus(), nome);
        const QString evidenza = QStringLiteral("eff") + QLatin1String(nome + 3);
        QVERIFY2(Controllo<QFrame>(frmCambiaPassword, qPrintable(evidenza))->isVisible(), nome);
        for (const char *altra : caselle)
            if (qstrcmp(altra, nome) != 0)
                QVERIFY(!frmCambiaPassword->findChild<QFrame *>(QStringLiteral("eff") + QLatin1String(altra + 3))
                             ->isVisible());
        // The right old password, so that the next try fails on the confirmation.
        if (casella->text().isEmpty())
            QTest::keyClicks(casella, QStringLiteral("vorticelampone"));
    }
    Controllo<QPushButton>(frmCambiaPassword, "cmdEsci")->click();

    // A card's required box after its warning.
    MostraSezione(frmMagazzino);
    ChiudiConIlMouse();
    QTest::mouseClick(Controllo<QWidget>(frmMagazzino, "cmdSalva"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(frmMagazzino));
    QTRY_VERIFY(Controllo<QLineEdit>(frmMagazzino, "txtCodice")->hasFocus());
    QVERIFY(Controllo<QFrame>(frmMagazzino, "effCodice")->isVisible());
}

// The middle button pastes the X selection through the box's rule, as one
// undo step.
void TestScrivania::incollaColTastoCentrale()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this display has no selection to paste");
    Ambiente amb;
    AvviaProgramma();
    MostraSezione(frmMagazzino);
    auto *costo = Controllo<QLineEdit>(frmMagazzino, "txtCosto");
    costo->setFocus(Qt::MouseFocusReason);
    costo->clear();
    QTest::keyClicks(costo, QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x3\n"), QClipboard::Selection);
    const QPoint fine = costo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QTest::mouseClick(costo, Qt::MiddleButton, Qt::NoModifier, fine);
    QCOMPARE(costo->text(), QStringLiteral("123"));
    QTest::keyClick(costo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(costo->text(), QStringLiteral("12"));
}

void TestScrivania::testoLungoDalPrimoCarattere()
{
    Ambiente amb;
    AvviaProgramma();
    MostraSezione(frmMagazzino);
    auto *descrizione = Controllo<QLineEdit>(frmMagazzino, "txtDescrizione");
    auto *modello = Controllo<QLineEdit>(frmMagazzino, "txtModello");
    const QString lungo = QStringLiteral("Pneumatico invernale ") + QString(60, QLatin1Char('x'))
                          + QStringLiteral(" fine");
    // Filled by the program: the beginning is on screen.
    descrizione->setText(lungo);
    QCOMPARE(descrizione->cursorPosition(), 0);
    // Typed and left by the user: the beginning again.
    modello->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(modello, lungo.left(50));
    QCOMPARE(modello->cursorPosition(), 50);
    QTest::keyClick(modello, Qt::Key_Tab);
    QVERIFY(!modello->hasFocus());
    QCOMPARE(modello->cursorPosition(), 0);
}

void TestScrivania::invioSulPulsanteConIlFocus()
{
    Ambiente amb;
    AvviaProgramma();
    MostraSezione(frmMagazzino);
    Controllo<QLineEdit>(frmMagazzino, "txtCodice")->setText(QStringLiteral("AB-12"));
    SullaFinestraDi(frmMagazzino, "btnAggiungi", [](QWidget *movimento) {
        auto *quantita = Controllo<QLineEdit>(movimento, "txtAggiunta");
        auto *calcola = Controllo<QPushButton>(movimento, "btnTotale");
        QTest::keyClicks(quantita, QStringLiteral("5"));
        QTest::keyClick(quantita, Qt::Key_Return);
        QVERIFY(calcola->hasFocus());
        const QImage conFocus = calcola->grab().toImage();
        QVERIFY(Controllo<QFrame>(calcola, "effFocus")->isVisible());
        QTest::keyClick(calcola, Qt::Key_Return);
        QCOMPARE(Controllo<QLineEdit>(movimento, "txtTotale")->text(), QStringLiteral("5"));
        // The frame is drawn: the button looks otherwise without the focus.
        quantita->setFocus();
        QVERIFY(calcola->grab().toImage() != conFocus);
        QVERIFY(movimento->isVisible());
    });
}

void TestScrivania::attesaSulloSchermo_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("inventario") << "inventario";
    QTest::newRow("riepilogo dei carichi") << "carico";
    QTest::newRow("riepilogo degli scarichi") << "scarico";
    QTest::newRow("ricerca") << "ricerca";
}

void TestScrivania::attesaSulloSchermo()
{
    QFETCH(QString, finestra);
    Ambiente amb;
    AvviaProgramma();
    // A quick click: the button pressed and released with no painting between.
    const auto clicEScansione = [](QWidget *sezione, const char *elenco) {
        QWidget *attendere = nullptr;
        AttesaNascosta(sezione, attendere);
        int punti = -1;
        // On screen when the list window's show starts the scan.
        TAllaMostra allaMostra(elenco, [&] { punti = PuntiCiano(attendere); });
        SuFinestraModale([](QWidget *lista) { static_cast<QDialog *>(lista)->reject(); });
        QTest::mouseClick(Controllo<QPushButton>(sezione, "btnVisualizza"), Qt::LeftButton);
        QVERIFY2(punti > 20, qPrintable(QString::number(punti)));
    };
    if (finestra == QLatin1String("inventario")) {
        MostraSezione(frmMenuRiepilogo);
        clicEScansione(frmMenuRiepilogo, "TfrmRiepilogo");
    } else if (finestra != QLatin1String("ricerca")) {
        const bool carico = finestra == QLatin1String("carico");
        QWidget *menu = carico ? static_cast<QWidget *>(frmMenuRiepilogoCarico) : frmMenuRiepilogoScarico;
        MostraSezione(menu);
        for (const char *nome : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"})
            Controllo<QComboBox>(menu, nome)->setCurrentIndex(0);
        clicEScansione(menu, carico ? "TfrmRiepilogoCarico" : "TfrmRiepilogoScarico");
    } else {
        MostraSezione(frmMagazzino);
        SullaFinestraDi(frmMagazzino, "cmdTrova", [](QWidget *trova) {
            QWidget *attendere = nullptr;
            AttesaNascosta(trova, attendere);
            // The search runs inside the click: what the screen holds right
            // after it is what was painted before and during the scan.
            QTest::mouseClick(Controllo<QPushButton>(trova, "btnCerca"), Qt::LeftButton);
            QVERIFY(PuntiCiano(attendere) > 20);
        });
    }
    QVERIFY(amb.messaggi.isEmpty());
}

QTEST_MAIN(TestScrivania)
#include "tst_Scrivania.moc"
