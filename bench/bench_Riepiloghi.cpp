// The movement summaries and the inventory against a raw sequential read of
// the same file: a busy year of 1,000,000 loadings filtered to one product,
// and the inventory of the 100,000 products of the benchmark archive.

#include "Prova.h"

#include "common/Formati.h"
#include "movements/RigaInventario.h"
#include "movements/RigaMovimento.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace Prova;

void LetturaGrezzaMovimenti(benchmark::State &state)
{
    // Blocks hold whole movement records, so the read matches the summaries' record-by-record
    // reading of the same file.
    LetturaGrezzaDi(state, FileAnno, TracciatoMovimento.Dimensione());
}

void Riepilogo(benchmark::State &state, const QString &filtro)
{
    qint64 righe = 0;
    for (auto _ : state) {
        // The date range covers the whole year; an empty filter keeps every loading.
        const TRiepilogoMovimenti riepilogo
            = RiepilogoMovimenti(FileAnno, TipoMovimento::Carico, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), filtro);
        // Completo false means the file was not read through, but the row count is still taken.
        if (!riepilogo.Completo)
            state.SkipWithError("movement file");
        righe = riepilogo.Righe.size();
    }
    state.counters["righe"] = static_cast<double>(righe);
}

void RiepilogoUnArticolo(benchmark::State &state)
{
    // CreaMovimenti gives record i the product i*7919 % 2000; since 7919 and 2000 share no factor,
    // each of the 2,000 codes, this one included, gets exactly 500 of the 1,000,000 loadings.
    Riepilogo(state, QStringLiteral("ART-000017"));
}

void RiepilogoCompleto(benchmark::State &state)
{
    Riepilogo(state, QString());
}

void Inventario(benchmark::State &state, const QString &filtro)
{
    qint64 righe = 0;
    for (auto _ : state) {
        // The inventory is read from the product archive in the data folder, filtered by type when
        // filtro is not empty.
        const TInventario inventario = LeggiInventario(filtro);
        if (!inventario.Completo)
            state.SkipWithError("archive");
        righe = inventario.Righe.size();
    }
    state.counters["righe"] = static_cast<double>(righe);
}

void InventarioCompleto(benchmark::State &state)
{
    Inventario(state, QString());
}

void InventarioUnaTipologia(benchmark::State &state)
{
    // Cards have type "Pneumatici estivi " plus i % 40, so 2,500 of the 100,000 carry type 17.
    Inventario(state, QStringLiteral("estivi 17"));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
    // Formats are set before CreaMovimenti writes its dates with DateToStr and before the
    // summaries read them.
    ImpostaFormatiProgramma();
    CreaArchivio();
    CreaMovimenti();

    std::map<std::string, double> tempi = Esegui(argc, argv,
                                                 {{"LetturaGrezzaMovimenti", LetturaGrezzaMovimenti},
                                                  {"RiepilogoUnArticolo", RiepilogoUnArticolo},
                                                  {"RiepilogoCompleto", RiepilogoCompleto},
                                                  {"LetturaGrezza", LetturaGrezza},
                                                  {"InventarioCompleto", InventarioCompleto},
                                                  {"InventarioUnaTipologia", InventarioUnaTipologia}});

    const double movimenti = tempi["LetturaGrezzaMovimenti"];
    // Each group is divided by the raw read of its own file: movements here, the product archive
    // below.
    if (movimenti > 0) {
        std::printf("summary of one product / raw read: %.2f (at most 1.5)\n", tempi["RiepilogoUnArticolo"] / movimenti);
        std::printf("summary of the whole year / raw read: %.2f\n", tempi["RiepilogoCompleto"] / movimenti);
    }
    const double articoli = tempi["LetturaGrezza"];
    if (articoli > 0) {
        std::printf("inventory of every product / raw read: %.2f (at most 1.5)\n", tempi["InventarioCompleto"] / articoli);
        std::printf("inventory of one type / raw read: %.2f\n", tempi["InventarioUnaTipologia"] / articoli);
    }
    return 0;
}
