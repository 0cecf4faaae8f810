#pragma once
// What the portal's web service is told about a file by the program's form number: the kind of
// declaration it expects, and the form name the program records for the upload's outcome. A
// form the web service takes no file of has neither; the done dialog offers no upload for it.

#include <QString>

namespace xmlexport {

struct Erklaerungsart {
    QString Art;        // "L1", "U30", "SB", "JAHR_ERKL"; "" when the web service takes none
    QString FormName;   // "L1", "U30", "U31", "JAHR_ERKL"; ""
};

Erklaerungsart ErklaerungsartZu(long formNr);

// The code of the return a file of the form number is written for ("L1", "E1", "U30" …),
// which names its schema; "" for a number no export writes.
QString ErklaerungsCode(long formNr);

}  // namespace xmlexport
