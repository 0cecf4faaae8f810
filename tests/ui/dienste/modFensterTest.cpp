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

class Fensterplatz : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.setObjectName(QStringLiteral("frmPlatzTest"));
        fenster.setGeometry(40, 30, 300, 200);
        vb::DeleteSetting(modMain::kAppName, fenster.objectName());
    }
    void TearDown() override { vb::DeleteSetting(modMain::kAppName, fenster.objectName()); }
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
    EXPECT_EQ(Lesen("WindowPos"), QStringLiteral("1200|900"));
    fenster.move(10, 10);
    modFenster::RestoreWindowPos(fenster);
    EXPECT_EQ(fenster.frameGeometry().topLeft(), QPoint(80, 60));

    modFenster::SaveWindowSize(fenster);
    EXPECT_EQ(Lesen("WindowSize"), QStringLiteral("4500|3000"));
    Setzen("WindowSize", "6000|4500");
    modFenster::RestoreWindowSize(fenster);
    EXPECT_EQ(fenster.frameGeometry().size(), QSize(400, 300));
}

// Stored texts a restore refuses: the window keeps its place and size.
struct Fehlfall {
    const char* text;
    const char* grund;
};
class FensterplatzFehler : public Fensterplatz, public ::testing::WithParamInterface<Fehlfall> {};

TEST_P(FensterplatzFehler, LeavesTheWindowAsItIs)
{
    if (*GetParam().text != '\0') {
        Setzen("WindowPos", GetParam().text);
        Setzen("WindowSize", GetParam().text);
    }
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
    Setzen("WindowPos", "-900000|-900000");
    modFenster::RestoreWindowPos(fenster);
    EXPECT_EQ(fenster.frameGeometry().topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

// A window opened beside the user's work: within the screen's free area, on the side with more
// room, as close to the work as that allows, narrower only down to its least width. Where the
// main window leaves no such room (a 1280 pixels wide screen), beside the mask's input boxes and
// their captions, over the tree, at the screen's edge; where even that room is too narrow, at its
// least width over as little of them as that width forces.
TEST(FensterDaneben, StandsBesideTheWorkWithinTheScreen)
{
    const QRect frei(0, 0, 1280, 776);   // a screen of 1280 x 800 below a panel of 24
    const QRect frei1024(0, 0, 1280, 1000);
    // The main window on a 1280 pixels wide screen as it first opens (its least width, centred)
    // and maximised, with the personal data shown: tree and mask, and the mask's rows.
    const QRect arbeit(129, 108, 921, 652);
    const QRect eingaben(577, 160, 447, 390);
    const QRect arbeitMaximiert(1, 104, 1049, 660);
    const QRect eingabenMaximiert(577, 156, 447, 390);
    const QSize hilfe(762, 622);
    const QSize zusammenfassung(379, 530);
    struct Fall {
        const char* was;
        QRect frei;
        QSize rahmen;
        QRect arbeit;
        QRect eingaben;
        int mindest;
        QRect erwartet;
        bool eingabenFrei;
    };
    const Fall faelle[] = {
        // Room on the right: the whole window beside the work, at its top.
        {"Platz rechts", frei, {300, 500}, {100, 50, 800, 600}, {400, 60, 400, 500}, 300, {900, 50, 300, 500}, true},
        // More room on the left: there, its right edge at the work's left edge.
        {"Platz links", frei, {300, 500}, {500, 50, 700, 600}, {700, 60, 400, 500}, 300, {200, 50, 300, 500}, true},
        // A window that may be narrower: as wide as the room, down to its least width.
        {"schmaler", frei, {760, 600}, {129, 60, 600, 600}, {300, 80, 400, 500}, 420, {729, 60, 551, 600}, true},
        // Taller than the screen: as tall as the screen.
        {"zu hoch", frei, {300, 900}, {100, 50, 800, 600}, {400, 60, 400, 500}, 300, {900, 0, 300, 776}, true},
        // No side of the work has room for it: beside the input boxes, over the tree, at the
        // screen's edge (the summary was 19 px below the screen, then over the input boxes).
        {"zu eng", frei, {379, 530}, {129, 300, 921, 600}, {700, 320, 340, 500}, 379, {0, 246, 379, 530}, true},
        {"schmal am Rand", frei, {760, 600}, {129, 60, 921, 600}, {700, 80, 340, 500}, 420, {0, 60, 700, 600}, true},
        {"1280 x 800, Hilfe", frei, hilfe, arbeit, eingaben, 422, {0, 108, 577, 622}, true},
        {"1280 x 800, Zusammenfassung", frei, zusammenfassung, arbeit, eingaben, 379, {0, 108, 379, 530}, true},
        {"1280 x 800 maximiert, Hilfe", frei, hilfe, arbeitMaximiert, eingabenMaximiert, 422, {0, 104, 577, 622}, true},
        {"1280 x 800 maximiert, Zusammenfassung", frei, zusammenfassung, arbeitMaximiert, eingabenMaximiert, 379,
         {0, 104, 379, 530}, true},
        {"1280 x 1024, Hilfe", frei1024, hilfe, arbeit.adjusted(0, 0, 0, 224), eingaben, 422, {0, 108, 577, 622}, true},
        {"1280 x 1024, Zusammenfassung", frei1024, zusammenfassung, arbeit.adjusted(0, 0, 0, 224), eingaben, 379,
         {0, 108, 379, 530}, true},
        {"1280 x 1024 maximiert, Hilfe", frei1024, hilfe, arbeitMaximiert.adjusted(0, 0, 0, 224), eingabenMaximiert,
         422, {0, 104, 577, 622}, true},
        // Too narrow beside the input boxes too: its least width on the side with more room.
        {"zu eng auch neben den Eingaben", frei, hilfe, {0, 100, 1280, 600}, {300, 150, 700, 400}, 422,
         {0, 100, 422, 622}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QRect r = modFenster::Daneben(f.rahmen, f.arbeit, f.eingaben, f.frei, f.mindest);
        EXPECT_EQ(r, f.erwartet);
        EXPECT_TRUE(f.frei.contains(r));
        EXPECT_EQ(!r.intersects(f.eingaben), f.eingabenFrei);
    }
}

TEST(FensterDaneben, CentredOverAWindowWithinTheScreen)
{
    const QRect frei(0, 0, 1280, 776);
    EXPECT_EQ(modFenster::Zentriert({1000, 760}, {129, 20, 1024, 780}, frei), QRect(141, 16, 1000, 760));
    EXPECT_EQ(modFenster::Zentriert({1400, 900}, {129, 20, 1024, 780}, frei), QRect(0, 0, 1280, 776));
    EXPECT_EQ(modFenster::Zentriert({400, 300}, {1100, 600, 300, 300}, frei), QRect(880, 476, 400, 300));
}

}  // namespace
