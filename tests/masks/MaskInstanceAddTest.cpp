// The add command's work on the masks model: a template turned into instance 1 in place, a
// further instance beside the selected one, the defaults of the controls and the initial states
// of the fixture's table (tests/masks/fixtures/vareri/Anfangszustand.tsv).

#include "InstanceAdd.h"
#include "MaskErrors.h"
#include "MaskFixture.h"
#include "MaskKeys.h"
#include "TreeNodes.h"

namespace {

using vb::Variant;

// Every test here starts from the loaded test masks with no lets recorded.
class MaskInstanceAddTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        Load();
        registry.lets.clear();
    }
    // Changes the control `name` of the mask's record.
    static void ChangeControl(const char* mask, const char* name, const std::function<void(MaskenControl&)>& change)
    {
        // Changes the record in place through Aendern. "return change(c)" leaves the callback
        // after the first control with that name. A name that no control has throws, so a typo in
        // a test cannot pass silently.
        modDaten::Maskentabelle().Aendern(modMaske::ErmittleBKArrInd(QString::fromUtf8(mask)), [&](BaumKnoten& r) {
            for (MaskenControl& c : r.Controls)
                if (c.Bezeichnung == QString::fromUtf8(name))
                    return change(c);
            throw std::runtime_error(std::string("no control ") + name);
        });
    }
    static QString State(const char* key)
    {
        const Variant v = modDaten::FelderAktiv.Item(QString::fromUtf8(key));
        // The prefix separates a string state from a numeric one: a text "0" gives "text 0" and an
        // integer 0 gives "number 0".
        return (v.type() == vb::VarType::String ? QStringLiteral("text ") : QStringLiteral("number ")) + vb::TextOf(v);
    }
    // The lets of one member, as "key=value".
    QStringList LetsOf(const QString& member) const
    {
        // The let keys show the order of writes, for example "|1=" for a reset followed by
        // "|1=120" for an initial value.
        QStringList out;
        for (const FieldRegistry::Let& l : registry.lets)
            if (l.member == member)
                out.append(l.key + QLatin1Char('=') + vb::TextOf(l.value));
        return out;
    }
};

TEST_F(MaskInstanceAddTest, TheTemplateBecomesInstanceOneInPlace)
{
    MaskTree& tree = modDaten::MaskenBaum();
    const QString parent = tree.Parent(QStringLiteral("Kind"));
    // Siblings are the top-level keys when Kind has no parent, otherwise its parent's children, so
    // the position check works wherever Kind stands.
    const auto siblings = [&] { return parent.isEmpty() ? tree.TopLevelKeys() : tree.ChildKeys(parent); };
    const qsizetype place = siblings().indexOf(QStringLiteral("Kind"));
    ASSERT_GE(place, 0);
    // Clearing the changed flag first is what lets the check below prove that the add sets it.
    modDaten::SetzeDatenGeaendert(false);

    EXPECT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Kind")), QStringLiteral("Kind|1"));

    EXPECT_FALSE(tree.Exists(QStringLiteral("Kind")));
    // Instance 1 replaces the template node: Kind is gone, and Kind|1 stands at the index Kind had
    // among its siblings.
    EXPECT_EQ(siblings().indexOf(QStringLiteral("Kind|1")), place);
    EXPECT_EQ(tree.Text(QStringLiteral("Kind|1")), QStringLiteral("Kinder"));
    EXPECT_TRUE(modDaten::DatenGeaendert());
    EXPECT_EQ(modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(QStringLiteral("Kind|1"))].Parent,
              QString());
    // The first instance's states, its sub-mask's among them; a further-instance row stays out.
    EXPECT_EQ(State("KindCheck|1"), QStringLiteral("number 0"));
    EXPECT_EQ(State("KindBetreut|1"), QStringLiteral("text 0"));
    EXPECT_EQ(State("KZ9840|1"), QStringLiteral("number 1"));
    // The sub-mask's field is first written empty by the records' reset, then set to 120 by a
    // first-instance initial value.
    EXPECT_EQ(LetsOf(QStringLiteral("ZZZ_KindUnterhalt")), (QStringList{"|1=", "|1=120"}));
    EXPECT_TRUE(tree.Exists(QStringLiteral("KindSub|1")));
    EXPECT_EQ(tree.Parent(QStringLiteral("KindSub|1")), QStringLiteral("Kind|1"));
}

TEST_F(MaskInstanceAddTest, AFurtherInstanceFollowsTheSelectedOne)
{
    // Both further adds are made from Kind|1, so each new instance is placed directly after
    // Kind|1; this gives the order Kind|1, Kind|3, Kind|2 checked below.
    ASSERT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Kind")), QStringLiteral("Kind|1"));
    ASSERT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Kind|1")), QStringLiteral("Kind|2"));
    ASSERT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Kind|1")), QStringLiteral("Kind|3"));

    const MaskTree& tree = modDaten::MaskenBaum();
    EXPECT_EQ(tree.Next(QStringLiteral("Kind|1")), QStringLiteral("Kind|3"));
    EXPECT_EQ(tree.Next(QStringLiteral("Kind|3")), QStringLiteral("Kind|2"));
    EXPECT_EQ(tree.Text(QStringLiteral("Kind|3")), QStringLiteral("Kinder"));
    for (const char* k : {"2", "3"}) {
        SCOPED_TRACE(k);
        const QString s = QStringLiteral("|") + QString::fromLatin1(k);
        // Further instances get different states than instance 1, because the first-instance rows
        // of the table of initial states do not apply to them.
        EXPECT_EQ(State(("KindCheck" + s).toLatin1().constData()), QStringLiteral("number 0"));
        EXPECT_EQ(State(("KindBetreut" + s).toLatin1().constData()), QStringLiteral("number 1"));
        EXPECT_EQ(State(("KZ9840" + s).toLatin1().constData()), QStringLiteral("number 0"));
        EXPECT_TRUE(tree.Exists(QStringLiteral("KindSub") + s));
    }
    // The sub-mask's value is a first-instance row: the further instances keep the reset value.
    EXPECT_EQ(LetsOf(QStringLiteral("ZZZ_KindUnterhalt")), (QStringList{"|1=", "|1=120", "|2=", "|3="}));
}

TEST_F(MaskInstanceAddTest, AMaskInsideAnInstanceCountsItsOwnInstances)
{
    ASSERT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Kind")), QStringLiteral("Kind|1"));
    // The nested template needs a tree node before it can be added to, as the refused
    // TemplateWithoutNode case shows.
    modMaske::MacheSichtbarKnoten(QStringLiteral("Inner|1|"));
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Inner|1|")));

    // The nested instance counts within its outer instance: "Inner|1|" gives "Inner|1|1" and then
    // "Inner|1|2", and its record's parent is the outer instance Kind|1.
    EXPECT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Inner|1|")), QStringLiteral("Inner|1|1"));
    EXPECT_EQ(modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(QStringLiteral("Inner|1|1"))].Parent,
              QStringLiteral("Kind|1"));
    EXPECT_EQ(State("BetreuungKosten|1|1"), QStringLiteral("number 0"));
    EXPECT_EQ(modMaske::InstanzHinzufuegen(QStringLiteral("Inner|1|1")), QStringLiteral("Inner|1|2"));
    EXPECT_EQ(State("BetreuungKosten|1|2"), QStringLiteral("number 0"));
    // The sub-mask's value is a further-instance row: reset, then set on the second instance only.
    QStringList ganz;
    // Only the two nested instances' lets are kept, since other instances write the same member
    // too.
    for (const QString& l : LetsOf(QStringLiteral("ZZZ_BetreuungGanz")))
        if (l.startsWith(QStringLiteral("|1|1=")) || l.startsWith(QStringLiteral("|1|2=")))
            ganz.append(l);
    EXPECT_EQ(ganz, (QStringList{"|1|1=0", "|1|2=0", "|1|2=1"}));
}

// One case of the defaults test: its name, whether the add makes the first instance, the combo
// box's list-only flag and the expected lets as a single string.
struct VorgabeCase {
    const char* name;
    bool first;
    bool listOnly;            // the combo box takes only entries of its list
    // The lets of the instance's fields (its sub-mask's too): the records' reset, then the
    // defaults, then the initial values of the table.
    const char* expected;
    friend void PrintTo(const VorgabeCase& c, std::ostream* os) { *os << c.name; }
};

// Builds on MaskInstanceAddTest's setup, with one VorgabeCase per instantiation.
class MaskInstanceDefaultsTest : public MaskInstanceAddTest, public ::testing::WithParamInterface<VorgabeCase> {};

// Text boxes and check boxes get their defaults on every instance, list-only combo boxes on the
// first; an editable combo box keeps the default the record's creation gave it, and a blank
// default is none.
TEST_P(MaskInstanceDefaultsTest, DefaultsOfTheNewInstance)
{
    // NameKind and KindCheck get real defaults. KindGeburt's default is only blanks, so it must
    // produce no second let. KindArt's list-only flag comes from the case.
    ChangeControl("Kind", "NameKind", [](MaskenControl& c) { c.Vorgabe = Variant(QStringLiteral("Vorname")); });
    ChangeControl("Kind", "KindCheck", [](MaskenControl& c) { c.Vorgabe = Variant(QStringLiteral("1")); });
    ChangeControl("Kind", "KindGeburt", [](MaskenControl& c) { c.Vorgabe = Variant(QStringLiteral("  ")); });
    const bool listOnly = GetParam().listOnly;
    ChangeControl("Kind", "KindArt", [listOnly](MaskenControl& c) { c.NurWerteAusListe = listOnly; });
    // For the further cases Kind|1 is made first, so that the add from Kind|1 below makes Kind|2.
    if (!GetParam().first)
        modMaske::InstanzHinzufuegen(QStringLiteral("Kind"));
    // Clears the lets so that only the measured add is compared.
    registry.lets.clear();
    const QString key = modMaske::InstanzHinzufuegen(GetParam().first ? QStringLiteral("Kind") : QStringLiteral("Kind|1"));
    QStringList lets;
    // Keeps the lets of the new instance's own suffix, for example "|2" from "Kind|2", and strips
    // the four-character "ZZZ_" prefix. KindBetreut is left out because its initial value differs
    // between first and further instances.
    for (const FieldRegistry::Let& l : registry.lets)
        if (l.key == key.mid(key.indexOf(QLatin1Char('|'))) && l.member != QStringLiteral("ZZZ_KindBetreut"))
            lets.append(l.member.mid(4) + QLatin1Char('=') + vb::TextOf(l.value));
    EXPECT_EQ(lets.join(QLatin1Char(' ')).toStdString(), std::string(GetParam().expected));
}

// Only the first list-only case gets a second "KindArt=leiblich" after the reset, and only first
// instances get "KindUnterhalt=120" from the table of initial states.
INSTANTIATE_TEST_SUITE_P(
    Instances, MaskInstanceDefaultsTest,
    ::testing::Values(
        VorgabeCase{"FirstListOnly", true, true,
                    "NameKind= KindArt=leiblich KindCheck=0 KindGeburt= KindUnterhalt= KZ9840= "
                    "NameKind=Vorname KindArt=leiblich KindCheck=1 KindUnterhalt=120"},
        VorgabeCase{"FirstEditable", true, false,
                    "NameKind= KindArt=leiblich KindCheck=0 KindGeburt= KindUnterhalt= KZ9840= "
                    "NameKind=Vorname KindCheck=1 KindUnterhalt=120"},
        VorgabeCase{"FurtherListOnly", false, true,
                    "NameKind= KindArt=leiblich KindCheck=0 KindGeburt= KindUnterhalt= KZ9840= NameKind=Vorname KindCheck=1"},
        VorgabeCase{"FurtherEditable", false, false,
                    "NameKind= KindArt=leiblich KindCheck=0 KindGeburt= KindUnterhalt= KZ9840= NameKind=Vorname KindCheck=1"}),
    [](const ::testing::TestParamInfo<VorgabeCase>& info) { return std::string(info.param.name); });

// One key that the add must refuse, with the error number the refusal must carry.
struct RefusedAddCase {
    const char* name;
    const char* key;
    int error;
    friend void PrintTo(const RefusedAddCase& c, std::ostream* os) { *os << c.name; }
};

class MaskInstanceAddRefusalTest : public MaskInstanceAddTest, public ::testing::WithParamInterface<RefusedAddCase> {};

// FAIL() returns from the test, so the state checks run only when the add threw. Equal snapshots
// and an empty let list show that a refused add leaves no partial work behind.
TEST_P(MaskInstanceAddRefusalTest, ChangesNothing)
{
    const MaskState before = MaskState::Now();
    try {
        modMaske::InstanzHinzufuegen(QString::fromUtf8(GetParam().key));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), GetParam().error);
    }
    EXPECT_EQ(MaskState::Now(), before);
    EXPECT_TRUE(registry.lets.isEmpty());
}

// The keys are a name with no record, a mask that is not repeatable, a sub-mask, and a nested
// template that has no tree node.
INSTANTIATE_TEST_SUITE_P(
    Keys, MaskInstanceAddRefusalTest,
    ::testing::Values(RefusedAddCase{"NoRecord", "Gibtsnicht", vb::ErrSubscript},
                      RefusedAddCase{"NotRepeatable", "PersDaten", vb::ErrInvalidCall},
                      RefusedAddCase{"SubMask", "KindSub", vb::ErrInvalidCall},
                      RefusedAddCase{"TemplateWithoutNode", "Inner", masks::ErrNodeNotFound}),
    [](const ::testing::TestParamInfo<RefusedAddCase>& info) { return std::string(info.param.name); });

TEST_F(MaskInstanceAddTest, EnsureInstanceAddsUpToTheNumber)
{
    // Asking for instance 3 creates instances 1 to 3 in order. The second call asks for an
    // existing number and returns its key, and the record count checks that it added nothing.
    EXPECT_EQ(modMaske::EnsureInstance(QStringLiteral("Betrieb"), {3}), QStringLiteral("Betrieb|3"));
    EXPECT_EQ(modDaten::MaskenBaum().Next(QStringLiteral("Betrieb|1")), QStringLiteral("Betrieb|2"));
    EXPECT_EQ(modDaten::MaskenBaum().Next(QStringLiteral("Betrieb|2")), QStringLiteral("Betrieb|3"));
    EXPECT_EQ(modMaske::EnsureInstance(QStringLiteral("Betrieb"), {2}), QStringLiteral("Betrieb|2"));
    EXPECT_EQ(modDaten::Maskentabelle().Count(), 22);

    // A sub-mask's field needs its parent's instance; a nested mask its outer instance first, and
    // its template inside that instance is switched on.
    EXPECT_EQ(modMaske::EnsureInstance(QStringLiteral("InnerSub"), {2, 1}), QStringLiteral("InnerSub|2|1"));
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|2")), 0);
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("InnerSub|2|1")));
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Inner|1|1")), -1);
    // Both keys are refused with a VbError: Inner with this single number, and PersDaten, which is
    // not repeatable.
    EXPECT_THROW(modMaske::EnsureInstance(QStringLiteral("Inner"), {1}), vb::VbError);
    EXPECT_THROW(modMaske::EnsureInstance(QStringLiteral("PersDaten"), {1}), vb::VbError);
}

TEST_F(MaskInstanceAddTest, OwnerOfAMaskIsItsRepeatableMask)
{
    // Each mask maps to the repeatable mask that owns its instances and to that mask's depth. A
    // sub-mask shares its owner's entry, and a non-repeatable or unknown mask gets an empty name
    // and depth 0.
    const std::pair<const char*, modMaske::InstanceOwner> cases[] = {
        {"Kind", {"Kind", 1}},   {"KindSub", {"Kind", 1}}, {"Inner", {"Inner", 2}},
        {"InnerSub", {"Inner", 2}}, {"PersDaten", {"", 0}},  {"Gibtsnicht", {"", 0}},
    };
    for (const auto& [mask, owner] : cases) {
        SCOPED_TRACE(mask);
        const modMaske::InstanceOwner o = modMaske::OwnerOf(QString::fromUtf8(mask));
        EXPECT_EQ(o.mask, owner.mask);
        EXPECT_EQ(o.depth, owner.depth);
    }
}

}  // namespace
