/*
 * Defines the masks' shared state and returns it to its unloaded form. MaskenZuruecksetzen clears
 * every table, every dictionary and the tree, and unsets both hook pointers. It is registered with
 * AddResetHook while this file's statics are initialized. MaskenBaum and the fallback year source
 * are function statics, built on first use.
 */
#include "MaskData.h"

#include "JahresParameter.h"
#include "MaskTableDirectory.h"
#include "MaskTree.h"
#include "modDaten.h"

namespace modDaten {

AktMaskeZustand AktMaske;
std::vector<ComboEintrag> ComboListe;
std::vector<ComboBezeichnungEintrag> ComboBezeichnungen;
XArrayDB XA_MaskeSichtbar(0, 3);
XArrayDB XA_FelderAktivSichtbar(0, 7);
std::vector<BescheidZeile> BescheidZeilen;
std::int16_t BescheidZeilenAnzahl = 0;
std::vector<Anfangszustand> Anfangszustaende;

StringDictionary FeldEVisible;
StringDictionary FelderAktiv;
StringDictionary BetriebFelderAktiv;
StringDictionary BezeichnungZuVariable;
StringDictionary VariableZuBezeichnung;
StringDictionary VariableVorgabe;
StringDictionary VariableValidationType;
StringDictionary VariableControlType;
StringDictionary VariableMultiple;

JahresParameter* Jahresparameter = nullptr;
BelegeHook* InstanzBelege = nullptr;

void FeldDictionariesLeeren()
{
    for (StringDictionary* d : {&FeldEVisible, &FelderAktiv, &BetriebFelderAktiv, &BezeichnungZuVariable,
                                &VariableZuBezeichnung, &VariableVorgabe, &VariableValidationType,
                                &VariableControlType, &VariableMultiple}) {
        // The next client fills them to about the same size: room for that at once.
        const int bisher = d->Count();
        d->RemoveAll();
        d->Reserve(bisher);
    }
}

MaskTree& MaskenBaum()
{
    static MaskTree tree;
    return tree;
}

JahresParameter& AktuelleJahresparameter()
{
    static NurSteuerjahr steuerjahr;
    // An installed source takes precedence; otherwise a NurSteuerjahr with its default tax year
    // answers.
    return Jahresparameter != nullptr ? *Jahresparameter : steuerjahr;
}

namespace {

void MaskenZuruecksetzen()
{
    AktMaske = AktMaskeZustand();
    ComboListe.clear();
    ComboBezeichnungen.clear();
    XA_MaskeSichtbar.ReDim(0, 3);
    XA_FelderAktivSichtbar.ReDim(0, 7);
    BescheidZeilen.clear();
    BescheidZeilenAnzahl = 0;
    Anfangszustaende.clear();
    FeldDictionariesLeeren();
    MaskenBaum().Clear();
    // The pointers are only unset; the objects they pointed to are not deleted here.
    Jahresparameter = nullptr;
    InstanzBelege = nullptr;
}

// Initializing this flag runs the lambda once, so the reset hook is registered without any caller.
const bool registered = [] {
    AddResetHook(MaskenZuruecksetzen);
    return true;
}();

}  // namespace

}  // namespace modDaten
