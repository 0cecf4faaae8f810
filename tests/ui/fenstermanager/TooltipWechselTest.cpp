// The main window on a real X server under a window manager (tests/support/mit_openbox.sh starts
// both), driven by real pointer input through xdotool, so that a press and its release reach the
// program as the X server queues them. A check box is ticked, its caption's yellow help box
// shows, then another node of the tree is clicked: the screen must show the new mask.

#include "Fensterbild.h"
#include "MaskPic.h"
#include "MaskTooltip.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMaskeFenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class TooltipWechsel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fensterbild::UnterFenstermanager())
            GTEST_SKIP() << "only on an X server with a window manager (tests/support/mit_openbox.sh)";
        ASSERT_TRUE(fensterbild::ModellStarten(nullptr));
        fenster = std::make_unique<frmApplication>();
        fenster->resize(1100, 850);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fensterbild::Aktivieren(*fenster);
    }
    void TearDown() override
    {
        fenster.reset();
        fensterbild::ModellBeenden();
    }

    // Clicks the node as the user does, with the pointer.
    void KnotenKlicken(const QString& key)
    {
        QTreeView* baum = fenster->trvTree();
        const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            baum->expand(p);
        baum->scrollTo(index);
        QTest::qWait(100);
        fensterbild::Klicken(baum->viewport(), baum->visualRect(index).center());
    }

    std::unique_ptr<frmApplication> fenster;
};

// The wage slip of an employer: "Ich beantrage die Pendlerpauschale" is ticked, which brings the
// slip's commuter node, and its help box shows; then that node is clicked.
TEST_F(TooltipWechsel, TheScreenShowsTheMaskClickedAfterACaptionsHelpBox)
{
    MaskTree& baum = modDaten::MaskenBaum();
    modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {1});
    const QString lohnzettel = QStringLiteral("Arbeitsgeber|1");
    ASSERT_TRUE(baum.Exists(lohnzettel));
    KnotenKlicken(lohnzettel);
    QTRY_COMPARE_WITH_TIMEOUT(modDaten::AktMaske.Name, lohnzettel, 5000);

    MaskPic& pic = *fenster->Pic();
    QCheckBox* box = nullptr;
    for (int i = 1; i <= pic.ACheckbox.UBound() && box == nullptr; ++i)
        if (pic.ACheckbox.Exists(i) && pic.ACheckbox[i]->text().startsWith(QStringLiteral("Ich beantrage die Pendlerpauschale")))
            box = pic.ACheckbox[i];
    ASSERT_NE(box, nullptr) << "no commuter check box on the wage slip";
    ASSERT_TRUE(box->isVisible() && box->isEnabled());

    fensterbild::Klicken(box, QPoint(8, box->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(box->isChecked(), 5000);
    // The pointer rests on it until the yellow box shows.
    fensterbild::Zeigen(box, QPoint(12, box->height() / 2));
    QLabel* hilfe = fenster->findChild<QLabel*>(QStringLiteral("PicToolTip"));
    ASSERT_NE(hilfe, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(hilfe->isVisible(), 5000);
    fensterbild::Speichern(fenster.get(), "tooltip-vorher");

    const quint64 fehlerVorher = modDaten::ErrorLog.Added();
    const QString ziel = QStringLiteral("Pendlerpausc|1");
    QTRY_VERIFY_WITH_TIMEOUT(baum.Exists(ziel), 5000);
    KnotenKlicken(ziel);
    QTRY_COMPARE_WITH_TIMEOUT(modDaten::AktMaske.Name, ziel, 5000);
    QTest::qWait(1500);
    fensterbild::Speichern(fenster.get(), "tooltip-nachher");

    EXPECT_FALSE(hilfe->isVisible());
    EXPECT_EQ(modDaten::ErrorLog.Added(), fehlerVorher) << modDaten::ErrorLog.Entries().join(u'\n').toStdString();
    // What the X server shows of the window is the new mask as the window draws it.
    EXPECT_LT(fensterbild::AnteilAnders(fenster.get()), 0.01);
}

}  // namespace
