// The list windows over a product archive of 100,000 records: a search with
// one criterion against a raw sequential read of the same file, and a list
// of 100,000 lines sorted, filled and painted by the list window.

#include "Prova.h"

#include "common/Elenco.h"
#include "products/Sottoscorta.h"
#include "products/TrovaMagazzino.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace Prova;

// Every card's list line, computed once in main, so the list benchmark times only sorting, filling
// and painting.
QStringList tutteLeRighe;

void Ricerca(benchmark::State &state, const QList<TCriterio> &criteri)
{
    qint64 righe = 0;
    for (auto _ : state) {
        // Each iteration reopens and scans the whole archive; only the last iteration's line count
        // is reported.
        const auto trovate = RicercaSchede(FileMagazzino, TracciatoArticolo, criteri, RigaElenco);
        // An empty result means the archive could not be read, and the benchmark is marked
        // skipped.
        if (!trovate)
            state.SkipWithError("archive");
        else
            righe = trovate->size();
    }
    state.counters["righe"] = static_cast<double>(righe);
}

void RicercaUnCriterio(benchmark::State &state)
{
    Ricerca(state, {{TSchedaArticolo::Marca, QStringLiteral("marca 17")}});
}

void RicercaSenzaCriteri(benchmark::State &state)
{
    // With no criteria every card becomes a line, 100,000 of them.
    Ricerca(state, {});
}

void Sottoscorta(benchmark::State &state)
{
    qint64 righe = 0;
    for (auto _ : state)
        righe = RigheSottoscorta().size();
    state.counters["righe"] = static_cast<double>(righe);
}

// Sort, fill and paint: what the user waits for once the records are read.
void ElencoDi100000Righe(benchmark::State &state)
{
    QWidget finestra;
    finestra.resize(833, 529);
    auto *lista = new QListView(&finestra);
    lista->setGeometry(16, 170, 801, 273);
    TElenco elenco(lista, new QLineEdit(&finestra), &finestra);
    finestra.show();
    for (auto _ : state) {
        elenco.Riempi(tutteLeRighe, 11, 1400);
        lista->viewport()->repaint();
        QApplication::processEvents();
        // Emptying is left out of the time but is needed so each iteration fills an empty list.
        state.PauseTiming();
        elenco.Svuota();
        state.ResumeTiming();
    }
    state.counters["righe"] = static_cast<double>(tutteLeRighe.size());
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used unless one is already chosen, so windows can be shown without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
    CreaArchivio();
    // The same lines a search with no criteria returns, taken before any timing.
    tutteLeRighe = *RicercaSchede(FileMagazzino, TracciatoArticolo, {}, RigaElenco);

    std::map<std::string, double> tempi = Esegui(argc, argv,
                                                 {{"LetturaGrezza", LetturaGrezza},
                                                  {"RicercaUnCriterio", RicercaUnCriterio},
                                                  {"RicercaSenzaCriteri", RicercaSenzaCriteri},
                                                  {"Sottoscorta", Sottoscorta},
                                                  {"ElencoDi100000Righe", ElencoDi100000Righe}});

    const double grezza = tempi["LetturaGrezza"];
    // A raw read missing from the results reads as 0, and then no ratio is printed.
    if (grezza > 0) {
        std::printf("one-criterion search / raw read: %.2f (at most 1.5)\n",
                    tempi["RicercaUnCriterio"] / grezza);
        std::printf("search listing every record / raw read: %.2f\n", tempi["RicercaSenzaCriteri"] / grezza);
        std::printf("below-threshold list / raw read: %.2f\n", tempi["Sottoscorta"] / grezza);
    }
    // The list time is printed on its own, with no ratio, so it appears even without the raw read.
    std::printf("100,000 lines sorted, filled and painted: %.0f ms (well under 1000)\n",
                tempi["ElencoDi100000Righe"]);
    return 0;
}
