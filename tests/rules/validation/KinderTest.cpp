// The rules of one child: months of family allowance and maintenance, the child allowance and
// its messages, disability and training.

#include "RulesFixture.h"

using vb::Variant;

namespace {

// The instance suffix of the one child that SetUp creates; every helper below reads and writes
// under it.
const QString K1 = QStringLiteral("|1");

// The month names in calendar order, as the month boxes store them; Monate takes the first n of
// them.
const QStringList kMonate{QStringLiteral("J\u00e4nner"), QStringLiteral("Februar"),  QStringLiteral("M\u00e4rz"),
                          QStringLiteral("April"),       QStringLiteral("Mai"),      QStringLiteral("Juni"),
                          QStringLiteral("Juli"),        QStringLiteral("August"),   QStringLiteral("September"),
                          QStringLiteral("Oktober"),     QStringLiteral("November"), QStringLiteral("Dezember")};

// SetUp runs the base setup and then enters child 1 (Anna), so every |1 key used by the tests has
// its instance in the tree.
class KinderTest : public RulesProgram {
protected:
    void SetUp() override
    {
        RulesProgram::SetUp();
        Eingabe(QStringLiteral("NameKind"), {1}, QStringLiteral("Anna"));
    }
    // n months from January; 0 leaves both empty.
    static void Monate(WWCol& von, WWCol& bis, int n)
    {
        // The from-box is always January when n > 0.
        von.SetValue(Variant(n > 0 ? kMonate[0] : QString()), Variant(K1));
        // The to-box takes month n: for example n = 6 gives Juni and n = 12 gives Dezember. n must
        // stay between 0 and 12, or kMonate[n - 1] is out of range.
        bis.SetValue(Variant(n > 0 ? kMonate[n - 1] : QString()), Variant(K1));
    }
    // Box stores the value as text under |1.
    static void Box(WWCol& f, const char* wert) { f.SetValue(Variant(QString::fromLatin1(wert)), Variant(K1)); }
    // Wert reads the value under |1 back as text.
    static QString Wert(WWCol& f) { return vb::TextOf(f.item(Variant(K1))); }
    // Meldungen keeps only the second line of each prompt asked. section(CRLF, 1, 1) returns the
    // text between the first and second CRLF, which is the line that names the reason.
    QStringList Meldungen() const
    {
        QStringList texte;
        for (const auto& a : prompts.asked())
            texte.append(a.text.section(QStringLiteral("\r\n"), 1, 1));
        return texte;
    }
};

// Without maintenance, ticking the allowance fills the whole year, ticks KinderFreiBAllein, and
// opens the five child fields listed.
TEST_F(KinderTest, AllowanceForAChildWithoutMaintenanceFillsTheWholeYear)
{
    Box(Ef().FBBezug, "1");
    modValidation::ValidateField(QStringLiteral("FBBezug|1"));
    EXPECT_EQ(Wert(Ef().FBVon), QStringLiteral("J\u00e4nner"));
    EXPECT_EQ(Wert(Ef().FBBis), QStringLiteral("Dezember"));
    EXPECT_EQ(Wert(Ef().KinderFreiBAllein), QStringLiteral("1"));
    for (const char* f : {"FBVon|1", "FBBis|1", "HabeKindBehinderung|1", "KinderFreiBAllein|1", "KinderFreiBStpfl|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
}

TEST_F(KinderTest, AllowanceForAChildWithMaintenanceLeavesTheMonthsToTheUser)
{
    Box(Ef().AlimBezahlt, "1");
    Monate(Ef().AlimVon, Ef().AlimBis, 6);
    // The disability box is closed first, so the final check shows the rule did not reopen it.
    modValidation::Deaktivieren(QStringLiteral("HabeKindBehinderung|1"));
    Box(Ef().FBBezug, "1");
    // With maintenance paid, the allowance months are left empty for the user to enter.
    modValidation::ValidateField(QStringLiteral("FBBezug|1"));
    EXPECT_EQ(Wert(Ef().FBVon), QString());
    EXPECT_EQ(Wert(Ef().FBBis), QString());
    // Six months of maintenance alone do not reach seven.
    EXPECT_EQ(Zustand(QStringLiteral("HabeKindBehinderung|1")), QStringLiteral("0"));
}

// Months of maintenance, and the disability state expected once the allowance is unticked.
struct Abwahl {
    int alimMonate;
    const char* behinderung;   // its state after unticking the allowance
};

class KinderAbwahl : public KinderTest, public ::testing::WithParamInterface<Abwahl> {};

// Unticking the allowance keeps HabeKindBehinderung open with 7 months of maintenance and closes
// it with 6. FBVon and KinderFreiBStpfl close in both cases.
TEST_P(KinderAbwahl, UntickingTheAllowanceKeepsTheDisabilityOnlyWithSevenMonthsOfMaintenance)
{
    Box(Ef().AlimBezahlt, "1");
    Monate(Ef().AlimVon, Ef().AlimBis, GetParam().alimMonate);
    modValidation::Aktivieren(QStringLiteral("HabeKindBehinderung|1"));
    Box(Ef().FBBezug, "0");
    modValidation::ValidateField(QStringLiteral("FBBezug|1"));
    EXPECT_EQ(Zustand(QStringLiteral("HabeKindBehinderung|1")), QString::fromLatin1(GetParam().behinderung));
    EXPECT_EQ(Zustand(QStringLiteral("FBVon|1")), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("KinderFreiBStpfl|1")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Monate, KinderAbwahl, ::testing::Values(Abwahl{6, "0"}, Abwahl{7, "1"}));

// One child-allowance case: which box is ticked, the allowance months and maintenance months
// entered, the message expected, and whether the tick survives.
struct Freibetrag {
    const char* box;      // the box ticked
    int fbMonate;
    int alimMonate;
    int meldung;          // 0 none, 1 equal periods, 2 allowance too short, 3 maintenance too short
    bool bleibt;          // the box stays ticked
};

class KinderFreibetrag : public KinderTest, public ::testing::WithParamInterface<Freibetrag> {};

// The three boxes apply different checks. For the allowance boxes, 6 and 6 months give the
// equal-periods message and 6 months of allowance alone give the too-short message, while 7
// months, or 12 with 5, pass. For AlimenteKFBCheck, 6 and 6 pass, 5 months of maintenance are too
// short, and 7 pass. Each message unticks the box.
TEST_P(KinderFreibetrag, TheChildAllowanceNeedsSevenMonthsOfItsClaim)
{
    const Freibetrag& f = GetParam();
    Monate(Ef().FBVon, Ef().FBBis, f.fbMonate);
    Monate(Ef().AlimVon, Ef().AlimBis, f.alimMonate);
    // Any name other than the two allowance boxes selects AlimenteKFBCheck.
    WWCol& box = QString::fromLatin1(f.box) == QLatin1String("KinderFreiBAllein") ? Ef().KinderFreiBAllein
                 : QString::fromLatin1(f.box) == QLatin1String("KinderFreiBStpfl") ? Ef().KinderFreiBStpfl
                                                                                   : Ef().AlimenteKFBCheck;
    // A click stores the number.
    box.SetValue(Variant::Integer(1), Variant(K1));
    // The key is the box name with |1 appended, for example "KinderFreiBAllein|1".
    modValidation::ValidateField(QString::fromLatin1(f.box) + K1);
    // The index of each second line matches the meldung codes in Freibetrag; entry 0 is never
    // compared.
    static const QStringList zweiteZeile{
        QString(), QStringLiteral("da die Bezugsdauer der Familienbeihilfe und die Dauer der"),
        QStringLiteral("da die Bezugsdauer der Familienbeihilfe zu kurz ist (unter 7 Monaten)."),
        QStringLiteral("da die Dauer der Alimente-Zahlungen zu kurz ist (unter 7 Monaten).")};
    // Code 0 means no prompt at all. Any other code means exactly one prompt, whose second line
    // must match.
    if (f.meldung == 0)
        EXPECT_TRUE(prompts.asked().isEmpty());
    else
        EXPECT_EQ(Meldungen(), QStringList{zweiteZeile[f.meldung]});
    // IstAngehakt must see the integer tick stored above still in place, or removed when a message
    // was shown.
    EXPECT_EQ(modValidation::IstAngehakt(box, K1), f.bleibt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KinderFreibetrag,
    ::testing::Values(Freibetrag{"KinderFreiBAllein", 6, 6, 1, false}, Freibetrag{"KinderFreiBAllein", 6, 0, 2, false},
                      Freibetrag{"KinderFreiBAllein", 7, 0, 0, true}, Freibetrag{"KinderFreiBStpfl", 6, 6, 1, false},
                      Freibetrag{"KinderFreiBStpfl", 12, 5, 0, true}, Freibetrag{"AlimenteKFBCheck", 6, 6, 0, true},
                      Freibetrag{"AlimenteKFBCheck", 0, 5, 3, false}, Freibetrag{"AlimenteKFBCheck", 0, 7, 0, true}));

// The full equal-periods message is checked here, including the empty line before its last
// sentence and the OK-only style.
TEST_F(KinderTest, TheEqualPeriodsMessageHasItsEmptyLine)
{
    Monate(Ef().FBVon, Ef().FBBis, 6);
    Monate(Ef().AlimVon, Ef().AlimBis, 6);
    Box(Ef().KinderFreiBAllein, "1");
    modValidation::ValidateField(QStringLiteral("KinderFreiBAllein|1"));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Die Beantragung des Kinderfreibetrags ist hier nicht m\u00f6glich,\r\n"
                             "da die Bezugsdauer der Familienbeihilfe und die Dauer der\r\n"
                             "Alimente-Zahlungen gleich sind.\r\n\r\n"
                             "Bitte beantragen Sie den Kinderfreibetrag unterhalb von Alimente."));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbOKOnly);
}

// A disability opens KindKostentragungProz and fills in 100. Training keeps the field open after
// the disability goes; only when both are unticked does it close.
TEST_F(KinderTest, DisabilityAndTrainingOpenTheShareOfCostsAt100)
{
    Box(Ef().HabeKindBehinderung, "1");
    modValidation::ValidateField(QStringLiteral("HabeKindBehinderung|1"));
    EXPECT_EQ(Zustand(QStringLiteral("KindKostentragungProz|1")), QStringLiteral("1"));
    EXPECT_EQ(Ef().KindKostentragungProz.item(Variant(K1)), Variant::Integer(100));
    // Training still holds it open when the disability goes.
    Box(Ef().HabeKindAusb, "1");
    Box(Ef().HabeKindBehinderung, "0");
    modValidation::ValidateField(QStringLiteral("HabeKindBehinderung|1"));
    EXPECT_EQ(Zustand(QStringLiteral("KindKostentragungProz|1")), QStringLiteral("1"));
    Box(Ef().HabeKindAusb, "0");
    modValidation::ValidateField(QStringLiteral("HabeKindAusb|1"));
    EXPECT_EQ(Zustand(QStringLiteral("KindKostentragungProz|1")), QStringLiteral("0"));
}

TEST_F(KinderTest, ChangingTheMaintenanceMonthsLeavesTheMultiChildSupplementAlone)
{
    // Unlike the allowance months, the maintenance months do not decide the supplement.
    Ef().MehrkindzuB = true;
    // Twelve months of maintenance for the only child are entered, but validating AlimVon|1 leaves
    // MehrkindzuB ticked.
    Monate(Ef().AlimVon, Ef().AlimBis, 12);
    modValidation::ValidateField(QStringLiteral("AlimVon|1"));
    EXPECT_TRUE(Ef().MehrkindzuB);
    // Validating the allowance months with a single child unticks and closes the supplement.
    modValidation::ValidateField(QStringLiteral("FBVon|1"));
    EXPECT_FALSE(Ef().MehrkindzuB);
    EXPECT_EQ(Zustand(QStringLiteral("MehrkindzuB")), QStringLiteral("0"));
}

}  // namespace
