#pragma once
// The export drivers by the names data/xmlexport/Befehle.tsv gives them: the one place where a
// return's row finds the code that writes its file. Every driver runs the same way: the file,
// the form source and the run's options in, what became of the file out.

#include "Exportlauf.h"

#include <QString>
#include <vector>

class Formularquelle;

namespace xmlexport {

struct Exporttreiber {
    const char* Name;
    modXML::Exportergebnis (*Lauf)(const QString& FileName, Formularquelle& q, const modXML::Exportoptionen& o);
    // True for the runs through the export library (its calls and log), false for the program's
    // own writers (the result holds the writer with its messages).
    bool Bibliothek;
    // What the command says before the file is chosen; false: the user stopped there. None for
    // most.
    bool (*Vorab)(Formularquelle& q) = nullptr;
};

const std::vector<Exporttreiber>& Treiber();
// nullptr for a name no driver has (exact letter case).
const Exporttreiber* TreiberNamens(const QString& name);

}  // namespace xmlexport
