// The mask switch and the navigation through the tree: the commands' tree order, the toolbar's
// back and forward buttons, the user's click against a selection made by code, the leave check
// of a changed mask, a node without a record, and a refused entry that cancels the command.

#include "CheckDriver.h"
#include "Fehlerfenster.h"
#include "MaskFensterFixture.h"
#include "clsEingabefelder.h"
#include "clsError.h"
#include "frmError.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

namespace {

// Counts the runs of the mask switch: each run hides the mask area before it clears it.
class SwitchZaehler : public QObject {
public:
    // Installs itself as an event filter on the mask area, so every Hide of that widget counts as
    // one run of the switch.
    explicit SwitchZaehler(QWidget* pic) { pic->installEventFilter(this); }
    int laeufe = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++laeufe;
        // Returns false so the Hide still reaches the mask area; the filter only counts.
        return false;
    }
};

// Unlike AntworteMit in the mask switch test, which stops after one window, this timer keeps
// polling every 5 ms for the whole test. It answers every visible modal frmError with the current
// antwort and counts it in gezeigt. Parented to the window, it is deleted with it.
class NavigationTest : public MaskFensterTest {
protected:
    // The program's message window for the checks, as the program installs it.
    // Its window is answered with the key `antwort` once it shows; `gezeigt` counts them.
    void SetUp() override
    {
        MaskFensterTest::SetUp();
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
        auto* timer = new QTimer(fenster.get());
        timer->setInterval(5);
        // The lambda reads antwort at each tick, so a test can switch from Key_N to Key_J between
        // two clicks.
        QObject::connect(timer, &QTimer::timeout, [this] {
            auto* dlg = qobject_cast<frmError*>(QApplication::activeModalWidget());
            if (dlg == nullptr || !dlg->isVisible())
                return;
            ++gezeigt;
            QTest::keyClick(dlg->txtError, antwort);
        });
        timer->start();
    }
    void TearDown() override
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        MaskFensterTest::TearDown();
    }
    // Gewaehlt is the key the tree model holds as selected, and Aktuell is the key of the view's
    // current index. The tests check both, together with the mask shown.
    QString Gewaehlt() const { return modDaten::MaskenBaum().SelectedKey(); }
    QString Aktuell() const { return fenster->trvTree()->currentIndex().data(MaskTree::KeyRole).toString(); }

    // A click of the user on the node's text.
    void Klicke(const QString& key)
    {
        // scrollTo comes first, so the centre of visualRect lies inside the viewport and the click
        // hits the node. processEvents lets the switch it starts run before the caller checks.
        QTreeView* baum = fenster->trvTree();
        const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
        baum->scrollTo(index);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    // Finds the toolbar action by object name and reports whether it is enabled; an unknown name
    // adds a test failure and counts as off.
    bool KnopfAn(const char* key) const
    {
        for (QAction* a : fenster->panSymbol()->actions())
            if (a->objectName() == QLatin1String(key))
                return a->isEnabled();
        ADD_FAILURE() << key;
        return false;
    }

    // Key_J answers every window unless a test sets another key; gezeigt counts the windows
    // answered.
    Qt::Key antwort = Qt::Key_J;
    int gezeigt = 0;
};

// One navigation step: the node shown first, the key pressed on the main window, whether the tree
// is collapsed before it, the node expected afterwards, and the reason printed on failure.
struct Schritt {
    const char* von;
    Qt::Key taste;
    bool zugeklappt;   // every node collapsed first
    const char* nach;
    const char* grund;
};

class NavigationOrderTest : public NavigationTest, public ::testing::WithParamInterface<Schritt> {};

// A key that moves must run the switch exactly once and leave the mask, the tree's selection, its
// current index and AktKnotenKey all on the target. A key that cannot move, such as F6 on "Start",
// must not run it at all.
TEST_P(NavigationOrderTest, EachCommandSwitchesOnceToItsNodeInTreeOrder)
{
    const Schritt& s = GetParam();
    Zeigen();
    Waehle(QString::fromLatin1(s.von));
    if (s.zugeklappt) {
        // Collapsing every node in the view lets the "zugeklappt" rows check that F7 follows the
        // tree and not just the visible rows.
        for (const QString& key : modDaten::MaskenBaum().Keys())
            fenster->trvTree()->setExpanded(modDaten::MaskenBaum().IndexOf(key), false);
    }
    // Installed after the first switch, so only the key's switch is counted.
    SwitchZaehler zaehler(&Pic());
    QTest::keyClick(fenster.get(), s.taste);
    const QString nach = QString::fromLatin1(s.nach);
    EXPECT_EQ(modDaten::AktMaske.Name, nach) << s.grund;
    EXPECT_EQ(Gewaehlt(), nach) << s.grund;
    EXPECT_EQ(Aktuell(), nach) << s.grund;
    EXPECT_EQ(modDaten::AktKnotenKey, nach) << s.grund;
    const bool bewegt = qstrcmp(s.von, s.nach) != 0;
    EXPECT_EQ(zaehler.laeufe, bewegt ? 1 : 0) << s.grund;
}

// F7 on "PersDaten" leads to its child "AmtlicheAnga" whether the node is expanded or collapsed.
// F6 on "Einkuenfte" goes back into "Kind", the last descendant of the sibling before it.
INSTANTIATE_TEST_SUITE_P(
    TreeOrder, NavigationOrderTest,
    ::testing::Values(Schritt{"PersDaten", Qt::Key_F7, false, "AmtlicheAnga", "children before siblings"},
                      Schritt{"PersDaten", Qt::Key_F7, true, "AmtlicheAnga", "a collapsed node goes to its first child"},
                      Schritt{"Kind", Qt::Key_F7, false, "Einkuenfte", "after the last child the parent's next sibling"},
                      Schritt{"AmtlicheAnga", Qt::Key_F6, false, "PersDaten", "the first child goes back to its parent"},
                      Schritt{"Einkuenfte", Qt::Key_F6, false, "Kind", "back into the last descendant of the sibling"},
                      Schritt{"Start", Qt::Key_F6, false, "Start", "the first node has no predecessor"},
                      Schritt{"Gesamt", Qt::Key_F7, false, "Gesamt", "the last node has no successor"},
                      Schritt{"Kind", Qt::Key_F5, false, "Start", "first mask"},
                      Schritt{"PersDaten", Qt::Key_F8, false, "Gesamt", "last top-level mask"}));

// "zurueck" is off on the first top-level node "Start", "vor" is off on the last one, "Gesamt",
// and both are on in between.
TEST_F(NavigationTest, BackAndForwardButtonsFollowTheFirstAndLastTopLevelNode)
{
    Zeigen();
    Waehle(QStringLiteral("Start"));
    EXPECT_FALSE(KnopfAn("zurueck"));
    EXPECT_TRUE(KnopfAn("vor"));
    Waehle(QStringLiteral("PersDaten"));
    EXPECT_TRUE(KnopfAn("zurueck"));
    EXPECT_TRUE(KnopfAn("vor"));
    Waehle(QStringLiteral("Gesamt"));
    EXPECT_TRUE(KnopfAn("zurueck"));
    EXPECT_FALSE(KnopfAn("vor"));
    // The menu items stay on.
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("Mnu_NaechsterMaske"))->isEnabled());
}

TEST_F(NavigationTest, TheForwardButtonIsOffOnTheLastTopLevelNodeEvenWithChildren)
{
    // letzter is the last sibling of the tree's first key. The node NeueMaske made for "Unter" is
    // removed and added again as its child, so the last top-level node now has a child.
    MaskTree& baum = modDaten::MaskenBaum();
    const QString letzter = baum.LastSibling(baum.Keys().value(0));
    NeueMaske(QStringLiteral("Unter"), {});
    baum.Remove(QStringLiteral("Unter"));
    baum.Add(letzter, MaskTree::tvwChild, QStringLiteral("Unter"), QStringLiteral("Unter"));
    Zeigen();
    Waehle(letzter);
    // "vor" stays off there, although F7 still moves on into "Unter".
    EXPECT_FALSE(KnopfAn("vor"));
    QTest::keyClick(fenster.get(), Qt::Key_F7);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Unter"));
}

// setCurrentIndex from code changes the view's current index without a switch. A click switches
// once, and a second click on the node shown switches again. Up on the focused tree switches as a
// click does, to the node the view now has as current.
TEST_F(NavigationTest, AUsersClickSwitchesOnceASelectionByCodeNever)
{
    Zeigen();
    Waehle(QStringLiteral("PersDaten"));
    SwitchZaehler zaehler(&Pic());
    fenster->trvTree()->setCurrentIndex(modDaten::MaskenBaum().IndexOf(QStringLiteral("Einkuenfte")));
    EXPECT_EQ(zaehler.laeufe, 0);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));

    Klicke(QStringLiteral("Sonderausgab"));
    EXPECT_EQ(zaehler.laeufe, 1);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Sonderausgab"));
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Sonderausgab"));

    // A click on the node shown builds its mask again, once.
    Klicke(QStringLiteral("Sonderausgab"));
    EXPECT_EQ(zaehler.laeufe, 2);

    // The arrow keys on the tree choose a node as a click does.
    fenster->trvTree()->setFocus();
    QTest::keyClick(fenster->trvTree(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(zaehler.laeufe, 3);
    EXPECT_EQ(modDaten::AktMaske.Name, Aktuell());
}

TEST_F(NavigationTest, ExpandAndCollapseAllRunTheSwitchForTheSelectedNode)
{
    Zeigen();
    Waehle(QStringLiteral("PersDaten"));
    SwitchZaehler zaehler(&Pic());
    // Each of the two tree commands runs exactly one switch for the selected node, which stays
    // "PersDaten". After expanding all, the view and the tree model agree that "PersDaten" is
    // expanded.
    fenster->AktionAusfuehren(QStringLiteral("Mnu_NurToplevelmaskenAnzeigen"));
    EXPECT_FALSE(fenster->trvTree()->isExpanded(modDaten::MaskenBaum().IndexOf(QStringLiteral("PersDaten"))));
    EXPECT_EQ(zaehler.laeufe, 1);
    fenster->AktionAusfuehren(QStringLiteral("Mnu_AlleMaskenAnzeigen"));
    EXPECT_TRUE(fenster->trvTree()->isExpanded(modDaten::MaskenBaum().IndexOf(QStringLiteral("PersDaten"))));
    EXPECT_TRUE(modDaten::MaskenBaum().Expanded(QStringLiteral("PersDaten")));
    EXPECT_EQ(zaehler.laeufe, 2);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
}

TEST_F(NavigationTest, LeavingAChangedMaskWithErrorsAsksAndNeinStaysWithTheFocusOnItsFirstField)
{
    Zeigen();
    Klicke(QStringLiteral("PersDaten"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    // The first field is taken before leaving, because the focus must be back on it after "Nein".
    QWidget* erstes = modDaten::ErstesControl;
    ASSERT_NE(erstes, nullptr);
    // Set by hand so that leaving runs the checks. With Key_N the switch is undone completely: the
    // mask, the selection, the current index, the visible area and the busy flag.
    modDaten::AktMaske.Geaendert = true;
    antwort = Qt::Key_N;
    Klicke(QStringLiteral("Einkuenfte"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    EXPECT_EQ(Aktuell(), QStringLiteral("PersDaten"));
    EXPECT_EQ(Gewaehlt(), QStringLiteral("PersDaten"));
    // The tree marks the node shown, not the one pressed.
    const QItemSelectionModel* auswahl = fenster->trvTree()->selectionModel();
    EXPECT_TRUE(auswahl->isSelected(modDaten::MaskenBaum().IndexOf(QStringLiteral("PersDaten"))));
    EXPECT_FALSE(auswahl->isSelected(modDaten::MaskenBaum().IndexOf(QStringLiteral("Einkuenfte"))));
    EXPECT_TRUE(Pic().isVisible());
    // The window's focus is on it again (it takes it back when the message window has gone).
    EXPECT_EQ(fenster->focusWidget(), erstes);
    EXPECT_FALSE(modDaten::Beschaeftigt);

    antwort = Qt::Key_J;
    Klicke(QStringLiteral("Einkuenfte"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Einkuenfte"));
    // With Key_J the switch goes on, and the node left behind carries the error picture.
    EXPECT_EQ(modDaten::MaskenBaum().Image(QStringLiteral("PersDaten")), modPlausible::kFehlerBild);
}

TEST_F(NavigationTest, AMarkGoesWhenTheChangedMaskIsCleanAndStaysWhenItIsUnchanged)
{
    MaskTree& baum = modDaten::MaskenBaum();
    // familie is the tree picture index of the Einkuenfte row's Grafik in the mask table: the
    // image the node must show again once its changed mask passes the checks.
    const int familie = modMaske::GrafikIndex(
        modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(QStringLiteral("Einkuenfte"))].Grafik);
    Zeigen();

    // Unchanged: no check runs, the mark stays.
    baum.SetImage(QStringLiteral("Einkuenfte"), modPlausible::kFehlerBild);
    Waehle(QStringLiteral("Einkuenfte"));
    Waehle(QStringLiteral("Start"));
    EXPECT_EQ(baum.Image(QStringLiteral("Einkuenfte")), modPlausible::kFehlerBild);

    // Changed, and the checks find nothing on it: the mask's own picture comes back.
    Waehle(QStringLiteral("Einkuenfte"));
    modDaten::AktMaske.Geaendert = true;
    Waehle(QStringLiteral("Start"));
    EXPECT_EQ(baum.Image(QStringLiteral("Einkuenfte")), familie);
    EXPECT_EQ(gezeigt, 0);
}

// With LadeVorgang set, the changed mask is left without any check. The 30 ms wait lets the 5 ms
// answering timer run, so a window that had shown would be counted in gezeigt. After the switch
// the mask area stays hidden.
TEST_F(NavigationTest, WhileAClientOpensTheSwitchChecksNothingAndLeavesTheAreaHidden)
{
    Zeigen();
    Waehle(QStringLiteral("PersDaten"));
    modDaten::AktMaske.Geaendert = true;
    modDaten::LadeVorgang = true;
    Waehle(QStringLiteral("Einkuenfte"));
    modDaten::LadeVorgang = false;
    QTest::qWait(30);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Einkuenfte"));
    EXPECT_FALSE(Pic().isVisible());
}

TEST_F(NavigationTest, ANodeWithoutARecordKeepsTheShownMaskAndLogsOneLine)
{
    // A top-level node whose key "Ohne" has no mask record. Clicking it writes exactly one log
    // entry and leaves the shown mask, its text box count, the selection, the current index, the
    // visible area and the busy flag as they were.
    modDaten::MaskenBaum().Add(QString(), MaskTree::tvwLast, QStringLiteral("Ohne"), QStringLiteral("Ohne Maske"));
    Zeigen();
    Klicke(QStringLiteral("PersDaten"));
    const int felder = modDaten::AktMaske.AnzahlTextbox;
    const quint64 vorher = modDaten::ErrorLog.Added();
    Klicke(QStringLiteral("Ohne"));
    EXPECT_EQ(modDaten::ErrorLog.Added(), vorher + 1);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    EXPECT_EQ(modDaten::AktMaske.AnzahlTextbox, felder);
    EXPECT_EQ(Gewaehlt(), QStringLiteral("PersDaten"));
    EXPECT_EQ(Aktuell(), QStringLiteral("PersDaten"));
    EXPECT_TRUE(Pic().isVisible());
    EXPECT_FALSE(modDaten::Beschaeftigt);
}

TEST_F(NavigationTest, ARefusedEntryCancelsTheCommandAndAValidOneIsStoredFirst)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    QLineEdit* box = NamensfeldMaske();
    QTest::keyClicks(box, QStringLiteral("x"));
    // "x" in the default name box is refused: F5 shows the message, stays on mask "T" and keeps
    // the focus. The toolbar's "zurueck" does the same, and close() returns false after a third
    // message.
    QTest::keyClick(fenster.get(), Qt::Key_F5);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("T"));
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The toolbar asks the same; so does closing the window.
    fenster->panSymbol_ButtonClick(QStringLiteral("zurueck"));
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 2);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("T"));
    EXPECT_FALSE(fenster->close());
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 3);

    // setText puts a valid text in without key events. F5 then raises no further message, stores
    // "42" into Namestpfl before switching and goes to "Start".
    box->setText(QStringLiteral("42"));
    QTest::keyClick(fenster.get(), Qt::Key_F5);
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 3);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Start"));
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().Namestpfl), QStringLiteral("42"));
}

TEST_F(NavigationTest, KnotenExistsAndCheckNodeOKAnswerForTheTreesKeys)
{
    // KnotenExists compares keys case-sensitively, so "persdaten" is not found, and it answers
    // false for "Kind|7". checkNodeOK refuses an empty key.
    EXPECT_TRUE(fenster->KnotenExists(QStringLiteral("PersDaten")));
    EXPECT_FALSE(fenster->KnotenExists(QStringLiteral("persdaten")));
    EXPECT_FALSE(fenster->KnotenExists(QStringLiteral("Kind|7")));
    EXPECT_TRUE(fenster->checkNodeOK(QStringLiteral("Gesamt")));
    EXPECT_FALSE(fenster->checkNodeOK(QString()));
}

}  // namespace
