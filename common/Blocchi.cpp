/*
 * Hands out space for records packed one after another in large blocks from PrendiMemoria, and
 * returns every block through LasciaMemoria on destruction or move assignment. Each record written
 * at Spazio is then declared with Usati, so the next record starts after it.
 */
#include "common/Blocchi.h"

#include "common/Memoria.h"

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 Blocco = 2 << 20;

} // namespace

TBlocchi::~TBlocchi()
{
    Lascia();
}

TBlocchi::TBlocchi(TBlocchi &&altri) noexcept
    : blocchi(std::exchange(altri.blocchi, {})), usati(std::exchange(altri.usati, 0))
{
}

TBlocchi &TBlocchi::operator=(TBlocchi &&altri) noexcept
{
    if (this != &altri) {
        Lascia();
        blocchi = std::exchange(altri.blocchi, {});
        usati = std::exchange(altri.usati, 0);
    }
    return *this;
}

void TBlocchi::Lascia() noexcept
{
    for (const TBlocco &blocco : blocchi)
        LasciaMemoria(blocco.inizio, static_cast<std::size_t>(blocco.dimensione));
    blocchi.clear();
    usati = 0;
}

char *TBlocchi::Spazio(qint64 massimo)
{
    // When massimo does not fit after usati, the tail of the last block is left unused and a new
    // block starts; a record over 2 MiB gets a block of its own size.
    if (blocchi.empty() || usati + massimo > blocchi.back().dimensione) {
        const qint64 dimensione = std::max(Blocco, massimo);
        // Reserving first means a failed vector growth throws before the memory is taken rather
        // than after.
        blocchi.reserve(blocchi.size() + 1);
        blocchi.push_back({static_cast<char *>(PrendiMemoria(static_cast<std::size_t>(dimensione))), dimensione});
        usati = 0;
    }
    return blocchi.back().inizio + usati;
}
