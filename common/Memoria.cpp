#include "common/Memoria.h"

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ on glibc systems

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t PaginaGrande = std::size_t(2) << 20;
// From this size on a store takes whole huge pages.
constexpr std::size_t SogliaGrande = std::size_t(1) << 20;

std::size_t Arrotonda(std::size_t byte)
{
    return (byte + PaginaGrande - 1) / PaginaGrande * PaginaGrande;
}

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// A mapping of whole huge pages, aligned on one so that the system can back it with them.
void *MappaGrande(std::size_t byte)
{
    const std::size_t dimensione = Arrotonda(byte);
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

void SmappaGrande(void *memoria, std::size_t byte) noexcept
{
    munmap(memoria, Arrotonda(byte));
}
#else
void *MappaGrande(std::size_t byte)
{
    return ::operator new(byte);
}

void SmappaGrande(void *memoria, std::size_t) noexcept
{
    ::operator delete(memoria);
}
#endif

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
#ifdef __GLIBC__
    // The free pages of every arena and the free top of the main heap.
    malloc_trim(0);
#endif
}

void *PrendiMemoria(std::size_t byte)
{
    return byte >= SogliaGrande ? MappaGrande(byte) : ::operator new(byte);
}

void LasciaMemoria(void *memoria, std::size_t byte) noexcept
{
    if (!memoria)
        return;
    if (byte >= SogliaGrande)
        SmappaGrande(memoria, byte);
    else
        ::operator delete(memoria);
}
