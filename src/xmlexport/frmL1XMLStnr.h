#pragma once
// The tax-number prompt of the L1 export, as the model reaches it: the program installs its
// window, tests and the tools install an answer; without one the prompt service asks with an
// input box. The prompt starts with the client's field StNr and does not check the number.

#include <QString>
#include <functional>

namespace frmL1XMLStnr {

// True with the confirmed number in rstrStNr; False when the user cancelled.
using Abfrage = std::function<bool(QString& rstrStNr)>;
void SetzeAbfrage(Abfrage abfrage);

bool Execute(QString& rstrStNr);

}  // namespace frmL1XMLStnr
