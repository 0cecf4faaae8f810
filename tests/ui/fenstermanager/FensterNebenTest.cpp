// The windows the main window opens beside itself, on a real X server under openbox: the help
// window and the wizard's summary stand within the screen and leave the tree free, the forms
// window opens over the main window, and a place saved beyond the screen comes back into it.

#include "Fensterbild.h"
#include "Fensterplatz.h"
#include "Prompt.h"
#include "Settings.h"
#include "StartUp.h"
#include "clHelp.h"
#include "frmApplication.h"
#include "frmAssistent.h"
#include "modDaten.h"
#include "modFenster.h"
#include "modMain.h"
#include "modMandant.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class FensterNebenUnterOpenbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fensterbild::UnterFenstermanager())
            GTEST_SKIP() << "only on an X server with a window manager (tests/support/mit_openbox.sh)";
        prompt::Install(&prompts);
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.SetFolder(QString());
        fenster = std::make_unique<frmApplication>();
        // As large as the main window opens on a small screen: little room beside it.
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        fenster->setGeometry(frei.left() + 130, frei.top() + 40, 1020, frei.height() - 80);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->frameGeometry().size() != fenster->geometry().size(); }, 5000));
        fenster->trvTree_NodeClick(QStringLiteral("PersDaten"));
        QTest::qWait(200);
    }
    void TearDown() override
    {
        fenster.reset();
        modMandant::Freigeben();
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
        prompt::Install(nullptr);
        vb::DeleteSetting(modMain::kAppName, QStringLiteral("frmFormulare"));
    }

    // Waits until the window manager framed the window and the frame settled.
    static QRect Rahmen(QWidget& w)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.frameGeometry().size() != w.geometry().size(); }, 5000));
        QTest::qWait(300);
        return w.frameGeometry();
    }
    QRect Baum() const
    {
        const QTreeView* baum = fenster->trvTree();
        return QRect(baum->mapToGlobal(QPoint(0, 0)), baum->size());
    }
    static QString Text(QRect r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    prompt::ScriptedPrompt prompts;
    std::unique_ptr<frmApplication> fenster;
};

TEST_F(FensterNebenUnterOpenbox, TheHelpWindowStandsWithinTheScreenBesideTheTree)
{
    ASSERT_TRUE(modMain::Help().RH_ShowHelp(fenster.get(), clHelp::HH_HELP_CONTEXT, 8000));
    QWidget* hilfe = modMain::Help().Fenster();
    ASSERT_NE(hilfe, nullptr);
    const QRect r = Rahmen(*hilfe);
    fensterbild::Speichern(hilfe, "hilfefenster-neben-dem-baum");
    const QRect frei = hilfe->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(r)) << Text(r).toStdString() << " in " << Text(frei).toStdString();
    EXPECT_FALSE(r.intersects(Baum())) << Text(r).toStdString() << " over the tree " << Text(Baum()).toStdString();
    hilfe->close();
}

TEST_F(FensterNebenUnterOpenbox, TheWizardSummaryStandsWithinTheScreenBesideTheTree)
{
    // The wizard closed at once: the summary opens however the wizard was closed.
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [] {
        if (auto* dlg = qobject_cast<frmAssistent*>(QApplication::activeModalWidget()))
            dlg->close();
    });
    uhr.start();
    fenster->AktionAusfuehren(QStringLiteral("Mnu_Assistent"));
    uhr.stop();
    QWidget* zf = fenster->AssistentZusammenfassung();
    ASSERT_NE(zf, nullptr);
    const QRect r = Rahmen(*zf);
    fensterbild::Speichern(zf, "assistent-zusammenfassung-platz");
    const QRect frei = zf->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(r)) << Text(r).toStdString() << " in " << Text(frei).toStdString();
    EXPECT_FALSE(r.intersects(Baum())) << Text(r).toStdString() << " over the tree " << Text(Baum()).toStdString();
    zf->close();
}

// The forms window's way of opening: over the main window the first time, where it was left
// after, and a place left beyond the screen's edge comes back into it.
TEST_F(FensterNebenUnterOpenbox, AWindowOpenedOverTheMainWindowOrAtItsSavedPlaceStandsWithinTheScreen)
{
    const QRect frei = fenster->screen()->availableGeometry();
    const auto oeffnen = [this](const char* bild) {
        QMainWindow w;
        w.setObjectName(QStringLiteral("frmFormulare"));
        w.resize(1000, 735);
        if (!modFenster::PlatzWiederherstellen(w))
            modFenster::UeberOeffnen(w, *fenster);
        w.show();
        const QRect r = Rahmen(w);
        fensterbild::Speichern(&w, bild);
        return r;
    };
    const QRect erst = oeffnen("formulare-erstes-mal");
    EXPECT_TRUE(frei.contains(erst)) << Text(erst).toStdString();
    EXPECT_LE((erst.center() - fenster->frameGeometry().center()).manhattanLength(), 30)
        << Text(erst).toStdString() << " over " << Text(fenster->frameGeometry()).toStdString();
    // Saved half beyond the right and the bottom edge.
    fensterplatz::Setzen(QStringLiteral("frmFormulare"), "15000|9000", "15000|11025");
    const QRect zurueck = oeffnen("formulare-vom-rand-zurueck");
    EXPECT_TRUE(frei.contains(zurueck)) << Text(zurueck).toStdString() << " in " << Text(frei).toStdString();
}

}  // namespace
