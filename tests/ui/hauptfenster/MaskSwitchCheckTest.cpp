// Leaving a changed mask runs its checks: with messages the shared message window asks, "Nein"
// keeps the mask, "Ja" goes on and marks the node left.

#include "CheckDriver.h"
#include "Fehlerfenster.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "StartUp.h"
#include "clsError.h"
#include "frmApplication.h"
#include "frmError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class MaskSwitchCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
    }
    void TearDown() override
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    // The user's click on the node.
    static void Waehle(frmApplication& w, const QString& key)
    {
        QTreeView* baum = w.trvTree();
        const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
        baum->scrollTo(index);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    // Answers the message window with a key once it shows; counts the windows answered.
    static void AntworteMit(Qt::Key key, int& gezeigt)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, key, &gezeigt] {
            auto* dlg = qobject_cast<frmError*>(QApplication::activeModalWidget());
            if (dlg == nullptr || !dlg->isVisible())
                return;
            ++gezeigt;
            QTest::keyClick(dlg->txtError, key);
            timer->stop();
            timer->deleteLater();
        });
        timer->start();
    }
};

TEST_F(MaskSwitchCheckTest, NeinStaysJaGoesOnAndMarks)
{
    frmApplication window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Unchanged (its first field is a check box, which leaves without a check of its own):
    // no check, no window.
    Waehle(window, QStringLiteral("Einkuenfte"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Einkuenfte"));
    ASSERT_FALSE(modDaten::AktMaske.Geaendert);
    Waehle(window, QStringLiteral("Start"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Start"));
    Waehle(window, QStringLiteral("PersDaten"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));

    // Changed, and the empty personal data lack their mandatory fields.
    modDaten::AktMaske.Geaendert = true;
    int gezeigt = 0;
    AntworteMit(Qt::Key_N, gezeigt);
    Waehle(window, QStringLiteral("Einkuenfte"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    EXPECT_EQ(window.trvTree()->currentIndex().data(MaskTree::KeyRole).toString(), QStringLiteral("PersDaten"));
    EXPECT_NE(modDaten::MaskenBaum().Image(QStringLiteral("PersDaten")), modPlausible::kFehlerBild);

    AntworteMit(Qt::Key_J, gezeigt);
    Waehle(window, QStringLiteral("Einkuenfte"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Einkuenfte"));
    EXPECT_EQ(modDaten::MaskenBaum().Image(QStringLiteral("PersDaten")), modPlausible::kFehlerBild);
}

}  // namespace
