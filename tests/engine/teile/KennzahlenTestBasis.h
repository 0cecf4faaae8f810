#pragma once
// A fresh registry, a tree of mask instances and a fresh engine for the tests of the form-code
// accessors: inputs are set by field name (with an instance key for repeatable fields) and
// results are read by member name, as the notice templates read them.

#include "FakeMasks.h"
#include "RegistryAccess.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modKonstante.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

// In a namespace of its own: the test helpers of the other engine groups use the same short
// names (Eingabe …) in the same test binary.
namespace kennzahlentest {

// One input: a plain field (key empty) or the value of one instance of a repeatable field.
struct Eingabe {
    const char* feld;
    const char* key;   // "" for a plain field, "|1" … for an instance
    vb::Variant wert;
};

class KennzahlenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::Masken = &masks;
        modDaten::NeueEingabefelder();
        ef = modDaten::Eingabefelder;
        b = std::make_unique<clsBerechnung>(modDaten::AktuelleEingabefelder());
    }
    void TearDown() override
    {
        b.reset();
        modDaten::Reset();
    }

    // A repeatable mask with its instances |1 … |n in the tree; `felder` are its controls.
    void Instanzen(const QString& maske, const QStringList& felder, int n)
    {
        masks.AddRepeatableMask(maske, felder, n);
    }

    void Setze(const Eingabe& e)
    {
        const QString name = QStringLiteral("ZZZ_") + QString::fromUtf8(e.feld);
        if (e.key[0] == '\0') {
            const std::array<vb::Variant, 1> args{e.wert};
            ef->LetByName(name, args);
        } else {
            const std::array<vb::Variant, 2> args{vb::Variant(QString::fromUtf8(e.key)), e.wert};
            ef->LetByName(name, args);
        }
    }

    // A member of the engine read by its name, as a number.
    double Lies(const char* member)
    {
        const vb::Variant v = b->GetByName(QString::fromUtf8(member), {});
        return clsBerechnung::V2D(v);
    }

    FakeMasks masks;
    byname::ByNameObject* ef = nullptr;   // the new registry, reached by name only
    std::unique_ptr<clsBerechnung> b;
};

}  // namespace kennzahlentest
