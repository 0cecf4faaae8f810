/*
 * Holds the single window pointer that the mask code reaches through, and wraps access to a field
 * through the input-field object's "ZZZ_" accessors, called by name. SetFenster has to run before
 * Fenster, Pic or Bereich, which raise ErrObjectNotSet while no window is set; AktuellesFenster
 * lets a caller test for that case without raising. For a key kept per instance, LiesFeld and
 * SchreibeFeld split it with ZerlegeKey and pass the suffix as the accessor's first argument. The
 * remaining helpers compare a field's text with its stored value, label instance nodes in the mask
 * tree and write errors to the log.
 */
#include "MaskBuilderHilfen.h"

#include "FieldKeys.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "MaskFenster.h"
#include "TextfeldPruefung.h"
#include "VariantOps.h"
#include "modDaten.h"
#include "modMain.h"

namespace maskui {

namespace {
// Null until SetFenster runs; every accessor below goes through it.
MaskFenster* g_fenster = nullptr;
}  // namespace

void SetFenster(MaskFenster* fenster)
{
    g_fenster = fenster;
}

MaskFenster* AktuellesFenster()
{
    return g_fenster;
}

MaskFenster& Fenster()
{
    MaskFenster* f = g_fenster;
    if (f == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    return *f;
}

MaskPic& Pic()
{
    return *Fenster().Pic();
}

MaskBereich& Bereich()
{
    return *Fenster().Bereich();
}

bool IstMultiple(const QString& key)
{
    const vb::Variant v = modDaten::VariableMultiple.Item(key);
    // A key with no entry counts as not per instance. Only an amount of exactly 1 makes it per
    // instance.
    return !v.isEmpty() && vb::AmountOrZero(v) == 1;
}

vb::Variant LiesFeld(const QString& key, bool multiple, const QString& tagMulti, const QString& tagPlain)
{
    if (multiple) {
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(key, name, suffix);
        const vb::Variant arg(suffix);
        return modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + name), 2,
                                     tagMulti, &arg);
    }
    return modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + key), 2, tagPlain);
}

void SchreibeFeld(const QString& key, bool multiple, const vb::Variant& wert, const QString& tagMulti,
                  const QString& tagPlain)
{
    // The value is copied because MyCallByName takes a pointer to a non-const Variant.
    vb::Variant value = wert;
    if (multiple) {
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(key, name, suffix);
        const vb::Variant arg(suffix);
        modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + name), 4, tagMulti,
                              &arg, &value);
        return;
    }
    modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + key), 4, tagPlain, &value);
}

bool WertGeaendert(const vb::Variant& gespeichert, const QString& text)
{
    // A stored value that is empty counts as changed only when the text is non-empty.
    if (vb::IsEmptyText(gespeichert))
        return !text.isEmpty();
    if (gespeichert.isNumber()) {
        // Against a stored number, an empty or non-numeric text always counts as changed.
        // Otherwise both sides are compared as doubles, so stored 5 and text "5" count as
        // unchanged.
        if (!vb::IsNumeric(vb::Variant(text)) || text.isEmpty())
            return true;
        return vb::CDbl(vb::Variant(text)) != vb::CDbl(gespeichert);
    }
    // Any other stored value is compared as text, exactly and case-sensitively.
    return vb::TextOf(gespeichert) != text;
}

void InstanzBeschriften(const QString& key, const QString& text)
{
    MaskTree& baum = modDaten::MaskenBaum();
    const QString gewaehlt = baum.SelectedKey();
    const int i = modMaske::ErmittleBKArrInd(gewaehlt);
    if (i < 0)
        return;
    const BaumKnoten& k = modDaten::Maskentabelle()[i];
    // Only a multiple node is relabelled, and only when the key equals its MultipleCountCaption,
    // ignoring case.
    if (!k.Multiple || key.compare(k.MultipleCountCaption, Qt::CaseInsensitive) != 0)
        return;
    baum.SetText(gewaehlt, k.Caption + QStringLiteral(": ") + text);
    // Only children flagged KindofMultipe follow the instance. With caption "Kind" and text
    // "Erstes", a child reads "Kind: Erstes".
    for (const QString& kind : baum.ChildKeys(gewaehlt)) {
        const int j = modMaske::ErmittleBKArrInd(kind);
        if (j >= 0 && modDaten::Maskentabelle()[j].KindofMultipe)
            baum.SetText(kind, modDaten::Maskentabelle()[j].Caption + QStringLiteral(": ") + text);
    }
}

double Val(const QString& text)
{
    return modFeldValidierung::FuehrenderWert(text);
}

void LogFehler(const QString& where, const vb::VbError& e, const QString& suffix)
{
    // With where "X", error 13 and an empty suffix, the line reads "Error in X: 13 -
    // <description>".
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in %1: %2 - %3%4")
                                    .arg(where)
                                    .arg(e.number())
                                    .arg(e.description(), suffix));
}

}  // namespace maskui
