#pragma once
// The input side and the run of pellinor-rules: a client file as the open path leaves it, then a
// script of changes as the user makes them on the masks, with the rules' messages, questions,
// states and changed values as text.
//
//   Field=Value, Field|k=Value   the opened client (before any other line)
//   Beleg Ein|k=Betrag           an income (Aus: expense) receipt of business k of the client
//   @ KEY                        the mask shown from now on (a node key: "Betrieb|1", "Kind|2")
//   > Field[|k]=Value            the user changes the field: it is stored, a switch box shows or
//                                hides its masks, then the rules run for its key
//   ! KEY                        the rules run for the key alone ("DeleteKind")
//   ? Ja | ? Nein                the answer to the next question the rules ask
//
// "#" starts a comment line; empty lines are ignored.

#include "CalcInput.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rulestool {

struct Zeile {
    enum class Art { Maske, Aenderung, Regel, Antwort };
    Art art;
    int line = 0;
    QString text;                 // the key, or the answer "Ja"/"Nein"
    calc::Assignment aenderung;   // for a change
};

struct Beleg {
    bool einnahme = true;
    QString betrieb;   // its number, "1"
    QString betrag;
};

struct Skript {
    std::vector<calc::Assignment> mandant;
    std::vector<Beleg> belege;
    std::vector<Zeile> zeilen;
    std::vector<calc::Problem> problems;
};

Skript Parse(const QString& text);

// Runs the script on the started program: the client is entered and its states rebuilt as the
// open path does (neu: as a new client's), then the lines run in order. The output lines, or
// the problems that kept it from running (unknown fields, values refused).
struct Ergebnis {
    QStringList zeilen;
    std::vector<calc::Problem> problems;
};
Ergebnis Run(const Skript& skript, bool neu);

}  // namespace rulestool
