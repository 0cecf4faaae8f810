// The program's own start, as its entry runs it, ending once the main window is shown: the start
// benchmark launches it as a process. Its argument is the splash's while in ms (none: 0, the start
// without its fixed wait). It writes "bereit" on its output once the start's work behind the
// splash is done, and "gezeigt" once the start is done and the main window is on screen. The
// settings and the per-user folders are those of the environment the benchmark hands it.

#include "Start.h"
#include "modMain.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The program folder of the build: the mask database lies there, not beside this program.
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    modMain::StartWeise weise;
    weise.splash = std::chrono::milliseconds(argc > 1 ? std::atoi(argv[1]) : 0);
    weise.ereignisschleife = false;
    weise.bereit = [] {
        std::fputs("bereit\n", stdout);
        std::fflush(stdout);
    };
    weise.gezeigt = [] {
        std::fputs("gezeigt\n", stdout);
        std::fflush(stdout);
    };
    return modMain::Programm(argc, argv, weise);
}
