// Masks switched on and off by check boxes.

#include "Instances.h"
#include "MaskFixture.h"
#include "MaskKeys.h"
#include "MaskVisibility.h"
#include "TreeNodes.h"

namespace {

using vb::Variant;

class MaskVisibilityTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        // Load brings the mask database; its 19 records are counted in later checks.
        Load();
    }
    QStringList Children(const char* key) const { return modDaten::MaskenBaum().ChildKeys(QString::fromUtf8(key)); }
    // Business instance n with its check fields.
    void Betrieb(int n, bool luf, bool sa, bool gewerbe)
    {
        // The first business is made from the template Betrieb and the second from Betrieb|1, both
        // under Einkuenfte, with the node right after the template's node.
        const QString key = n == 1 ? AddInstance(QStringLiteral("Betrieb"), QStringLiteral("Einkuenfte"))
                                   : AddInstance(QStringLiteral("Betrieb|1"), QStringLiteral("Einkuenfte"));
        AddNode(key, QStringLiteral("Betrieb"), MaskTree::tvwNext);
        // The suffix runs from the first '|', e.g. |1.
        const QString suffix = key.mid(key.indexOf(QLatin1Char('|')));
        // The three check fields are given as a number, a text and a bool, so the visibility code
        // has to read each of these kinds as checked or unchecked.
        registry.SetInstance(QStringLiteral("BetriebLuFCheck"), suffix, Variant(luf ? 1 : 0));
        registry.SetInstance(QStringLiteral("BetriebSaCheck"), suffix, Variant(sa ? QStringLiteral("1") : QString()));
        registry.SetInstance(QStringLiteral("BetriebGewerbeCheck"), suffix, Variant(gewerbe));
    }
};

TEST_F(MaskVisibilityTest, HatMaskeSichtbarRegel)
{
    AddInstance(QStringLiteral("Kind"));
    // Keys must match exactly, so habewbk has no rule. KindCheck|1 has one only because
    // AddInstance copied the template's rule for the instance.
    const std::pair<const char*, bool> cases[] = {
        {"HabeWbk", true}, {"HabeEinkBetriebl", false},   // has rules, but never asks
        {"HabeEinkVv", false}, {"KindCheck|1", true},     // copied for the instance
        {"KindCheck", true}, {"habewbk", false}, {"Gibtsnicht", false},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(modMaske::HatMaskeSichtbarRegel(QString::fromUtf8(key)), expected);
    }
}

TEST_F(MaskVisibilityTest, SettingASwitchAddsItsMasksInTheirPlace)
{
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkBetriebl"), true);
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeWbk"), true);
    // Each mask lands in its own place, so Werbungskost comes first although its switch was set
    // second.
    EXPECT_EQ(Children("Einkuenfte"), (QStringList{"Werbungskost", "Betrieb", "LandForst", "Freiberuf", "Gewerbebetri"}));
    // Setting a switch that is already on, or a switch that does not exist, must change nothing
    // and log nothing.
    const MaskState once = MaskState::Now();
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeWbk"), true);
    modMaske::Maskensichtbarkeit(QStringLiteral("Gibtsnicht"), true);
    modMaske::Maskensichtbarkeit(QStringLiteral("Gibtsnicht"), false);
    EXPECT_EQ(MaskState::Now(), once);
    EXPECT_TRUE(LogLines().isEmpty());
}

struct KeepCase {
    const char* name;
    // PrintTo makes gtest print a case by its name. The same name forms the test name at the end
    // of the suite, so names must be unique identifiers.
    friend void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }
    bool luf, sa, gewerbe;
    QStringList remaining;
};

class MaskBusinessKeepTest : public MaskVisibilityTest, public ::testing::WithParamInterface<KeepCase> {};

// A mask that a business still needs stays; the switch's other masks go all the same (the whole
// switch used to stop at the first mask that stayed).
TEST_P(MaskBusinessKeepTest, ClearingTheSwitchKeepsOnlyTheMasksABusinessNeeds)
{
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkBetriebl"), true);
    // The first business asks for nothing, so only the second one's check fields decide which
    // masks it keeps.
    Betrieb(1, false, false, false);
    Betrieb(2, GetParam().luf, GetParam().sa, GetParam().gewerbe);
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkBetriebl"), false);
    QStringList remaining;
    // Keys starting with Betrieb, which include the business instances, are left out, so only the
    // switch's other masks are compared.
    for (const QString& k : Children("Einkuenfte"))
        if (!k.startsWith(QLatin1String("Betrieb")))
            remaining.append(k);
    EXPECT_EQ(remaining, GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Businesses, MaskBusinessKeepTest,
    ::testing::Values(KeepCase{"None", false, false, false, {}},
                      KeepCase{"Agriculture", true, false, false, {"LandForst"}},
                      KeepCase{"SelfEmployed", false, true, false, {"Freiberuf"}},
                      KeepCase{"Trade", false, false, true, {"Gewerbebetri"}},
                      KeepCase{"AgricultureAndTrade", true, false, true, {"LandForst", "Gewerbebetri"}},
                      KeepCase{"All", true, true, true, {"LandForst", "Freiberuf", "Gewerbebetri"}}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.name); });

TEST_F(MaskVisibilityTest, WerbungskostenStayWhileAnotherIncomeNeedsThem)
{
    // Each run sets exactly one of the three fields to true, or none of them for the empty name.
    // Werbungskost has to survive clearing HabeWbk only when one of them is set.
    for (const char* field : {"HabeEinkNsa", "CheckSonstSEEK", "AuslEK", ""}) {
        SCOPED_TRACE(field);
        for (const char* f : {"HabeEinkNsa", "CheckSonstSEEK", "AuslEK"})
            registry.SetPlain(QString::fromUtf8(f), Variant(qstrcmp(f, field) == 0));
        modMaske::Maskensichtbarkeit(QStringLiteral("HabeWbk"), true);
        modMaske::Maskensichtbarkeit(QStringLiteral("HabeWbk"), false);
        EXPECT_EQ(modMaske::KnotenExistiert(QStringLiteral("Werbungskost")), *field != '\0');
    }
}

TEST_F(MaskVisibilityTest, ClearingEmptiesTheFieldsOfTheMaskAndItsDescendants)
{
    // After HabeEinkVv is switched on, VermietDetail is added below Vermietung, so the clearing
    // must reach a child as well.
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkVv"), true);
    modMaske::MacheSichtbarKnoten(QStringLiteral("VermietDetail"));
    ASSERT_EQ(Children("Vermietung"), QStringList{QStringLiteral("VermietDetail")});
    // Earlier assignments are cleared so that only those made by the clearing are compared.
    registry.lets.clear();
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkVv"), false);
    // The deepest first, each value as its kind of control takes it.
    const QList<FieldRegistry::Let> expected{
        {"ZZZ_VvObjekt", "", Variant()},
        {"ZZZ_VvObjektAktiv", "", Variant(false)},
        {"ZZZ_VvEinnahmen", "", Variant()},
    };
    EXPECT_EQ(registry.lets, expected);
    EXPECT_FALSE(modMaske::KnotenExistiert(QStringLiteral("Vermietung")));
    EXPECT_FALSE(modMaske::KnotenExistiert(QStringLiteral("VermietDetail")));
    // The records stay, so that the masks can come back.
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("VermietDetail")), 0);
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkVv"), true);
    // Switched on again, Vermietung comes back as the last child of Einkuenfte, rebuilt from the
    // records that stayed.
    EXPECT_EQ(Children("Einkuenfte").last(), QStringLiteral("Vermietung"));
}

TEST_F(MaskVisibilityTest, ClearingTakesOutEveryInstanceWithItsRecords)
{
    // Instances are siblings after the template's node; their sub-masks hang below them.
    for (int n = 1; n <= 2; ++n) {
        // The first instance, Kind|1, is made from the template and the second, Kind|2, from
        // Kind|1.
        const QString key = AddInstance(n == 1 ? QStringLiteral("Kind") : QStringLiteral("Kind|1"));
        AddNode(key, QStringLiteral("Kind"), MaskTree::tvwNext);
        AddNode(QStringLiteral("KindSub|%1").arg(n), key);
    }
    registry.SetInstance(QStringLiteral("KZ9840"), QStringLiteral("|1"), Variant(9840));
    const int rules = modDaten::XA_MaskeSichtbar.Count();
    registry.lets.clear();
    // Clearing HabeKinder takes the template and both instances, each with its sub-mask.
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeKinder"), false);

    for (const char* key : {"Kind", "Kind|1", "Kind|2", "KindSub", "KindSub|1"})
        EXPECT_FALSE(modMaske::KnotenExistiert(QString::fromUtf8(key))) << key;
    // Only the 19 loaded records remain, so both instances' records are gone.
    EXPECT_EQ(RecordNames().size(), 19);
    EXPECT_EQ(modDaten::XA_MaskeSichtbar.Count(), rules - 6);
    // A sub-mask of an instance is emptied before its instance goes; KZ9840 keeps its value.
    EXPECT_TRUE(registry.lets.contains({QStringLiteral("ZZZ_KindUnterhalt"), QStringLiteral("|1"), Variant()}));
    EXPECT_FALSE(registry.lets.contains({QStringLiteral("ZZZ_KZ9840"), QStringLiteral("|1"), Variant()}));
    // The template's own fields are emptied under the empty suffix.
    EXPECT_TRUE(registry.lets.contains({QStringLiteral("ZZZ_KindCheck"), QString(), Variant(0)}));
}

TEST_F(MaskVisibilityTest, KinderDatenLoeschenLeavesFieldsWithoutAnInputType)
{
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkVv"), true);
    modMaske::MacheSichtbarKnoten(QStringLiteral("VermietDetail"));
    // VermietDetail's two fields lose their usual control types: one has none at all and the other
    // gets 3. Neither is assigned a value, as the empty list shows, yet the node still goes.
    modDaten::VariableControlType.Remove(QStringLiteral("VvObjekt"));
    modDaten::VariableControlType.SetItem(QStringLiteral("VvObjektAktiv"), Variant::Integer(3));
    registry.lets.clear();
    modMaske::KinderDatenLoeschen(QStringLiteral("VermietDetail"));
    EXPECT_TRUE(registry.lets.isEmpty());
    EXPECT_FALSE(modMaske::KnotenExistiert(QStringLiteral("VermietDetail")));
}

TEST_F(MaskVisibilityTest, RemoveKoestPersges)
{
    // The field's value has to survive the removal of the masks.
    registry.SetPlain(QStringLiteral("KoestBetrag"), Variant(5));
    modMaske::RemoveKoestPersges();
    EXPECT_FALSE(modMaske::KnotenExistiert(QStringLiteral("Koest")));
    EXPECT_FALSE(modMaske::KnotenExistiert(QStringLiteral("PersGes")));
    EXPECT_EQ(registry.Plain(QStringLiteral("KoestBetrag")), Variant(5));
    // Calling it again with both nodes already gone writes no log line.
    modMaske::RemoveKoestPersges();
    EXPECT_TRUE(LogLines().isEmpty());
}

}  // namespace
