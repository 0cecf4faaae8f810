#pragma once
// The heap of the program's start made ready before the start writes into it: in a virtual
// machine each new page of memory costs a page fault of tens of microseconds under load, and the
// start writes some 15 MB.

#include <QtGlobal>

#include <vector>

namespace heapvorrat {

// Makes the calling thread's heap ready for about `bytes` of new memory while it lives: no call
// to grow the heap up to there, and large pages where the system hands them out on request. Make
// it first on the thread, before its work; the memory stays free until it is used.
class Vorrat {
public:
    explicit Vorrat(qint64 bytes);
    ~Vorrat();
    Vorrat(const Vorrat&) = delete;
    Vorrat& operator=(const Vorrat&) = delete;

private:
    // Blocks that hold the heap below the first large page, so that the work writes into the
    // large pages; given back at the end.
    std::vector<void*> platzhalter_;
};

// Sets up the program's main heap, once, before a second thread runs: memory given back at its
// top stays with the program, and blocks up to the size of a window's picture come from the
// heap.
void ProgrammHeapEinrichten();

// The reserve the program makes on its main thread before its start (which writes about 10 MB).
inline constexpr qint64 kProgrammVorrat = qint64(16) << 20;

}  // namespace heapvorrat
