#pragma once

#include "common/Messaggi.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

// A box the program asked to show.
struct MessaggioRegistrato {
    Messaggi::Tipo tipo;
    QString testo;
};

// One test's world: its own data folder, every message box and every
// target handed to the desktop recorded, the program's exits counted.
// Create one at the start of each test function.
class Ambiente
{
public:
    Ambiente();
    ~Ambiente();
    Ambiente(const Ambiente &) = delete;
    Ambiente &operator=(const Ambiente &) = delete;

    // The data folder, with "/" at its end, and a file in it.
    QString cartella() const;
    QString percorso(const QString &nomeFile) const;

    QList<MessaggioRegistrato> messaggi;
    // Answers to questions in the order they are asked; Yes when none is left.
    QList<bool> risposte;
    QStringList aperture;
    int terminazioni = 0;

private:
    QTemporaryDir dir;
};

// Runs azione on the next modal window that appears (polling until it does),
// for handlers that open a window with exec(). The test fails when none has
// appeared within attesaMs or by the end of the test (its Ambiente's end).
void SuFinestraModale(std::function<void(QWidget *)> azione, int attesaMs = 5000);

// The child of a window with that object name, failing the test when missing.
template <typename T>
T *Controllo(QWidget *finestra, const char *nome)
{
    T *trovato = finestra->findChild<T *>(QString::fromLatin1(nome));
    if (!trovato)
        qFatal("control %s not found", nome);
    return trovato;
}

// What a poppler-utils program (pdftotext, pdfinfo) prints; empty when it fails.
QString Poppler(const QString &programma, const QStringList &argomenti);

// Points the offscreen platform at a 1280 x 800 screen, which holds a
// maximized window whole (the default one is 800 x 800). Call before the
// application object exists.
void SchermoDiProva();

// QTEST_MAIN with the test screen.
#define QUARVEL_TEST_MAIN(Classe)                                                                  \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        SchermoDiProva();                                                                          \
        QApplication app(argc, argv);                                                              \
        Classe test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
