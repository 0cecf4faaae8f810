#pragma once
// The L1 file must carry the taxpayer's tax number, but the form L1 has no box for it: before
// the L1 export builds its file it shows the number from the client data for the user to
// confirm or correct. The program installs its window; without one (tools, tests) the prompt
// service's input box asks.

#include <QString>
#include <functional>

namespace frmL1XMLStnr {

// The caption and the text of the prompt.
inline constexpr const char* kTitel = "Steuernummer für L1 Fonline Export";
inline constexpr const char* kHinweis =
    "Bitte überprüfen Sie die unten angeführte Steuernummer, da diese nicht im Formular L1 vorkommt, jedoch in der "
    "erzeugten Datei enthalten sein muss.";

// Shows the prompt, filled with the registry's StNr as text. True when the user confirmed: the
// number is then in rstrStNr exactly as typed (blanks kept, not checked; the L1 writer checks
// it). False on a cancel; rstrStNr is then left as it was. What rstrStNr holds on entry is not
// read, and the registry is not changed.
bool Execute(QString& rstrStNr);

// The window, or the answer of a test or tool, in place of the input box: as Execute.
using Abfrage = std::function<bool(QString& rstrStNr)>;
void SetzeAbfrage(Abfrage abfrage);

// The number the prompt starts with: the registry's StNr as text, "" without a client.
QString StNrDesMandanten();

}  // namespace frmL1XMLStnr
