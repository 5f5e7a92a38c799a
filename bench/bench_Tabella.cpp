// The whole-archive operations on big archives, each from the reading of the
// file to the painted list or the written document: 100,000 products and a
// year of 1,000,000 loadings. Each is timed against a raw sequential read of
// the same file in the same run; its peak resident memory is taken from a
// child process that runs it once (ru_maxrss of the child).
//
// The archives (about 1 GB together) are made once in /tmp/quarvel-bench and
// kept there for the next runs.

#include "Prova.h"

#include "common/Elenco.h"
#include "common/Messaggi.h"
#include "common/Risorse.h"
#include "common/SalvaFile.h"
#include "movements/RigaInventario.h"
#include "movements/RigaMovimento.h"
#include "products/ExpMagazzino.h"
#include "products/Sottoscorta.h"
#include "products/TrovaMagazzino.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Prova;

const QString CartellaProve = QStringLiteral("/tmp/quarvel-bench");

// A list window's list: the list behaviour over a list of the dialogs' size.
class TLista
{
public:
    TLista()
    {
        finestra.resize(833, 529);
        lista = new QListView(&finestra);
        lista->setGeometry(16, 170, 801, 273);
        elenco = new TElenco(lista, new QLineEdit(&finestra), &finestra);
        totale = new QLabel(&finestra);
        finestra.show();
    }

    template <typename Righe>
    void Mostra(Righe righe, int punti, int larghezza, bool ordina = true)
    {
        elenco->Riempi(std::move(righe), punti, larghezza, ordina);
        lista->viewport()->repaint();
        QApplication::processEvents();
    }

    QWidget finestra;
    QListView *lista;
    TElenco *elenco;
    QLabel *totale;
};

void Riepilogo(const QString &filtro)
{
    TRiepilogoMovimenti riepilogo = RiepilogoMovimenti(FileAnno, TipoMovimento::Carico, QStringLiteral("01/01/2024"),
                                                       QStringLiteral("31/12/2024"), filtro);
    TLista lista;
    lista.Mostra(std::move(riepilogo.Righe), 12, 1600, false);
}

void Ricerca(const QList<TCriterio> &criteri)
{
    auto trovate = RicercaSchede(FileMagazzino, TracciatoArticolo, criteri, RigaElenco);
    TLista lista;
    lista.Mostra(std::move(*trovate), 11, 1400);
}

void Inventario(const QString &filtro)
{
    TInventario inventario = LeggiInventario(filtro);
    TLista lista;
    lista.totale->setText(TestoTotale(inventario.Totale));
    lista.Mostra(std::move(inventario.Righe), 12, 1400);
}

void Sottoscorta()
{
    TLista lista;
    lista.Mostra(RigheSottoscorta(), 11, 1400);
}

// The export window shown (its grid filled and painted); with scrivi, its
// document written as the export command does, the offer to open refused.
void Esporta(bool scrivi)
{
    TfrmExpMagazzino esporta;
    esporta.show();
    QApplication::processEvents();
    if (scrivi) {
        Messaggi::ImpostaGestore([](Messaggi::Tipo, const QString &testo) {
            return testo.startsWith(QStringLiteral("L'esportazione"));
        });
        esporta.cmdEsportaClick();
        if (!QFileInfo::exists(esporta.PercorsoFile()))
            std::fprintf(stderr, "export not written\n");
    }
}

void LetturaUnaVolta(const QString &nomeFile, qint64 dimensione)
{
    QByteArray blocco(((1 << 20) / dimensione) * dimensione, Qt::Uninitialized);
    QFile file(PercorsoDati(nomeFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    while (file.read(blocco.data(), blocco.size()) > 0)
        benchmark::DoNotOptimize(blocco.data());
}

struct TOperazione {
    const char *Nome;
    const char *Descrizione;
    bool Movimenti; // measured against the movement file, else the product archive
    void (*Esegui)();
    double Limite;   // at most this ratio
};

const TOperazione Operazioni[] = {
    {"RiepilogoAnno", "movement list of a whole year, unfiltered", true, [] { Riepilogo(QString()); }, 3},
    {"RicercaTutte", "product search listing every card", false, [] { Ricerca({}); }, 2.5},
    {"InventarioTutto", "inventory of every product", false, [] { Inventario(QString()); }, 2},
    {"EsportaGriglia", "product export: grid filled", false, [] { Esporta(false); }, 3},
    {"EsportaMagazzino", "product export: grid filled and document written", false, [] { Esporta(true); }, 3},
    {"RicercaUnCriterio", "one-criterion search", false,
     [] { Ricerca({{TSchedaArticolo::Marca, QStringLiteral("marca 17")}}); }, 1.5},
    {"Sottoscorta", "below-threshold list", false, Sottoscorta, 1.5},
    {"InventarioTipologia", "inventory of one type", false, [] { Inventario(QStringLiteral("estivi 17")); }, 1.5},
    {"RiepilogoArticolo", "one product's movements", true, [] { Riepilogo(QStringLiteral("ART-000017")); }, 1.5},
    {"LetturaGrezza", "raw read of the product archive (memory floor)", false,
     [] { LetturaUnaVolta(FileMagazzino, TracciatoArticolo.Dimensione()); }, 0},
};

// Makes an archive in the data folder unless it is there with this size.
void Prepara(const QString &nomeFile, qint64 dimensione, void (*crea)())
{
    const QString percorso = PercorsoDati(nomeFile);
    if (QFileInfo(percorso).size() == dimensione)
        return;
    QFile::remove(percorso);
    std::fprintf(stderr, "making %s\n", qPrintable(percorso));
    crea();
}

// Peak resident memory, in MB, of a child that runs the operation once.
double PiccoMemoria(const char *programma, const char *nome)
{
    const std::string argomento = std::string("--misura=") + nome;
    const pid_t figlio = fork();
    if (figlio == 0) {
        execl(programma, programma, argomento.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (figlio < 0 || wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return -1;
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    InizializzaRisorse();
    ImpostaFormatiProgramma();
    QDir().mkpath(CartellaProve);
    ImpostaCartellaProgramma(CartellaProve);

    // A child measuring one operation's memory.
    if (argc == 2 && std::strncmp(argv[1], "--misura=", 9) == 0) {
        ImpostaMemoria();
        for (const TOperazione &operazione : Operazioni) {
            if (std::strcmp(argv[1] + 9, operazione.Nome) == 0) {
                operazione.Esegui();
                return 0;
            }
        }
        return 2;
    }

    Prepara(FileMagazzino, qint64(NumeroSchede) * TracciatoArticolo.Dimensione(), CreaArchivio);
    Prepara(FileAnno, qint64(NumeroMovimenti) * TracciatoMovimento.Dimensione(), CreaMovimenti);

    // Memory first, while this process is small: a child's peak counts what
    // it had when forked. --senza-memoria leaves it out (for profiling).
    std::map<std::string, double> picchi;
    const bool memoria = !(argc > 1 && std::strcmp(argv[argc - 1], "--senza-memoria") == 0);
    if (!memoria)
        --argc;
    for (const TOperazione &operazione : Operazioni)
        picchi[operazione.Nome] = memoria ? PiccoMemoria(argv[0], operazione.Nome) : 0;

    std::map<std::string, double> tempi;
    {
        // Registered by name; the lambdas cannot capture, so each finds its operation.
        static std::map<std::string, void (*)()> perNome;
        for (const TOperazione &operazione : Operazioni)
            perNome[operazione.Nome] = operazione.Esegui;
        ImpostaMemoria();
        benchmark::RegisterBenchmark("LetturaGrezzaMovimenti", [](benchmark::State &state) {
            LetturaGrezzaDi(state, FileAnno, TracciatoMovimento.Dimensione());
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("LetturaGrezza", LetturaGrezza)->Unit(benchmark::kMillisecond);
        // Find-next through the whole year's list for a key no line holds.
        benchmark::RegisterBenchmark("TrovaNellAnno", [](benchmark::State &state) {
            TRiepilogoMovimenti riepilogo = RiepilogoMovimenti(FileAnno, TipoMovimento::Carico,
                                                               QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), QString());
            TLista lista;
            lista.Mostra(std::move(riepilogo.Righe), 12, 1600, false);
            lista.elenco->Inizia();
            for (auto _ : state) {
                lista.finestra.findChild<QLineEdit *>()->setText(QStringLiteral("nessuna riga"));
                lista.elenco->Trova();
            }
        })->Unit(benchmark::kMillisecond);
        for (const TOperazione &operazione : Operazioni) {
            if (operazione.Limite == 0)
                continue;
            benchmark::RegisterBenchmark(operazione.Nome, [](benchmark::State &state, const std::string &nome) {
                for (auto _ : state)
                    perNome[nome]();
            }, std::string(operazione.Nome))->Unit(benchmark::kMillisecond);
        }
        // Writing a file as big as the export document, in pieces of 1 MiB
        // through the same safe write, without making the document.
        benchmark::RegisterBenchmark("ScritturaGrezza", [](benchmark::State &state) {
            const qint64 dimensione = QFileInfo(PercorsoDati(QStringLiteral("Magazzino.xls"))).size();
            const QByteArray pezzo(1 << 20, 'x');
            for (auto _ : state) {
                const bool scritto = SalvaFile(PercorsoDati(QStringLiteral("Scrittura.tmp")), [&](const TScriviPezzo &scrivi) {
                    for (qint64 fatti = 0; fatti < dimensione; fatti += pezzo.size()) {
                        if (!scrivi(QByteArrayView(pezzo).first(std::min<qint64>(pezzo.size(), dimensione - fatti))))
                            return false;
                    }
                    return true;
                });
                if (!scritto)
                    state.SkipWithError("write");
            }
            QFile::remove(PercorsoDati(QStringLiteral("Scrittura.tmp")));
        })->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        Registro registro;
        benchmark::RunSpecifiedBenchmarks(&registro);
        benchmark::Shutdown();
        tempi = registro.tempi;
    }

    const double grezzaMovimenti = tempi["LetturaGrezzaMovimenti"];
    const double grezza = tempi["LetturaGrezza"];
    std::printf("\n%-22s %9s %7s %6s %9s\n", "operation", "ms", "ratio", "limit", "peak MB");
    for (const TOperazione &operazione : Operazioni) {
        const double memoria = picchi[operazione.Nome];
        if (operazione.Limite == 0) {
            std::printf("%-22s %9s %7s %6s %9.0f  %s\n", operazione.Nome, "", "", "", memoria, operazione.Descrizione);
            continue;
        }
        const double tempo = tempi[operazione.Nome];
        const double base = operazione.Movimenti ? grezzaMovimenti : grezza;
        std::printf("%-22s %9.0f %7.2f %6.1f %9.0f  %s\n", operazione.Nome, tempo, base > 0 ? tempo / base : 0,
                    operazione.Limite, memoria, operazione.Descrizione);
    }
    std::printf("raw reads: products %.0f ms, movements %.0f ms\n", grezza, grezzaMovimenti);
    std::printf("find-next through the year's list: %.0f ms\n", tempi["TrovaNellAnno"]);
    const double documento = tempi["EsportaMagazzino"] - tempi["EsportaGriglia"];
    if (tempi["ScritturaGrezza"] > 0)
        std::printf("export document alone: %.0f ms, %.2f x a raw write of its size (%.0f ms)\n", documento,
                    documento / tempi["ScritturaGrezza"], tempi["ScritturaGrezza"]);
    return 0;
}
