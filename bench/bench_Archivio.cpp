// Whole-archive reads of a product archive of 100,000 records: a raw
// sequential read of the file against the archive reader decoding every
// field, and decoding one field per record (what a search does first).

#include "common/Archivio.h"
#include "common/Cartella.h"
#include "products/SchedaArticolo.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int NumeroSchede = 100'000;

QString percorsoArchivio;

// A filled-in card as a shop keeps them: most fields short, some empty.
TSchedaArticolo SchedaDiProva(int i)
{
    using S = TSchedaArticolo;
    TSchedaArticolo s;
    s[S::Codice] = QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0'));
    s[S::Tipologia] = QStringLiteral("Pneumatici estivi %1").arg(i % 40);
    s[S::Marca] = QStringLiteral("Marca %1").arg(i % 300);
    s[S::Modello] = QStringLiteral("Modello %1 R16 91V").arg(i % 1000);
    s[S::Accessori] = QStringLiteral("Valvola e bilanciatura compresi");
    s[S::Descrizione] = QStringLiteral("Pneumatico per autovettura, battistrada asimmetrico, "
                                       "ottima tenuta sul bagnato e rumorosità ridotta");
    s[S::Fornitore] = QStringLiteral("Gommauto Forniture S.r.l.");
    s[S::Recapiti] = QStringLiteral("0541 123456");
    s[S::Data] = QStringLiteral("12/03/2024");
    s[S::Costo] = QStringLiteral("45,90");
    s[S::Valore] = QStringLiteral("918,00");
    s[S::Documento] = QStringLiteral("Fattura n. %1 del 12/03/2024").arg(i);
    s[S::Ordine] = QStringLiteral("Telefono o e-mail, consegna in 48 ore");
    s[S::Prezzo] = QStringLiteral("79,00");
    s[S::PercIva] = QStringLiteral("22");
    s[S::Prezzo_con_Iva] = QStringLiteral("96,38");
    s[S::Collocazione] = QStringLiteral("Scaffale %1, ripiano %2").arg(i % 50).arg(i % 6);
    s[S::Giacenza] = QString::number(i % 97);
    s[S::Sottoscorta] = QStringLiteral("4");
    s[S::Consumo] = QStringLiteral("64 cm");
    s[S::Aderenza] = QStringLiteral("205 mm");
    s[S::Note] = QStringLiteral("Verificare la data di produzione (DOT) prima della vendita. Perché? €");
    return s;
}

void CreaArchivio()
{
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    if (!archivio) {
        std::fprintf(stderr, "cannot create the archive\n");
        std::exit(1);
    }
    for (int i = 1; i <= NumeroSchede; ++i) {
        if (!archivio->Aggiungi(SchedaDiProva(i))) {
            std::fprintf(stderr, "cannot write record %d\n", i);
            std::exit(1);
        }
    }
}

void LetturaGrezza(benchmark::State &state)
{
    const qint64 dimensione = TracciatoArticolo.Dimensione();
    QByteArray blocco(((1 << 20) / dimensione) * dimensione, Qt::Uninitialized);
    qint64 totale = 0;
    for (auto _ : state) {
        QFile file(percorsoArchivio);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            state.SkipWithError("open");
        qint64 letti = 0;
        while ((letti = file.read(blocco.data(), blocco.size())) > 0) {
            totale += letti;
            benchmark::DoNotOptimize(blocco.data());
        }
    }
    state.SetBytesProcessed(totale);
}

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
    state.SetItemsProcessed(schede);
}

void DecodificaUnCampo(benchmark::State &state)
{
    qint64 schede = 0;
    for (auto _ : state) {
        auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
        TLettoreArchivio lettore(*archivio);
        while (lettore.Successiva()) {
            const QString tipologia = lettore.Campo(TSchedaArticolo::Tipologia);
            benchmark::DoNotOptimize(tipologia);
            ++schede;
        }
    }
    state.SetItemsProcessed(schede);
}

// Keeps each benchmark's real time per iteration for the ratios.
class Registro : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                tempi[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempi;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir cartella;
    ImpostaCartellaProgramma(cartella.path());
    percorsoArchivio = PercorsoDati(FileMagazzino);
    CreaArchivio();

    benchmark::RegisterBenchmark("LetturaGrezza", LetturaGrezza)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DecodificaCompleta", DecodificaCompleta)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DecodificaUnCampo", DecodificaUnCampo)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    benchmark::Shutdown();

    const double grezza = registro.tempi["LetturaGrezza"];
    if (grezza > 0) {
        std::printf("full decode / raw read: %.2f (at most 3)\n", registro.tempi["DecodificaCompleta"] / grezza);
        std::printf("one field / raw read:   %.2f (at most 1.5)\n", registro.tempi["DecodificaUnCampo"] / grezza);
    }
    return 0;
}
