/*
 * Shared test helpers. They read the process's memory and files, put a named pipe or a file size
 * limit in the way, turn recorded messages into comparable strings, drive lists, context menus and
 * line edits with synthetic events, and read PDF text. Most work on widgets found by name and send
 * events straight to them through QApplication::sendEvent or QTest. Immetti is the entry point for
 * typing or pasting into a box by one of the Via routes; it uses Fuoco to pick the widget that
 * takes focus and VoceContestuale for the menu route.
 */
#include "Aiuti.h"

#include "common/Elenco.h"
#include "common/Testi.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/stat.h>

// Returns the resident size in MiB from VmRSS, which is given in kB: 204800 kB gives 200. kB
// starts at -1024 so that a key with nothing after it gives -1, the same as no key at all.
double Residente()
{
    std::ifstream stato("/proc/self/status");
    std::string parola;
    while (stato >> parola) {
        if (parola == "VmRSS:") {
            double kB = -1024;
            stato >> kB;
            return kB / 1024.0;
        }
    }
    return -1;
}

// Memory is measured only on glibc builds without the address or thread sanitizer, and only when
// VmRSS can be read.
bool MemoriaDelSistema()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    return Residente() >= 0;
#else
    return false;
#endif
}

QByteArray LeggiFile(const QString &percorso)
{
    // Only regular files are opened: a folder or a named pipe gives empty bytes, since opening a
    // pipe for reading would wait for a writer.
    if (!QFileInfo(percorso).isFile())
        return QByteArray();
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CreaTubo(const QString &percorso)
{
    // Read and write for the owner only; any failure stops the run.
    if (mkfifo(QFile::encodeName(percorso).constData(), 0600) != 0)
        qFatal("mkfifo %s", qPrintable(percorso));
}

LimiteFile::LimiteFile(qint64 limite)
{
    // Keeps the current limits so the destructor can restore them.
    if (getrlimit(RLIMIT_FSIZE, &prima) != 0)
        qFatal("getrlimit");
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    gestorePrima = std::signal(SIGXFSZ, SIG_IGN);
    rlimit stretto = prima;
    // Only the soft limit changes and the hard limit stays, so the destructor can put the soft one
    // back.
    stretto.rlim_cur = rlim_t(limite);
    if (setrlimit(RLIMIT_FSIZE, &stretto) != 0)
        qFatal("setrlimit");
}

LimiteFile::~LimiteFile()
{
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, gestorePrima);
}

// Type number, colon, then text, so lists of shown messages compare as plain strings.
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
    // No button is held; the global position is mapped from the point in the widget.
    QMouseEvent evento(QEvent::MouseMove, punto, su->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(su, &evento);
}

QStringList RigheMostrate(QWidget *finestra)
{
    const QAbstractItemModel *modello = Controllo<QListView>(finestra, "lstRecords")->model();
    QStringList righe;
    // The first column of each row of lstRecords, from top to bottom.
    for (int i = 0; i < modello->rowCount(); ++i)
        righe << modello->index(i, 0).data().toString();
    return righe;
}

QString Blanchi(int n)
{
    return QString(n, QLatin1Char(' '));
}

void OrdinaRighe(QStringList &righe)
{
    // The lists' order written plainly: whole lines compared after the fold.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const QString &a, const QString &b) { return MaiuscoleAZ(a) < MaiuscoleAZ(b); });
}

QString Cella(QTableView *grd, int riga, int colonna)
{
    return grd->model()->index(riga, colonna).data().toString();
}

void DoppioClic(QWidget *finestra, int riga)
{
    auto *lista = Controllo<QListView>(finestra, "lstRecords");
    // A negative row aims at a point 20 pixels in and 5 above the viewport's bottom, which misses
    // the rows when the list is short. A single click comes before the double click.
    const QPoint punto = riga >= 0 ? lista->visualRect(lista->model()->index(riga, 0)).center()
                                   : QPoint(20, lista->viewport()->height() - 5);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
}

QStringList InizioRighe(const QStringList &righe, int larghezza)
{
    QStringList inizi;
    for (const QString &riga : righe)
        inizi << Trim(riga.left(larghezza));
    return inizi;
}

QString TestoPdf(const QString &file)
{
    // "-layout" keeps the columns, and "-" sends the text to standard output.
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), file,
                    QStringLiteral("-")});
}

void VerificaPdfNonScritto(const Ambiente &amb, const QString &nomeFile)
{
    // Exactly one warning naming the file, and nothing opened.
    QCOMPARE(amb.messaggi.size(), 1);
    QCOMPARE(amb.messaggi[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(amb.messaggi[0].testo,
             QStringLiteral("Attenzione: il sistema non permette di salvare la scheda nel file ") + nomeFile
                 + QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
                                  "installazione del programma."));
    QVERIFY(amb.aperture.isEmpty());
}

const char *NomeVia(Via via)
{
    switch (via) {
    case Via::Tasti:
        return "keys";
    case Via::CtrlV:
        return "Ctrl+V";
    case Via::MaiuscIns:
        return "Shift+Insert";
    case Via::Menu:
        return "menu paste";
    case Via::Trascina:
        return "drop";
    case Via::MetodoInput:
        return "input method";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool VoceContestuale(QLineEdit *casella, const char *voce)
{
    // A right-click at the box's centre opens its context menu as the active popup; if no popup
    // appears, the result is false.
    const QPoint punto = casella->rect().center();
    QContextMenuEvent destro(QContextMenuEvent::Mouse, punto, casella->mapToGlobal(punto));
    QApplication::sendEvent(casella, &destro);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // The text before a tab, without the shortcut, is compared with the translated entry; when
    // several entries match, the last one counts.
    const QString cercata = QCoreApplication::translate("QLineEdit", voce);
    QAction *scelta = nullptr;
    for (QAction *azione : menu->actions())
        if (azione->text().section(QLatin1Char('\t'), 0, 0) == cercata)
            scelta = azione;
    const bool attiva = scelta && scelta->isEnabled();
    // The menu is closed before triggering; the result is true only when the entry was found and
    // enabled.
    menu->close();
    if (attiva)
        scelta->trigger();
    return attiva;
}

QWidget *Fuoco(QLineEdit *casella)
{
    // The line edit of an editable combo takes focus through the combo; any other box takes it
    // itself.
    if (auto *combo = qobject_cast<QComboBox *>(casella->parentWidget()); combo && combo->lineEdit() == casella)
        return combo;
    return casella;
}

void Immetti(QLineEdit *casella, Via via, const QString &testo, bool svuota)
{
    QWidget *fuoco = Fuoco(casella);
    fuoco->setFocus();
    if (svuota)
        casella->clear();
    // The clipboard always gets the text, which the Ctrl+V, Shift+Insert and menu routes then
    // paste.
    QGuiApplication::clipboard()->setText(testo);
    switch (via) {
    case Via::Tasti:
        // One key a character; a character beyond ASCII comes as the text of an unknown key.
        for (const char32_t c : testo.toUcs4()) {
            if (c < 0x80)
                QTest::keyClick(fuoco, static_cast<char>(c));
            else
                QTest::sendKeyEvent(QTest::Click, fuoco, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
        break;
    case Via::CtrlV:
        QTest::keyClick(fuoco, Qt::Key_V, Qt::ControlModifier);
        break;
    case Via::MaiuscIns:
        QTest::keyClick(fuoco, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Via::Menu:
        QVERIFY(VoceContestuale(casella, "&Paste"));
        break;
    case Via::Trascina: {
        QMimeData dati;
        dati.setText(testo);
        // The text is dropped at the centre of the cursor rectangle, after enter and move events,
        // and the drop must be accepted.
        const QPoint punto = casella->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(casella, &entra);
        QDragMoveEvent muove(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(casella, &muove);
        QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(casella, &lascia);
        QVERIFY(lascia.isAccepted());
        break;
    }
    case Via::MetodoInput: {
        // The whole text is committed at once to the focus widget, as an input method would do.
        QInputMethodEvent metodo;
        metodo.setCommitString(testo);
        QApplication::sendEvent(fuoco, &metodo);
        break;
    }
    }
}
