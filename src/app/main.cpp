// Pelnor15: the tax-return program for the tax year 2014.

#include "Start.h"

int main(int argc, char* argv[])
{
    return modMain::Programm(argc, argv);
}
