/*
 * Sets up and tears down one test's world: a temporary data folder for the program, a message
 * handler that records boxes and answers questions from a queue, a recorder of desktop openings
 * and a counter of exits, each removed again by the destructor. SuFinestraModale polls every 10 ms
 * for a modal window and runs an action on it. Its timer sits in a shared list until it ends, so
 * the Ambiente's end can stop any timer still waiting and fail the test. SchermoDiProva writes a
 * one-screen setup for the offscreen platform, and Poppler runs an external program and collects
 * what it prints.
 */
#include "Ambiente.h"

#include "app/Applicazione.h"
#include "common/Cartella.h"
#include "common/OpenURL.h"
#include "common/Orologio.h"
#include "common/Risorse.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

namespace {

// The watchers of SuFinestraModale still waiting for their window.
QList<QTimer *> &Attese()
{
    // Shared by every SuFinestraModale call and by FermaAttese; a timer is in it from its creation
    // until FineAttesa.
    static QList<QTimer *> attese;
    return attese;
}

// Called from inside the timer's own timeout handler, so deleteLater is used: deleting the timer
// while it is emitting would destroy the sender mid-signal.
void FineAttesa(QTimer *orologio)
{
    Attese().removeOne(orologio);
    orologio->stop();
    orologio->deleteLater();
}

void NessunaFinestra()
{
    // Only the first failure is reported, so a test that has already failed keeps its first
    // message.
    if (!QTest::currentTestFailed())
        QTest::qFail("no modal window appeared", __FILE__, __LINE__);
}

// At the end of a test no watcher may outlive it to act on the next one.
void FermaAttese()
{
    // Each timer still waiting is a window that never came, and the test fails.
    while (!Attese().isEmpty()) {
        FineAttesa(Attese().first());
        NessunaFinestra();
    }
}

} // namespace

Ambiente::Ambiente()
{
    // The resources are initialized on the first Ambiente only; later ones reuse them.
    static bool risorsePronte = false;
    if (!risorsePronte) {
        InizializzaRisorse();
        risorsePronte = true;
    }
    QVERIFY2(dir.isValid(), "temporary data folder");
    // Each test runs against its own empty folder, so no archives carry over from an earlier test.
    ImpostaCartellaProgramma(dir.path());
    Messaggi::ImpostaGestore([this](Messaggi::Tipo tipo, const QString &testo) {
        messaggi.append({tipo, testo});
        // Non-questions, and questions once risposte is empty, get true; otherwise the next answer
        // is consumed. With risposte {false, true}, the first question gets No, the second Yes and
        // any third Yes.
        if (tipo != Messaggi::Tipo::Domanda || risposte.isEmpty())
            return true;
        return risposte.takeFirst();
    });
    TMisc::ImpostaRegistratore([this](const QString &target) { aperture.append(target); });
    ImpostaTerminazione([this] { ++terminazioni; });
}

Ambiente::~Ambiente()
{
    // The watchers are stopped before the windows close, so none acts on a window being torn down;
    // then every hook set by the constructor is cleared.
    FermaAttese();
    ChiudiFinestre();
    ImpostaTerminazione(nullptr);
    TMisc::ImpostaRegistratore(nullptr);
    Messaggi::ImpostaGestore(nullptr);
    ImpostaCartellaProgramma(QString());
    ImpostaAdesso(QDateTime());
}

QString Ambiente::cartella() const
{
    return CartellaProgramma();
}

QString Ambiente::percorso(const QString &nomeFile) const
{
    return CartellaProgramma() + nomeFile;
}

void SuFinestraModale(std::function<void(QWidget *)> azione, int attesaMs)
{
    // The timer has no parent; the list in Attese keeps it until FineAttesa.
    auto *orologio = new QTimer;
    Attese().append(orologio);
    QElapsedTimer trascorso;
    trascorso.start();
    orologio->setInterval(10);
    // trascorso is captured by copy, and elapsed() still counts from the moment start() was
    // called.
    QObject::connect(orologio, &QTimer::timeout, [orologio, trascorso, azione, attesaMs] {
        // Wait for the modal window to be shown and active, so that its focus is settled.
        QWidget *modale = QApplication::activeModalWidget();
        const bool pronta = modale && modale->isVisible() && modale->isActiveWindow();
        // Polls until the window is visible and active, or until attesaMs runs out; after that it
        // goes ahead with whatever modal widget exists, even one not yet active.
        if (!pronta && trascorso.elapsed() < attesaMs)
            return;
        FineAttesa(orologio);
        if (!modale) {
            NessunaFinestra();
            return;
        }
        // QPointer, because azione may close and delete the window.
        QPointer<QWidget> finestra(modale);
        azione(modale);
        // A check that failed inside azione must not leave the test waiting on the window.
        if (QTest::currentTestFailed() && finestra && finestra->isVisible()) {
            // A dialog is rejected so that its exec() returns; other widgets are closed.
            if (auto *dialogo = qobject_cast<QDialog *>(finestra.data()))
                dialogo->reject();
            else
                finestra->close();
        }
    });
    orologio->start();
}

void SchermoDiProva()
{
    // Static, so the file outlives this call and still exists when QApplication reads it later. If
    // it cannot be opened, the platform keeps its default screen.
    static QTemporaryFile schermo;
    if (!schermo.open())
        return;
    schermo.write(R"({"screens": [{"name": "prova", "x": 0, "y": 0, "width": 1280, "height": 800,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    schermo.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(schermo.fileName()));
}

QString Poppler(const QString &programma, const QStringList &argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    // Waits at most 20 seconds; a timeout or a nonzero exit code gives an empty string.
    if (!processo.waitForFinished(20000) || processo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}
