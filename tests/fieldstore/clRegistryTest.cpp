// The registry's values in their own INI file: the results and quirks the callers rely on.

#include "ScriptedPrompt.h"
#include "Settings.h"
#include "VbError.h"
#include "clRegistry.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

// The key path below HKEY_CURRENT_USER that most tests use; the INI file keeps it as the
// slash-separated group path that WritesTheBytesOfItsType reads back directly.
const QString kPfad = QStringLiteral("Software\\Pelnor\\Test");

// Clears the whole INI store before and after each test, so no value, key or subkey written by one
// test is seen by the next.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { Leeren(); }
    void TearDown() override { Leeren(); }
    // Opens the same user-scope INI file that WritesTheBytesOfItsType reads straight from disk,
    // removes every entry and writes the empty state out at once.
    static void Leeren()
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, modMain::kAppName, QStringLiteral("Registry"));
        s.clear();
        s.sync();
    }
    // Creates the path and then opens it. A failed open counts as a test failure but still returns
    // a default key, so the test runs on and reports its other checks.
    RegSchluessel Schluessel(const QString& pfad = kPfad)
    {
        r.CreateNewKey(pfad, reg::HKEY_CURRENT_USER);
        const auto k = clRegistry::OpenKey(reg::HKEY_CURRENT_USER, pfad);
        EXPECT_TRUE(k.has_value());
        return k.value_or(RegSchluessel{});
    }
    clRegistry r;
};

// Text read through RegValueGet keeps its NUL and gains a blank, while QueryValueEx returns it
// without them. An Integer written by RegValueSet reads back as a Long.
TEST_F(Registry, ReadsTextsWithTheirNulAndABlankAndNumbersAsLong)
{
    const RegSchluessel k = Schluessel();
    EXPECT_EQ(r.SetValueEx(k, QStringLiteral("Name"), reg::REG_SZ, vb::Variant("C:\\Prog")), 0);
    vb::Variant v;
    EXPECT_EQ(r.RegValueGet(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("Name"), v), 0);
    // 7 characters stored with their NUL give 9: the text, NUL and a blank.
    EXPECT_EQ(v.stringValue(), QStringLiteral("C:\\Prog") + QChar(0) + QLatin1Char(' '));

    // RegValueSet takes the type from the Variant; the table below shows an Integer stored as
    // REG_DWORD.
    EXPECT_EQ(r.RegValueSet(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("Zahl"), vb::Variant::Integer(5)), 0);
    EXPECT_EQ(r.RegValueGet(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("Zahl"), v), 0);
    EXPECT_EQ(v.type(), vb::VarType::Long);
    EXPECT_EQ(v.longValue(), 5);

    vb::Variant q;
    // Unlike RegValueGet above, QueryValueEx returns the bare 7 characters.
    EXPECT_EQ(r.QueryValueEx(k, QStringLiteral("Name"), q), 0);
    EXPECT_EQ(q.stringValue(), QStringLiteral("C:\\Prog"));
}

// What a write leaves: its result, the type and the bytes of the stored value.
struct Schreibfall {
    // Any text other than "set" selects SetValueEx.
    const char* wie;     // "set": RegValueSet; "ex": SetValueEx
    long typ;            // for SetValueEx
    vb::Variant wert;
    // The return code the write must give, checked even when nothing is stored.
    long ergebnis;
    long gespeicherterTyp;   // 0: nothing written
    // The raw value bytes, compared as hex after the type number and a colon.
    QByteArray bytes;
};

class RegistrySchreiben : public Registry, public ::testing::WithParamInterface<Schreibfall> {};

TEST_P(RegistrySchreiben, WritesTheBytesOfItsType)
{
    const Schreibfall& f = GetParam();
    const RegSchluessel k = Schluessel();
    const long ergebnis = QByteArray(f.wie) == "set"
                              ? r.RegValueSet(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("W"), f.wert)
                              : r.SetValueEx(k, QStringLiteral("W"), f.typ, f.wert);
    EXPECT_EQ(ergebnis, f.ergebnis);
    QSettings s(QSettings::IniFormat, QSettings::UserScope, modMain::kAppName, QStringLiteral("Registry"));
    // Bypasses clRegistry. For "yes" as REG_SZ the entry reads QString::number(REG_SZ) +
    // ":79657300", the text plus its NUL.
    const QString text = s.value(QStringLiteral("HKEY_CURRENT_USER/Software/Pelnor/Test/W")).toString();
    // An empty text shows that no entry exists at all.
    if (f.gespeicherterTyp == 0) {
        EXPECT_TRUE(text.isEmpty());
    } else {
        EXPECT_EQ(text, QString::number(f.gespeicherterTyp) + QLatin1Char(':') + QString::fromLatin1(f.bytes.toHex()));
    }
}

// Two writes return 0 yet store nothing: a Bool through RegValueSet and text as REG_BINARY. The
// text "12" given as REG_DWORD is stored as 12 in 4 little-endian bytes.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, RegistrySchreiben,
    ::testing::Values(
        Schreibfall{"set", 0, vb::Variant("yes"), 0, reg::REG_SZ, QByteArray("yes\0", 4)},
        Schreibfall{"set", 0, vb::Variant::Integer(1), 0, reg::REG_DWORD, QByteArray("\1\0\0\0", 4)},
        Schreibfall{"set", 0, vb::Variant(true), 0, 0, {}},
        Schreibfall{"ex", reg::REG_SZ, vb::Variant("yes"), 0, reg::REG_SZ, QByteArray("yes\0", 4)},
        Schreibfall{"ex", reg::REG_DWORD, vb::Variant("12"), 0, reg::REG_DWORD, QByteArray("\x0c\0\0\0", 4)},
        Schreibfall{"ex", reg::REG_BINARY, vb::Variant("x"), 0, 0, {}}));

// A missing key or value gives 2, and a write below a missing key gives 2 as well. A REG_BINARY
// value reads through RegValueGet with 0 but through QueryValueEx with -1.
TEST_F(Registry, MissingKeysAndValuesAndOtherTypes)
{
    vb::Variant v(QStringLiteral("vorher"));
    EXPECT_EQ(r.RegValueGet(reg::HKEY_CURRENT_USER, QStringLiteral("Software\\Fehlt"), QStringLiteral("X"), v), 2);
    EXPECT_EQ(r.RegValueSet(reg::HKEY_CURRENT_USER, QStringLiteral("Software\\Fehlt"), QStringLiteral("X"), vb::Variant("a")), 2);
    EXPECT_FALSE(clRegistry::OpenKey(reg::HKEY_CURRENT_USER, QStringLiteral("Software\\Fehlt")).has_value())
        << "a write below a missing key creates nothing";
    const RegSchluessel k = Schluessel();
    EXPECT_EQ(r.RegValueGet(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("X"), v), 2);
    EXPECT_EQ(r.QueryValueEx(k, QStringLiteral("X"), v), 2);
    // Bypasses the type checks, which is the only way here to get a REG_BINARY value, since
    // SetValueEx drops one.
    clRegistry::WriteRaw(k, QStringLiteral("Bin"), reg::REG_BINARY, QByteArray("\1\2", 2));
    EXPECT_EQ(r.RegValueGet(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("Bin"), v), 0);
    EXPECT_EQ(r.QueryValueEx(k, QStringLiteral("Bin"), v), -1);
    // After all these reads, v still holds the text it started with.
    EXPECT_EQ(v.stringValue(), QStringLiteral("vorher"));
    // A non-numeric text for REG_DWORD throws instead of returning a code.
    EXPECT_THROW(r.SetValueEx(k, QStringLiteral("D"), reg::REG_DWORD, vb::Variant("abc")), vb::VbError);
}

// GetSubKeys filters names by the letters "ab" together, in any case. With a fourth argument of 4,
// only the two matches that carry a Path value come back, each paired with that value.
TEST_F(Registry, SubKeysFilteredWithTheirPath)
{
    // A missing parent key gives no list at all rather than an empty one.
    EXPECT_FALSE(r.GetSubKeys(reg::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Fehlt")).has_value());
    // The parent is created first, so that the subkeys below it can be made.
    Schluessel();
    for (const char* name : {"Abxy", "xAbc", "aXb", "ABCDE", "ohne"})
        Schluessel(kPfad + QLatin1Char('\\') + QString::fromLatin1(name));
    r.RegValueSet(reg::HKEY_CURRENT_USER, kPfad + QStringLiteral("\\Abxy"), QStringLiteral("Path"), vb::Variant("/opt"));
    r.RegValueSet(reg::HKEY_CURRENT_USER, kPfad + QStringLiteral("\\xAbc"), QStringLiteral("Path"), vb::Variant("/usr"));

    const auto alle = r.GetSubKeys(reg::HKEY_CURRENT_USER, kPfad);
    ASSERT_TRUE(alle.has_value());
    EXPECT_EQ(alle->size(), 5);

    const auto ab = r.GetSubKeys(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("ab"));
    ASSERT_TRUE(ab.has_value());
    QStringList namen;
    for (const auto& [name, pfad] : *ab)
        namen << name;
    // Sorted, because the order of the returned subkeys is not checked.
    namen.sort();
    EXPECT_EQ(namen, (QStringList{"ABCDE", "Abxy", "xAbc"})) << "\"aXb\" holds the letters apart";

    const auto vier = r.GetSubKeys(reg::HKEY_CURRENT_USER, kPfad, QStringLiteral("ab"), 4);
    ASSERT_TRUE(vier.has_value());
    ASSERT_EQ(vier->size(), 2);
    for (const auto& [name, pfad] : *vier) {
        // A path of 4 characters stored with its NUL reads as 5: the NUL goes, the blank stays.
        EXPECT_EQ(pfad, name == QLatin1String("Abxy") ? QStringLiteral("/opt ") : QStringLiteral("/usr ")) << name.toStdString();
    }
    // A subkey without a Path value is paired with a null QString in the unfiltered list.
    for (const auto& [name, pfad] : *alle) {
        if (name == QLatin1String("ohne")) {
            EXPECT_EQ(pfad, QString());
        }
    }
}

TEST_F(Registry, QueryValueShowsTheValue)
{
    const RegSchluessel k = Schluessel();
    r.SetValueEx(k, QStringLiteral("Name"), reg::REG_SZ, vb::Variant("abc"));
    prompt::ScriptedPrompt prompts;
    // Routes the message box of QueryValue to the scripted answers, which record each box asked.
    prompt::ScopedPrompt scope(prompts);
    // The answer is queued before the call that shows the box.
    prompts.AnswerMsgBox(prompt::vbOK);
    r.QueryValue(kPfad, QStringLiteral("Name"));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("abc"));
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Pellinor 2015"));
}

}  // namespace
