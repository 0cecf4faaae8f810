#pragma once
// The end of the network's thread. Qt runs the transfers of a QNetworkAccessManager on a thread
// of its own and ends it when the manager goes, but waits for it only five seconds, and never for
// the thread's last steps: OpenSSL frees what the thread held for its connections (its random
// generators, its error queue) only as the thread itself ends. A process that returns from main
// before then has OpenSSL's cleanup at exit forget them, and the leak check of the sanitizer build
// reports them as lost, on a loaded machine in most runs.

namespace netz {

// Waits until no network thread of a manager that is gone still runs; at most 30 seconds, then
// it goes on. Called once the program's or a tool's last transfer is over, before main returns.
void NetzThreadsAbwarten();

}  // namespace netz
