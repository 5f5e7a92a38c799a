#include "common/Memoria.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ on glibc systems
#include <mutex>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

// Huge pages where the system has them; the heap under a sanitizer, which
// checks the bounds of what the heap gives.
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define QUARVEL_PAGINE_GRANDI
#endif

namespace {

// How long memory let go by a list stays for the next list, in ms.
constexpr int Pausa = 5000;

#ifdef QUARVEL_PAGINE_GRANDI
constexpr std::size_t PaginaGrande = std::size_t(2) << 20;
// From this size on a store takes whole huge pages.
constexpr std::size_t SogliaGrande = std::size_t(1) << 20;
// At most this much is kept between hand-backs; more goes back at once.
constexpr std::size_t MassimoTenuto = std::size_t(512) << 20;

std::size_t Arrotonda(std::size_t byte)
{
    return (byte + PaginaGrande - 1) / PaginaGrande * PaginaGrande;
}

// A mapping of whole huge pages, aligned on one so that the system can back it with them.
char *Mappa(std::size_t dimensione)
{
    void *mappa = mmap(nullptr, dimensione + PaginaGrande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mappa == MAP_FAILED)
        throw std::bad_alloc();
    char *const inizio = static_cast<char *>(mappa);
    char *const allineato =
        reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(inizio) + PaginaGrande - 1) & ~(PaginaGrande - 1));
    if (allineato > inizio)
        munmap(inizio, static_cast<std::size_t>(allineato - inizio));
    char *const fine = allineato + dimensione;
    if (fine < inizio + dimensione + PaginaGrande)
        munmap(fine, static_cast<std::size_t>(inizio + dimensione + PaginaGrande - fine));
    madvise(allineato, dimensione, MADV_HUGEPAGE);
    return allineato;
}

// The big stores let go since the last hand-back, their pages still in
// place, for the next stores to take.
class TScorta
{
public:
    // The smallest kept region that holds dimensione, or nothing. A longer
    // one gives its start and keeps the rest.
    char *Prendi(std::size_t dimensione)
    {
        const std::lock_guard<std::mutex> chiuso(blocco);
        auto scelta = regioni.end();
        for (auto r = regioni.begin(); r != regioni.end(); ++r) {
            if (r->second >= dimensione && (scelta == regioni.end() || r->second < scelta->second))
                scelta = r;
        }
        if (scelta == regioni.end())
            return nullptr;
        char *const inizio = scelta->first;
        if (scelta->second > dimensione) {
            *scelta = {inizio + dimensione, scelta->second - dimensione};
        } else {
            *scelta = regioni.back();
            regioni.pop_back();
        }
        tenuto -= dimensione;
        return inizio;
    }

    // Keeps a region, or unmaps it when enough is kept.
    void Lascia(char *inizio, std::size_t dimensione)
    {
        {
            const std::lock_guard<std::mutex> chiuso(blocco);
            if (tenuto + dimensione <= MassimoTenuto) {
                regioni.emplace_back(inizio, dimensione);
                tenuto += dimensione;
                return;
            }
        }
        munmap(inizio, dimensione);
    }

    // Unmaps every kept region.
    void Svuota()
    {
        std::vector<std::pair<char *, std::size_t>> tenute;
        {
            const std::lock_guard<std::mutex> chiuso(blocco);
            tenute.swap(regioni);
            tenuto = 0;
        }
        for (const auto &[inizio, dimensione] : tenute)
            munmap(inizio, dimensione);
    }

private:
    std::mutex blocco;
    std::vector<std::pair<char *, std::size_t>> regioni;
    std::size_t tenuto = 0;
};

// Never destroyed: stores held by objects destroyed at exit are let go into it.
TScorta &Scorta()
{
    static TScorta *const scorta = new TScorta;
    return *scorta;
}
#endif

// Hands back at once what is kept: the kept stores and the free pages of
// every arena and the free top of the main heap.
void Restituisci()
{
#ifdef QUARVEL_PAGINE_GRANDI
    Scorta().Svuota();
#endif
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Only the last pause asked for hands back.
int ultimaPausa = 0;

} // namespace

void ImpostaMemoria()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

void RestituisciMemoria()
{
    QCoreApplication *applicazione = QCoreApplication::instance();
    if (!applicazione || QThread::currentThread() != applicazione->thread()) {
        Restituisci();
        return;
    }
    const int pausa = ++ultimaPausa;
    QTimer::singleShot(Pausa, applicazione, [pausa] {
        if (pausa == ultimaPausa)
            Restituisci();
    });
}

void *PrendiMemoria(std::size_t byte)
{
#ifdef QUARVEL_PAGINE_GRANDI
    if (byte >= SogliaGrande) {
        const std::size_t dimensione = Arrotonda(byte);
        char *regione = Scorta().Prendi(dimensione);
        return regione ? regione : Mappa(dimensione);
    }
#endif
    return ::operator new(byte);
}

void LasciaMemoria(void *memoria, [[maybe_unused]] std::size_t byte) noexcept
{
    if (!memoria)
        return;
#ifdef QUARVEL_PAGINE_GRANDI
    if (byte >= SogliaGrande) {
        Scorta().Lascia(static_cast<char *>(memoria), Arrotonda(byte));
        return;
    }
#endif
    ::operator delete(memoria);
}
