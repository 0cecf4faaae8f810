// The main window's layout in twips: the figures, and the window that applies them.

#include "FensterLayout.h"
#include "MaskFensterFixture.h"
#include "MaskPic.h"
#include "ScriptedPrompt.h"
#include "clHelp.h"
#include "MaskBereich.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include "ctrlMSIE.h"
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using namespace fensterlayout;

TEST(FensterLayoutTest, TheMaskAreaIsCentredInTheFreeWidthRightOfTheTree)
{
    Masse m;  // 15360 wide, tree 4980, mask area 7095
    const Ergebnis e = Berechne(m);
    EXPECT_DOUBLE_EQ(e.FreieBreite, 3285);
    EXPECT_DOUBLE_EQ(e.MaskeLinks, 4980 + 1642.5);
    EXPECT_DOUBLE_EQ(e.UeberschriftLinks, e.MaskeLinks);
    EXPECT_EQ(std::lround(e.MaskeLinks / 15), 442) << "441.5 pixels land on the next whole pixel";
}

TEST(FensterLayoutTest, AWideTreeLeavesAtLeast200AndTheMaskAreaRunsPastTheEdge)
{
    Masse m;
    m.BaumBreite = 9000;
    const Ergebnis e = Berechne(m);
    EXPECT_DOUBLE_EQ(e.FreieBreite, 200);
    EXPECT_DOUBLE_EQ(e.MaskeLinks, 9100);
    EXPECT_GT(e.MaskeLinks + m.MaskeBreite, m.AussenBreite);
}

TEST(FensterLayoutTest, TheHeadingUnderlineIsCentredUnderAShortTextAndAsWideAsTheLabelUnderALongOne)
{
    struct Fall {
        double text;
        double links;
        double breite;
    };
    const double l = 4980 + 1642.5;
    const Fall faelle[] = {
        {2000, l + 5610 / 2.0 - 100 - 1000, 2200},  // short: 100 beyond each end
        {5609, l + 5610 / 2.0 - 100 - 5609 / 2.0, 5809},
        {5610, l, 5610},  // as wide as the label: the label's width
        {7000, l, 5610},
    };
    for (const Fall& f : faelle) {
        Masse m;
        m.UeberschriftText = f.text;
        const Ergebnis e = Berechne(m);
        EXPECT_DOUBLE_EQ(e.UnterstrichLinks, f.links) << f.text;
        EXPECT_DOUBLE_EQ(e.UnterstrichBreite, f.breite) << f.text;
    }
}

TEST(FensterLayoutTest, HelpPaneStartPageJournalsAndSplitterFollowTheTree)
{
    Masse m;
    m.ClientBreite = 15240;
    m.ClientHoehe = 10800;
    m.StatusHoehe = 300;
    const Ergebnis e = Berechne(m);
    EXPECT_DOUBLE_EQ(e.BaumHoehe, 10800 - 945 - 300 - 140);
    EXPECT_DOUBLE_EQ(e.Startseite.Links, 5080);
    EXPECT_DOUBLE_EQ(e.Startseite.Oben, 945);
    EXPECT_DOUBLE_EQ(e.Startseite.Breite, 15240 - 5080);
    EXPECT_DOUBLE_EQ(e.Startseite.Hoehe, e.BaumHoehe);
    EXPECT_DOUBLE_EQ(e.Hilfe.Links, 5080);
    EXPECT_DOUBLE_EQ(e.Hilfe.Oben, 1440 + 5895 + 100);
    EXPECT_DOUBLE_EQ(e.Hilfe.Hoehe, 10800 - 7435 - 300 - 140);
    EXPECT_DOUBLE_EQ(e.EinBelege.Oben, 2700);
    EXPECT_DOUBLE_EQ(e.AusBelege.Oben, 3100);
    EXPECT_DOUBLE_EQ(e.EinBelege.Oben + e.EinBelege.Hoehe, 945 + e.BaumHoehe) << "down to the tree's bottom";
    EXPECT_DOUBLE_EQ(e.AusBelege.Oben + e.AusBelege.Hoehe, 945 + e.BaumHoehe);
    EXPECT_DOUBLE_EQ(e.Mover.Links, 4980);
    EXPECT_DOUBLE_EQ(e.Mover.Breite, 90);
    EXPECT_DOUBLE_EQ(e.LinieGrauUnten, 10800 - 300 - 30);
    EXPECT_DOUBLE_EQ(e.LinieWeissUnten, 10800 - 300 - 20);
}

TEST(FensterLayoutTest, TheSplitterKeepsTheTreeBetween20And80Percent)
{
    const std::pair<double, double> faelle[] = {{0, 0.2}, {-500, 0.2}, {3072, 0.2}, {7680, 0.5},
                                                {12288, 0.8}, {20000, 0.8}};
    for (const auto& [kante, anteil] : faelle)
        EXPECT_DOUBLE_EQ(BaumAnteil(kante, 15360), anteil) << kante;
}

// With PELLINOR_SCREENSHOT_DIR set (a run under a real display), the window as a picture.
void Bild(QWidget& fenster, const char* name)
{
    const QString ordner = qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    QTest::qWait(200);
    fenster.grab().save(QDir(ordner).filePath(QString::fromLatin1(name)));
}

// The shipped masks and a main window.
using FensterLayoutFensterTest = MaskFensterTest;

TEST_F(FensterLayoutFensterTest, TheWindowPlacesItsPartsByTheFigures)
{
    frmApplication& fenster = *this->fenster;
    fenster.resize(1024, 768);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWidget* bereich = fenster.Bereich();
    EXPECT_EQ(fenster.trvTree()->width(), 332) << "4980 twips";
    EXPECT_EQ(fenster.imgMover()->x(), 332);
    EXPECT_EQ(fenster.imgMover()->width(), 6);
    // The toolbar may make the window a little wider than its least width.
    const double aussen = fenster.frameGeometry().width() * 15.0;
    ASSERT_GE(aussen, 15360);
    const double frei = std::max(200.0, std::nearbyint(aussen - 4980 - bereich->width() * 15));
    EXPECT_EQ(bereich->x(), std::lround((4980 + frei / 2) / 15));
    EXPECT_EQ(fenster.ctrlMSIE1()->x(), std::lround(5080 / 15.0));
    EXPECT_EQ(fenster.ctrlMSIE1()->x() + fenster.ctrlMSIE1()->width(), fenster.centralWidget()->width());
    // The help pane lies under the mask area, 100 twips below it, and ends 140 above the bottom.
    EXPECT_NEAR(fenster.wbHelp()->y(), bereich->y() + bereich->height() + 7, 1);
    EXPECT_NEAR(fenster.wbHelp()->y() + fenster.wbHelp()->height(), fenster.centralWidget()->height() - 9, 1);
    // Under the toolbar the two-line rule (white at 830, gray at 840), then the tree at 945 down
    // to 140 above the bottom, with the empty shadow tree behind it; the bottom rule just above
    // the status bar (gray, then white).
    QWidget* flaeche = fenster.centralWidget();
    const auto regel = [&](const char* name) { return flaeche->findChild<QWidget*>(QLatin1String(name)); };
    for (const char* name : {"LineWhite", "LineGray", "LineGrayBottom", "LineWhiteBottom"}) {
        ASSERT_NE(regel(name), nullptr) << name;
        EXPECT_EQ(regel(name)->width(), flaeche->width()) << name;
        EXPECT_EQ(regel(name)->height(), 1) << name;
        EXPECT_TRUE(regel(name)->isVisible()) << name;
    }
    EXPECT_EQ(regel("LineWhite")->y(), 0);
    EXPECT_EQ(regel("LineGray")->y(), 1);
    EXPECT_EQ(regel("LineGrayBottom")->y(), flaeche->height() - 2);
    EXPECT_EQ(regel("LineWhiteBottom")->y(), flaeche->height() - 1);
    EXPECT_EQ(fenster.trvTree()->y(), std::lround((945 - 830) / 15.0));
    EXPECT_NEAR(fenster.trvTree()->y() + fenster.trvTree()->height(), flaeche->height() - 9, 1);
    auto* schatten = flaeche->findChild<QTreeView*>(QStringLiteral("tvShaddow"));
    ASSERT_NE(schatten, nullptr);
    EXPECT_EQ(schatten->geometry(), fenster.trvTree()->geometry());
    EXPECT_TRUE(schatten->isVisible());
    EXPECT_EQ(schatten->model() == nullptr || schatten->model()->rowCount() == 0, true);
}

TEST_F(FensterLayoutFensterTest, TheReceiptJournalsLieInTheClientAreaUnderTheirFramesDownToTheTreesBottom)
{
    frmApplication& fenster = *this->fenster;
    BetriebMitJournalen();
    fenster.resize(1100, 820);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    MaskBereich& b = *fenster.Bereich();
    QWidget* flaeche = fenster.centralWidget();
    QTreeView* baum = fenster.trvTree();
    ASSERT_EQ(baum->width(), 332);
    struct Fall {
        const char* key;
        QTableView* journal;
        QGroupBox* rahmen;
        QTableView* anderes;
        double oben;   // in the window's client area, whose central part begins at 830
    };
    const Fall faelle[] = {{"BelegeEin|1", b.tgEinBelege, b.fraBelegeEin, b.tgAusBelege, 2700},
                           {"BelegeAus|1", b.tgAusBelege, b.fraBelegeAus, b.tgEinBelege, 3100}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        fenster.trvTree_NodeClick(QString::fromLatin1(f.key));
        ASSERT_TRUE(f.journal->isVisible());
        EXPECT_FALSE(f.anderes->isVisible());
        // A child of the client area, not of its frame.
        EXPECT_EQ(f.journal->parentWidget(), flaeche);
        EXPECT_FALSE(f.rahmen->isAncestorOf(f.journal));
        // The start page's left (tree width + 100) and width, from the top down to the tree's bottom.
        EXPECT_EQ(f.journal->x(), std::lround((4980 + 100) / 15.0));
        EXPECT_EQ(f.journal->x() + f.journal->width(), flaeche->width());
        EXPECT_EQ(f.journal->y(), std::lround((f.oben - 830) / 15.0));
        EXPECT_NEAR(f.journal->y() + f.journal->height(), baum->y() + baum->height(), 1);
        // The frame lies on the mask area at 80, as wide as it, and its entry rows fit in it
        // above the journal.
        EXPECT_EQ(f.rahmen->parentWidget(), fenster.Pic());
        EXPECT_EQ(f.rahmen->pos(), QPoint(0, std::lround(80 / 15.0)));
        EXPECT_EQ(f.rahmen->width(), std::lround(7095 / 15.0));
        EXPECT_LE(f.rahmen->layout()->minimumSize().height(), f.rahmen->height());
        for (QWidget* w : f.rahmen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(f.rahmen->rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_LT(f.rahmen->mapTo(flaeche, QPoint(0, f.rahmen->height())).y(), f.journal->y());
        // The journal covers the mask area and the help pane where it lies.
        const QPoint mitte = f.journal->geometry().center();
        QWidget* getroffen = flaeche->childAt(mitte);
        EXPECT_TRUE(getroffen == f.journal || f.journal->isAncestorOf(getroffen));
    }
    // Another mask, the start page and a hidden mask area hide the journals.
    fenster.trvTree_NodeClick(QStringLiteral("PersDaten"));
    EXPECT_FALSE(b.tgEinBelege->isVisible());
    EXPECT_FALSE(b.tgAusBelege->isVisible());
    fenster.trvTree_NodeClick(QStringLiteral("BelegeEin|1"));
    ASSERT_TRUE(b.tgEinBelege->isVisible());
    fenster.MaskenbereichZeigen(false);
    EXPECT_FALSE(b.tgEinBelege->isVisible());
    fenster.MaskenbereichZeigen(true);
    EXPECT_TRUE(b.tgEinBelege->isVisible()) << "back with the area while its mask is shown";
    Bild(fenster, "einnahmenbelege-layout.png");
    fenster.trvTree_NodeClick(QStringLiteral("Start"));
    EXPECT_FALSE(b.tgEinBelege->isVisible());
}

TEST_F(FensterLayoutFensterTest, TheMaskAreaScrollsSidewaysOnlyForAMaskReachingPastItsWidth)
{
    frmApplication& fenster = *this->fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    struct Fall {
        const char* key;
        int links;      // of the check box, in twips
        bool seitwaerts;
    };
    // Each mask has a check box in its first row; the area is 7095 wide and the last control
    // keeps a margin of 120 where it reaches past it. A row far down makes the area scroll
    // downwards, which takes the room of the vertical scroll bar from its width. A box without
    // caption is 350 wide: "Randvoll" ends right at the area's edge.
    const Fall faelle[] = {{"Schmal", 120, false},
                           {"Knapp", 7095 - 1500 - 150, false},
                           {"Randvoll", 7095 - 350, false},
                           {"Breit", 7000, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        MaskenControl c = Zeile(ControlType::CheckBox, QString(), QStringLiteral("Box") + QLatin1String(f.key), f.links, 120);
        MaskenControl unten = Zeile(ControlType::CheckBox, QString(), QStringLiteral("Unten") + QLatin1String(f.key), 120, 9000);
        NeueMaske(QString::fromLatin1(f.key), {c, unten});
        fenster.trvTree_NodeClick(QString::fromLatin1(f.key));
        QCoreApplication::processEvents();
        QScrollArea* scroll = fenster.Bereich()->Scroll();
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), f.seitwaerts);
        if (f.seitwaerts)
            EXPECT_GT(fenster.Pic()->width(), std::lround(7095 / 15.0));
        else
            EXPECT_EQ(fenster.Pic()->width(), std::lround(7095 / 15.0));
    }
}

TEST_F(FensterLayoutFensterTest, TheWindowSnapsBackToItsLeastSize)
{
    frmApplication& fenster = *this->fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_GE(fenster.frameGeometry().width(), 1024);
    EXPECT_GE(fenster.frameGeometry().height(), 768);
    fenster.resize(1200, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.size(), QSize(1200, 900));
}

TEST_F(FensterLayoutFensterTest, DraggingTheSplitterStopsAt20And80PercentOfTheOuterWidth)
{
    frmApplication& fenster = *this->fenster;
    fenster.resize(1024, 768);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWidget* mover = fenster.imgMover();
    const int aussen = fenster.frameGeometry().width();
    QTest::mousePress(mover, Qt::LeftButton, {}, QPoint(3, 50));
    QTest::mouseMove(mover, QPoint(-600, 50));
    EXPECT_DOUBLE_EQ(fenster.dblTreeRatio(), 0.2);
    EXPECT_EQ(fenster.trvTree()->width(), std::lround(aussen * 0.2));
    QTest::mouseMove(mover, QPoint(900, 50));
    EXPECT_DOUBLE_EQ(fenster.dblTreeRatio(), 0.8);
    EXPECT_EQ(fenster.trvTree()->width(), std::lround(aussen * 0.8));
    QTest::mouseRelease(mover, Qt::LeftButton, {}, QPoint(900, 50));
    EXPECT_EQ(mover->x(), fenster.trvTree()->x() + fenster.trvTree()->width());
    // Once released, moving does not drag.
    QTest::mouseMove(mover, QPoint(-600, 50));
    EXPECT_DOUBLE_EQ(fenster.dblTreeRatio(), 0.8);
}

TEST_F(FensterLayoutFensterTest, TheStartNodeShowsTheStartPageAMaskShowsTheHelpPaneWhileContextHelpIsOn)
{
    frmApplication& fenster = *this->fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    modDaten::Optionen.KontextHilfeAn = true;
    fenster.trvTree_NodeClick(QStringLiteral("Start"));
    EXPECT_TRUE(fenster.ctrlMSIE1()->isVisible());
    EXPECT_FALSE(fenster.wbHelp()->isVisible()) << "even with the context help on";
    EXPECT_FALSE(fenster.Bereich()->isVisible());
    Bild(fenster, "startseite-layout.png");
    fenster.trvTree_NodeClick(QStringLiteral("PersDaten"));
    EXPECT_FALSE(fenster.ctrlMSIE1()->isVisible());
    EXPECT_TRUE(fenster.wbHelp()->isVisible());
    EXPECT_TRUE(fenster.Bereich()->isVisible());
    EXPECT_EQ(fenster.strLastHelpPage(), QStringLiteral("maske_persdaten.htm")) << "the mask's page";
    Bild(fenster, "hilfebereich.png");
    modDaten::Optionen.KontextHilfeAn = false;
    fenster.trvTree_NodeClick(QStringLiteral("PersDaten"));
    EXPECT_FALSE(fenster.wbHelp()->isVisible());
}

// "Neu" (Strg+N) from a mask: the new client stands on "Start", whose start page alone shows
// there; the mask area with its heading "Start" and underline stays hidden behind it.
TEST_F(FensterLayoutFensterTest, ANewClientShowsTheStartPageWithoutTheMaskAreaOverIt)
{
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->trvTree_NodeClick(QStringLiteral("PersDaten"));
    ASSERT_TRUE(fenster->Bereich()->isVisible());
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerMsgBox(prompt::vbNo);   // were there a question to save: no
    fenster->AktionAusfuehren(QStringLiteral("Mnu_Neu"));
    ASSERT_EQ(modDaten::AktKnotenKey, QStringLiteral("Start"));
    EXPECT_TRUE(fenster->ctrlMSIE1()->isVisible());
    EXPECT_FALSE(fenster->Bereich()->isVisible());
    EXPECT_FALSE(fenster->Bereich()->lbl_Ueberschrift->isVisible());
    Bild(*fenster, "neuer-mandant-startseite.png");
}

TEST_F(FensterLayoutFensterTest, TheContextHelpCommandShowsAndHidesThePaneUnderTheMask)
{
    frmApplication& fenster = *this->fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    modDaten::Optionen.KontextHilfeAn = false;
    fenster.trvTree_NodeClick(QStringLiteral("PersDaten"));
    EXPECT_FALSE(fenster.wbHelp()->isVisible());
    fenster.AktionAusfuehren(QStringLiteral("Mnu_KontextHilfe"));
    EXPECT_TRUE(modDaten::Optionen.KontextHilfeAn);
    EXPECT_TRUE(fenster.wbHelp()->isVisible());
    EXPECT_EQ(fenster.wbHelp()->source().fileName(), QStringLiteral("maske_persdaten.htm"));
    fenster.AktionAusfuehren(QStringLiteral("Mnu_KontextHilfe"));
    EXPECT_FALSE(fenster.wbHelp()->isVisible());

    fenster.AktionAusfuehren(QStringLiteral("Mnu_HilfeSteuerrechtliche"));
    ASSERT_NE(modMain::Help().Fenster(), nullptr);
    EXPECT_EQ(modMain::Help().Browser()->source().fileName(), QStringLiteral("steuerrecht.htm"));
    Bild(*modMain::Help().Fenster(), "hilfefenster.png");
    delete modMain::Help().Fenster();
}

}  // namespace
