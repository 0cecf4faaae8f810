/*
 * Maps form numbers to members of clsTaxFormsContent through one table of member pointers. A
 * single form has a clsTaxFormSpecific member and a repeated form a clsTaxFromMultiple list.
 * Lookup by number, clearing, the form list and the name conversions all read this table, which
 * the number lookup turns once into an array indexed by form number. GetFormDataIndex and CountAll
 * number the forms and all instances in one sequence that must stay within 16 bits. modDaten owns
 * the current content object, which NeueTaxFormsContent and the reset hook replace.
 */
#include "clsTaxFormsContent.h"

#include "VbError.h"
#include "modDaten.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

using Einfach = clsTaxFormSpecific clsTaxFormsContent::*;
using Liste = clsTaxFromMultiple clsTaxFormsContent::*;

// Each row sets exactly one of einfach and liste, which is how every reader tells a single form
// from a repeated one.
struct Zeile {
    int nummer;
    const char* name;
    Einfach einfach;
    Liste liste;
};

// Form number, member name and member of every form with content; the numbers 4, 5, 6, 14,
// 17, 19, 25 and 46 have none.
const std::array<Zeile, 43> kZeilen{{
    {1, "L1", &clsTaxFormsContent::L1, nullptr},
    {2, "L1i", &clsTaxFormsContent::L1i, nullptr},
    {3, "L1k", nullptr, &clsTaxFormsContent::L1k},
    {7, "E1", &clsTaxFormsContent::E1, nullptr},
    {8, "E1a", nullptr, &clsTaxFormsContent::E1a},
    {9, "E1b", nullptr, &clsTaxFormsContent::E1b},
    {10, "E1c", nullptr, &clsTaxFormsContent::E1c},
    {11, "E11", nullptr, &clsTaxFormsContent::E11},
    {12, "E1f", &clsTaxFormsContent::E1f, nullptr},
    {13, "E1kv", &clsTaxFormsContent::E1kv, nullptr},
    {15, "E108c", &clsTaxFormsContent::E108c, nullptr},
    {16, "E108e", &clsTaxFormsContent::E108e, nullptr},
    {18, "U1", &clsTaxFormsContent::U1, nullptr},
    {20, "U30", &clsTaxFormsContent::U30, nullptr},
    {21, "U31", &clsTaxFormsContent::U31, nullptr},
    {22, "AS30", &clsTaxFormsContent::AS30, nullptr},
    {23, "AS31", &clsTaxFormsContent::AS31, nullptr},
    {24, "AS32", &clsTaxFormsContent::AS32, nullptr},
    {26, "Verf60", &clsTaxFormsContent::Verf60, nullptr},
    {27, "E6", &clsTaxFormsContent::E6, nullptr},
    {28, "E6aLF", &clsTaxFormsContent::E6aLF, nullptr},
    {29, "E6a1LF", &clsTaxFormsContent::E6a1LF, nullptr},
    {30, "E6aSE", &clsTaxFormsContent::E6aSE, nullptr},
    {31, "E6a1SE", &clsTaxFormsContent::E6a1SE, nullptr},
    {32, "E6aGW", &clsTaxFormsContent::E6aGW, nullptr},
    {33, "E6a1GW", &clsTaxFormsContent::E6a1GW, nullptr},
    {34, "E6bNr01", &clsTaxFormsContent::E6bNr01, nullptr},
    {35, "E6bNr02", &clsTaxFormsContent::E6bNr02, nullptr},
    {36, "E6bNr03", &clsTaxFormsContent::E6bNr03, nullptr},
    {37, "E6bNr04", &clsTaxFormsContent::E6bNr04, nullptr},
    {38, "E6bNr05", &clsTaxFormsContent::E6bNr05, nullptr},
    {39, "E6bNr06", &clsTaxFormsContent::E6bNr06, nullptr},
    {40, "E6bNr07", &clsTaxFormsContent::E6bNr07, nullptr},
    {41, "E6bNr08", &clsTaxFormsContent::E6bNr08, nullptr},
    {42, "E6bNr09", &clsTaxFormsContent::E6bNr09, nullptr},
    {43, "E6bNr10", &clsTaxFormsContent::E6bNr10, nullptr},
    {44, "E61", &clsTaxFormsContent::E61, nullptr},
    {45, "E6c", &clsTaxFormsContent::E6c, nullptr},
    {47, "K1", &clsTaxFormsContent::K1, nullptr},
    {48, "K10", &clsTaxFormsContent::K10, nullptr},
    {49, "K11", &clsTaxFormsContent::K11, nullptr},
    {50, "K12", &clsTaxFormsContent::K12, nullptr},
    {51, "K1g", &clsTaxFormsContent::K1g, nullptr},
}};

// Row by form number (index 0 unused), nullptr for the numbers without content.
const std::array<const Zeile*, 52>& NachNummer()
{
    // Built on the first call. Slots without a row stay nullptr from the value-initialised array,
    // so 52 slots cover the numbers up to 51.
    static const std::array<const Zeile*, 52> tabelle = [] {
        std::array<const Zeile*, 52> t{};
        for (const Zeile& z : kZeilen)
            t[static_cast<std::size_t>(z.nummer)] = &z;
        return t;
    }();
    return tabelle;
}

const Zeile* ZeileDerNummer(long nummer)
{
    // Numbers outside 1..kLetzteNummer give nullptr before the array is indexed.
    if (nummer < 1 || nummer > clsTaxFormsContent::kLetzteNummer)
        return nullptr;
    return NachNummer()[static_cast<std::size_t>(nummer)];
}

int Geprueft16(long wert)
{
    // Only the upper bound is checked: 32767 passes and 32768 raises ErrOverflow.
    if (wert > std::numeric_limits<std::int16_t>::max())
        vb::Raise(vb::ErrOverflow);
    return static_cast<int>(wert);
}

}  // namespace

// Returns nullptr for a number without content. For a repeated form it returns the instance the
// list gives for SubFormIndex; for a single form SubFormIndex is ignored.
clsTaxFormSpecific* clsTaxFormsContent::GetSpecificFormObject(long TF_Index, int SubFormIndex)
{
    const Zeile* z = ZeileDerNummer(TF_Index);
    if (!z)
        return nullptr;
    if (z->liste)
        return (this->*(z->liste)).GetSpecificObject(SubFormIndex);
    return &(this->*(z->einfach));
}

clsTaxFromMultiple* clsTaxFormsContent::ListeDerNummer(long FormNr)
{
    const Zeile* z = ZeileDerNummer(FormNr);
    return z && z->liste ? &(this->*(z->liste)) : nullptr;
}

int clsTaxFormsContent::GetFormDataIndex(long FormNr, int SubNr) const
{
    // The instance entries follow the forms in the order E1a, E1b, E1c, E11, L1k.
    long vorher = kLetzteNummer;
    // Worked through with kLetzteNummer N, two E1a instances and one E1b instance: E1b with SubNr
    // 1 gives N + 2 + 1. A number outside these five forms is returned unchanged.
    for (const auto& [nummer, liste] : std::array<std::pair<long, const clsTaxFromMultiple*>, 5>{
             {{8, &E1a}, {9, &E1b}, {10, &E1c}, {11, &E11}, {3, &L1k}}}) {
        if (nummer == FormNr)
            return Geprueft16(vorher + SubNr);
        vorher += liste->Count();
    }
    return Geprueft16(FormNr);
}

int clsTaxFormsContent::CountAll() const
{
    // Equals the index that GetFormDataIndex gives to the last L1k instance, so the valid indices
    // run from 1 to CountAll.
    return Geprueft16(static_cast<long>(kLetzteNummer) + E1a.Count() + E1b.Count() + E1c.Count() + E11.Count()
                      + L1k.Count());
}

void clsTaxFormsContent::Clear()
{
    // Every form with a row is cleared, including each repeated form's list.
    for (const Zeile& z : kZeilen) {
        if (z.liste)
            (this->*(z.liste)).Clear();
        else
            (this->*(z.einfach)).Clear();
    }
}

const std::vector<FormularEintrag>& Formulare()
{
    static const std::vector<FormularEintrag> liste = [] {
        std::vector<FormularEintrag> l;
        // Rows are taken in table order, which is ascending form number.
        for (const Zeile& z : kZeilen)
            l.push_back({z.nummer, z.name, z.liste != nullptr});
        return l;
    }();
    return liste;
}

int FormularNummer(const QString& name)
{
    for (const Zeile& z : kZeilen) {
        // The match is exact and case-sensitive; an unknown name gives 0.
        if (name == QLatin1String(z.name))
            return z.nummer;
    }
    return 0;
}

QString FormularName(int nummer)
{
    const Zeile* z = ZeileDerNummer(nummer);
    // An unknown number or a number without content gives "".
    return z ? QString::fromLatin1(z->name) : QString();
}

namespace modDaten {

std::unique_ptr<clsTaxFormsContent> TaxFormsContent;

clsTaxFormsContent& NeueTaxFormsContent()
{
    // The previous object is destroyed, so pointers into it, such as those GetSpecificFormObject
    // returned, must not be kept across this call.
    TaxFormsContent = std::make_unique<clsTaxFormsContent>();
    return *TaxFormsContent;
}

clsTaxFormsContent& AktuellerTaxFormsContent()
{
    // Raises ErrObjectNotSet as long as no content object has been created.
    if (!TaxFormsContent)
        vb::Raise(vb::ErrObjectNotSet);
    return *TaxFormsContent;
}

namespace {
// A fresh start has an empty container, as the program's start creates one.
const bool registriert = [] {
    // Runs during static initialisation and registers a hook that creates a new empty content
    // object.
    AddResetHook([] { NeueTaxFormsContent(); });
    return true;
}();
}  // namespace

}  // namespace modDaten
