#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

// Memory for many small records written one after the other and never
// moved: blocks of 1 MiB, each record within one block.
class TBlocchi
{
public:
    TBlocchi() = default;
    // Moved, never copied: two holders would write into the same block.
    TBlocchi(TBlocchi &&) noexcept = default;
    TBlocchi &operator=(TBlocchi &&) noexcept = default;
    TBlocchi(const TBlocchi &) = delete;
    TBlocchi &operator=(const TBlocchi &) = delete;

    // Room for the next record, of at most massimo bytes.
    char *Spazio(qint64 massimo);
    // The record just written there took n bytes.
    void Usati(qint64 n) { usati += n; }

private:
    std::vector<std::unique_ptr<char[]>> blocchi;
    qint64 dimensione = 0; // of the last block
    qint64 usati = 0;      // bytes used in the last block
};
