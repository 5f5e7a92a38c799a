#include "Aiuti.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMouseEvent>
#include <QTableView>

#include <csignal>
#include <sys/stat.h>

QByteArray LeggiFile(const QString &percorso)
{
    if (!QFileInfo(percorso).isFile())
        return QByteArray();
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CreaTubo(const QString &percorso)
{
    if (mkfifo(QFile::encodeName(percorso).constData(), 0600) != 0)
        qFatal("mkfifo %s", qPrintable(percorso));
}

LimiteFile::LimiteFile(qint64 limite)
{
    if (getrlimit(RLIMIT_FSIZE, &prima) != 0)
        qFatal("getrlimit");
    gestorePrima = std::signal(SIGXFSZ, SIG_IGN);
    rlimit stretto = prima;
    stretto.rlim_cur = rlim_t(limite);
    if (setrlimit(RLIMIT_FSIZE, &stretto) != 0)
        qFatal("setrlimit");
}

LimiteFile::~LimiteFile()
{
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, gestorePrima);
}

QString Riquadro(Messaggi::Tipo tipo, const QString &testo)
{
    return QString::number(int(tipo)) + QStringLiteral(": ") + testo;
}

QStringList Mostrati(const Ambiente &amb)
{
    QStringList riquadri;
    for (const MessaggioRegistrato &m : amb.messaggi)
        riquadri << Riquadro(m.tipo, m.testo);
    return riquadri;
}

void Muovi(QWidget *su, QPoint punto)
{
    QMouseEvent evento(QEvent::MouseMove, punto, su->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(su, &evento);
}

QStringList RigheMostrate(QWidget *finestra)
{
    const QAbstractItemModel *modello = Controllo<QListView>(finestra, "lstRecords")->model();
    QStringList righe;
    for (int i = 0; i < modello->rowCount(); ++i)
        righe << modello->index(i, 0).data().toString();
    return righe;
}

QString Blanchi(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString Cella(QTableView *grd, int riga, int colonna)
{
    return grd->model()->index(riga, colonna).data().toString();
}
