/*
 * Every reading of a box or a field state goes through one test, IstEins, and every write stores
 * the text "1" or "0", so a rule reads back what other rules and the loader wrote.
 */
#include "RuleOps.h"

#include "Conversion.h"
#include "MaskData.h"
#include "Prompt.h"
#include "WWCol.h"

namespace modValidation {

namespace {

// A static Empty, so InstanzWert can return a reference that outlives the call when nothing is
// stored.
const vb::Variant kLeer;

bool IstEins(const vb::Variant& v)
{
    // Integer and Long are compared as whole numbers, Double only with exactly 1.0; a Boolean True
    // falls to the default and counts as not ticked.
    switch (v.type()) {
    case vb::VarType::String: return v.stringValue() == QLatin1String("1");
    case vb::VarType::Integer:
    case vb::VarType::Long: return v.longValue() == 1;
    case vb::VarType::Double: return v.doubleValue() == 1.0;
    default: return false;
    }
}

}  // namespace

const vb::Variant& InstanzWert(const WWCol& feld, const QString& suffix)
{
    const vb::Variant* wert = feld.Stored(suffix);
    return wert != nullptr ? *wert : kLeer;
}

bool IstAngehakt(const vb::Variant& wert)
{
    return IstEins(wert);
}

bool IstAngehakt(const WWCol& feld, const QString& suffix)
{
    return IstEins(InstanzWert(feld, suffix));
}

void SetzeHaken(WWCol& feld, const QString& suffix, bool angehakt)
{
    feld.SetValue(vb::Variant(angehakt ? QStringLiteral("1") : QStringLiteral("0")), vb::Variant(suffix));
}

void SetzeInstanzWert(WWCol& feld, const QString& suffix, const vb::Variant& wert)
{
    feld.SetValue(wert, vb::Variant(suffix));
}

void SetzeAktiv(const QString& key, bool aktiv)
{
    modDaten::FelderAktiv.SetItem(key, vb::Variant(aktiv ? QStringLiteral("1") : QStringLiteral("0")));
}

bool IstAktivWert(const vb::Variant& zustand)
{
    return IstEins(zustand);
}

bool IstAktiv(const QString& key)
{
    return IstEins(modDaten::FelderAktiv.Item(key));
}

void Meldung(const QStringList& zeilen)
{
    vb::MsgBox(zeilen.join(QStringLiteral("\r\n")), prompt::vbOKOnly);
}

bool FrageJa(const QString& text)
{
    return vb::MsgBox(text, prompt::vbYesNo) == prompt::vbYes;
}

}  // namespace modValidation
