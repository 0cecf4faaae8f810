// The windows the main window opens beside itself, on a real X server under openbox: the help
// window and the wizard's summary stand within the screen and leave the mask's input boxes
// free, on the screen the X server has (CTest runs them on 1280 × 800 and 1280 × 1024, where the
// main window leaves no room beside it), with the main window as it first opens and maximised;
// the forms window opens over the main window, and a place saved beyond the screen comes back
// into it.

#include "Fensterbild.h"
#include "Fensterplatz.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "StartUp.h"
#include "clHelp.h"
#include "frmApplication.h"
#include "frmAssistent.h"
#include "MaskData.h"
#include "MaskPic.h"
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

// How the main window stands: as it first opens (its least size, placed by the window
// manager), or maximised.
struct Hauptfenster {
    const char* name;
    bool maximiert;
};

void PrintTo(const Hauptfenster& h, std::ostream* os)
{
    *os << h.name;
}

class FensterNebenUnterOpenbox : public ::testing::TestWithParam<Hauptfenster> {
protected:
    void SetUp() override
    {
        if (!fensterbild::UnterFenstermanager())
            GTEST_SKIP() << "only on an X server with a window manager (tests/support/mit_openbox.sh)";
        ASSERT_TRUE(fensterbild::ModellStarten(&prompts));
        fenster = std::make_unique<frmApplication>();
        if (Fall().maximiert)
            fenster->showMaximized();
        else
            fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->frameGeometry().size() != fenster->geometry().size(); }, 5000));
        QTest::qWait(300);
        fenster->trvTree_NodeClick(QStringLiteral("PersDaten"));
        QTest::qWait(200);
    }
    void TearDown() override
    {
        fenster.reset();
        fensterbild::ModellBeenden();
        vb::DeleteSetting(modMain::kAppName, QStringLiteral("frmFormulare"));
    }

    static Hauptfenster Fall() { return ::testing::TestWithParam<Hauptfenster>::GetParam(); }

    // Waits until the window manager framed the window and the frame settled.
    static QRect Rahmen(QWidget& w)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.frameGeometry().size() != w.geometry().size(); }, 5000));
        QTest::qWait(300);
        return w.frameGeometry();
    }
    // The boxes the user types into and ticks on the shown mask, on the screen.
    QRect Eingabespalte() const
    {
        MaskPic& pic = *fenster->Pic();
        QList<QWidget*> felder;
        for (int i = 0; i < modDaten::AktMaske.AnzahlTextbox; ++i)
            felder << pic.ATextbox[i];
        for (int i = 0; i < modDaten::AktMaske.AnzahlCombo; ++i)
            felder << pic.ACombo[i];
        for (int i = 0; i < modDaten::AktMaske.AnzahlComboNurWerte; ++i)
            felder << pic.AComboNurWerte[i];
        for (int i = 0; i < modDaten::AktMaske.AnzahlCheckbox; ++i)
            felder << pic.ACheckbox[i];
        QRect r;
        for (QWidget* w : felder)
            if (w->isVisible())
                r |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return r;
    }
    static QString Text(QRect r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    // The picture's name: what it shows, the screen and the main window's state.
    std::string Bild(const char* was) const
    {
        const QRect schirm = fenster->screen()->geometry();
        return QStringLiteral("%1-%2x%3-%4").arg(QLatin1String(was)).arg(schirm.width()).arg(schirm.height())
            .arg(QLatin1String(Fall().name)).toStdString();
    }
    // The window stands within the screen, over none of the mask's input boxes, and leaves a
    // readable width.
    void Pruefen(QWidget& w, const char* was, int mindestBreite)
    {
        const QRect r = Rahmen(w);
        fensterbild::Speichern(&w, Bild(was).c_str());
        const QRect frei = w.screen()->availableGeometry();
        const QRect eingaben = Eingabespalte();
        ASSERT_TRUE(eingaben.isValid());
        EXPECT_TRUE(frei.contains(r)) << Text(r).toStdString() << " in " << Text(frei).toStdString();
        EXPECT_FALSE(r.intersects(eingaben)) << Text(r).toStdString() << " over the input boxes " << Text(eingaben).toStdString()
                                             << ", main window " << Text(fenster->frameGeometry()).toStdString();
        EXPECT_GE(w.width(), mindestBreite) << Text(r).toStdString();
    }

    prompt::ScriptedPrompt prompts;
    std::unique_ptr<frmApplication> fenster;
};

TEST_P(FensterNebenUnterOpenbox, TheHelpWindowStandsWithinTheScreenBesideTheInputBoxes)
{
    ASSERT_TRUE(modMain::Help().RH_ShowHelp(fenster.get(), clHelp::HH_HELP_CONTEXT, 8000));
    QWidget* hilfe = modMain::Help().Fenster();
    ASSERT_NE(hilfe, nullptr);
    Pruefen(*hilfe, "hilfefenster", 420);
    hilfe->close();
}

TEST_P(FensterNebenUnterOpenbox, TheWizardSummaryStandsWithinTheScreenBesideTheInputBoxes)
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
    // Its links stand in two columns of a fixed width: it is not made narrower.
    Pruefen(*zf, "assistent-zusammenfassung", zf->minimumWidth());
    zf->close();
}

// The forms window's way of opening: over the main window the first time, where it was left
// after, and a place left beyond the screen's edge comes back into it.
TEST_P(FensterNebenUnterOpenbox, AWindowOpenedOverTheMainWindowOrAtItsSavedPlaceStandsWithinTheScreen)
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
        fensterbild::Speichern(&w, Bild(bild).c_str());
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

INSTANTIATE_TEST_SUITE_P(FensterNebenAufKleinemSchirm, FensterNebenUnterOpenbox,
                         ::testing::Values(Hauptfenster{"erster-start", false}, Hauptfenster{"maximiert", true}),
                         [](const ::testing::TestParamInfo<Hauptfenster>& info) {
                             return info.param.maximiert ? std::string("Maximiert") : std::string("ErsterStart");
                         });

}  // namespace
