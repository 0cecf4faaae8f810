// The settings store: INI files per application, sections and keys, defaults for what was never
// written. Every test program has a settings folder of its own (test_main.cpp).

#include "Settings.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vb::DeleteSetting(QStringLiteral("PelnorTest"), QStringLiteral("Settings"));
        vb::DeleteSetting(QStringLiteral("PelnorAnders"), QStringLiteral("Settings"));
    }
};

TEST_F(SettingsTest, UnwrittenKeysReadAsTheDefault)
{
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "FWI_Typ"), QString());
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "FWI_Typ", "0"), "0");
}

TEST_F(SettingsTest, SavedValuesComeBackPerApplicationAndSection)
{
    vb::SaveSetting("PelnorTest", "Settings", "File1", "/home/a/Müller 2014.qdr");
    vb::SaveSetting("PelnorTest", "Andere", "File1", "x");
    vb::SaveSetting("PelnorAnders", "Settings", "File1", "y");
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "File1"), "/home/a/Müller 2014.qdr");
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Andere", "File1"), "x");
    EXPECT_EQ(vb::GetSetting("PelnorAnders", "Settings", "File1"), "y");
    // A text that looks like a list or a number stays the text it was.
    vb::SaveSetting("PelnorTest", "Settings", "Port", "0080, 1");
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "Port"), "0080, 1");
}

TEST_F(SettingsTest, DeleteRemovesAKeyOrTheSection)
{
    vb::SaveSetting("PelnorTest", "Settings", "A", "1");
    vb::SaveSetting("PelnorTest", "Settings", "B", "2");
    vb::DeleteSetting("PelnorTest", "Settings", "A");
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "A", "weg"), "weg");
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "B"), "2");
    vb::DeleteSetting("PelnorTest", "Settings");
    EXPECT_EQ(vb::GetSetting("PelnorTest", "Settings", "B", "weg"), "weg");
}

TEST_F(SettingsTest, TheProgramsSettingsAreAnIniFileNamedAfterIt)
{
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, "FWI_Typ", "2");
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Pelnor15", "Pelnor15");
    EXPECT_TRUE(ini.fileName().endsWith("Pelnor15/Pelnor15.ini")) << ini.fileName().toStdString();
    EXPECT_EQ(ini.value("Settings/FWI_Typ").toString(), "2");
}

}  // namespace
