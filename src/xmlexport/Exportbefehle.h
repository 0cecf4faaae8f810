#pragma once
// The export commands of the forms window ("E1 als FinanzOnline-Datei speichern ..." …), from
// data/xmlexport/Befehle.tsv, and the rule that offers them.

#include <QString>
#include <vector>

namespace xmlexport {

struct Exportbefehl {
    const char* Code;           // "E1", "U1" …; the menu item is "Mnu_" + code + "XML"
    const char* Beschriftung;   // UTF-8
    int Formular;               // the form number the command exports
    const char* Bedingung;      // see Befehle.tsv
};

const std::vector<Exportbefehl>& Exportbefehle();

// Whether the open client has the return by the command's condition (for a form the window
// cannot show).
bool HatErklaerung(const Exportbefehl& befehl);

// The offer: while the window shows the command's form, or, for a form the window cannot
// show, while the client has that return.
bool Angeboten(const Exportbefehl& befehl, long gezeigteNummer, bool formularZeigbar);

}  // namespace xmlexport
