#pragma once

#include <QtGlobal>

#include <vector>

// Memory for many small records written one after the other and never
// moved: blocks of 2 MiB (a huge page each, see PrendiMemoria), each record
// within one block.
class TBlocchi
{
public:
    TBlocchi() = default;
    ~TBlocchi();
    // Moved, never copied: two holders would write into the same block.
    TBlocchi(TBlocchi &&altri) noexcept;
    TBlocchi &operator=(TBlocchi &&altri) noexcept;
    TBlocchi(const TBlocchi &) = delete;
    TBlocchi &operator=(const TBlocchi &) = delete;

    // Room for the next record, of at most massimo bytes.
    char *Spazio(qint64 massimo);
    // The record just written there took n bytes.
    void Usati(qint64 n) { usati += n; }

private:
    struct TBlocco {
        char *inizio;
        qint64 dimensione;
    };
    void Lascia() noexcept;

    std::vector<TBlocco> blocchi;
    qint64 usati = 0; // bytes used in the last block
};
