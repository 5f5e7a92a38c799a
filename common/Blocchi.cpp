#include "common/Blocchi.h"

#include <algorithm>

namespace {

constexpr qint64 Blocco = 1 << 20;

} // namespace

char *TBlocchi::Spazio(qint64 massimo)
{
    if (blocchi.empty() || usati + massimo > dimensione) {
        dimensione = std::max(Blocco, massimo);
        blocchi.emplace_back(new char[static_cast<std::size_t>(dimensione)]);
        usati = 0;
    }
    return blocchi.back().get() + usati;
}
