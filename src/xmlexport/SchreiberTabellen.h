#pragma once
// The tables of the program's own writers, generated from data/xmlexport by
// tools/xmlexport/gen_schreiber.py.

#include "L1Eigenschaften.h"

#include <vector>

namespace xmlexport {

// A tax type of the application AS30: the short name of the form's line and the file's code.
struct Abgabenart {
    const char* Kurz;
    const char* Code;
};
const std::vector<Abgabenart>& Abgabenarten();

// A tax type of the payment allocation U31: the text of the form's line (UTF-8), the file's code,
// and whether the choice stands for both "KA" and "KB" (a note tells the user).
struct U31Abgabenart {
    const char* Text;
    const char* Code;
    bool KaKb;
};
const std::vector<U31Abgabenart>& U31Abgabenarten();

}  // namespace xmlexport

namespace xmlexport {
// The state codes and the professional groups the L1 writer accepts, compared exactly.
const std::vector<const char*>& L1Staaten();
const std::vector<const char*>& L1Berufsgruppen();
}  // namespace xmlexport

namespace l1 {
// The boxes the L1 export hands to the writer (data/xmlexport/L1Kaesten.tsv), each part in the
// order its boxes are set: the main form's before the professional groups and after them, and
// the annex L1i.
enum class Teil { VorBerufsgruppen, NachBerufsgruppen, L1i };
struct Kasten {
    const char* Name;
    Eig Eigenschaft;
};
const std::vector<Kasten>& Kaesten(Teil teil);
}  // namespace l1
