#pragma once
// Small helpers that turn a registry value into what a form box needs, and the selection of
// the assets that form 16 lists (acquired in the tax year, no premium, not excluded).

#include "FormBuildKontext.h"
#include "Variant.h"

#include <QString>
#include <cstdint>

class WWCol;
class clsEingabefelder;

namespace modFormulare {

// The part of a list text before its first " -" ("U - Umsatzsteuer" gives "U"); the whole text
// when there is none or it stands at the start.
QString CutAtDash(const QString& text);
// The assets of the four asset registers that form 16 lists (AnlageGelistet).
std::int16_t CountEntries(FormBuildKontext& k);

// One asset register of the premium list: its code ("LF", "SA", "GW", "BE"), the designation
// whose instances are its assets, its own exclusion flag, and the premium flag only "BE" has.
struct Anlagenregister {
    const char* code;
    WWCol clsEingabefelder::*bezeichnung;
    WWCol clsEingabefelder::*anschaffungsdatum;
    WWCol clsEingabefelder::*ausgeschlossen;
    WWCol clsEingabefelder::*praemie;   // nullptr: the register has none
};
// In the order form 16 lists them.
extern const Anlagenregister kAnlagenregister[4];
const Anlagenregister* FindeAnlagenregister(const QString& code);

// The register's own exclusion flag of an asset (Empty when never ticked; no log line).
vb::Variant Ausgeschlossen(clsEingabefelder& f, const Anlagenregister& r, const QString& key);

// Whether an asset goes on the list: acquired in the tax year, its premium flag not set (Empty
// and 0 count as not set) and its register's own exclusion flag not ticked. A Null date or
// flag keeps it off. An acquisition date that is a text but no date counts as no date, with one
// log line under logAs.
bool AnlageGelistet(const vb::Variant& anschaffungsdatum, const vb::Variant& praemie, const vb::Variant& ausgeschlossen,
                    int steuerJahr, const QString& logAs);

}  // namespace modFormulare
