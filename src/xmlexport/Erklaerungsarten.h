#pragma once
// What the portal's web service is told about a file by the program's form number, from the
// table of the exported returns (data/xmlexport/Befehle.tsv): the kind of declaration it
// expects, and the form name the program records for the upload's outcome. A form the web
// service takes no file of has neither; the done dialog offers no upload for it.

#include <QString>

namespace xmlexport {

struct Erklaerungsart {
    QString Art;        // "L1", "U30", "SB", "JAHR_ERKL"; "" when the web service takes none
    QString FormName;   // "L1", "U30", "U31", "JAHR_ERKL"; ""
};

Erklaerungsart ErklaerungsartZu(long formNr);

// The form number a return's code ("U31", "E1" …) or else a web-service kind ("SB",
// "JAHR_ERKL" …) stands for, letter case ignored: a code names its form, a kind the first form
// of that kind. 0 for neither.
long FormNrZu(const QString& codeOderArt);

}  // namespace xmlexport
