// The proposals of a mask's first visit: commuter months, the education year, and the VAT
// returns' master data and boxes taken from other input.

#include "MaskData.h"
#include "MaskKeys.h"
#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "Vorschlaege.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

namespace {

class VorschlaegeTest : public ::testing::Test {
protected:
    // Each test starts the model from the program folder on reset data. The scripted prompt
    // records message boxes instead of showing them.
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.SetFolder(QString());
        prompt::Install(&prompts);
    }
    void TearDown() override
    {
        // The prompt is removed and the folder cleared so the next test starts from nothing.
        prompt::Install(nullptr);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    clsEingabefelder& F() { return modDaten::AktuelleEingabefelder(); }
    static vb::Variant Wert(const WWCol& feld, const QString& suffix)
    {
        // A suffix with nothing stored gives an empty Variant instead of a null pointer.
        const vb::Variant* v = feld.Stored(suffix);
        return v != nullptr ? *v : vb::Variant();
    }
    static bool Gesehen(const QString& maske)
    {
        return modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(maske)].WasSeen;
    }
    // Passes the mask's own table index; the direct calls below pass -1 instead.
    static void Vorschlagen(const QString& maske) { modMaske::SetzteVorschlaege(maske, modMaske::ErmittleBKArrInd(maske)); }

    prompt::ScriptedPrompt prompts;
};

struct Zeitraum {
    const char* von;
    const char* bis;
    int monate;
    const char* grund;
};

class CommuterMonthsTest : public ::testing::TestWithParam<Zeitraum> {};

TEST_P(CommuterMonthsTest, OnlyTheMonthsInTheTaxYearCount)
{
    const Zeitraum& z = GetParam();
    // For example, 01.03.2013 to 30.09.2014 in the tax year 2014 counts January to September,
    // giving 9.
    EXPECT_EQ(modMaske::MonateImSteuerjahr(QString::fromLatin1(z.von), QString::fromLatin1(z.bis), 2014), z.monate) << z.grund;
}

INSTANTIATE_TEST_SUITE_P(
    Periods, CommuterMonthsTest,
    ::testing::Values(Zeitraum{"01.03.2014", "30.09.2014", 7, "inside the year"},
                      Zeitraum{"01.03.2013", "30.09.2014", 9, "an earlier start counts from January"},
                      Zeitraum{"01.11.2014", "31.01.2015", 2, "a later end counts up to December"},
                      Zeitraum{"01.01.2012", "31.12.2016", 12, "the whole year"},
                      Zeitraum{"01.02.2013", "30.11.2013", 0, "no month of the year"},
                      Zeitraum{"01.10.2014", "30.09.2014", 0, "an end before the start"},
                      Zeitraum{"01.03.2014", "", 0, "no end"},
                      Zeitraum{"31.02.2014", "30.09.2014", 0, "no date"}));

TEST_F(VorschlaegeTest, CommuterMonthsAreStoredAndTheNodeMarkedEvenWithoutAProposal)
{
    auto& f = F();
    const vb::Variant k(QStringLiteral("|1"));
    f.EinkNsaVon.SetValue(vb::Variant(QStringLiteral("01.03.2013")), k);
    f.EinkNsaBis.SetValue(vb::Variant(QStringLiteral("30.09.2014")), k);
    // The start lies before the tax year, so the months are counted from January.
    modMaske::SetzteVorschlaege(QStringLiteral("Pendlerpausc|1"), -1);
    EXPECT_EQ(vb::CLng(Wert(f.Pendlerpauschmonate, QStringLiteral("|1"))), 9);

    const vb::Variant k2(QStringLiteral("|2"));
    f.EinkNsaVon.SetValue(vb::Variant(QStringLiteral("01.03.2014")), k2);
    modMaske::SetzteVorschlaege(QStringLiteral("Pendlerpausc|2"), -1);
    // With a start but no end, nothing is stored for "|2", and no message box is shown.
    EXPECT_EQ(f.Pendlerpauschmonate.Stored(QStringLiteral("|2")), nullptr);
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
}

TEST_F(VorschlaegeTest, MonthNamesGiveTheMonthsOfTheCrossBorderMasks)
{
    auto& f = F();
    // E16 takes month names as values: "Jänner" to "Dezember" gives 12.
    f.E16von.SetValue(vb::Variant(QStringLiteral("Jänner")), vb::Variant(QStringLiteral("|2")));
    f.E16Bis.SetValue(vb::Variant(QStringLiteral("Dezember")), vb::Variant(QStringLiteral("|2")));
    modMaske::SetzteVorschlaege(QStringLiteral("PendlerE16|2"), -1);
    EXPECT_EQ(vb::CLng(Wert(f.MonateE16, QStringLiteral("|2"))), 12);

    f.E17Von.SetValue(vb::Variant(QStringLiteral("Januar")), vb::Variant(QStringLiteral("|1")));
    f.E17Bis.SetValue(vb::Variant(QStringLiteral("Dezember")), vb::Variant(QStringLiteral("|1")));
    modMaske::SetzteVorschlaege(QStringLiteral("PendlerE17|1"), -1);
    // The E17 mask, given "Januar" to "Dezember", stores no months at all.
    EXPECT_EQ(f.PendlerPauschMonateE17.Stored(QStringLiteral("|1")), nullptr);
}

TEST_F(VorschlaegeTest, EducationLastsTheYearWhateverWasThere)
{
    auto& f = F();
    // Whatever month was there before, the education period is overwritten to run from "Jänner" to
    // "Dezember".
    f.AusbKinVom.SetValue(vb::Variant(QStringLiteral("März")), vb::Variant(QStringLiteral("|3")));
    modMaske::SetzteVorschlaege(QStringLiteral("Ausbildung|3"), -1);
    EXPECT_EQ(vb::TextOf(Wert(f.AusbKinVom, QStringLiteral("|3"))), QStringLiteral("Jänner"));
    EXPECT_EQ(vb::TextOf(Wert(f.AusbKinBis, QStringLiteral("|3"))), QStringLiteral("Dezember"));
}

TEST_F(VorschlaegeTest, MasterDataComeOverOnceOneSourceIsFilled)
{
    auto& f = F();
    // With no source filled, no message appears and the mask is not marked as seen.
    Vorschlagen(QStringLiteral("Ust"));
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_FALSE(Gesehen(QStringLiteral("Ust")));

    // One filled source is enough to copy all the master data. That includes blank values, which
    // overwrite "alt".
    f.telefon = vb::Variant(QStringLiteral("01 234"));
    f.UNameStpfl = vb::Variant(QStringLiteral("alt"));
    Vorschlagen(QStringLiteral("Ust"));
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(QStringLiteral("Aufgrund Ihrer Angaben aus der Einkommensteuererklärung werden Ihre persönlichen")));
    EXPECT_TRUE(prompts.asked()[0].style & prompt::vbInformation);
    EXPECT_EQ(vb::TextOf(f.Utelefon), QStringLiteral("01 234"));
    // The blank ones come over too.
    EXPECT_EQ(vb::TextOf(f.UNameStpfl), QString());
    EXPECT_TRUE(Gesehen(QStringLiteral("Ust")));
}

struct Steuernummer {
    const char* stnr;
    const char* fa;
    const char* teil1;
    const char* teil2;
};

class TaxNumberSplitTest : public VorschlaegeTest, public ::testing::WithParamInterface<Steuernummer> {};

TEST_P(TaxNumberSplitTest, TheNumberGoesIntoItsTwoParts)
{
    const Steuernummer& s = GetParam();
    auto& f = F();
    f.StNr = vb::Variant(QString::fromLatin1(s.stnr));
    f.FA = vb::Variant(QString::fromLatin1(s.fa));
    Vorschlagen(QStringLiteral("UAmtAng"));
    EXPECT_EQ(vb::TextOf(f.UStNr), QString::fromLatin1(s.teil1));
    EXPECT_EQ(vb::TextOf(f.UStNr2), QString::fromLatin1(s.teil2));
    EXPECT_EQ(vb::TextOf(f.UFA), QString::fromLatin1(s.fa));
    EXPECT_TRUE(Gesehen(QStringLiteral("UAmtAng")));
}

// Separators and spaces are dropped. Nine digits keep the last seven, split three and four. Five
// digits are right-aligned into seven places, so "12345" becomes "  1" and "2345". An empty number
// gives spaces only, and the office text is copied as it stands.
INSTANTIATE_TEST_SUITE_P(Numbers, TaxNumberSplitTest,
                         ::testing::Values(Steuernummer{"1234567", "", "123", "4567"},
                                           Steuernummer{"123/4567", "", "123", "4567"},
                                           Steuernummer{" 123-4567 ", "", "123", "4567"},
                                           // With the office's two digits in front, as typed
                                           // on the notice: the office is not part of the number.
                                           Steuernummer{"12 345/6789", "", "345", "6789"},
                                           Steuernummer{"12-345/6789", "", "345", "6789"},
                                           Steuernummer{"123456789", "", "345", "6789"},
                                           // No tax number: the text right-aligned and cut.
                                           Steuernummer{"12345", "", "  1", "2345"},
                                           Steuernummer{"", "Wien 1/23", "   ", "    "}));

TEST_F(VorschlaegeTest, BoxesAreProposedWhenTheyDifferByNumberAndTheMaskStaysUnmarked)
{
    auto& f = F();
    // "1.000,00" and "1000" are the same number, so [066] is not filled from [057].
    f.U057 = vb::Variant(QStringLiteral("1.000,00"));
    f.U066 = vb::Variant(QStringLiteral("1000"));
    Vorschlagen(QStringLiteral("VStBer"));
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);

    f.U066 = vb::Variant();
    // KZ048 holds only spaces, and the expectations show it draws no proposal.
    f.KZ048 = vb::Variant(QStringLiteral("   "));
    Vorschlagen(QStringLiteral("VStBer"));
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Der Wert von [057] wird als Vorschlag für [066] übernommen."));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbOKOnly);
    EXPECT_EQ(vb::TextOf(f.U066), QStringLiteral("1.000,00"));
    // This mask stays unmarked even after a proposal has been applied.
    EXPECT_FALSE(Gesehen(QStringLiteral("VStBer")));
}

TEST_F(VorschlaegeTest, TheAdvanceReturnsFourProposalsComeInTheirOrder)
{
    auto& f = F();
    f.U30KZ057 = vb::Variant(QStringLiteral("10"));
    f.U30KZ048 = vb::Variant(QStringLiteral("20"));
    f.KZ044 = vb::Variant(QStringLiteral("30"));
    Vorschlagen(QStringLiteral("U30VStBer"));
    QStringList texte;
    for (const auto& a : prompts.asked())
        texte.append(a.text.left(24));
    // The computed sum of an empty client is 0: no proposal for [065].
    EXPECT_EQ(texte, QStringList({QStringLiteral("Der Wert von [057] wird "), QStringLiteral("Der Wert von [048] (Baul"),
                                  QStringLiteral("Der Wert von [044] (Steu")}));
    // The value of [044] is proposed into KZ087.
    EXPECT_EQ(vb::TextOf(f.KZ087), QStringLiteral("30"));
}

TEST_F(VorschlaegeTest, OtherNamesChangeNothing)
{
    F().telefon = vb::Variant(QStringLiteral("01 234"));
    // Names are matched exactly: lower-case "ust" and the instance name "Ust|1" both leave
    // everything as it was.
    modMaske::SetzteVorschlaege(QStringLiteral("ust"), -1);
    modMaske::SetzteVorschlaege(QStringLiteral("Ust|1"), -1);
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_TRUE(vb::TextOf(F().Utelefon).isEmpty());
}

}  // namespace
