// The registry's let with the member found once (modMain::RegistryLet) stores and logs exactly
// what the let by name stores and logs, also with the member handed over by the caller.

#include "RegistryFixture.h"
#include "RegistryLet.h"
#include "TinyRegistry.h"

using vb::Variant;

namespace {

struct LetFall {
    const char* was;
    const char* feld;      // without "ZZZ_"
    const char* key;       // nullptr: a field without instances
    Variant wert;
    const char* tag;
};

class RegistryLetTest : public RegistryTest {
protected:
    // The stored value (read by name) and the log after one let on a fresh registry.
    enum class Weg { ByName, Direkt, MitEintrag };

    std::pair<Variant, QStringList> Nach(const LetFall& f, bool direkt)
    {
        return Nach(f, direkt ? Weg::Direkt : Weg::ByName);
    }

    std::pair<Variant, QStringList> Nach(const LetFall& f, Weg weg)
    {
        modDaten::ErrorLog.Clear();
        reg = std::make_unique<clsEingabefelder>();
        modDaten::Eingabefelder = reg.get();
        const QString feld = QString::fromLatin1(f.feld);
        const Variant key = f.key != nullptr ? Variant(QString::fromLatin1(f.key)) : Variant();
        const Variant* k = f.key != nullptr ? &key : nullptr;
        const QString tag = QString::fromLatin1(f.tag);
        if (weg == Weg::Direkt) {
            modMain::RegistryLet(feld, tag, k, f.wert);
        } else if (weg == Weg::MitEintrag) {
            modMain::RegistryLet(modMain::RegistryEntryOf(feld), feld, tag, k, f.wert);
        } else {
            Variant wert = f.wert;
            Variant schluessel = key;
            modMain::MyCallByName(reg.get(), Variant(QStringLiteral("ZZZ_") + feld), byname::VbLet, tag,
                                  k != nullptr ? &schluessel : &wert, k != nullptr ? &wert : nullptr);
        }
        const Variant gelesen = modMain::MyCallByName(reg.get(), Variant(QStringLiteral("ZZZ_") + feld), byname::VbGet,
                                                      QStringLiteral("Lesen"), k);
        QStringList log = modDaten::ErrorLog.Entries();
        modDaten::ErrorLog.Clear();
        return {gelesen, log};
    }
};

TEST_F(RegistryLetTest, StoresAndLogsAsTheLetByName)
{
    const LetFall faelle[] = {
        {"plain field", "Namestpfl", nullptr, Variant(QStringLiteral("Huber")), "T 1"},
        {"plain field, other letter case", "NAMESTPFL", nullptr, Variant(QStringLiteral("Huber")), "T 2"},
        {"empty text becomes Empty", "Namestpfl", nullptr, Variant(QString()), "T 3"},
        {"check box, truth value", "FBStPfl", nullptr, Variant(QStringLiteral("1")), "T 4"},
        {"check box, no truth value", "FBStPfl", nullptr, Variant(QStringLiteral("vielleicht")), "T 5"},
        {"instance field", "LFWirtschaftsgut", "|2", Variant(QStringLiteral("Traktor")), "T 6"},
        {"instance field, empty text", "LFWirtschaftsgut", "|2", Variant(QString()), "T 7"},
        {"instance field without a key", "LFWirtschaftsgut", nullptr, Variant(QStringLiteral("x")), "T 8"},
        {"plain field with a key", "Namestpfl", "|1", Variant(QStringLiteral("x")), "T 9"},
        {"field without a let", "KindFBAlimMonate", "|1", Variant(QStringLiteral("12")), "T 10"},
        {"unknown field", "GibtEsNicht", nullptr, Variant(QStringLiteral("x")), "T 11"},
    };
    for (const LetFall& f : faelle) {
        SCOPED_TRACE(f.was);
        const auto byName = Nach(f, Weg::ByName);
        for (const Weg weg : {Weg::Direkt, Weg::MitEintrag}) {
            const auto direkt = Nach(f, weg);
            EXPECT_EQ(direkt.first, byName.first);
            EXPECT_EQ(direkt.second, byName.second);
        }
    }
    // The failures were logged at all (the comparison above would hold for none).
    EXPECT_FALSE(Nach(faelle[10], true).second.isEmpty());
    EXPECT_FALSE(Nach(faelle[4], true).second.isEmpty());
}

TEST_F(RegistryLetTest, WithOnlyLetsAMemberWithoutLetIsLeftAloneUnlogged)
{
    const Variant key(QStringLiteral("|1"));
    EXPECT_FALSE(modMain::RegistryLet(u"KindFBAlimMonate", QStringLiteral("T"), &key, Variant(QStringLiteral("12")), true));
    EXPECT_TRUE(modDaten::ErrorLog.Entries().isEmpty());
    // An unknown name still goes the way by name, which logs it.
    EXPECT_TRUE(modMain::RegistryLet(u"GibtEsNicht", QStringLiteral("T"), &key, Variant(QStringLiteral("1")), true));
    EXPECT_EQ(modDaten::ErrorLog.Entries().size(), 1);
}

TEST_F(RegistryLetTest, AStandInRegistryIsReachedByName)
{
    TinyRegistry tiny;
    modDaten::Eingabefelder = &tiny;
    modMain::RegistryLet(u"namestpfl", QStringLiteral("T"), nullptr, Variant(QStringLiteral("Huber")));
    EXPECT_EQ(tiny.Namestpfl, Variant(QStringLiteral("Huber")));
    modDaten::Eingabefelder = reg.get();
}

// A kept member is served only when it is the one asked for: one kept for another field, or
// none, gives what the table gives for the name, letter case ignored as the let by name ignores it.
TEST_F(RegistryLetTest, AKeptMemberIsServedOnlyForItsOwnField)
{
    const auto suchen = [](const QString& feld) { return RegistryTable().Find(QStringLiteral("ZZZ_") + feld); };
    const RegistryEntry* name = suchen(QStringLiteral("Namestpfl"));
    const RegistryEntry* gut = suchen(QStringLiteral("LFWirtschaftsgut"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(gut, nullptr);
    ASSERT_NE(name, gut);
    struct Fall {
        const char16_t* feld;
        const RegistryEntry* bekannt;
        const RegistryEntry* erwartet;
    };
    const Fall faelle[] = {
        {u"Namestpfl", nullptr, name},
        {u"Namestpfl", name, name},
        {u"NAMESTPFL", name, name},
        {u"Namestpfl", gut, name},
        {u"LFWirtschaftsgut", name, gut},
        {u"Namestpf", name, nullptr},         // a shorter name is another one
        {u"Namestpfl2", name, nullptr},
        {u"GibtEsNicht", name, nullptr},
        {u"", name, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringView(f.feld).toString().toStdString());
        EXPECT_EQ(modMain::RegistryEntryOf(f.feld, f.bekannt), f.erwartet);
    }
    // Every field the table names is found under its own name and served back when kept.
    for (const RegistryField& feld : RegistryFields()) {
        const QString name = QString::fromLatin1(feld.name);
        const RegistryEntry* e = modMain::RegistryEntryOf(name);
        EXPECT_EQ(e, suchen(name)) << feld.name;
        EXPECT_EQ(modMain::RegistryEntryOf(name, e), e) << feld.name;
    }
}

// The typed stores of code that names the field store what the field's let by name stores, and
// mark the registry changed as it does.
TEST_F(RegistryLetTest, TypedStoresStoreAsTheLetByName)
{
    struct Fall {
        const char* feld;
        bool clsEingabefelder::*haken;
        Variant clsEingabefelder::*wert;
        Variant neu;
    };
    const Fall faelle[] = {
        {"Eheg", &clsEingabefelder::Eheg, nullptr, Variant(true)},
        {"Eheg", &clsEingabefelder::Eheg, nullptr, Variant(false)},
        {"Namestpfl", nullptr, &clsEingabefelder::Namestpfl, Variant(QStringLiteral("Huber"))},
        {"Namestpfl", nullptr, &clsEingabefelder::Namestpfl, Variant(QString())},
        {"Kmg08", nullptr, &clsEingabefelder::Kmg08, Variant(1500.0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " = " + vb::TextOf(f.neu).toStdString());
        const auto gelesen = [&f](clsEingabefelder& r) {
            return modMain::MyCallByName(&r, Variant(QStringLiteral("ZZZ_") + QString::fromLatin1(f.feld)), byname::VbGet,
                                         QStringLiteral("Lesen"), nullptr);
        };
        clsEingabefelder byName;
        Variant wert = f.neu;
        modMain::MyCallByName(&byName, Variant(QStringLiteral("ZZZ_") + QString::fromLatin1(f.feld)), byname::VbLet,
                              QStringLiteral("T"), &wert, nullptr);
        clsEingabefelder typed;
        if (f.haken != nullptr)
            modMain::RegistryLet(typed, f.haken, vb::CBool(f.neu));
        else
            modMain::RegistryLet(typed, f.wert, f.neu);
        EXPECT_EQ(gelesen(typed), gelesen(byName));
        EXPECT_EQ(gelesen(typed).type(), gelesen(byName).type());
        if (f.wert != nullptr) {
            EXPECT_EQ((typed.*f.wert).type(), (byName.*f.wert).type());
        }
        EXPECT_TRUE(typed.Changed);
        EXPECT_EQ(typed.Changed, byName.Changed);
    }
}

}  // namespace
