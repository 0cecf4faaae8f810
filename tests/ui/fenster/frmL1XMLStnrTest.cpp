// The L1 export's tax-number prompt, driven offscreen with real keys and clicks.

#include "BeimDialog.h"
#include "Meldungsbox.h"
#include "ScriptedPrompt.h"
#include "clsEingabefelder.h"
#include "frmL1XMLStnrFenster.h"
#include "modDaten.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class L1StnrPrompt : public ::testing::Test {
protected:
    // The client's tax number is set before FensterInstallieren, so Execute shows the real window
    // filled with that number.
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::NeueEingabefelder().StNr = vb::Variant(QStringLiteral("12 345/6789"));
        frmL1XMLStnr::FensterInstallieren();
    }
    // Clearing the query hook sends later calls back to the windowless prompt service, as the last
    // test relies on.
    void TearDown() override { frmL1XMLStnr::SetzeAbfrage({}); }

    // Execute with the steps run on the shown window; its result and the number handed back.
    std::pair<bool, QString> Frage(std::function<void(frmL1XMLStnr::Fenster&)> schritte)
    {
        // Waiting until the window is active lets the focus and key checks in the steps see the
        // real focus.
        BeimDialog<frmL1XMLStnr::Fenster>([schritte](frmL1XMLStnr::Fenster& d) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            schritte(d);
        });
        // Preset to "vorher" so that the tests can tell whether Execute wrote the out parameter.
        QString stnr = QStringLiteral("vorher");
        const bool ok = frmL1XMLStnr::Execute(stnr);
        return {ok, stnr};
    }
};

// The title "Steuernummer für L1 Fonline Export" whole in the title bar, the note and the
// buttons within the window.
TEST(L1StnrFenster, TheWindowIsWideEnoughForItsTitle)
{
    frmL1XMLStnr::Fenster d;
    // The width must be at least meldungsbox::TitelBreite of the title. Label2, OK and Cancel must
    // lie inside the window, with Cancel to the left of OK.
    EXPECT_GE(d.width(), meldungsbox::TitelBreite(d, d.windowTitle()));
    for (const QWidget* w : {static_cast<QWidget*>(d.Label2), static_cast<QWidget*>(d.cmdOk), static_cast<QWidget*>(d.cmdCancel)})
        EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_LT(d.cmdCancel->geometry().right(), d.cmdOk->x());
}

TEST_F(L1StnrPrompt, EnterConfirmsTheClientsNumberUnchanged)
{
    const auto [ok, stnr] = Frage([](frmL1XMLStnr::Fenster& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Steuernummer für L1 Fonline Export"));
        EXPECT_EQ(d.txtStNr->text(), QStringLiteral("12 345/6789"));
        EXPECT_TRUE(d.txtStNr->alignment() & Qt::AlignRight);
        EXPECT_TRUE(d.cmdOk->hasFocus());
        // OK has the focus by default, so Return on the focused widget confirms.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(stnr, QStringLiteral("12 345/6789"));
}

TEST_F(L1StnrPrompt, AnEditedNumberComesBackAsTypedBlanksKept)
{
    // Leading and trailing blanks, an empty box, blanks only and non-digits all come back exactly
    // as typed, with ok true each time.
    for (const char* getippt : {"  98 765/4321 ", "", "   ", "keine Nummer"}) {
        const auto [ok, stnr] = Frage([getippt](frmL1XMLStnr::Fenster& d) {
            d.txtStNr->selectAll();
            QTest::keyClick(d.txtStNr, Qt::Key_Delete);
            QTest::keyClicks(d.txtStNr, QString::fromUtf8(getippt));
            QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        });
        EXPECT_TRUE(ok) << getippt;
        EXPECT_EQ(stnr, QString::fromUtf8(getippt));
    }
    // Every call starts again from the client data, which the prompt never changes.
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().StNr), QStringLiteral("12 345/6789"));
    // After all those edits, the box again shows the stored number and not the last one typed.
    const auto [ok, stnr] = Frage([](frmL1XMLStnr::Fenster& d) {
        EXPECT_EQ(d.txtStNr->text(), QStringLiteral("12 345/6789"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
}

TEST_F(L1StnrPrompt, CancelAndTheCloseBoxReturnFalseEscDoesNothing)
{
    // The first call confirms, so the false below comes from the close box and is not a result
    // left over.
    auto [ok, stnr] = Frage([](frmL1XMLStnr::Fenster& d) { QTest::mouseClick(d.cmdOk, Qt::LeftButton); });
    ASSERT_TRUE(ok);
    std::tie(ok, stnr) = Frage([](frmL1XMLStnr::Fenster& d) {
        QTest::keyClicks(d.txtStNr, QStringLiteral("0"));
        // Esc leaves the window open. The typed "0" is discarded when the box is closed, and stnr
        // keeps "vorher".
        QTest::keyClick(d.txtStNr, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Esc is no cancel";
        d.close();   // the title bar's close box
    });
    EXPECT_FALSE(ok) << "closed after an earlier confirmed call";
    EXPECT_EQ(stnr, QStringLiteral("vorher"));
    // Cancel behaves like the close box: it returns false and leaves stnr untouched.
    std::tie(ok, stnr) = Frage([](frmL1XMLStnr::Fenster& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(stnr, QStringLiteral("vorher"));
}

// Without the window (tools and model tests) the prompt service asks with the same text.
TEST(L1StnrOhneFenster, ThePromptServiceAsks)
{
    modDaten::Reset();
    // With no window installed, Execute asks the scripted prompt. The first answer, " 1 ", is
    // returned without trimming. The second, nullopt, returns false and leaves stnr as it was.
    frmL1XMLStnr::SetzeAbfrage({});
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerInput(QStringLiteral(" 1 "));
    antworten.AnswerInput(std::nullopt);
    QString stnr;
    EXPECT_TRUE(frmL1XMLStnr::Execute(stnr));
    EXPECT_EQ(stnr, QStringLiteral(" 1 "));
    EXPECT_FALSE(frmL1XMLStnr::Execute(stnr));
    EXPECT_EQ(stnr, QStringLiteral(" 1 "));
    ASSERT_EQ(antworten.asked().size(), 2);
    EXPECT_EQ(antworten.asked()[0].title, QStringLiteral("Steuernummer für L1 Fonline Export"));
    // After Reset there is no client number, so the suggestion is empty.
    EXPECT_EQ(antworten.asked()[0].suggested, QString()) << "no client: an empty box";
}

}  // namespace
