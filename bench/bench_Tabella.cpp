// The whole-archive operations on big archives, each from the reading of the
// file to the painted list or the written document: 100,000 products and a
// year of 1,000,000 loadings. Each is timed against a raw sequential read of
// the same file in the same run; its peak resident memory is taken from a
// child process that runs it once (ru_maxrss of the child). The same lists
// over an archive whose codes share their first 18 characters are timed
// against the lists over the first archive, and the resident memory of a
// child is read before a list or export window opens and after it closes.
//
// The archives (about 1.5 GB together) are made once in /tmp/quarvel-bench and
// kept there for the next runs.

#include "Prova.h"

#include "common/Elenco.h"
#include "common/Messaggi.h"
#include "common/Risorse.h"
#include "common/SalvaFile.h"
#include "movements/RigaInventario.h"
#include "movements/RiepilogoCarico.h"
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
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Prova;

const QString CartellaProve = QStringLiteral("/tmp/quarvel-bench");
// The same product archive but for its codes, all starting "PNEUMATICO-ESTIVO-".
const QString CartellaCodiciPari = CartellaProve + QStringLiteral("/codici-pari");

QString CodicePari(int i)
{
    return QStringLiteral("PNEUMATICO-ESTIVO-%1").arg(i, 7, 10, QLatin1Char('0'));
}

// Runs an operation over the archive of codes with the same start.
void CodiciPari(void (*operazione)())
{
    ImpostaCartellaProgramma(CartellaCodiciPari);
    operazione();
    ImpostaCartellaProgramma(CartellaProve);
}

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

// The whole year's list through its window, opened as its query window
// opens it and closed.
void RiepilogoFinestra()
{
    QWidget interrogazione;
    const auto etichetta = [&](const char *nome, const QString &testo) {
        (new QLabel(testo, &interrogazione))->setObjectName(QLatin1String(nome));
    };
    etichetta("lblFile", PercorsoDati(FileAnno));
    etichetta("lblDataInizio", QStringLiteral("01/01/2024"));
    etichetta("lblDataFine", QStringLiteral("31/12/2024"));
    (new QLineEdit(&interrogazione))->setObjectName(QStringLiteral("txtTipologia"));
    TfrmRiepilogoCarico riepilogo(&interrogazione);
    riepilogo.show();
    QApplication::processEvents();
    riepilogo.btnEsciClick();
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
    const char *Confronto = nullptr; // measured against this operation instead of a raw read
};

const TOperazione Operazioni[] = {
    {"RiepilogoAnno", "movement list of a whole year, unfiltered", true, [] { Riepilogo(QString()); }, 3},
    {"RiepilogoFinestra", "the same through its window, opened and closed", true, RiepilogoFinestra, 3},
    {"RicercaTutte", "product search listing every card", false, [] { Ricerca({}); }, 2.5},
    {"InventarioTutto", "inventory of every product", false, [] { Inventario(QString()); }, 2},
    {"RicercaTuttePari", "the same, codes sharing 18 characters", false,
     [] { CodiciPari([] { Ricerca({}); }); }, 1.5, "RicercaTutte"},
    {"InventarioTuttoPari", "the same, codes sharing 18 characters", false,
     [] { CodiciPari([] { Inventario(QString()); }); }, 1.5, "InventarioTutto"},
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

// This process's resident memory now, in MB (VmRSS).
double Residente()
{
    std::ifstream stato("/proc/self/status");
    std::string parola;
    while (stato >> parola) {
        if (parola == "VmRSS:") {
            double kB = 0;
            stato >> kB;
            return kB / 1024.0;
        }
    }
    return -1;
}

// Runs a child with --modo=nome, its standard output into uscita; its resource use.
rusage Figlio(const char *programma, const char *modo, const char *nome, std::string *uscita = nullptr)
{
    const std::string argomento = std::string("--") + modo + "=" + nome;
    int tubo[2] = {-1, -1};
    if (uscita && pipe(tubo) != 0)
        return {};
    const pid_t figlio = fork();
    if (figlio == 0) {
        if (uscita) {
            dup2(tubo[1], STDOUT_FILENO);
            close(tubo[0]);
        }
        execl(programma, programma, argomento.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    if (uscita) {
        close(tubo[1]);
        char pezzo[256];
        ssize_t letti = 0;
        while ((letti = read(tubo[0], pezzo, sizeof pezzo)) > 0)
            uscita->append(pezzo, static_cast<std::size_t>(letti));
        close(tubo[0]);
    }
    int stato = 0;
    rusage uso{};
    if (figlio < 0 || wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        uso.ru_maxrss = -1;
    return uso;
}

// Peak resident memory, in MB, of a child that runs the operation once.
double PiccoMemoria(const char *programma, const char *nome)
{
    const rusage uso = Figlio(programma, "misura", nome);
    return uso.ru_maxrss < 0 ? -1 : static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The resident memory, in MB, of a child before the operation and after it.
std::pair<double, double> Residuo(const char *programma, const char *nome)
{
    std::string uscita;
    std::pair<double, double> prima_dopo{-1, -1};
    if (Figlio(programma, "residuo", nome, &uscita).ru_maxrss >= 0)
        std::sscanf(uscita.c_str(), "%lf %lf", &prima_dopo.first, &prima_dopo.second);
    return prima_dopo;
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

    // A child measuring one operation's peak memory, or its resident memory
    // before and after it.
    const bool residuo = argc == 2 && std::strncmp(argv[1], "--residuo=", 10) == 0;
    if (residuo || (argc == 2 && std::strncmp(argv[1], "--misura=", 9) == 0)) {
        ImpostaMemoria();
        for (const TOperazione &operazione : Operazioni) {
            if (std::strcmp(std::strchr(argv[1], '=') + 1, operazione.Nome) == 0) {
                const double prima = Residente();
                operazione.Esegui();
                QApplication::processEvents();
                if (residuo) {
                    // As a list window does when it closes (the windows here do it themselves).
                    RestituisciMemoria();
                    std::printf("%.1f %.1f\n", prima, Residente());
                }
                return 0;
            }
        }
        return 2;
    }

    Prepara(FileMagazzino, qint64(NumeroSchede) * TracciatoArticolo.Dimensione(), [] { CreaArchivio(); });
    Prepara(FileAnno, qint64(NumeroMovimenti) * TracciatoMovimento.Dimensione(), CreaMovimenti);
    QDir().mkpath(CartellaCodiciPari);
    CodiciPari([] {
        Prepara(FileMagazzino, qint64(NumeroSchede) * TracciatoArticolo.Dimensione(), [] { CreaArchivio(CodicePari); });
    });

    // Memory first, while this process is small: a child's peak counts what
    // it had when forked. --senza-memoria leaves it out (for profiling).
    std::map<std::string, double> picchi;
    const bool memoria = !(argc > 1 && std::strcmp(argv[argc - 1], "--senza-memoria") == 0);
    if (!memoria)
        --argc;
    for (const TOperazione &operazione : Operazioni)
        picchi[operazione.Nome] = memoria ? PiccoMemoria(argv[0], operazione.Nome) : 0;
    // Windows that held a big list or grid, closed.
    const char *const chiuse[] = {"RiepilogoFinestra", "EsportaMagazzino", "RicercaTuttePari", "InventarioTuttoPari"};
    std::map<std::string, std::pair<double, double>> residui;
    for (const char *nome : chiuse)
        residui[nome] = memoria ? Residuo(argv[0], nome) : std::pair<double, double>{0, 0};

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
        const double base = operazione.Confronto ? tempi[operazione.Confronto]
                            : operazione.Movimenti ? grezzaMovimenti
                                                   : grezza;
        std::printf("%-22s %9.0f %7.2f %6.1f %9.0f  %s\n", operazione.Nome, tempo, base > 0 ? tempo / base : 0,
                    operazione.Limite, memoria, operazione.Descrizione);
    }
    std::printf("raw reads: products %.0f ms, movements %.0f ms (the ...Pari lines: against the same list of distinct codes)\n",
                grezza, grezzaMovimenti);
    for (const auto &[nome, prima_dopo] : residui)
        std::printf("resident memory around %s: %.0f MB before, %.0f MB after closing (%+.0f MB, limit +30)\n", nome.c_str(),
                    prima_dopo.first, prima_dopo.second, prima_dopo.second - prima_dopo.first);
    std::printf("find-next through the year's list: %.0f ms\n", tempi["TrovaNellAnno"]);
    const double documento = tempi["EsportaMagazzino"] - tempi["EsportaGriglia"];
    if (tempi["ScritturaGrezza"] > 0)
        std::printf("export document alone: %.0f ms, %.2f x a raw write of its size (%.0f ms)\n", documento,
                    documento / tempi["ScritturaGrezza"], tempi["ScritturaGrezza"]);
    return 0;
}
