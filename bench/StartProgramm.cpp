// The program's own start, as its entry runs it, without the splash's fixed wait, ending once the
// main window is shown: the start benchmark launches it as a process against the baseline program.
// The settings and the per-user folders are those of the environment the benchmark hands it.

#include "Start.h"
#include "modMain.h"

#include <QString>

int main(int argc, char** argv)
{
    // The program folder of the build: the mask database lies there, not beside this program.
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    modMain::StartWeise weise;
    weise.splash = std::chrono::milliseconds(0);
    weise.ereignisschleife = false;
    return modMain::Programm(argc, argv, weise);
}
