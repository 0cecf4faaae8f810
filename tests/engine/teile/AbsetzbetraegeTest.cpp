// The personal tax credits, the assessment allowance and the personal flags, on a real engine
// with inputs by field name.

#include "PersonalTestBasis.h"

namespace {

using vb::Variant;

// Fixture whose helpers set up children and wage slips by field name before each engine method is
// called; the tables below call Neustart before every case, so one case's inputs never reach the
// next.
class PersonalAbsetzbetraegeTest : public PersonalTestBasis {
protected:
    // n children with family allowance for the whole year.
    void KinderMitBeihilfe(int n)
    {
        // The family-allowance period is written to rows 1 to n by 1-based index. With n of 0 the
        // loop writes nothing, so the childless cases carry no period at all.
        Kinder(n);
        for (int i = 1; i <= n; ++i)
            Fuelle(i, {{"FBVon", U("Jänner")}, {"FBBis", "Dezember"}});
    }
    // One wage slip, a pension or not.
    void EinLohnzettel(bool pension)
    {
        // One slip with its pension box, under index 1, set to the text "1" or "0". The
        // traffic-credit and pensioner-credit tests use this flag to choose the pensioner path or
        // the other one.
        Lohnzettel(1);
        Setze("ZZ6Pension", 1, Variant(pension ? "1" : "0"));
    }
};

TEST_F(PersonalAbsetzbetraegeTest, AlleinerzieherUndAlleinverdienerMitKinderzuschlaegen)
{
    // One case: the own children, the partner edition's child count, the two boxes, the two
    // expected credits and the supplement expected after both calls.
    struct Fall {
        int kinder;
        double kepKinder;
        bool aeab, avab;
        double aeabWert, avabWert, zuschlag;
        const char* grund;
    } faelle[] = {
        {1, 1, true, false, 669, 0, 305, "a child of the own masks and one of the partner's count"},
        {1, 0, true, true, 494, 494, 130, "both claimed with one child: each 494"},
        {3, 0, false, true, 0, 889, 525, "third child: 130 + 175 + 220"},
        {4, 0, true, false, 1109, 0, 745, "every further child 220 more"},
        {0, 0, true, false, 0, 0, 0, "no child: no single-parent credit since 2011"},
        {0, 0, false, true, 0, 0, 0, "no child: no sole-earner credit"},
        {0, 0.5, true, true, 0, 0, 0, "half a child rounds to even, none"},
        {0, 1.5, true, false, 669, 0, 305, "one and a half rounds to even, two"},
        {2, 0, false, false, 0, 0, 0, "neither box ticked"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        KinderMitBeihilfe(f.kinder);
        Fuelle({{"AEAB", f.aeab}, {"AVAB", f.avab}, {"Kep_AnzKmFB", f.kepKinder}});
        // The supplement is zeroed before each pair of calls, so the expected value is only what
        // these two calls leave in it.
        b->Kinderzuschlag = 0;
        // The run's order: the sole-earner credit first.
        EXPECT_DOUBLE_EQ(b->AlleinverdienerAbsetzbetrag(), f.avabWert);
        // This runs after the sole-earner call. With both boxes ticked and one child each credit
        // is 494, and the supplement stays at 130 instead of being counted twice.
        EXPECT_DOUBLE_EQ(b->AlleinerzieherAbsetzbetrag(), f.aeabWert);
        EXPECT_DOUBLE_EQ(b->Kinderzuschlag, f.zuschlag);
    }
}

// The supplement is recomputed on every call: after AVAB is cleared the second call brings it from
// 130 back to 0 instead of keeping the earlier value.
TEST_F(PersonalAbsetzbetraegeTest, KinderzuschlagEinesFruherenAufrufsBleibtNichtStehen)
{
    KinderMitBeihilfe(1);
    Setze("AVAB", true);
    EXPECT_DOUBLE_EQ(b->AlleinverdienerAbsetzbetrag(), 494);
    EXPECT_DOUBLE_EQ(b->Kinderzuschlag, 130);
    Setze("AVAB", false);
    EXPECT_DOUBLE_EQ(b->AlleinverdienerAbsetzbetrag(), 0);
    EXPECT_DOUBLE_EQ(b->Kinderzuschlag, 0);
}

// With no input both flags are false. The partner edition's Kep_AEAB and Kep_AVAB alone make both
// true, and the flag can also be read as a member by the name "alleinerzieher".
TEST_F(PersonalAbsetzbetraegeTest, FlagsDerPartnerausgabeZaehlenMit)
{
    EXPECT_FALSE(b->Alleinerzieher());
    EXPECT_FALSE(b->Alleinverdiener());
    Fuelle({{"Kep_AEAB", true}, {"Kep_AVAB", true}});
    EXPECT_TRUE(b->Alleinerzieher());
    EXPECT_TRUE(b->Alleinverdiener());
    EXPECT_TRUE(Mitglied("alleinerzieher").boolValue());
}

// The credit without a child needs Eheg plus either hEinkEheg or kEinkEheg. hEinkEheg alone gives
// false, adding Eheg gives true, clearing hEinkEheg gives false again, and kEinkEheg alone
// restores true.
TEST_F(PersonalAbsetzbetraegeTest, AlleinverdienerOhneKindBrauchtDenPartner)
{
    Setze("hEinkEheg", true);
    EXPECT_FALSE(b->AlleinverdienerohneKind());
    Setze("Eheg", true);
    EXPECT_TRUE(b->AlleinverdienerohneKind());
    Setze("hEinkEheg", false);
    EXPECT_FALSE(b->AlleinverdienerohneKind());
    Setze("kEinkEheg", true);
    EXPECT_TRUE(b->AlleinverdienerohneKind());
}

TEST_F(PersonalAbsetzbetraegeTest, AllgemeinerAbsetzbetragIstNull)
{
    // The general credit is 0 even for an income of 5,000.
    EXPECT_DOUBLE_EQ(b->AllgSteuerabsetzbetrag(Variant(5000.0)), 0.0);
}

// Worked example with overlapping children: January to March one child gets 3 × 29.20, April to
// June two get 3 × 73.00, and July to December one gets 6 × 29.20. KinderUHMonate adds each
// child's months (6 + 9 = 15), not calendar months.
TEST_F(PersonalAbsetzbetraegeTest, UnterhaltsabsetzbetragMonatFuerMonat)
{
    struct Kind {
        const char* von;
        const char* bis;
    };
    struct Fall {
        std::vector<Kind> kinder;
        double kep;
        double betrag;
        std::int16_t monate;
        const char* grund;
    } faelle[] = {
        {{{"Jänner", "Dezember"}}, 0, 350.40, 12, "one child the whole year: 12 x 29.20"},
        {{{"Jänner", "Dezember"}, {"Jänner", "Dezember"}}, 0, 876.00, 24, "two children: 12 x 73.00"},
        {{{"Jänner", "Dezember"}, {"Jänner", "Dezember"}, {"Jänner", "Dezember"}}, 0, 1576.80, 36,
         "three children: 12 x 131.40"},
        {{{"September", "Dezember"}}, 0, 116.80, 4, "four months"},
        {{{"Juni", "März"}}, 0, 0, 0, "end before start counts no month"},
        {{{"irgendwann", "März"}}, 0, 87.60, 0, "a start that is no month name counts from January"},
        {{{"Jänner", "Juni"}, {"April", "Dezember"}}, 0, 3 * 29.20 + 3 * 73.00 + 6 * 29.20, 15,
         "overlapping children"},
        {{{"", "Dezember"}}, 0, 0, 0, "no start month"},
        {{}, 100, 100, 0, "the partner's sum is added without any child"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        // The child rows are created first, sized to the case's list, so the indices 1 to size
        // that are filled below exist.
        Kinder(static_cast<int>(f.kinder.size()));
        for (std::size_t i = 0; i < f.kinder.size(); ++i)
            Fuelle(static_cast<int>(i + 1), {{"AlimVon", U(f.kinder[i].von)}, {"AlimBis", U(f.kinder[i].bis)}});
        Setze("Kep_UnterhaltsABSumme", f.kep);
        // EXPECT_NEAR is used because sums of cents such as 3 × 29.20 are not exact in double.
        EXPECT_NEAR(b->UnterhaltsAbsetzbetrag(), f.betrag, 1e-9);
        EXPECT_EQ(b->KinderUHMonate(), f.monate);
    }
}

// Worked example: the tax is NS × Tarifsteuersatz / 100 less ANAB, and the credit is capped there.
// 10,000 at 2 % is 200, and 200 − 54 = 146. At 5 % the 446 left is above 291, so the full 291
// applies. 10,000.25 at 2 % is 200.005, less 54 gives 146.005, which rounds away from zero to
// 146.01.
TEST_F(PersonalAbsetzbetraegeTest, VerkehrsabsetzbetragBegrenztDurchDieSteuer)
{
    struct Fall {
        bool pension;
        double ns, satz, anab;
        double erwartet;
        const char* grund;
    } faelle[] = {
        {false, 10000, 2, 54, 146.00, "200 tax less 54 employee credit"},
        {false, 10000, 5, 54, 291.00, "enough tax: the full credit"},
        {false, 10000, 0, 0, 0, "no tax: no credit"},
        {false, -500, 5, 0, 0, "a loss counts as no income"},
        {false, 10000, 2.123456, 0, 212.35, "rounded to cents"},
        {false, 10000.25, 2, 54, 146.01, "a half cent rounds away from zero"},
        {true, 10000, 5, 0, 0, "a pensioner gets none"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        EinLohnzettel(f.pension);
        // These engine fields are set directly after Neustart, without a full run, so each case
        // controls the income, the rate and the employee credit on its own.
        b->NS = f.ns;
        b->Tarifsteuersatz = f.satz;
        b->ANAB = f.anab;
        EXPECT_DOUBLE_EQ(b->VerkehrsAbsetzbetrag(), f.erwartet);
    }
}

// A cross-border case with ample tax (20,000 at 20 %) still gets 0 until E17KZ350 holds running
// payments. With 1,000 there, it gets the full 291.
TEST_F(PersonalAbsetzbetraegeTest, VerkehrsabsetzbetragFuerGrenzgaengerNurMitSechstelbasis)
{
    Grenzgaengereinkuenfte(1);
    Setze("GrenzGPension", 1, Variant("0"));
    b->NS = 20000;
    b->Tarifsteuersatz = 20;
    // The Status check confirms that the cross-border path is the one under test before the credit
    // is read.
    EXPECT_EQ(b->Status(), "Grenzgaenger");
    EXPECT_DOUBLE_EQ(b->VerkehrsAbsetzbetrag(), 0.0);
    // Running payments of 1.000 on the annex: a base for the one-sixth rule.
    Setze("E17KZ350", 1, 1000.0);
    EXPECT_DOUBLE_EQ(b->VerkehrsAbsetzbetrag(), 291.0);
}

// Worked example: the 400 falls linearly between 17,000 and 25,000, so 400 × (25,000 − 21,000) /
// 8,000 = 200. At 24,999.5 it is 0.025, which rounds half to even to 0.02, and 0.075 rounds to
// 0.08. The raised credit falls from 764 at 19,930 to 0 at 25,000, and 22,465 lies half way,
// giving 382.
TEST_F(PersonalAbsetzbetraegeTest, PensionistenabsetzbetragMitEinschleifung)
{
    struct Fall {
        bool erhoeht;
        double e;
        double erwartet;
        const char* grund;
    } faelle[] = {
        {false, 16999.99, 400, "below the phase-out"},
        {false, 17000, 400, "at its start"},
        {false, 21000, 200, "half way"},
        {false, 24999.5, 0.02, "0.025 goes to the even cent"},
        {false, 24998.5, 0.08, "0.075 goes to the even cent"},
        {false, 25000, 0, "at its end"},
        {false, 30000, 0, "above"},
        {true, 19929.99, 764, "raised credit below its phase-out"},
        {true, 22465, 382, "raised credit half way"},
        {true, 25000, 0, "raised credit at the end"},
        {true, 0, 0, "no income, no tax: the limit leaves nothing"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        EinLohnzettel(true);
        Setze("ERH_PAB", f.erhoeht);
        b->NS = f.e;
        b->Tarifsteuersatz = 50;   // enough tax: no limit
        EXPECT_NEAR(b->PensionistenAbsetzbetrag(), f.erwartet, 1e-9);
    }
}

// The credit is capped by the tax: 15,000 at 2 % is 300, below the 400. At a rate of 0 nothing
// remains.
TEST_F(PersonalAbsetzbetraegeTest, PensionistenabsetzbetragBegrenztDurchDieSteuer)
{
    EinLohnzettel(true);
    b->NS = 15000;
    b->Tarifsteuersatz = 2;
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 300.0) << "300 tax, below 400";
    b->Tarifsteuersatz = 0;
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 0.0);

    // The traffic credit counts as computed now, not as a pass before left it.
    b->Tarifsteuersatz = 2;
    b->VerkehrsAB = 291;
    // With a pension slip the traffic credit computed now is 0, so a stale VerkehrsAB of 291 left
    // from an earlier pass does not lower the 300.
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 300.0);
}

TEST_F(PersonalAbsetzbetraegeTest, PensionistenabsetzbetragNurFuerPensionisten)
{
    // A slip whose pension box is "0" gets no pensioner credit, even with 10,000 at 50 %.
    EinLohnzettel(false);
    b->NS = 10000;
    b->Tarifsteuersatz = 50;
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 0.0);
}

// The foreign pension KZ791 raises the income used for the phase-out only when KZ453 or KZ440 is
// also set: 16,000 + 5,000 = 21,000, which gives 200. Setting KZ453 back to an empty Variant
// removes that effect again.
TEST_F(PersonalAbsetzbetraegeTest, PensionistenabsetzbetragZaehltAuslandspensionMit)
{
    EinLohnzettel(true);
    b->NS = 16000;
    b->Tarifsteuersatz = 50;
    Setze("KZ791", 5000.0);
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 400.0) << "KZ791 alone adds nothing";
    Setze("KZ453", 1.0);
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 200.0) << "21,000 with KZ453";
    Setze("KZ453", Variant());
    Setze("KZ440", 1.0);
    EXPECT_DOUBLE_EQ(b->PensionistenAbsetzbetrag(), 200.0) << "21,000 with KZ440";
}

// Worked example: up to 730 the whole income is allowed, and above it the allowance is 1,460 −
// income (1,000 gives 460, 1,459 gives 1). Finally taxed income EndEink_KV is subtracted first
// (500 − 300 = 200). Treaty income KZ440 is also subtracted, and KZ2336 takes the 500 only when
// the treaty part covers all of it. Without wages on the slip (EinkNsa210 of 0) the result is 0.
TEST_F(PersonalAbsetzbetraegeTest, VeranlagungsfreibetragNachNebeneinkuenften)
{
    struct Fall {
        double x, endEink, kz440, kz245;
        double erwartet, kz2336;
        const char* grund;
    } faelle[] = {
        {500, 0, 0, 1000, 500, 0, "below the limit: all of it"},
        {730, 0, 0, 1000, 730, 0, "at the limit"},
        {1000, 0, 0, 1000, 460, 0, "falling above it"},
        {1459, 0, 0, 1000, 1, 0, "a euro before twice the limit"},
        {1460, 0, 0, 1000, 0, 0, "twice the limit"},
        {-10, 0, 0, 1000, 0, 0, "a loss"},
        {500, 0, 0, 0, 0, 0, "no taxable wages"},
        {500, 300, 0, 1000, 200, 0, "finally taxed capital income does not count"},
        {500, 500, 0, 1000, 0, 0, "only finally taxed income"},
        {500, 0, 600, 1000, 0, 500, "all under a treaty"},
        {500, 0, 200, 1000, 300, 0, "part under a treaty"},
        {500, 0, 100, 1000, 400, 0, "a small part under a treaty"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        Lohnzettel(1);
        Setze("EinkNsa210", 1, f.kz245);
        b->SE = f.x;
        b->EndEink_KV = f.endEink;
        Setze("KZ440", f.kz440);
        // The 77 is set only so that the check below can see whether the call overwrites KZ2336.
        // Every case expects either 0 or the income placed under the treaty.
        b->KZ2336 = 77;   // left by a pass before
        EXPECT_DOUBLE_EQ(b->VeranlagungsFreibetrag(), f.erwartet);
        EXPECT_DOUBLE_EQ(b->KZ2336, f.kz2336);
    }
}

// KZ346 and KZ371 are given as text and still count as numbers. KZ341 as "viel" drops its 1 from
// the total.
TEST_F(PersonalAbsetzbetraegeTest, VeranlagungsfreibetragSammeltDieNebeneinkuenfte)
{
    Lohnzettel(1);
    Setze("EinkNsa210", 1, 1000.0);
    // 100 + 50 - 10 - 20 - 30 + 40 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 = 185: code 2277 is
    // the cross-border running payments of 100, 332 the losses of earlier years offset (10), 331
    // the losses that may not be offset (40).
    Grenzgaengereinkuenfte(1);
    Setze("E17KZ350", 1, 100.0);
    b->SE = 50;
    Setze("WarteTasteVerr", 10.0);
    Setze("NichtAusglVerl", 40.0);
    Fuelle({{"KZ346", "20"}, {"KZ372", 30.0}, {"KZ341", 1.0}, {"KZ344", 2.0}, {"KZ342", 3.0}, {"KZ334", 4.0},
            {"KZ371", "5"}});
    b->KZ2223 = 6;
    b->KZ2237 = 7;
    b->KZ2232 = 8;
    b->KZ2236 = 9;
    b->KZ2224 = 10;
    EXPECT_DOUBLE_EQ(b->VeranlagungsFreibetrag(), 185.0);
    Setze("KZ341", "viel");
    EXPECT_DOUBLE_EQ(b->VeranlagungsFreibetrag(), 184.0) << "a text that is no number counts 0";
}

// The loop runs without Neustart; each case overwrites ArbeitslosUntTag and recomputes. The comma
// is the decimal mark and halves go to the even day: 120,5 gives 120 and 121,5 gives 122.
TEST_F(PersonalAbsetzbetraegeTest, ArbeitslosengeldTageUndKZ359)
{
    struct Fall {
        vb::Variant tage;
        double erwartet;
        const char* grund;
    } faelle[] = {
        {Variant(), 0, "empty"},
        {Variant("120"), 120, "a number text"},
        {Variant("120,5"), 120, "a half rounds to the even day"},
        {Variant("121,5"), 122, "a half rounds to the even day"},
        {Variant("viele"), 0, "no number"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Setze("ArbeitslosUntTag", f.tage);
        b->Berechne_ArbeitslosengeldTage();
        EXPECT_DOUBLE_EQ(b->ArbeitslosengeldTage, f.erwartet);
    }
    Setze("EinkNsaOLst", "1.234,50");
    // In "1.234,50" the dot groups thousands and the comma marks decimals, so the text reads as
    // 1234.5.
    EXPECT_DOUBLE_EQ(b->KZ359(), 1234.5);
}

TEST_F(PersonalAbsetzbetraegeTest, ErhoehterPensionistenabsetzbetragAlsZahl)
{
    // The raised-credit box reads as 0 when clear and as −1 when ticked, both from the method and
    // from the member read by name.
    EXPECT_DOUBLE_EQ(b->PABErhoeh(), 0.0);
    Setze("ERH_PAB", true);
    EXPECT_DOUBLE_EQ(b->PABErhoeh(), -1.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Mitglied("PABErhoeh")), -1.0);
}

}  // namespace
