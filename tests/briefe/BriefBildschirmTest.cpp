// The letter window "MbFE" as a user sees it: shown on the screen of the platform the test runs
// on and saved as a picture where BRIEF_BILD says (the Xvfb test sets it; elsewhere skipped).

#include "BriefFixture.h"
#include "frmMusterbrief.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

class BriefBildschirm : public BriefProgramm {};

TEST_F(BriefBildschirm, LetterWindowOnTheScreen)
{
    const QString bild = qEnvironmentVariable("BRIEF_BILD");
    if (bild.isEmpty())
        GTEST_SKIP() << "only under Xvfb";
    Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
    frmMusterbrief brief;
    brief.SetHeute(QDate(2015, 2, 3));
    ASSERT_TRUE(brief.Laden(QStringLiteral("MbFE"), QStringLiteral("&Fristverlängerung wegen &Erkrankung"), true));
    brief.resize(800, 760);
    brief.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&brief));
    QTest::qWait(300);
    const QPixmap aufnahme = brief.screen()->grabWindow(brief.winId());
    ASSERT_FALSE(aufnahme.isNull());
    ASSERT_TRUE(aufnahme.save(bild));
    // Something was drawn: the letter's text is dark on light.
    const QImage img = aufnahme.toImage();
    int dunkel = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            dunkel += qGray(img.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(dunkel, 200);
}
