#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Lists, searches and exports build hundreds of thousands of strings at a
// time. Keeps the memory they free for the next list instead of handing it
// back to the system and faulting it in again, which costs more than reading
// the archive. Call once at start.
void ImpostaMemoria();

// Hands the memory kept that way back to the system a few seconds later
// (at once outside the application's thread, or without one), so that a
// list opened again before then takes it without faulting it in: called
// when a window that held a big list or grid has let it go.
void RestituisciMemoria();

// --- Big stores ----------------------------------------------------------

// The program's big stores (record blocks, line and order arrays, the
// export's stretches) take their memory here. From 1 MiB on it comes in
// whole huge pages of 2 MiB where the system has them, so that a big list
// takes a page once per 2 MiB rather than once per 4 KiB; what is let go is
// kept for the next stores until RestituisciMemoria hands it back. Smaller
// sizes come from the heap.
void *PrendiMemoria(std::size_t byte);
// Lets go of what PrendiMemoria(byte) gave, with the same size.
void LasciaMemoria(void *memoria, std::size_t byte) noexcept;

// The same for a standard container. An element made without a value is
// left as it is, as with new T: resize(n) writes nothing into a trivial type.
template <typename T>
struct TAllocatoreGrande {
    using value_type = T;
    TAllocatoreGrande() = default;
    template <typename U>
    TAllocatoreGrande(const TAllocatoreGrande<U> &) noexcept
    {
    }
    T *allocate(std::size_t n) { return static_cast<T *>(PrendiMemoria(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { LasciaMemoria(p, n * sizeof(T)); }
    template <typename U>
    void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <typename U, typename... Argomenti>
    void construct(U *p, Argomenti &&...argomenti)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Argomenti>(argomenti)...);
    }
    template <typename U>
    bool operator==(const TAllocatoreGrande<U> &) const noexcept
    {
        return true;
    }
};

template <typename T>
using TVettoreGrande = std::vector<T, TAllocatoreGrande<T>>;
