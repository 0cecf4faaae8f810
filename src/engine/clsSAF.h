#pragma once
// The form-logic predicates: yes/no questions about the client's input that the field
// dependency rules ask when they lock or unlock fields. The class keeps no state; each question
// reads the registry it is given and the yearly parameters anew.

#include "Variant.h"

#include <memory>

class clsEingabefelder;

class clsSAF {
public:
    // The turnover lies within the small-business limit raised by 15 %, bounds included.
    bool UmsatzUeberschreitungKleinerGleich15Prozent(clsEingabefelder& ef) const;
    // At least three child instances have both the first and the last month of family
    // allowance.
    bool GenugKinderUndFBfuerMehrkindzuschlag(const clsEingabefelder& ef) const;
    // Asked by nobody; always False.
    bool EinkommenKeinerGleichGrenzeMehrKindZuschl() const;
    // The turnover is at most the small-business limit.
    bool UmsatzKleinerGleichRegelumsatz(clsEingabefelder& ef) const;

    // A value as a number: 0 for an empty value, the empty text and Null, the number under the
    // program's regional format otherwise (True gives −1, an object its default value), and 0
    // for anything that does not convert. Never fails.
    static double V2D(const vb::Variant& TheVariant);

private:
    static double Umsatz(clsEingabefelder& ef);
};

namespace modDaten {
// The one instance the dependency rules ask; start-up creates it, the main window's unload
// releases it.
extern std::unique_ptr<clsSAF> SAF;
// The instance, or error 91 when there is none (after the unload, or in a test without it): a
// rule never calls through a null one.
const clsSAF& SAFGeprueft();
}  // namespace modDaten
