#pragma once
// One run of the checks (the whole client, or the mask the user leaves) and the engine run it
// starts with. The driver runs the engine once, so that the routines read results of the input as
// it stands, and hands that finished run to the routines that read results. The routines change
// no input: they read the registry, the tree, the options and the engine, and write only messages
// (the tree marks follow after the last routine, and are no input of the engine). So the results
// of that run still describe the input when a routine reads them. The run is handed over only
// when it completed on the engine the client has at that moment; otherwise the engine runs anew.
//
// With PELLINOR_CACHE_CHECK=1 every hand-over runs the engine anyway and compares every member of
// the engine with what the hand-over kept; a difference ends the program.

class clsBerechnung;

namespace modPlausible {

class Pruefdurchlauf {
public:
    Pruefdurchlauf() = default;
    Pruefdurchlauf(const Pruefdurchlauf&) = delete;
    Pruefdurchlauf& operator=(const Pruefdurchlauf&) = delete;

    // Runs the engine of the open client (a new one when it has none); its results are this run's
    // to hand over. A failure reaches the caller and leaves nothing to hand over.
    void Berechne();

    // The engine of the open client with results for its current input: this run's own results
    // when its engine run completed on that engine, else a run now (whose failure reaches the
    // caller, as a failing run always did; it is not kept for the next hand-over).
    const clsBerechnung& Ergebnis();

private:
    // The engine whose run completed in this check run; nullptr when there was none.
    clsBerechnung* berechnet_ = nullptr;
};

}  // namespace modPlausible
