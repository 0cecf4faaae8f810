#pragma once
// One run of the checks (the whole client, or the mask the user leaves) and the engine run it
// starts with. The driver runs the engine once, so that the routines read results of the input as
// it stands. The routines change no input: they read the registry, the tree, the options and the
// engine, and write only messages (the tree marks follow after the last routine, and are no input
// of the engine). So the results of that run still describe the input when a routine needs a run
// of its own (the cross-mask check, the child-bonus limit), and the run hands them over instead of
// computing the same assessment again. It holds only for the run it belongs to and only for the
// engine it ran on; a routine called outside a run, or after the driver's run failed, runs the
// engine itself.
//
// With PELLINOR_CACHE_CHECK=1 every hand-over runs the engine anyway and compares every member of
// the engine with what the hand-over kept; a difference ends the program.

class clsBerechnung;

namespace modPlausible {

class Pruefdurchlauf {
public:
    // Becomes the run in progress until it ends.
    Pruefdurchlauf();
    ~Pruefdurchlauf();
    Pruefdurchlauf(const Pruefdurchlauf&) = delete;
    Pruefdurchlauf& operator=(const Pruefdurchlauf&) = delete;

    // Runs the engine of the open client (a new one when it has none); its results are this run's
    // to hand over. A failure reaches the caller and leaves nothing to hand over.
    void Berechne();

    // The engine of the open client with results for its current input: the run's own results
    // when a run is in progress and its engine run completed on this engine, else a run now
    // (whose failure reaches the caller, as a failing run always did).
    static clsBerechnung& AktuelleBerechnung();

private:
    Pruefdurchlauf* aeusserer_;
    // The engine whose run completed in this check run; nullptr when there was none.
    clsBerechnung* berechnet_ = nullptr;
};

}  // namespace modPlausible
