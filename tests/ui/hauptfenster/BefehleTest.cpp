// The commands that check, compute and show: each computing command on a new engine, the check
// before it, the capital-income question, and the forms command that never asks it.

#include "CheckDriver.h"
#include "clsError.h"
#include "Fehlerfenster.h"
#include "MaskFensterFixture.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "frmBerechnung.h"
#include "frmFormulare.h"

#include <QApplication>
#include <QTimer>

namespace {

// The message window of the checks as a stand-in: it records how it was asked and answers as
// told (True: the user did not go on).
struct Aufzeichnung {
    int aufrufe = 0;
    bool gesamt = false;
    bool vorAnzeigen = false;
    bool antwort = false;
};

class Aufzeichner : public modPlausible::Fehlerfenster {
public:
    explicit Aufzeichner(Aufzeichnung& a) : a_(a) {}
    bool Execute(bool GesamtPruefung, bool VorAnzeigen) override
    {
        ++a_.aufrufe;
        a_.gesamt = GesamtPruefung;
        a_.vorAnzeigen = VorAnzeigen;
        return a_.antwort;
    }

private:
    Aufzeichnung& a_;
};

class BefehleTest : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        modPlausible::SetzeFehlerfensterFabrik([this] { return std::make_unique<Aufzeichner>(fenster_); });
    }
    void TearDown() override
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        MaskFensterMitAntwortenTest::TearDown();
    }
    // Marks the engine in place, so that a new one is told from it.
    static void MarkiereMaschine() { modDaten::Berechnung->strOptKapEKBerechnung = QStringLiteral("alt"); }
    static bool NeueMaschine() { return modDaten::Berechnung->strOptKapEKBerechnung != QLatin1String("alt"); }
    // Closes each computation window once it shows; counts them.
    void SchliesseBerechnungsfenster(int& gezeigt)
    {
        auto* timer = new QTimer(fenster.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [&gezeigt] {
            if (auto* w = qobject_cast<frmBerechnung*>(QApplication::activeModalWidget()); w != nullptr && w->isVisible()) {
                ++gezeigt;
                w->reject();
            }
        });
        timer->start();
    }

    Aufzeichnung fenster_;
};

TEST_F(BefehleTest, CheckShowsTheWholeClientsListAsAPlainList)
{
    Zeigen();
    fenster->SetPanelText(QStringLiteral("S1"), QStringLiteral("alt"));
    QTest::keyClick(fenster.get(), Qt::Key_F9);
    ASSERT_GT(modDaten::AktuelleFehlerliste().Count(), 0) << "an empty client lacks its personal data";
    EXPECT_EQ(fenster_.aufrufe, 1);
    EXPECT_TRUE(fenster_.gesamt);
    EXPECT_FALSE(fenster_.vorAnzeigen);
    // The status line is brought up to date first.
    EXPECT_NE(fenster->PanelText(QStringLiteral("S1")), QStringLiteral("alt"));
}

TEST_F(BefehleTest, ComputationShownRunsBeforeTheCheckAndShowsNothingWhenTheUserStops)
{
    Zeigen();
    MarkiereMaschine();
    fenster_.antwort = true;
    int gezeigt = 0;
    SchliesseBerechnungsfenster(gezeigt);
    QTest::keyClick(fenster.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(fenster_.aufrufe, 1);
    EXPECT_TRUE(fenster_.vorAnzeigen);
    EXPECT_TRUE(NeueMaschine());
    EXPECT_EQ(gezeigt, 0);

    // Going on past the messages shows the notice in a window of its own, each time.
    fenster_.antwort = false;
    fenster->SetPanelText(QStringLiteral("S1"), QStringLiteral("alt"));
    QTest::keyClick(fenster.get(), Qt::Key_R, Qt::ControlModifier);
    fenster->panSymbol_ButtonClick(QStringLiteral("rechnen"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_NE(fenster->PanelText(QStringLiteral("S1")), QStringLiteral("alt"));
}

TEST_F(BefehleTest, FormsAreBuiltOnANewEngineWithoutTheCapitalQuestionAndTheStatusLineStays)
{
    Zeigen();
    fenster->SetPanelText(QStringLiteral("S1"), QStringLiteral("alt"));
    MarkiereMaschine();
    fenster_.antwort = true;
    QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fenster_.aufrufe, 1);
    EXPECT_FALSE(NeueMaschine()) << "the user stopped at the messages: nothing is computed";
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);

    fenster_.antwort = false;
    // The forms window opens modally on L1; it is closed as soon as it shows.
    QString gezeigtesFormular;
    QTimer schliessen;
    QObject::connect(&schliessen, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* formulare = qobject_cast<frmFormulare*>(w); formulare && formulare->isVisible()) {
                gezeigtesFormular = formulare->Modell().Def.Kuerzel;
                formulare->close();
            }
    });
    schliessen.start(10);
    fenster->panSymbol_ButtonClick(QStringLiteral("ansicht"));
    EXPECT_TRUE(NeueMaschine());
    EXPECT_EQ(gezeigtesFormular, "L1");
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S1")), QStringLiteral("alt"));
}

struct Frage {
    bool tarifDefault;
    int antwort;
    const char* variante;
    const char* textBeginn;
};

class CapitalQuestionTest : public BefehleTest, public ::testing::WithParamInterface<Frage> {};

TEST_P(CapitalQuestionTest, TheAnswerForcesTheVariantOfTheNextRun)
{
    const Frage& f = GetParam();
    clsBerechnung& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    b.bolWarnungKapEKGuenstigkeit = true;
    b.bolKapEKTarifDefault = f.tarifDefault;
    prompts.AnswerMsgBox(f.antwort);
    fenster->AskFavourableCapitalTaxation();
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(QString::fromUtf8(f.textBeginn)));
    // Yes and No, no icon.
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNo);
    EXPECT_EQ(modDaten::Berechnung->strOptKapEKBerechnung, QString::fromLatin1(f.variante));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CapitalQuestionTest,
    ::testing::Values(Frage{true, prompt::vbYes, "End", "Soll der Quandor die günstigere Berechnung"},
                      Frage{true, prompt::vbNo, "Tarif", "Soll der Quandor die günstigere Berechnung"},
                      Frage{false, prompt::vbYes, "Tarif", "Nach Ihren Eingaben würde eine Regelbesteuerung"},
                      Frage{false, prompt::vbNo, "End", "Nach Ihren Eingaben würde eine Regelbesteuerung"}));

TEST_F(BefehleTest, NoQuestionWhenTheRunGivesNoChoice)
{
    clsBerechnung& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    b.bolWarnungKapEKGuenstigkeit = false;
    fenster->AskFavourableCapitalTaxation();
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_TRUE(modDaten::Berechnung->strOptKapEKBerechnung.isEmpty());
}

}  // namespace
