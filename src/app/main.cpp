// Pelnor15: the tax-return program for the tax year 2014.

#include "Netzthread.h"
#include "Start.h"

int main(int argc, char* argv[])
{
    const int status = modMain::Programm(argc, argv);
    // The update check and the portal's transfers end their connections' thread behind them.
    netz::NetzThreadsAbwarten();
    return status;
}
