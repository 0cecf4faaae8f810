#include "HeapVorrat.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace heapvorrat {

namespace {

constexpr std::uintptr_t kGrossseite = std::uintptr_t(2) << 20;

std::uintptr_t Aufrunden(std::uintptr_t a)
{
    return (a + kGrossseite - 1) & ~(kGrossseite - 1);
}

}  // namespace

// glibc grows a thread's own heap a page at a time, with an mprotect call for each page, and
// every new page costs a page fault when it is first written. Reading the mask database grew the
// loader's heap by about ten times the database's size: some 700 mprotect calls and 1,200 page
// faults, each taking the address space's locks that the window's thread needed at the same
// time; the window's thread wrote as many new pages into the main heap.
//
// Blocks taken from the heap's top and given back at once leave the heap grown up to their end,
// so that the work grows into it without a call. The whole large pages among them are then
// marked for large pages (2 MB in one fault, where the system hands them out on request) and
// emptied, so that no page written while the blocks were taken stands in a large page's way;
// emptying the inside of free heap memory is what malloc itself does when it trims. The blocks
// below the first large page stay taken while the reserve lives, so that the work's memory comes
// from the large pages.
Vorrat::Vorrat(qint64 bytes)
{
#if defined(__GLIBC__) && defined(__linux__)
    if (bytes <= 0)
        return;
    // Below malloc's least threshold for a mapping of its own, so that each block comes from
    // the heap.
    constexpr std::uintptr_t kBlock = 120 * 1024;
    // malloc's bookkeeping before each block, and the links of a free block at its start.
    constexpr std::uintptr_t kKopf = 2 * sizeof(std::size_t);
    constexpr std::uintptr_t kLinks = 64;
    const auto umfang = static_cast<std::uintptr_t>(bytes);
    std::vector<void*> bloecke;
    bloecke.reserve(umfang / kBlock + 2 * kGrossseite / kBlock + 8);
    // The blocks follow one another from the heap's top; a block from elsewhere (a free block
    // lower down) starts the run again, and only the last unbroken run counts.
    std::size_t laufAnfang = 0;
    std::uintptr_t anfang = 0;
    std::uintptr_t erreicht = 0;
    std::uintptr_t ende = 0;
    while (bloecke.size() < bloecke.capacity()) {
        void* block = std::malloc(kBlock);
        if (block == nullptr)
            break;
        const auto a = reinterpret_cast<std::uintptr_t>(block);
        if (a != erreicht + kKopf) {
            laufAnfang = bloecke.size();
            anfang = a;
            ende = Aufrunden(anfang + kLinks) + Aufrunden(umfang);
        }
        bloecke.push_back(block);
        erreicht = a + kBlock;
        if (erreicht >= ende)
            break;
    }
    const std::uintptr_t von = Aufrunden(anfang + kLinks);
    const std::uintptr_t bis = erreicht & ~(kGrossseite - 1);
    const bool grossseiten = anfang != 0 && bis > von;
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        const auto a = reinterpret_cast<std::uintptr_t>(bloecke[i]);
        // A block of the run that ends, with the next one's bookkeeping, before the first large
        // page holds its place; the first block given back then begins below that page.
        if (grossseiten && i >= laufAnfang && a + kBlock + kKopf + kLinks <= von)
            platzhalter_.push_back(bloecke[i]);
        else
            std::free(bloecke[i]);  // the lowest first: they join into one free block
    }
    // No other thread allocates from this heap meanwhile: a thread's heap is its own, and the
    // main heap is set up before a second thread runs.
    if (grossseiten) {
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_DONTNEED);
    }
#else
    (void)bytes;
#endif
}

Vorrat::~Vorrat()
{
    for (void* block : platzhalter_)
        std::free(block);
}

void ProgrammHeapEinrichten()
{
#if defined(__GLIBC__) && defined(__linux__)
    // Free memory at the heap's top up to 64 MB is kept (a trim would give a reserve back), the
    // heap grows by 2 MB at least, and blocks up to 4 MB, a full-screen window's picture, come
    // from the heap instead of a mapping of their own with its 4 KB pages.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 2 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace heapvorrat
