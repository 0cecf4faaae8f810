// The checks of the personal data, the official data, the partner and the shares.

#include "PruefTestBasis.h"
#include "clsEingabefelder.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Exercises the checks of the taxpayer's personal data, the tax office and number, the partner,
// and the shares of the land and self-employed masks. Vollstaendig fills every mandatory field, so
// a case can change one field and see only the message that change causes. Tests that loop over
// cases clear the list and refill the fields each time. Messages are compared by key, kind and
// text, in the order of the calls. Where taxpayer and partner get the same values, both routines
// must report alike.
const char* const kPflichtIntro = "Sie haben folgende(s) Pflichtfeld(er) (gültig nur für L1 und Beilagen) nicht ausgefüllt:";
const char* const kFalscheStNr = "Finanzamt und Steuernummer stimmen nicht überein oder die Steuernummer ist falsch.";

class PersDatenTest : public PruefTest {
protected:
    // A taxpayer whose mandatory fields are all filled.
    void Vollstaendig()
    {
        // Single as family status, so the 'seit' date is not required. The nine values match the
        // nine captions of the empty-data warning.
        Fuelle({{"Vornamestpfl", Variant("Anna")}, {"Namestpfl", Variant("Berger")}, {"SVNr", Variant("1237010180")},
                {"MandantGebDatum2", Variant("12.05.1980")}, {"famstand", Variant("Ledig")},
                {"anschr1", Variant(T("Hauptstraße"))}, {"HausNr", Variant("1")}, {"landPlz", Variant("1010")},
                {"anschr", Variant("Wien")}});
    }
};

TEST_F(PersDatenTest, AllEmptyListsNineCaptionsInOneWarning)
{
    // With nothing filled, one warning of kind 1 lists all nine captions in a fixed order, each
    // after CR LF and a tab.
    modPlausible::Check_PersDaten();
    const QString erwartet = T(kPflichtIntro) + "\r\n\tVorname des Steuerpflichtigen\r\n\tFamilienname des Steuerpflichtigen"
                             "\r\n\tVersicherungsnummer/Geburtsdatum des Steuerpflichtigen\r\n\tGeburtsdatum des "
                             "Steuerpflichtigen\r\n\tFamilienstand des Steuerpflichtigen\r\n\t"
                             + T("Straße des Steuerpflichtigen")
                             + "\r\n\tHausnummer des Steuerpflichtigen\r\n\tPostleitzahl des Steuerpflichtigen\r\n\tWohnort "
                               "des Steuerpflichtigen";
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"PersDaten", 1, erwartet}}));
}

TEST_F(PersDatenTest, FamilyStatusDateIsMandatoryUnlessSingle)
{
    Vollstaendig();
    modPlausible::Check_PersDaten();
    EXPECT_TRUE(Meldungen().empty());

    // No clearing is needed, since the run before left the list empty. Married adds exactly one
    // missing caption.
    Setze("famstand", Variant("Verheiratet"));
    modPlausible::Check_PersDaten();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"PersDaten", 1,
                                                  T(kPflichtIntro) + "\r\n\tFamilienstand 'seit' des Steuerpflichtigen"}}));
}

TEST_F(PersDatenTest, FamilyStatusDate)
{
    const QString zukunft = T("Sie haben ein ungültiges Datum für das Bestehen Ihres momentanen Familienstandes eingegeben "
                              "(für die Steuererklärung ist nur der Familienstand bis zum Ende des Steuerjahres relevant).");
    const QString zuFrueh = T("Sie haben ein ungültiges Datum für das Bestehen Ihres momentanen Familienstandes eingegeben. "
                              "Überprüfen Sie es bitte noch einmal.");
    const QString unplausibel = T("Sie haben ein unplausibles Datum für das Bestehen Ihres momentanen Familienstandes "
                                  "eingegeben. Überprüfen Sie es bitte noch einmal.");
    // The taxpayer's birth year from Vollstaendig is 1980, so 1994 lies 14 years later and is
    // implausible (kind 1), while 1995 passes. A full date or a bare year after the tax year, and
    // a five-digit year, count as future. A full date in 1899 is too early, but the bare year 1899
    // passes, and so does a text. Without a number, or with 1234010180, which the cases treat as
    // wrong, the birth comparison is skipped.
    struct Fall {
        const char* grund;
        Variant seit;
        Variant svNr;
        std::vector<Meldung> erwartet;
    } faelle[] = {
        {"a date after the tax year", Variant("01.01.2015"), Variant("1237010180"), {{"PersDaten", 0, zukunft}}},
        {"the year after the tax year as a number", Variant("2015"), Variant("1237010180"), {{"PersDaten", 0, zukunft}}},
        {"a year typed with a digit too many", Variant("20144"), Variant("1237010180"), {{"PersDaten", 0, zukunft}}},
        {"a date in 1899", Variant("01.06.1899"), Variant("1237010180"), {{"PersDaten", 0, zuFrueh}}},
        {"1899 as a number", Variant("1899"), Variant("1237010180"), {}},
        {"14 years after the birth", Variant("01.01.1994"), Variant("1237010180"), {{"PersDaten", 1, unplausibel}}},
        {"15 years after the birth", Variant("01.01.1995"), Variant("1237010180"), {}},
        {"without insurance number no test", Variant("01.01.1994"), Variant(), {}},
        {"a wrong insurance number, no test", Variant("01.01.1994"), Variant("1234010180"), {}},
        {"a text", Variant("seit langem"), Variant("1237010180"), {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        Vollstaendig();
        // Married makes the date get checked. An empty Variant for SVNr clears the number
        // Vollstaendig set.
        Fuelle({{"famstand", Variant("Verheiratet")}, {"famstandseit", f.seit}, {"SVNr", f.svNr}});
        modPlausible::Check_PersDaten();
        std::vector<Meldung> m = Meldungen();
        // The missing insurance number is named by the mandatory-field warning; not the subject here.
        std::erase_if(m, [](const Meldung& x) { return x.text.startsWith(T(kPflichtIntro)); });
        EXPECT_EQ(m, f.erwartet);
    }
}

TEST_F(PersDatenTest, BirthDateInsteadOfInsuranceNumber)
{
    const QString hinweis = T("Sie haben bei der SV-Nummer nur das Geburtsdatum angegeben. Wenn Sie ihre vollständige "
                              "SV-Nummer wissen, tragen Sie diese bitte ein.");
    // Only 150380, with or without blanks around it, gets the hint; 050380, 310280 and the full
    // number get none.
    struct Fall {
        const char* sv;
        bool hinweis;
    } faelle[] = {{"150380", true}, {" 150380 ", true}, {"050380", false}, {"1237010180", false}, {"310280", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sv);
        Leeren();
        Vollstaendig();
        // Taxpayer and partner get the same value, so the hint of kind 2 comes twice: first under
        // PersDaten, then under EhePartner.
        Fuelle({{"SVNr", Variant(f.sv)}, {"SVNrEheg", Variant(f.sv)}});
        modPlausible::Check_PersDaten();
        modPlausible::Check_EhePartner();
        const std::vector<Meldung> erwartet = f.hinweis ? std::vector<Meldung>{{"PersDaten", 2, hinweis}, {"EhePartner", 2, hinweis}}
                                                        : std::vector<Meldung>{};
        EXPECT_EQ(Meldungen(), erwartet);
    }
}

TEST_F(PersDatenTest, OccupationAndLimitedLiability)
{
    Vollstaendig();
    // 30 characters is the most the occupation may have; 31 breaks the limit.
    Setze("Beruf", Variant(QString(30, QLatin1Char('x'))));
    modPlausible::Check_PersDaten();
    EXPECT_TRUE(Meldungen().empty());

    Setze("Beruf", Variant(QString(31, QLatin1Char('x'))));
    // Another citizenship adds the notice on limited tax liability, after the length message.
    Setze("PersStaatanderer", Variant(true));
    modPlausible::Check_PersDaten();
    EXPECT_EQ(Texte(), (QStringList{T("Die zulässige Länge der Berufsbezeichnung wurde überschritten (max. 30 Zeichen)."),
                                    T("Dieses Programm ist nur für unbeschränkt Steuerpflichtige konzipiert. Für die "
                                      "Veranlagung beschränkt Steuerpflichtiger bestehen Sondervorschriften (§ 102 EStG), "
                                      "die hier nicht berücksichtigt sind.")}));
    Leeren();
    // Occupation and citizenship stay set, since Leeren clears only messages. With the option
    // ticked, the count drops from two to one.
    Setze("OptionStPflichtUnbeschr", Variant(true));
    modPlausible::Check_PersDaten();
    EXPECT_EQ(Meldungen().size(), 1u);
}

TEST_F(PersDatenTest, TaxOfficeAndTaxNumber)
{
    // An office starting with two digits gets the number checked; a one-digit office or no office
    // skips the test. An empty number and NEU pass. Eight digits lose the fourth, so 12394560
    // becomes 1234560, which matches the valid 123/4560. The chosen office may stand in front of
    // the number, and a blank may separate its parts. Another office in front fails, even where
    // the rest would fit office 3.
    struct Fall {
        const char* grund;
        const char* fa;
        const char* stnr;
        bool fehler;
    } faelle[] = {
        {"office 3, number with separator", "03 Wien 1/23", "123/4560", false},
        {"office 3, wrong check digit", "03 Wien 1/23", "123/4567", true},
        {"eight digits lose the fourth", "03 Wien 1/23", "12394560", false},
        {"no number", "03 Wien 1/23", "", false},
        {"NEU", "03 Wien 1/23", "NEU", false},
        {"office text with one digit: no test", "3 Wien", "123/4567", false},
        {"no office: no test", "", "123/4567", false},
        {"six characters", "03 Wien", "123456", true},
        {"the chosen office typed in front", "03 Wien 1/23", "03 345/6781", false},
        {"a blank as the separator", "03 Wien 1/23", "345 6781", false},
        {"another office in front of a number that fits office 3", "03 Wien 1/23", "12 345/6781", true},
        {"another office in front, as the test clients type it", "03 Wien 1/23", "12 345/6789", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        // Taxpayer and partner fields get the same pair, so a wrong pair yields two identical
        // messages, the official-data one first.
        Fuelle({{"FA", Variant(f.fa)}, {"StNr", Variant(f.stnr)}, {"FAEheg", Variant(f.fa)}, {"StNrEheg", Variant(f.stnr)}});
        modPlausible::Check_AmtlicheAnga();
        modPlausible::Check_EhePartner();
        const std::vector<Meldung> erwartet =
            f.fehler ? std::vector<Meldung>{{"AmtlicheAnga", 0, T(kFalscheStNr)}, {"EhePartner", 0, T(kFalscheStNr)}}
                     : std::vector<Meldung>{};
        EXPECT_EQ(Meldungen(), erwartet);
    }
}

// A check changes no data: the partner's number stays as typed and the client unchanged.
TEST_F(PersDatenTest, PartnerCheckKeepsTheTypedNumber)
{
    Fuelle({{"FAEheg", Variant("03 Wien")}, {"StNrEheg", Variant("123/4560")}});
    // Reset after filling, so only the check itself could set it again.
    ef->Changed = false;
    modPlausible::Check_EhePartner();
    EXPECT_EQ(vb::TextOf(ef->StNrEheg), QStringLiteral("123/4560"));
    EXPECT_FALSE(ef->Changed);
    // 123/4560 is the valid number for office 03, so no message comes either.
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(PersDatenTest, SharesReportUnderTheirInstance)
{
    // Two instances of the land share and one of the self-employed share, each with its office and
    // number fields.
    Maske("BeteiligungL", {"EinkLfGeFA", "EinkLfGeStNr"}, 2);
    Maske("BeteiligungF", {"EinkSaGeFA", "EinkSaGeStNr"}, 1);
    for (int i = 1; i <= 2; ++i)
        Fuelle({{"EinkLfGeFA", Variant("07 Wien")}, {"EinkLfGeStNr", Variant("123/4567")}}, QStringLiteral("|%1").arg(i));
    Fuelle({{"EinkSaGeFA", Variant("07 Wien")}, {"EinkSaGeStNr", Variant("123/4567")}}, "|1");
    modPlausible::Check_BeteiligungL("|1");
    modPlausible::Check_BeteiligungL("|2");
    modPlausible::Check_BeteiligungF("|1");
    modPlausible::Check_BeteiligungF("|2");   // an instance without values
    // One message per filled instance, keyed by mask and instance. The empty instance
    // BeteiligungF|2 adds none.
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"BeteiligungL|1", 0, T(kFalscheStNr)},
                                                 {"BeteiligungL|2", 0, T(kFalscheStNr)},
                                                 {"BeteiligungF|1", 0, T(kFalscheStNr)}}));
}

}  // namespace
