/*
 * Exercises modMain::MyCallByName, which reads or writes a member of a TinyRegistry picked by its
 * name as text, with an optional instance key and a value passed by pointer. The fixture wraps the
 * read and write forms with fixed tags and exposes the shared error log of modDaten, which SetUp
 * resets before each test. Tests cover how empty text, zero and False are stored, names in any
 * case, keyed repeatable fields, check-box conversion and call types that do nothing. Each failure
 * must return Empty and add exactly one log line naming the member and the tag.
 */
#include "TinyRegistry.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

using vb::Variant;

namespace {

class CallByNameTest : public ::testing::Test {
protected:
    void SetUp() override { modDaten::Reset(); }

    // Reads with VbGet; a key, when given, selects the instance of a repeatable field, and the tag
    // "Test 1" is what a failure adds to the log line.
    Variant Get(const QString& name, const Variant* key = nullptr)
    {
        return modMain::MyCallByName(&reg, Variant(name), byname::VbGet, QStringLiteral("Test 1"), key);
    }
    // Writes with VbLet; without a key the value goes in the first argument slot, so keyed writes
    // are made by direct calls that pass the key first and the value second.
    void Let(const QString& name, Variant value)
    {
        modMain::MyCallByName(&reg, Variant(name), byname::VbLet, QStringLiteral("Test 2"), &value);
    }
    const QStringList& Log() const { return modDaten::ErrorLog.Entries(); }

    // gtest builds the fixture anew for each test, so every test starts with its own registry,
    // read and written both by name and directly.
    TinyRegistry reg;
};

TEST_F(CallByNameTest, EmptyTextBecomesEmptyBothWays)
{
    // An empty text written by name is stored as Empty, and the write still marks the registry as
    // changed.
    Let(QStringLiteral("ZZZ_Namestpfl"), Variant(QString()));
    EXPECT_EQ(reg.Namestpfl, Variant());
    EXPECT_TRUE(reg.Changed);

    reg.Namestpfl = Variant(QString());   // written as a member, not by name
    // The read turns the stored empty text into Empty as well; this is no error, so nothing is
    // logged.
    EXPECT_EQ(Get(QStringLiteral("ZZZ_Namestpfl")), Variant());
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(CallByNameTest, ZeroAndFalseAreStoredAsSuch)
{
    // Unlike the empty text, 0 and False are values, so they come back unchanged and with their
    // own type.
    Let(QStringLiteral("ZZZ_Namestpfl"), Variant(0));
    EXPECT_EQ(Get(QStringLiteral("ZZZ_Namestpfl")), Variant(0));
    Let(QStringLiteral("ZZZ_Namestpfl"), Variant(false));
    EXPECT_EQ(Get(QStringLiteral("ZZZ_Namestpfl")), Variant(false));
}

TEST_F(CallByNameTest, SecondArgumentEmptyTextIsEmptiedInCallersVariable)
{
    const Variant key(QStringLiteral("|1"));
    Variant value{QString()};
    // With a key the value is the second argument; the call writes Empty back through the pointer
    // into the caller's variable and creates the entry "|1" holding Empty.
    modMain::MyCallByName(&reg, Variant("ZZZ_Betrag"), byname::VbLet, QStringLiteral("Test 3"), &key, &value);
    EXPECT_EQ(value, Variant());
    ASSERT_TRUE(reg.Betrag.contains(QStringLiteral("|1")));
    EXPECT_EQ(reg.Betrag[QStringLiteral("|1")], Variant());
}

TEST_F(CallByNameTest, NamesMatchWithoutRegardToCase)
{
    // The two names differ in case from each other and from the member, yet address the same
    // field.
    Let(QStringLiteral("zzz_NAMESTPFL"), Variant("Huber"));
    EXPECT_EQ(Get(QStringLiteral("ZZZ_namestpfl")), Variant("Huber"));
}

TEST_F(CallByNameTest, RepeatableFieldTakesTheInstanceKeyAsText)
{
    // The key "3" is passed as text, and the same text later finds the stored 12.5.
    const Variant key(QStringLiteral("3"));
    Variant value(12.5);
    modMain::MyCallByName(&reg, Variant("ZZZ_Betrag"), byname::VbLet, QStringLiteral("Test 4"), &key, &value);
    EXPECT_EQ(Get(QStringLiteral("ZZZ_Betrag"), &key), Variant(12.5));
}

TEST_F(CallByNameTest, ObjectMemberReadByNameGivesItsValue)
{
    // The global is pointed at reg so the call and the global refer to one registry; with the
    // single Betrag entry 2.5, summe must read 2.5.
    modDaten::Eingabefelder = &reg;
    reg.Betrag.insert(QStringLiteral("|1"), Variant(2.5));
    EXPECT_EQ(Get(QStringLiteral("summe")), Variant(2.5));
}

TEST_F(CallByNameTest, FailuresAreLoggedWithTagAndGiveEmpty)
{
    struct Case {
        const char* what;
        std::function<Variant(TinyRegistry&)> call;
        const char* logLine;
    };
    const Variant key(QStringLiteral("|1"));
    const std::vector<Case> cases = {
        {"unknown member",
         [](TinyRegistry& r) {
             // Call types are plain numbers here: 2 acts as a read and 4 as a write, as the
             // failure each case expects shows.
             return modMain::MyCallByName(&r, Variant("ZZZ_Gibtsnicht"), 2, QStringLiteral("ATextbox_Validate 1"));
         },
         "Error in MyCallByName with Property ZZZ_Gibtsnicht ATextbox_Validate 1 "
         "Objekt unterstützt diese Eigenschaft oder Methode nicht"},
        {"repeatable field read without a key",
         [](TinyRegistry& r) { return modMain::MyCallByName(&r, Variant("ZZZ_Betrag"), 2, QStringLiteral("Lade 2")); },
         "Error in MyCallByName with Property ZZZ_Betrag Lade 2 "
         "Falsche Anzahl an Argumenten oder ungültige Zuweisung zu einer Eigenschaft"},
        {"plain field read with a key",
         [&key](TinyRegistry& r) {
             return modMain::MyCallByName(&r, Variant("ZZZ_Namestpfl"), 2, QStringLiteral("AddMaskVariables 1"), &key);
         },
         "Error in MyCallByName with Property ZZZ_Namestpfl AddMaskVariables 1 "
         "Falsche Anzahl an Argumenten oder ungültige Zuweisung zu einer Eigenschaft"},
        {"check box given a text that is no truth value",
         [](TinyRegistry& r) {
             Variant v("vielleicht");
             return modMain::MyCallByName(&r, Variant("ZZZ_FBStPfl"), 4, QStringLiteral("Mandant_Neu 1"), &v);
         },
         "Error in MyCallByName with Property ZZZ_FBStPfl Mandant_Neu 1 Typen unverträglich"},
        {"let without a value",
         [](TinyRegistry& r) { return modMain::MyCallByName(&r, Variant("ZZZ_Namestpfl"), 4, QStringLiteral("X 1")); },
         "Error in MyCallByName with Property ZZZ_Namestpfl X 1 "
         "Falsche Anzahl an Argumenten oder ungültige Zuweisung zu einer Eigenschaft"},
        {"member that fails",
         [](TinyRegistry& r) { return modMain::MyCallByName(&r, Variant("ZZZ_Fehler"), 2, QStringLiteral("Value 1")); },
         "Error in MyCallByName with Property ZZZ_Fehler Value 1 Division durch Null"},
        {"no object",
         [](TinyRegistry&) { return modMain::MyCallByName(nullptr, Variant("ZZZ_Namestpfl"), 2, QStringLiteral("Y 1")); },
         "Error in MyCallByName with Property ZZZ_Namestpfl Y 1 "
         "Objektvariable oder With-Blockvariable nicht festgelegt"},
    };
    // Clearing the log before each case makes the count of 1 belong to that case alone; only the
    // tail from " --> " on is compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modDaten::ErrorLog.Clear();
        EXPECT_EQ(c.call(reg), Variant());
        ASSERT_EQ(Log().size(), 1);
        EXPECT_TRUE(Log().front().endsWith(QString::fromUtf8(" --> ") + QString::fromUtf8(c.logLine)))
            << Log().front().toStdString();
    }
    // No failing write may reach the registry: the rejected check-box text leaves the box unset
    // and nothing is marked changed.
    EXPECT_FALSE(reg.FBStPfl);
    EXPECT_FALSE(reg.Changed);
}

TEST_F(CallByNameTest, CheckBoxTakesNumbersAndTruthWords)
{
    for (const auto& [input, expected] : std::vector<std::pair<Variant, bool>>{
             {Variant(), false}, {Variant(0), false}, {Variant(2), true}, {Variant("1"), true},
             {Variant("TRUE"), true}, {Variant("false"), false}, {Variant(-1.5), true}}) {
        SCOPED_TRACE(vb::DebugText(input).toStdString());
        // Setting the box to the opposite first makes each row prove the write took place; for
        // example Empty must clear a set box and -1,5 must set a cleared one.
        reg.FBStPfl = !expected;
        Let(QStringLiteral("ZZZ_FBStPfl"), input);
        EXPECT_EQ(reg.FBStPfl, expected);
    }
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(CallByNameTest, OtherCallTypesDoNothing)
{
    reg.Namestpfl = Variant("x");
    // Types 1 and 8 act as neither read nor write: they return Empty, store nothing and log
    // nothing.
    for (int type : {1, 8}) {
        Variant v("neu");
        EXPECT_EQ(modMain::MyCallByName(&reg, Variant("ZZZ_Namestpfl"), type, QStringLiteral("T 1"), &v), Variant());
    }
    EXPECT_EQ(reg.Namestpfl, Variant("x"));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(CallByNameTest, GetWithOnlySecondArgumentReadsWithoutArguments)
{
    reg.Namestpfl = Variant("Maier");
    // With the first argument null the read takes no key and ignores the second argument.
    Variant second("ignored");
    EXPECT_EQ(modMain::MyCallByName(&reg, Variant("ZZZ_Namestpfl"), 2, QStringLiteral("T 1"), nullptr, &second),
              Variant("Maier"));
}

}  // namespace
