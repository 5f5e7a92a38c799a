#include "Ambiente.h"

#include "app/CartellaInUso.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

namespace {

const QString GiaAperto = QStringLiteral(
    "Attenzione: il programma è già aperto. "
    "Usare la finestra già aperta oppure chiuderla prima di avviare di nuovo il programma.");

// The data folder's files with size and time: what a start may have touched.
QStringList Contenuto(const QString &cartella)
{
    QStringList voci;
    const auto filtro = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo &f : QDir(cartella).entryInfoList(filtro, QDir::Name))
        voci << f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ')
                    + f.lastModified().toString(Qt::ISODateWithMs);
    return voci;
}

// The process id that the folder's lock names; 0 when it names none.
qint64 Titolare(const Ambiente &amb)
{
    qint64 pid = 0;
    QString host, programma;
    if (!QLockFile(amb.percorso(TCartellaInUso::NomeFile)).getLockInfo(&pid, &host, &programma))
        return 0;
    return pid;
}

// Starts the built program from the test's data folder, which is then its own
// data folder, and waits until it holds the folder.
void Avvia(QProcess &programma, const Ambiente &amb)
{
    const QString copia = amb.percorso(QStringLiteral("Quarvel"));
    if (!QFile::exists(copia) && ::link(QUARVEL_ESEGUIBILE, QFile::encodeName(copia)) != 0)
        QVERIFY(QFile::copy(QStringLiteral(QUARVEL_ESEGUIBILE), copia));
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(copia, {});
    QVERIFY(programma.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(Titolare(amb), programma.processId(), 30000);
}

void Uccidi(QProcess &programma)
{
    programma.kill();
    QVERIFY(programma.waitForFinished());
}

} // namespace

class TestCartellaInUso : public QObject
{
    Q_OBJECT

private slots:
    void secondaCopiaRifiutata();
    void copiaUccisaNonBloccaLaCartella();
};

// A second start on a folder in use says so and touches nothing, however
// long the first copy has been running.
void TestCartellaInUso::secondaCopiaRifiutata()
{
    Ambiente amb;
    QProcess primaCopia;
    Avvia(primaCopia, amb);
    const QString blocco = amb.percorso(TCartellaInUso::NomeFile);
    for (const int oreFa : {0, 48}) {
        if (oreFa) {
            QFile vecchio(blocco);
            QVERIFY(vecchio.open(QIODevice::ReadOnly));
            QVERIFY(vecchio.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * oreFa),
                                     QFileDevice::FileModificationTime));
        }
        const QStringList file = Contenuto(amb.cartella());
        amb.messaggi.clear();
        TCartellaInUso seconda;
        QVERIFY(!seconda.Prendi());
        QCOMPARE(amb.messaggi.size(), 1);
        QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(amb.messaggi[0].testo, GiaAperto);
        QCOMPARE(Contenuto(amb.cartella()), file);
    }
    QCOMPARE(primaCopia.state(), QProcess::Running);
}

// A copy that was killed leaves its lock behind: the next start takes the
// folder over, and then holds it like the first.
void TestCartellaInUso::copiaUccisaNonBloccaLaCartella()
{
    Ambiente amb;
    QProcess uccisa;
    Avvia(uccisa, amb);
    Uccidi(uccisa);
    QVERIFY(QFile::exists(amb.percorso(TCartellaInUso::NomeFile)));

    QProcess seconda;
    Avvia(seconda, amb);
    TCartellaInUso terza;
    QVERIFY(!terza.Prendi());
    Uccidi(seconda);

    TCartellaInUso quarta;
    QVERIFY(quarta.Prendi());
    QCOMPARE(Titolare(amb), QCoreApplication::applicationPid());
    QCOMPARE(amb.messaggi.size(), 1);
}

QUARVEL_TEST_MAIN(TestCartellaInUso)
#include "tst_CartellaInUso.moc"
