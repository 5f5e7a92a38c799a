// The whole-archive operations on big archives, each from the reading of the
// file to the painted list or the written document, and the list emptied as
// its window empties it on close: 100,000 products and a year of 1,000,000
// loadings. Each is timed against a raw sequential read of the same file in
// the same run, reopened in this process after a warm-up and opened first in
// a fresh process that has shown one window; its peak resident memory is
// taken from a child process that runs it once (ru_maxrss of the child). The
// same lists over an archive whose codes share their first 18 characters are
// timed against the lists over the first archive, and the resident memory of
// a child is read before a list or export window opens, while it is open and
// 12 seconds after it closes.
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
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The resident memory while the list or grid of the operation last run was
// shown; noted only by a child that measures it.
bool notaAperta = false;
double residenteAperta = -1;
void Aperta()
{
    if (notaAperta)
        residenteAperta = Residente();
}

// A list window's list: the list behaviour over a list of the dialogs' size,
// emptied at the end as a window empties it when it closes.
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
    ~TLista() { elenco->Svuota(); }

    template <typename Righe>
    void Mostra(Righe righe, int punti, int larghezza, bool ordina = true)
    {
        elenco->Riempi(std::move(righe), punti, larghezza, ordina);
        lista->viewport()->repaint();
        QApplication::processEvents();
        Aperta();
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
    Aperta();
    riepilogo.btnEsciClick();
}

// The export window shown (its grid filled and painted); with scrivi, its
// document written as the export command does, the offer to open refused.
void Esporta(bool scrivi)
{
    TfrmExpMagazzino esporta;
    esporta.show();
    QApplication::processEvents();
    Aperta();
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
    {"RiepilogoFinestra", "the same through its window, opened and closed", true, RiepilogoFinestra, 5.5},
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

// The resident memory, in MB, of a child before the operation, while its
// list or grid is shown, and 12 seconds after it ended.
struct TResiduo {
    double Prima = -1, Aperta = -1, Dopo = -1;
};
TResiduo Residuo(const char *programma, const char *nome)
{
    std::string uscita;
    TResiduo residuo;
    if (Figlio(programma, "residuo", nome, &uscita).ru_maxrss >= 0)
        std::sscanf(uscita.c_str(), "%lf %lf %lf", &residuo.Prima, &residuo.Aperta, &residuo.Dopo);
    return residuo;
}

// The time, in ms, of the operation run first in a fresh child, as the
// median of a few children (-1 when one failed).
double PrimaApertura(const char *programma, const char *nome)
{
    std::vector<double> tempi;
    for (int volta = 0; volta < 5; ++volta) {
        std::string uscita;
        double tempo = -1;
        if (Figlio(programma, "prima", nome, &uscita).ru_maxrss < 0
            || std::sscanf(uscita.c_str(), "%lf", &tempo) != 1)
            return -1;
        tempi.push_back(tempo);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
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

    // A child measuring one operation: its peak memory; or, after showing
    // one window as the program has by then, its time as the first list of
    // the process; or its resident memory before, while shown and after.
    const char *const modi[] = {"--misura=", "--prima=", "--residuo="};
    const auto modo = std::find_if(std::begin(modi), std::end(modi), [&](const char *m) {
        return argc == 2 && std::strncmp(argv[1], m, std::strlen(m)) == 0;
    });
    if (modo != std::end(modi)) {
        ImpostaMemoria();
        const auto operazione = std::find_if(std::begin(Operazioni), std::end(Operazioni), [&](const TOperazione &o) {
            return std::strcmp(argv[1] + std::strlen(*modo), o.Nome) == 0;
        });
        if (operazione == std::end(Operazioni))
            return 2;
        QWidget prima;
        prima.resize(400, 300);
        prima.show();
        QApplication::processEvents();
        const double residentePrima = Residente();
        notaAperta = true;
        QElapsedTimer tempo;
        tempo.start();
        operazione->Esegui();
        QApplication::processEvents();
        const double ms = static_cast<double>(tempo.nsecsElapsed()) / 1e6;
        if (*modo == modi[1])
            std::printf("%.1f\n", ms);
        if (*modo == modi[2]) {
            QEventLoop attesa;
            QTimer::singleShot(12000, &attesa, &QEventLoop::quit);
            attesa.exec();
            std::printf("%.1f %.1f %.1f\n", residentePrima, residenteAperta, Residente());
        }
        return 0;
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
    std::map<std::string, TResiduo> residui;
    for (const char *nome : chiuse)
        residui[nome] = memoria ? Residuo(argv[0], nome) : TResiduo{};
    // The lists a user opens first, and the ratio each must stay within.
    const std::pair<const char *, double> primeAperture[] = {
        {"RiepilogoFinestra", 6.5}, {"InventarioTutto", 2.5}, {"RicercaTutte", 2.5}};
    std::map<std::string, double> prime;
    for (const auto &[nome, limite] : primeAperture)
        prime[nome] = memoria ? PrimaApertura(argv[0], nome) : 0;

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
            // Reopened: after one run that is not timed, for at least a second.
            benchmark::RegisterBenchmark(operazione.Nome, [](benchmark::State &state, const std::string &nome) {
                perNome[nome]();
                for (auto _ : state)
                    perNome[nome]();
            }, std::string(operazione.Nome))->Unit(benchmark::kMillisecond)->MinTime(1.0);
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
    std::printf("\nfirst opening in a fresh process (median of 5), against the same raw read:\n");
    for (const auto &[nome, limite] : primeAperture) {
        const auto operazione = std::find_if(std::begin(Operazioni), std::end(Operazioni),
                                             [&](const TOperazione &o) { return std::strcmp(nome, o.Nome) == 0; });
        const double base = operazione->Movimenti ? grezzaMovimenti : grezza;
        const double ms = prime[nome];
        std::printf("%-22s %9.0f %7.2f %6.1f  (reopened: %.2f)\n", nome, ms, base > 0 ? ms / base : 0, limite,
                    base > 0 ? tempi[nome] / base : 0);
    }
    for (const auto &[nome, r] : residui)
        std::printf("resident memory around %s: %.0f MB before, %.0f MB open, %.0f MB 12 s after closing (%+.0f MB, limit +30)\n",
                    nome.c_str(), r.Prima, r.Aperta, r.Dopo, r.Dopo - r.Prima);
    std::printf("find-next through the year's list: %.0f ms\n", tempi["TrovaNellAnno"]);
    const double documento = tempi["EsportaMagazzino"] - tempi["EsportaGriglia"];
    if (tempi["ScritturaGrezza"] > 0) {
        std::printf("export document alone: %.0f ms, %.2f x a raw write of its size (%.0f ms)\n", documento,
                    documento / tempi["ScritturaGrezza"], tempi["ScritturaGrezza"]);
        std::printf("product export, grid and document: %.2f x a raw read of the archive and a raw write "
                    "of the document (limit 1.5)\n", tempi["EsportaMagazzino"] / (grezza + tempi["ScritturaGrezza"]));
    }
    return 0;
}
