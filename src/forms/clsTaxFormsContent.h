#pragma once
// The content of all official forms of one build: one content object per form that occurs
// once and one instance list per repeated form, named by the form code. The forms window,
// printing and the exports read it after the build; nothing else keeps form texts.
//
// Forms are numbered 1 to 51 everywhere in the program (menu, forms database, this container).
// A form id is the number itself (below 1000) or number × 1000 + instance (3002: the L1k of
// the second child).

#include "clsTaxFormSpecific.h"
#include "clsTaxFromMultiple.h"

#include <QString>
#include <memory>
#include <vector>

class clsTaxFormsContent {
public:
    clsTaxFormsContent() = default;
    clsTaxFormsContent(const clsTaxFormsContent&) = delete;
    clsTaxFormsContent& operator=(const clsTaxFormsContent&) = delete;

    clsTaxFormSpecific L1, L1i, E1, U1, U30, U31, E6, K1, E108c, E108e, K1g, K10, K11, K12, Verf60, E61;
    clsTaxFormSpecific E6aLF, E6a1LF, E6aSE, E6a1SE, E6aGW, E6a1GW;
    clsTaxFormSpecific E6bNr01, E6bNr02, E6bNr03, E6bNr04, E6bNr05, E6bNr06, E6bNr07, E6bNr08, E6bNr09,
        E6bNr10;
    clsTaxFormSpecific E6c;
    clsTaxFromMultiple E1a, E1b, E1c, E11, L1k;
    clsTaxFormSpecific E1f, E1kv, AS30, AS31, AS32;

    // The content object of form number TF_Index: for a repeated form (3, 8, 9, 10, 11) the
    // list's object SubFormIndex (its spare object outside 1..Count); nullptr for a number
    // without content object or outside 1..51.
    clsTaxFormSpecific* GetSpecificFormObject(long TF_Index, int SubFormIndex);
    // The navigation index: 1..51 the forms, then the instances of E1a, E1b, E1c, E11 and L1k.
    // Raises 6 beyond 32767.
    int GetFormDataIndex(long FormNr, int SubNr) const;
    int CountAll() const;
    // Empties every content object and every instance list; the objects stay.
    void Clear();

    // The instance list of a repeated form number (3, 8, 9, 10, 11); nullptr for the others.
    clsTaxFromMultiple* ListeDerNummer(long FormNr);

    // Forms that occur once (46 numbers) and repeated forms (5): their sum, 51, is the last
    // form number and the base of the instance entries of the navigation index.
    static constexpr int kEinfacheFormulare = 46;
    static constexpr int kMehrfachFormulare = 5;
    static constexpr int kLetzteNummer = kEinfacheFormulare + kMehrfachFormulare;
};

// The forms that have a content object, with number and member name.
struct FormularEintrag {
    int Nummer;
    const char* Name;
    bool Mehrfach;
};
const std::vector<FormularEintrag>& Formulare();
// The number of the form with that member name (exact spelling), 0 when none.
int FormularNummer(const QString& name);
// The member name of a form number, "" when it has no content object.
QString FormularName(int nummer);

namespace modDaten {
// The form content of the program, created at start and emptied by every build.
extern std::unique_ptr<clsTaxFormsContent> TaxFormsContent;
// Puts a new, empty container in place and returns it.
clsTaxFormsContent& NeueTaxFormsContent();
// The container; 91 when there is none.
clsTaxFormsContent& AktuellerTaxFormsContent();
}  // namespace modDaten
