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

constexpr int NumeroMovimenti = 1'000'000;
const QString FileAnno = QStringLiteral("Carico_2024.qvr");

// A year of loadings of 2,000 products, spread over its days in date order.
void CreaMovimenti()
{
    using M = TSchedaMovimento;
    QFile file(PercorsoDati(FileAnno));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot create the movement file\n");
        std::exit(1);
    }
    TSchedaMovimento movimento;
    for (int i = 0; i < NumeroMovimenti; ++i) {
        const int articolo = static_cast<int>(static_cast<qint64>(i) * 7919 % 2000);
        movimento[M::Data] = DateToStr(QDate(2024, 1, 1).addDays(static_cast<qint64>(i) * 366 / NumeroMovimenti));
        movimento[M::Ora] = QStringLiteral("10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        movimento[M::Codice] = QStringLiteral("ART-%1").arg(articolo, 6, 10, QLatin1Char('0'));
        movimento[M::Tipologia] = QStringLiteral("Pneumatici estivi %1").arg(articolo % 40);
        movimento[M::Marca] = QStringLiteral("Marca %1").arg(articolo % 300);
        movimento[M::Modello] = QStringLiteral("Modello %1 R16 91V").arg(articolo);
        movimento[M::Importo] = QStringLiteral("45,90");
        movimento[M::Quantita] = QString::number(1 + i % 12);
        movimento[M::Note] = QStringLiteral("Consegna n. %1").arg(i);
        if (file.write(movimento.Codifica()) != TracciatoMovimento.Dimensione()) {
            std::fprintf(stderr, "cannot write the movement file\n");
            std::exit(1);
        }
    }
}

void LetturaGrezzaMovimenti(benchmark::State &state)
{
    LetturaGrezzaDi(state, FileAnno, TracciatoMovimento.Dimensione());
}

void Riepilogo(benchmark::State &state, const QString &filtro)
{
    qint64 righe = 0;
    for (auto _ : state) {
        const TRiepilogoMovimenti riepilogo
            = RiepilogoMovimenti(FileAnno, TipoMovimento::Carico, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), filtro);
        if (!riepilogo.Completo)
            state.SkipWithError("movement file");
        righe = riepilogo.Righe.size();
    }
    state.counters["righe"] = static_cast<double>(righe);
}

void RiepilogoUnArticolo(benchmark::State &state)
{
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
    Inventario(state, QStringLiteral("estivi 17"));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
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
