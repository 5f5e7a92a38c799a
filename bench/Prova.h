#pragma once

// The product archive of the benchmarks: 100,000 filled-in cards in a
// temporary data folder, a raw sequential read of the file to compare with,
// and a reporter that keeps each benchmark's time for the ratios.

#include "common/Archivio.h"
#include "common/Cartella.h"
#include "common/Formati.h"
#include "common/Memoria.h"
#include "movements/SchedaMovimento.h"
#include "products/SchedaArticolo.h"

#include <QDate>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace Prova {

constexpr int NumeroSchede = 100'000;

// A filled-in card as a shop keeps them: most fields short, some empty.
inline TSchedaArticolo SchedaDiProva(int i)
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

// Writes the archive into the data folder, already pointed at a temporary
// folder; with codice, card i takes codice(i) as its code.
inline void CreaArchivio(QString (*codice)(int) = nullptr)
{
    auto archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    if (!archivio) {
        std::fprintf(stderr, "cannot create the archive\n");
        std::exit(1);
    }
    for (int i = 1; i <= NumeroSchede; ++i) {
        TSchedaArticolo scheda = SchedaDiProva(i);
        if (codice)
            scheda[TSchedaArticolo::Codice] = codice(i);
        if (!archivio->Aggiungi(scheda)) {
            std::fprintf(stderr, "cannot write record %d\n", i);
            std::exit(1);
        }
    }
}

constexpr int NumeroMovimenti = 1'000'000;
const QString FileAnno = QStringLiteral("Carico_2024.qvr");

// A year of loadings of 2,000 products, spread over its days in date order,
// written into the data folder.
inline void CreaMovimenti()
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

// A file of the data folder read in blocks of 1 MiB of whole records of
// that size, nothing decoded.
inline void LetturaGrezzaDi(benchmark::State &state, const QString &nomeFile, qint64 dimensione)
{
    QByteArray blocco(((1 << 20) / dimensione) * dimensione, Qt::Uninitialized);
    qint64 totale = 0;
    for (auto _ : state) {
        QFile file(PercorsoDati(nomeFile));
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

// The product archive read raw.
inline void LetturaGrezza(benchmark::State &state)
{
    LetturaGrezzaDi(state, QString::fromLatin1(FileMagazzino), TracciatoArticolo.Dimensione());
}

// Keeps each benchmark's real time per iteration, in its own unit, by the
// name it was registered with.
class Registro : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                tempi[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempi;
};

// Runs the benchmarks, in milliseconds, in this order; each one's real time
// per iteration by name.
inline std::map<std::string, double>
Esegui(int &argc, char **argv,
       std::initializer_list<std::pair<const char *, void (*)(benchmark::State &)>> benchmarks)
{
    // The program's own memory settings.
    ImpostaMemoria();
    for (const auto &[nome, funzione] : benchmarks)
        benchmark::RegisterBenchmark(nome, funzione)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    benchmark::Shutdown();
    return registro.tempi;
}

} // namespace Prova
