/*
 * Serves a small registry's fields by name through one static NameTable whose entries pair a
 * getter with a setter. Every function checks its argument count with RequireArgs: a single-valued
 * field takes none to read and one to store, and a repeatable field takes the instance key first.
 * Stores into stored fields set Changed, while the two computed entries count their reads in
 * computeCalls. ZZZ_Summe accepts a store and ignores it, ZZZ_Doppelt has no setter, the name
 * Summe gives the value object, and reading ZZZ_Fehler raises an error.
 */
#pragma once
// A registry of a handful of fields, reached by name like the real one: a plain value, a check
// box, a repeatable field, a computed field and a computed per-instance field.

#include "ByName.h"
#include "Conversion.h"
#include "FakeMasks.h"
#include "VariantOps.h"
#include "clsWF.h"

#include <QHash>
#include <QMap>
#include <QStringList>

class TinyRegistry : public byname::ByNameObject {
public:
    vb::Variant Namestpfl;
    bool FBStPfl = false;
    QMap<QString, vb::Variant> Betrag;   // repeatable, by instance key
    // Set only by the table's setters; assigning the members directly leaves it as it is.
    bool Changed = false;
    // Counts each read of ZZZ_Summe and ZZZ_Doppelt, so a test can see whether a value was
    // computed again or served from elsewhere.
    int computeCalls = 0;
    clsWFsimple Summe;
    clsWFmultiple Doppelt;

    TinyRegistry()
    {
        Summe.ObjectName = QStringLiteral("Summe");
        Doppelt.ObjectName = QStringLiteral("Doppelt");
    }

    // Reads and stores go through the same table, found by the name passed in.
    vb::Variant GetByName(QStringView name, byname::Args args) override { return Table().Get(*this, name, args); }
    void LetByName(QStringView name, byname::Args args) override { Table().Let(*this, name, args); }

private:
    using T = byname::NameTable<TinyRegistry>;
    static const T& Table()
    {
        // A function-local static filled by a lambda that is invoked at once, so the table is
        // built on the first call and shared by every TinyRegistry.
        static const T table = [] {
            T t;
            t.Add({QStringLiteral("ZZZ_Namestpfl"),
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 0);
                       return r.Namestpfl;
                   },
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 1);
                       r.Namestpfl = a[0];
                       r.Changed = true;
                   }});
            t.Add({QStringLiteral("ZZZ_FBStPfl"),
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 0);
                       return vb::Variant(r.FBStPfl);
                   },
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 1);
                       r.FBStPfl = vb::CBool(a[0]);
                       r.Changed = true;
                   }});
            t.Add({QStringLiteral("ZZZ_Betrag"),
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 1);
                       return r.Betrag.value(vb::TextOf(a[0]));
                   },
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 2);
                       // The key is a[0] and the value a[1]; a Null value removes the instance
                       // rather than storing Null, and Changed is set either way.
                       if (a[1].isNull())
                           r.Betrag.remove(vb::TextOf(a[0]));
                       else
                           r.Betrag.insert(vb::TextOf(a[0]), a[1]);
                       r.Changed = true;
                   }});
            // Summe: the sum of the stored amounts; its let does nothing.
            t.Add({QStringLiteral("ZZZ_Summe"),
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 0);
                       ++r.computeCalls;
                       double s = 0;
                       // Each stored amount goes through CDbl, so amounts of 10 and 5 give 15, and
                       // with no amounts stored the sum is 0.
                       for (const auto& v : r.Betrag)
                           s += vb::CDbl(v);
                       return vb::Variant(s);
                   },
                   [](TinyRegistry&, const T::Entry&, byname::Args a) { byname::RequireArgs(a, 1); }});
            // Doppelt: twice the amount of the instance, or its text when it is no number.
            t.Add({QStringLiteral("ZZZ_Doppelt"),
                   [](TinyRegistry& r, const T::Entry&, byname::Args a) {
                       byname::RequireArgs(a, 1);
                       ++r.computeCalls;
                       const vb::Variant v = r.Betrag.value(vb::TextOf(a[0]));
                       // An amount of 4 gives 8, while a value that is not numeric, such as a
                       // text, comes back unchanged.
                       return vb::IsNumeric(v) ? vb::Mul(v, vb::Variant(2)) : v;
                   },
                   nullptr});
            // Without the ZZZ_ prefix the name gives the Summe value object rather than a computed
            // number.
            t.Add({QStringLiteral("Summe"),
                   [](TinyRegistry& r, const T::Entry&, byname::Args) { return vb::Variant::Object(&r.Summe); },
                   nullptr});
            // Its getter calls Raise with ErrDivByZero instead of returning, so every read of this
            // name fails.
            t.Add({QStringLiteral("ZZZ_Fehler"),
                   [](TinyRegistry&, const T::Entry&, byname::Args) -> vb::Variant { vb::Raise(vb::ErrDivByZero); },
                   nullptr});
            return t;
        }();
        return table;
    }
};
