#pragma once
// The masks' part of the program's shared state: the mask table, the combo lists, the rule
// tables, the notice template, the field dictionaries and the tree of masks. Loading the mask
// database fills them (MaskLoader.h); modDaten::Reset() returns them to the state before loading.

#include "BaumKnoten.h"
#include "MaskTable.h"
#include "BescheidZeile.h"
#include "StringDictionary.h"
#include "Variant.h"
#include "XArrayDB.h"

#include <array>
#include <cstdint>
#include <vector>

class BelegeHook;
class JahresParameter;
class MaskTree;

// One row of the initial states that the add command gives a new instance of a repeatable mask
// (table Anfangszustand of the mask database). A row applies to every record of its mask that an
// add creates: the instance itself, or a sub-mask's record made with it.
struct Anfangszustand {
    enum class Art {
        Gesperrt,       // the control Name starts disabled (state 0)
        GesperrtText,   // the same, the state stored as the text "0" (rules read these as texts)
        Wert,           // the field Name starts with the value Wert
        Knoten,         // the node of the sub-mask Name is added to the tree with the instance
    };
    QString Maske;
    Art art = Art::Gesperrt;
    QString Name;
    QString Wert;
    bool ErsteInstanz = false;     // applies when a template becomes instance 1
    bool WeitereInstanz = false;   // applies to every further instance
    friend bool operator==(const Anfangszustand&, const Anfangszustand&) = default;
};

// The mask the main window shows: which node, and how many elements of each control array the
// builder uses for it. The mask switch sets Name, Index, Familie and clears Geaendert; the field
// handlers set Geaendert; the builder counts the elements.
struct AktMaskeZustand {
    std::int16_t AnzahlTextbox = 0;
    std::int16_t AnzahlCheckbox = 0;
    std::int16_t AnzahlCombo = 0;
    std::int16_t AnzahlComboNurWerte = 0;
    std::int16_t AnzahlFrame = 0;
    std::int16_t AnzahlInfolabel = 0;
    QString Name;              // key of the shown node
    std::int16_t Index = 0;    // its record in the mask table
    std::int16_t Familie = 0;  // icon number of the shown mask (modMaske::GrafikIndex)
    bool Geaendert = false;    // a value of the shown mask changed since it was shown
};

namespace modDaten {

// The shown mask; all empty while no mask is shown.
extern AktMaskeZustand AktMaske;

// The mask table (one record per mask and mask instance) is modDaten::Maskentabelle(),
// MaskTable.h.
// The combo list entries ascending by ItemData, and the list names; each followed by one empty
// spare entry once loaded (empty before, and after loading a database without masks).
extern std::vector<ComboEintrag> ComboListe;
extern std::vector<ComboBezeichnungEintrag> ComboBezeichnungen;
// Masks switched on by a check box: columns 0 MName, 1 MNameChkbox, 2 ChkboxName.
extern XArrayDB XA_MaskeSichtbar;
// Field-state rules: columns 0 AufMaske, 1 IstFeld, 2 AktivSichtbar, 3 WennAufMaske, 4 DasFeld,
// 5 Wert, 6 OderID; kept sorted by column 2 descending, 0 and 1 ascending.
extern XArrayDB XA_FelderAktivSichtbar;
// The notice template's rows as loaded, and their number; the notice window hands them to the
// template walk (clsOutput).
extern std::vector<BescheidZeile> BescheidZeilen;
extern std::int16_t BescheidZeilenAnzahl;
// The initial states of new instances, in table order.
extern std::vector<Anfangszustand> Anfangszustaende;

// The field dictionaries, keyed by control name (Bezeichnung) or field key (Variable).
extern StringDictionary FeldEVisible;
extern StringDictionary FelderAktiv;
extern StringDictionary BetriebFelderAktiv;
extern StringDictionary BezeichnungZuVariable;
extern StringDictionary VariableZuBezeichnung;
extern StringDictionary VariableVorgabe;
extern StringDictionary VariableValidationType;
extern StringDictionary VariableControlType;
extern StringDictionary VariableMultiple;
// Empties the nine field dictionaries (start of the program, a new client).
void FeldDictionariesLeeren();

// The tree of masks the main window shows.
MaskTree& MaskenBaum();

// The yearly parameters the mask texts quote; nullptr uses the tax year alone.
extern JahresParameter* Jahresparameter;
JahresParameter& AktuelleJahresparameter();
// The receipt journals' removal of an instance's receipts; nullptr when there are none.
extern BelegeHook* InstanzBelege;

}  // namespace modDaten
