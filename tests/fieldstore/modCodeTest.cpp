// The participant id's scrambler and its key.

#include "Settings.h"
#include "modCode.h"
#include "modDaten.h"

#include <gtest/gtest.h>

namespace {

// One row: plain text, key, the expected scrambled text, and a reason printed on failure.
struct Fall {
    QString text;
    QString key;
    QString verschluesselt;
    const char* grund;
};

class Verschluesseln : public ::testing::TestWithParam<Fall> {};

// The scrambled text must match exactly and decode back to the original text.
TEST_P(Verschluesseln, EncodesAndDecodesBack)
{
    const Fall& f = GetParam();
    // An empty optional means a character could not be carried.
    const auto v = modCode::EncodeKeyed(f.text, f.key);
    ASSERT_TRUE(v.has_value()) << f.grund;
    EXPECT_EQ(*v, f.verschluesselt) << f.grund;
    EXPECT_EQ(modCode::DecodeKeyed(*v, f.key), f.text) << f.grund;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Verschluesseln,
    ::testing::Values(
        Fall{QString(), QStringLiteral("k3y9ab01"), QString(), "the empty text"},
        // 158 ("ž") + 97 ("a") is exactly 255; 159 ("Ÿ") + 97 is 256, which wraps to 1.
        Fall{QStringLiteral("ž"), QStringLiteral("a"), QString(QChar(255)), "a sum of 255"},
        Fall{QStringLiteral("Ÿ"), QStringLiteral("a"), QString(QChar(1)), "a sum of 256"},
        // The key starts again at the third character.
        Fall{QStringLiteral("AAA"), QStringLiteral("ab"), QString(QChar(65 + 97)) + QChar(65 + 98) + QChar(65 + 97),
             "the key repeats"},
        Fall{QStringLiteral("B"), QStringLiteral("0"), QString(QChar(66 + 48)), "a digit as key"}));

// For characters of Windows-1252 beyond Latin-1, such as the dash and the German quotes, the
// scrambled text keeps the length, holds no NUL, and decodes back unchanged.
TEST(Scrambler, RoundTripKeepsEveryCarriedCode)
{
    const QString key = QStringLiteral("z9y8x7w6");
    for (const QString& text : {QStringLiteral("ABCabc0123"), QStringLiteral("Müller & Söhne – „Büro“")}) {
        const auto v = modCode::EncodeKeyed(text, key);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->size(), text.size());
        EXPECT_FALSE(v->contains(QChar(0)));
        EXPECT_EQ(modCode::DecodeKeyed(*v, key), text);
    }
}

// Each refusal writes one line to ErrorLog, so three refused calls give a count of 3. Resetting
// before and after keeps the count independent of other tests.
TEST(Scrambler, RefusesWhatItCannotCarry)
{
    modDaten::Reset();
    const QString key = QStringLiteral("abcdefgh");
    EXPECT_FALSE(modCode::EncodeKeyed(QStringLiteral("ÿ"), key).has_value()) << "code 255 would decode to 0";
    EXPECT_FALSE(modCode::EncodeKeyed(QStringLiteral("Ω"), key).has_value()) << "not in Windows-1252";
    EXPECT_FALSE(modCode::DecodeKeyed(QStringLiteral("Ω"), key).has_value());
    EXPECT_EQ(modDaten::ErrorLog.Count(), 3);
    modDaten::Reset();
}

// With the stored key deleted, a new 8-character key of lowercase letters and digits is made. The
// second call returns the same key, so the key is kept in the settings, which are deleted again at
// the end.
TEST(Scrambler, TheKeyIsMadeOnceAndKept)
{
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("TeilnIDSchluessel"));
    const QString key = modCode::TeilnehmerSchluessel();
    EXPECT_EQ(key.size(), 8);
    for (const QChar c : key)
        EXPECT_TRUE((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit());
    EXPECT_EQ(modCode::TeilnehmerSchluessel(), key);
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("TeilnIDSchluessel"));
}

}  // namespace
