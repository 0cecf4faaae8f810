#pragma once
// The done dialog after an export wrote its file, as the model reaches it: the program installs
// its window, tests install a recorder; without one the file's path goes to the prompt service
// as an information message.

#include <QString>
#include <functional>

namespace frmXMLok {

using Anzeige = std::function<void(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode)>;
void SetzeAnzeige(Anzeige anzeige);

// Shows the dialog for the written file, the form number and the period text ("" for a year).
void Execute(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode);

}  // namespace frmXMLok
