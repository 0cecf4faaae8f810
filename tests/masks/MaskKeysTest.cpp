// Mask keys: suffixes, record lookup, templates, icons and the number of the next instance.

#include "Instances.h"
#include "MaskFixture.h"
#include "MaskKeys.h"

namespace {

// Uses MaskFixture unchanged; each test fills the records with SetRecords or adds tree nodes
// itself instead of loading the mask database.
class MaskKeysTest : public MaskFixture {};

// KeyOhneLastSuffix cuts the key at its last "|": "Kind|2|1" loses "|1" and gives "Kind|2", while
// "Inner|2|" loses only its trailing bar. A key with no bar comes back unchanged and is logged as
// a warning unless quiet is set.
TEST_F(MaskKeysTest, KeyOhneLastSuffix)
{
    struct Case {
        const char* key;
        // True asks for no warning when the key has no suffix to remove.
        bool quiet;
        const char* expected;
        // Whether exactly that one warning line is expected in the log.
        bool warns;
    };
    const Case cases[] = {
        {"Kind|2|1", false, "Kind|2", false},
        {"Kind|2", false, "Kind", false},
        {"Inner|2|", false, "Inner|2", false},
        {"|2", false, "|2", false},   // a key that begins with its only "|" stays
        {"Kind", false, "Kind", true},
        {"Kind", true, "Kind", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared per case so LogLines shows only what this one call wrote.
        modDaten::ErrorLog.Clear();
        EXPECT_EQ(modMaske::KeyOhneLastSuffix(QString::fromUtf8(c.key), c.quiet), QString::fromUtf8(c.expected));
        EXPECT_EQ(LogLines(), c.warns ? QStringList{QStringLiteral("Warning in modMaske.KeyOhneLastSuffix: Key bereits ohne Suffix.")}
                                      : QStringList{});
    }
}

// Kind sits at 0 and Kind|2 twice at 1 and 2: the lookup returns the first match, compares
// case-sensitively and never matches a key by its prefix.
TEST_F(MaskKeysTest, RecordLookupIsExactAndFindsTheFirst)
{
    SetRecords({Rec(QStringLiteral("Kind"), "M"), Rec(QStringLiteral("Kind|2")), Rec(QStringLiteral("Kind|2"))});
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|2")), 1);
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("kind|2")), -1);
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|")), -1);
    // The spare at the end is no record, even for the empty key it carries.
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QString()), -1);
}

// The unnumbered record of a repeatable mask is its template: Kind, Sub and Inner|2| (inside outer
// instance 2) count, while their numbered instances do not. PersDaten and Nur|, whose records
// carry no flag string, do not count either.
TEST_F(MaskKeysTest, TemplatesOfRepeatableMasks)
{
    SetRecords({Rec(QStringLiteral("Kind"), "M"), Rec(QStringLiteral("Kind|2"), "M"), Rec(QStringLiteral("Inner|2|"), "MN"),
                Rec(QStringLiteral("Inner|2|1"), "MN"), Rec(QStringLiteral("Sub"), "K"), Rec(QStringLiteral("Sub|2"), "K"),
                Rec(QStringLiteral("PersDaten")), Rec(QStringLiteral("Nur|"))});
    const std::pair<const char*, bool> cases[] = {
        {"Kind", true}, {"Kind|2", false}, {"Inner|2|", true}, {"Inner|2|1", false},
        {"Sub", true},  {"Sub|2", false},  {"PersDaten", false}, {"Nur|", false},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // The index comes from the lookup first, so a wrong lookup result also fails the check.
        EXPECT_EQ(modMaske::IstMultipleVorlage(modMaske::ErmittleBKArrInd(QString::fromUtf8(name))), expected);
    }
    // 99 lies past the eight records and the spare, so the index is refused with a VbError instead
    // of being read.
    EXPECT_THROW(modMaske::IstMultipleVorlage(99), vb::VbError);
}

// Only the single lower-case letters shown map to images (a to 1, e to 2, u to 4). Upper case, the
// empty text, other letters and longer texts all give 0.
TEST_F(MaskKeysTest, GrafikIndex)
{
    const std::pair<const char*, int> cases[] = {{"a", 1}, {"e", 2}, {"u", 4}, {"A", 0}, {"", 0}, {"x", 0}, {"ae", 0}};
    for (const auto& [letter, image] : cases) {
        SCOPED_TRACE(letter);
        EXPECT_EQ(modMaske::GrafikIndex(QString::fromUtf8(letter)), image);
    }
}

// KnotenExistiert asks the mask tree, not the records: no record is set, yet the one added node is
// found by its exact, case-sensitive key.
TEST_F(MaskKeysTest, KnotenExistiertFollowsTheTree)
{
    modDaten::MaskenBaum().Add(QString(), 0, QStringLiteral("Kind|2"), QStringLiteral("Kind"));
    EXPECT_TRUE(modMaske::KnotenExistiert(QStringLiteral("Kind|2")));
    EXPECT_FALSE(modMaske::KnotenExistiert(QStringLiteral("kind|2")));
    EXPECT_FALSE(modMaske::KnotenExistiert(QString()));
}

// One case per instantiation: the records to load, the key asked about and the suffix expected
// back.
struct NextKeyCase {
    const char* name;
    // Lets gtest print a failing parameter by its name instead of as raw bytes.
    friend void PrintTo(const NextKeyCase& c, std::ostream* os) { *os << c.name; }
    std::vector<BaumKnoten> records;
    const char* key;
    const char* expected;
};

class MaskNextInstanceKeyTest : public MaskFixture, public ::testing::WithParamInterface<NextKeyCase> {};

TEST_P(MaskNextInstanceKeyTest, NeuerMultipleKey)
{
    // Each case replaces the whole table, so no case sees another case's records.
    SetRecords(GetParam().records);
    EXPECT_EQ(modMaske::NeuerMultipleKey(QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().expected));
}

// Template record shared by several cases; it is built once during static initialisation.
const BaumKnoten kKind = Rec(QStringLiteral("Kind"), "M");

// NeuerMultipleKey returns only the suffix, the template's highest instance number plus one. With
// Kind|1, Kind|2 and Kind|5 it gives |6 and the gaps stay unused; an empty or non-number suffix
// counts as 0, and Kinder|7 lacks the Kind| prefix. For Inner|2|1 only the instances of outer
// instance 2 count (1 and 2), giving |2|3. Masks that do not repeat give the empty text.
INSTANTIATE_TEST_SUITE_P(
    Keys, MaskNextInstanceKeyTest,
    ::testing::Values(
        NextKeyCase{"FirstInstance", {kKind}, "Kind", "|1"},
        NextKeyCase{"HighestPlusOneGapsStay",
                    {kKind, Rec(QStringLiteral("Kind|1"), "M"), Rec(QStringLiteral("Kind|2"), "M"), Rec(QStringLiteral("Kind|5"), "M")},
                    "Kind|2", "|6"},
        NextKeyCase{"ShortOrNonNumberNamesCountZero",
                    {kKind, Rec(QStringLiteral("Kind|"), "M"), Rec(QStringLiteral("Kind|x"), "M")}, "Kind", "|1"},
        NextKeyCase{"OtherMasksDoNotCount",
                    {kKind, Rec(QStringLiteral("Kinder|7"), "M"), Rec(QStringLiteral("Kind|3"), "M")}, "Kind", "|4"},
        NextKeyCase{"SubMaskHasNoInstances", {Rec(QStringLiteral("Sub"), "K"), Rec(QStringLiteral("Sub|1"), "K")}, "Sub", ""},
        NextKeyCase{"PlainMask", {Rec(QStringLiteral("PersDaten"))}, "PersDaten", ""},
        NextKeyCase{"NestedCountsWithinItsParentInstance",
                    {Rec(QStringLiteral("Inner"), "MN"), Rec(QStringLiteral("Inner|2|"), "MN"), Rec(QStringLiteral("Inner|2|1"), "MN"),
                     Rec(QStringLiteral("Inner|2|2"), "MN"), Rec(QStringLiteral("Inner|3|1"), "MN")},
                    "Inner|2|1", "|2|3"},
        NextKeyCase{"NestedDefinitionHasNoPrefix", {Rec(QStringLiteral("Inner"), "MN")}, "Inner", ""}),
    [](const ::testing::TestParamInfo<NextKeyCase>& info) { return std::string(info.param.name); });

// With Kind|32767 as the highest instance, the next number 32768 no longer fits a 16-bit Integer
// and raises ErrOverflow. A key without a record raises ErrSubscript.
TEST_F(MaskKeysTest, NextInstanceKeyFailures)
{
    SetRecords({kKind, Rec(QStringLiteral("Kind|32767"), "M")});
    // try and catch instead of EXPECT_THROW, because the error number is checked as well.
    try {
        modMaske::NeuerMultipleKey(QStringLiteral("Kind"));
        FAIL() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrOverflow);
    }
    try {
        modMaske::NeuerMultipleKey(QStringLiteral("Gibtsnicht"));
        FAIL() << "no error for a missing record";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrSubscript);
    }
}

}  // namespace
