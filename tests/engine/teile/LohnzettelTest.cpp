// Wage-slip totals, the kind of taxpayer and the single-field codes of the special rates.

#include "PersonalTestBasis.h"

namespace {

using vb::Variant;

class PersonalLohnzettelTest : public PersonalTestBasis {};

// In these rows only pension slips give Pensionist, one non-pension slip or the unemployment pass
// gives Arbeitnehmer, a non-pension cross-border instance gives Grenzgaenger unless a wage slip is
// present, the other pension counts only with Check359, and 791 equal to 453 and above 0 gives
// Pensionist.
TEST_F(PersonalLohnzettelTest, Status)
{
    struct Fall {
        std::vector<const char*> lohnzettel;   // ZZ6Pension per wage slip
        std::vector<const char*> grenz;        // GrenzGPension per cross-border instance
        bool arbeitslosengeld;
        double olst;
        bool check359;
        double kz791, kz453;
        const char* status;
        const char* grund;
    } faelle[] = {
        {{}, {}, false, 0, false, 0, 0, "", "nothing entered"},
        {{"1", "1"}, {}, false, 0, false, 0, 0, "Pensionist", "pensions only"},
        {{"1", "0"}, {}, false, 0, false, 0, 0, "Arbeitnehmer", "one wage slip is no pension"},
        {{""}, {}, false, 0, false, 0, 0, "Arbeitnehmer", "an unticked box"},
        {{}, {}, true, 0, false, 0, 0, "Arbeitnehmer", "the pass with the unemployment benefit"},
        {{}, {"0"}, false, 0, false, 0, 0, "Grenzgaenger", "cross-border income"},
        {{}, {"1"}, false, 0, false, 0, 0, "Pensionist", "a cross-border pension"},
        {{}, {"1", "0"}, false, 0, false, 0, 0, "Grenzgaenger", "not all cross-border income is pension"},
        {{"0"}, {"0"}, false, 0, false, 0, 0, "Arbeitnehmer", "the employee wins"},
        {{}, {}, false, 1000, true, 0, 0, "Pensionist", "pension without wage tax"},
        {{}, {}, false, 1000, false, 0, 0, "", "... only with its box"},
        {{}, {"0"}, false, 1000, true, 0, 0, "Grenzgaenger", "cross-border income clears the other pension"},
        {{}, {}, false, 0, false, 500, 500, "Pensionist", "foreign pension all under a treaty"},
        {{}, {}, false, 0, false, 500, 400, "", "... not all of it"},
        {{}, {}, false, 0, false, 0, 0, "", "KZ791 = KZ453 = 0 is no pension"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        if (!f.lohnzettel.empty())
            Lohnzettel(static_cast<int>(f.lohnzettel.size()));
        for (std::size_t i = 0; i < f.lohnzettel.size(); ++i)
            Setze("ZZ6Pension", static_cast<int>(i + 1), Variant(f.lohnzettel[i]));
        if (!f.grenz.empty())
            Grenzgaengereinkuenfte(static_cast<int>(f.grenz.size()));
        for (std::size_t i = 0; i < f.grenz.size(); ++i)
            Setze("GrenzGPension", static_cast<int>(i + 1), Variant(f.grenz[i]));
        // A public member of the engine, set directly rather than through a field.
        b->UseArbeitslosenGeld = f.arbeitslosengeld;
        Fuelle({{"EinkNsaOLst", f.olst}, {"Check359", f.check359}, {"KZ791", f.kz791}, {"KZ453", f.kz453}});

        const QString erwartet = QString::fromLatin1(f.status);
        // Status and the two flag methods must agree for every row.
        EXPECT_EQ(b->Status(), erwartet);
        EXPECT_EQ(b->Arbeitnehmer(), erwartet == "Arbeitnehmer");
        EXPECT_EQ(b->Pensionist(), erwartet == "Pensionist");
        // Running payments on the annex give the one-sixth rule a base.
        if (!f.grenz.empty())
            Setze("E17KZ350", 1, Variant(1.0));
        EXPECT_EQ(b->Grenzgaenger(), erwartet == "Grenzgaenger");
        if (!f.grenz.empty())
            Setze("E17KZ350", 1, Variant());
        // With E17KZ350 emptied again no row may count as a commuter, whatever the status says.
        EXPECT_FALSE(b->Grenzgaenger()) << "no cross-border commuter without the one-sixth base";
    }
}

TEST_F(PersonalLohnzettelTest, SteuerpflichtigeBezuegeUndSonstigeBezuege)
{
    Lohnzettel(2);
    Fuelle(1, {{"EinkNsa210", 30000.0}, {"EinkNsa215", 1000.0}, {"EinkNsa220", 4000.0}, {"EinkNsa230", "3.000"},
               {"EinkNsa243", 500.0}, {"EinkNsa240", 200.0}, {"EinkNsa225", 999.0}});
    Fuelle(2, {{"EinkNsa210", 1000.0}, {"EinkNsa220", "kein"}});
    Setze("EinkNsa210", 3, 99999.0);   // not an instance of the tree
    // 30,000 + 1,000 = 31,000, less 1,000, 4,000, "3.000" read as 3,000, 500 and 200, is 22,300;
    // the 999 of 225 is not part of it, "kein" on slip 2 counts 0, and the value under instance 3
    // belongs to no slip.
    EXPECT_DOUBLE_EQ(b->KZ245(), 31000 - 1000 - 4000 - 3000 - 500 - 200);

    Fuelle({{"EinkNsaKrGeldH", 70.0}, {"EinkNsaBhH", "14"}});
    // Cross-border other payments of 100 against running payments of 420: one sixth is 70, the
    // 30 above it go to the tariff.
    Grenzgaengereinkuenfte(1);
    Fuelle(1, {{"E17KZ350", 520.0}, {"E17KZ351", 100.0}});
    EXPECT_DOUBLE_EQ(b->KZ3220(), 10 + 4000 + 2 + 100 - 30);
    // The lower-case name must reach the same member.
    EXPECT_DOUBLE_EQ(vb::CDbl(Mitglied("kz3220")), b->KZ3220());
}

TEST_F(PersonalLohnzettelTest, NegativeBezuegeBleibenStehen)
{
    Lohnzettel(1);
    Fuelle(1, {{"EinkNsa210", 100.0}, {"EinkNsa230", 300.0}});
    // 100 − 300 stays −200; it is not raised to 0.
    EXPECT_DOUBLE_EQ(b->KZ245(), -200.0);
}

TEST_F(PersonalLohnzettelTest, KennzahlenAusEinzelfeldern)
{
    struct Fall {
        const char* mitglied;
        const char* feld;
    } faelle[] = {
        {"KZ773", "EinkKvEndbVollQuellen"}, {"KZ774", "EinkKvEndbHalbQuellen"}, {"KZ775", "KZ775"},
        {"KZ802", "KZ802"},                 {"KZ805", "KZ805"},                 {"KZ806", "KZ806"},
    };
    // Each code member is read by name straight from its single field.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mitglied);
        EXPECT_DOUBLE_EQ(vb::CDbl(Mitglied(f.mitglied)), 0.0) << "empty";
        // Dot as thousands separator and comma as decimal separator give 1,234.56.
        Setze(QString::fromLatin1(f.feld), "1.234,56");
        EXPECT_DOUBLE_EQ(vb::CDbl(Mitglied(f.mitglied)), 1234.56);
        // A text that is no number gives 0 again.
        Setze(QString::fromLatin1(f.feld), "siehe Beilage");
        EXPECT_DOUBLE_EQ(vb::CDbl(Mitglied(f.mitglied)), 0.0) << "no number";
    }
}

}  // namespace
