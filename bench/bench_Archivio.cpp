// Whole-archive reads of a product archive of 100,000 records: a raw
// sequential read of the file against the archive reader decoding every
// field, and decoding one field per record (what a search does first).

#include "Prova.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace Prova;

// The archive is opened inside the timed loop, so each iteration includes the open as well as
// decoding every record into the one reused card.
void DecodificaCompleta(benchmark::State &state)
{
    TSchedaArticolo scheda;
    qint64 schede = 0;
    for (auto _ : state) {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        TLettoreArchivio lettore(*archivio);
        while (lettore.Successiva()) {
            lettore.Leggi(scheda);
            benchmark::DoNotOptimize(scheda);
            ++schede;
        }
    }
    // Records are summed over all iterations, so the reported rate is records per second.
    state.SetItemsProcessed(schede);
}

void DecodificaUnCampo(benchmark::State &state)
{
    qint64 schede = 0;
    for (auto _ : state) {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        TLettoreArchivio lettore(*archivio);
        while (lettore.Successiva()) {
            // Only the Tipologia field of the current record is read through the reader; no card
            // is filled.
            const QString tipologia = lettore.Campo(TSchedaArticolo::Tipologia);
            benchmark::DoNotOptimize(tipologia);
            ++schede;
        }
    }
    state.SetItemsProcessed(schede);
}

} // namespace

int main(int argc, char **argv)
{
    // The temporary folder lives until main returns, so the archive written into it serves every
    // benchmark and is removed at the end.
    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
    CreaArchivio();

    std::map<std::string, double> tempi = Esegui(argc, argv,
                                                 {{"LetturaGrezza", LetturaGrezza},
                                                  {"DecodificaCompleta", DecodificaCompleta},
                                                  {"DecodificaUnCampo", DecodificaUnCampo}});

    const double grezza = tempi["LetturaGrezza"];
    // A missing name reads as 0 from the map, for example when a filter leaves the raw read out,
    // so no ratio is printed.
    if (grezza > 0) {
        std::printf("full decode / raw read: %.2f (at most 3)\n", tempi["DecodificaCompleta"] / grezza);
        std::printf("one field / raw read:   %.2f (at most 1.5)\n", tempi["DecodificaUnCampo"] / grezza);
    }
    return 0;
}
