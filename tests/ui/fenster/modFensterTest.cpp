// A window's placement in the settings store: saved in twips, restored as whole numbers, and a
// stored text that is no pair of numbers leaves the window as it is.

#include "Settings.h"
#include "VbError.h"
#include "modFenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh, unshown widget at 40,30 with a size of 300 × 200 pixels; its object name
// is the settings section its place is stored under.
class Fensterplatz : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.setObjectName(QStringLiteral("frmPlatzTest"));
        fenster.setGeometry(40, 30, 300, 200);
        // Cleared before as well as after, so a section left by an aborted run cannot feed a
        // restore.
        vb::DeleteSetting(modMain::kAppName, fenster.objectName());
    }
    void TearDown() override { vb::DeleteSetting(modMain::kAppName, fenster.objectName()); }
    // Writes a raw text under the window's section without the save functions, so texts no save
    // would produce can be stored.
    void Setzen(const char* key, const char* text)
    {
        vb::SaveSetting(modMain::kAppName, fenster.objectName(), QString::fromLatin1(key), QString::fromLatin1(text));
    }
    QString Lesen(const char* key)
    {
        return vb::GetSetting(modMain::kAppName, fenster.objectName(), QString::fromLatin1(key));
    }
    QWidget fenster;
};

TEST_F(Fensterplatz, SavesTwipsAndRestoresThem)
{
    fenster.move(80, 60);
    modFenster::SaveWindowPos(fenster);
    // 15 twips per pixel here: 80 × 15 = 1200 and 60 × 15 = 900.
    EXPECT_EQ(Lesen("WindowPos"), QStringLiteral("1200|900"));
    fenster.move(10, 10);
    modFenster::RestoreWindowPos(fenster);
    EXPECT_EQ(fenster.frameGeometry().topLeft(), QPoint(80, 60));

    modFenster::SaveWindowSize(fenster);
    EXPECT_EQ(Lesen("WindowSize"), QStringLiteral("4500|3000"));
    // 6000 / 15 = 400 and 4500 / 15 = 300, the size expected below.
    Setzen("WindowSize", "6000|4500");
    modFenster::RestoreWindowSize(fenster);
    EXPECT_EQ(fenster.frameGeometry().size(), QSize(400, 300));
}

// Stored texts a restore refuses: the window keeps its place and size.
struct Fehlfall {
    const char* text;
    const char* grund;
};
// Reuses the fixture's widget and store, with each row of the table below as the parameter.
class FensterplatzFehler : public Fensterplatz, public ::testing::WithParamInterface<Fehlfall> {};

TEST_P(FensterplatzFehler, LeavesTheWindowAsItIs)
{
    // An empty text stands for nothing saved: the section stays as SetUp cleared it.
    if (*GetParam().text != '\0') {
        Setzen("WindowPos", GetParam().text);
        Setzen("WindowSize", GetParam().text);
    }
    // Taken before both restores, so a partial move by the first restore before it throws would
    // show.
    const QRect vorher = fenster.geometry();
    EXPECT_THROW(modFenster::RestoreWindowPos(fenster), vb::VbError) << GetParam().grund;
    EXPECT_THROW(modFenster::RestoreWindowSize(fenster), vb::VbError) << GetParam().grund;
    EXPECT_EQ(fenster.geometry(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, FensterplatzFehler,
                         ::testing::Values(Fehlfall{"", "never saved"}, Fehlfall{"1200|900|30", "three parts"},
                                           Fehlfall{"1200", "no bar"}, Fehlfall{"|900", "empty part"},
                                           Fehlfall{"abc|900", "no number"},
                                           Fehlfall{"99999999999|900", "beyond 32 bits"}));

TEST_F(Fensterplatz, FractionsRoundToWholeTwipsAndANegativeEdgeStays)
{
    Setzen("WindowPos", "1234,5|-150");
    modFenster::RestoreWindowPos(fenster);
    // 1234 twips (half to even) are 82 pixels; the window still reaches onto the screen.
    EXPECT_EQ(fenster.frameGeometry().topLeft(), QPoint(82, -10));
}

TEST_F(Fensterplatz, APlaceOnNoScreenComesBackOnThePrimaryScreen)
{
    // -900000 / 15 = -60000 pixels in both directions, far off any screen.
    Setzen("WindowPos", "-900000|-900000");
    modFenster::RestoreWindowPos(fenster);
    EXPECT_EQ(fenster.frameGeometry().topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

}  // namespace
