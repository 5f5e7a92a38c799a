#include "common/Memoria.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
