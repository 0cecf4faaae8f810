#pragma once
// The state of one form build: the registry and the engine it reads, the adviser data read once
// at its start, and the flag of the participation note of the appendix. Nothing of it outlives
// the build, and the routines the build calls reach it only as their argument.

#include "Berater.h"

#include <QString>

class clsEingabefelder;
class clsBerechnung;

struct FormBuildKontext {
    clsEingabefelder& f;
    clsBerechnung& b;
    // Adviser mode (the setting "IsStb" is "1") and, in that mode, the adviser record.
    bool IstStb = false;
    StbDaten Stb;
    // The appendix note on participations ("siehe Beilage E11") is written once per build.
    bool E11HinweisGeschrieben = false;
    // The instance the rows of a repeated form read (a child's mask key, a business key).
    QString Schluessel;
};
