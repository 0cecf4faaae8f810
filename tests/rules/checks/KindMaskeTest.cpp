// The checks of one child.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Exercises the check of the child mask on its first instance. Each test fills instance |1 through
// Kind, runs Pruefe and compares the message texts with the constants below, in the order the
// routine reports them. SetUp makes two instances, so the second can stay empty for the
// mandatory-field case. Kind only writes fields, so a value from an earlier loop case stays unless
// a later case sets it again. Pruefe clears the message list before each run.
const char* const kFbBeide = "Sie müssen bei der Familienbeihilfe immer ein VON und BIS Monat oder beide nicht angeben.";
const char* const kFbReihe = "Es muß bei der Familienbeihilfe immer zuerst das VON Monat und dann das BIS Monat angegeben werden.";
const char* const kAlimBeide = "Sie müssen bei den Alimenten immer ein VON und BIS Monat oder beide nicht angeben.";
const char* const kUeberschneidung = "Die Zeitbereiche für Familienbeihilfe und Alimente dürfen sich nicht überschneiden.";
const char* const kAusland =
    "Unterhaltsleistungen für im Ausland lebende Kinder können dann als außergewöhnliche Belastung geltend gemacht "
    "werden, wenn kein Unterhaltsabsetzbetrag zusteht (also keine echten Alimente gezahlt wurden) oder keine "
    "Familienbeihilfe für dieses Kind bezogen wird.";
const char* const kBetreuung = "Ausgaben für Kinderbetreuung können nur geltend gemacht werden, wenn das Alter des Kindes "
                               "unter 10 Jahren (bzw. bei Behinderung unter 16 Jahren) liegt.";
const char* const kZukunft = "Geburtsjahr des Kindes kann nicht in der Zukunft liegen.";
const char* const kUnplausibel = "Sie haben ein unplausibles Geburtsjahr eingegeben. Überprüfen Sie bitte nochmals diese "
                                 "Angabe sowie gegebenenfalls die Angaben beim Geburtsdatum von Ihnen und Ihrem Partner.";
const char* const k27 = "Für Kinder ab dem 27.Lebenjahr kann nur mehr in besonderen Fällen Familienbeihilfe bezogen werden.";
const char* const kKeineFB = "Lt. Ihren Angaben wurde für dieses Kind keine Familienbeihilfe bezogen. Überprüfen Sie bitte "
                             "diesen Eintrag.";
const char* const kHaushalt = "Sie haben bei diesem Kind angegeben, dass es in Ihrem Haus lebt und haben gleichzeitig "
                              "Angaben über Auslands-Unterhaltsleistungen für dieses Kind gemacht. Das ist nicht zulässig. "
                              "Bitte überprüfen Sie Ihre Angaben.";

class KindTest : public PruefTest {
protected:
    void SetUp() override
    {
        PruefTest::SetUp();
        // Two instances: Kind fills |1, and |2 stays empty for the mandatory-field test.
        Maske("Kind", {"NameKind"}, 2);
    }
    // A child with its mandatory data and the family allowance received, born in the given year.
    void Kind(const QString& geboren, std::initializer_list<std::pair<const char*, Variant>> mehr = {})
    {
        // Five defaults, so no mandatory-field warning mixes into the results and the allowance
        // counts as received.
        Fuelle({{"NameKind", Variant("Berger")}, {"VornameKind", Variant("Eva")}, {"KindVersNr", Variant("1237010180")},
                {"GebJahrKind", Variant(geboren)}, {"FBBezug", Variant("1")}},
               "|1");
        // The extra fields go in after the defaults, so a case can override one, such as FBBezug
        // with "0" or an empty value.
        Fuelle(mehr, "|1");
    }
    QStringList Pruefe()
    {
        // Loop cases call Pruefe again and again on the same list, so clearing first makes it
        // return only the messages of this run.
        Leeren();
        modPlausible::Check_Kind("|1");
        return Texte();
    }
};

TEST_F(KindTest, MandatoryFieldsOfTheChild)
{
    // The untouched second instance gives one warning of kind 1 under key Kind|2. It lists the
    // four missing captions, each after CR LF and a tab.
    modPlausible::Check_Kind("|2");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"Kind|2", 1,
                                                  T("Sie haben folgende(s) Pflichtfeld(er) (gültig nur für L1 und "
                                                    "Beilagen) nicht ausgefüllt:\r\n\tFamilienname des Kindes\r\n\tVorname "
                                                    "des Kindes\r\n\tVersicherungsnummer des Kindes\r\n\tGeburtsdatum des "
                                                    "Kindes")}}));
}

TEST_F(KindTest, MonthsOfAllowanceAndMaintenance)
{
    // Each case sets all four month fields, so none carries over from the case before. A misspelt
    // month counts as 0. As the last month after May it reads as reversed; as the first month
    // before May it gives no message at all. Periods that share a month, or nest one inside the
    // other, overlap; periods side by side pass.
    struct Fall {
        const char* grund;
        const char* fbVon;
        const char* fbBis;
        const char* alimVon;
        const char* alimBis;
        QStringList erwartet;
    } faelle[] = {
        {"only the first month", "Jänner", "", "", "", {T(kFbBeide)}},
        {"reversed", "März", "Jänner", "", "", {T(kFbReihe)}},
        {"a misspelt last month counts 0", "Mai", "Dezemper", "", "", {T(kFbReihe)}},
        {"a misspelt first month counts 0", "Mäi", "Mai", "", "", {}},
        {"maintenance without end", "", "", "Juni", "", {T(kAlimBeide)}},
        {"periods share June", "Jänner", "Juni", "Juni", "Dezember", {T(kUeberschneidung)}},
        {"maintenance inside the allowance", "Jänner", "Dezember", "März", "April", {T(kUeberschneidung)}},
        {"periods side by side", "Jänner", "Mai", "Juni", "Dezember", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        // T of an empty case string gives an empty text, which stands for a month not entered.
        Kind("01.01.2005", {{"FBVon", Variant(T(f.fbVon))}, {"FBBis", Variant(T(f.fbBis))},
                            {"AlimVon", Variant(T(f.alimVon))}, {"AlimBis", Variant(T(f.alimBis))}});
        EXPECT_EQ(Pruefe(), f.erwartet);
    }
}

TEST_F(KindTest, ForeignMaintenance)
{
    Kind("01.01.2005", {{"CheckUnterhaltsleistg", Variant("1")}});
    // With the allowance received by default, the foreign-maintenance box brings two warnings: the
    // foreign one first, the household one second.
    EXPECT_EQ(Pruefe(), (QStringList{T(kAusland), T(kHaushalt)}));
    // A number 1 counts as the text "1".
    Kind("01.01.2005", {{"CheckUnterhaltsleistg", Variant(1)}, {"FBBezug", Variant("0")}, {"AlimBezahlt", Variant(1)}});
    // With FBBezug "0" and AlimBezahlt set, the household warning drops out and only the foreign
    // one stays.
    EXPECT_EQ(Pruefe(), QStringList{T(kAusland)});
}

TEST_F(KindTest, Childcare)
{
    // The cases pair birth dates on either side of the age limit. A child born on the first day of
    // a year passes, while one born on the last day of the year before warns. A disability of "0"
    // or 0 counts as none. With "1", an earlier birth still passes and the year before it warns.
    // With "2", the birth that warns under "1" gives no warning.
    struct Fall {
        const char* geboren;
        Variant behinderung;
        bool warnung;
    } faelle[] = {
        {"01.01.2004", Variant(), false},      {"31.12.2003", Variant(), true},
        {"01.01.2004", Variant("0"), false},   {"01.06.2003", Variant(0), true},
        {"01.01.1998", Variant("1"), false},   {"01.01.1997", Variant("1"), true},
        {"01.01.1997", Variant("2"), false},
        // No birth date, no age to measure: the mandatory-field warning names the date.
        {"", Variant(), false},
        {"irgendwann", Variant(), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geboren);
        Kind(f.geboren, {{"Kinderbetreuung", Variant("1200")}, {"HabeKindBehinderung", f.behinderung}});
        // Only the presence of the childcare text is tested, since other warnings may come with
        // it.
        EXPECT_EQ(Pruefe().contains(T(kBetreuung)), f.warnung);
    }
    // An amount of only blanks counts as no childcare, so even a birth that warned above gives no
    // childcare text.
    Kind("31.12.2003", {{"Kinderbetreuung", Variant("   ")}});
    EXPECT_FALSE(Pruefe().contains(T(kBetreuung)));
}

TEST_F(KindTest, YearOfBirth)
{
    // The taxpayer's number and birth date are set afresh in each case. Cases with an empty number
    // never get the implausible warning; with a valid number it comes before the 27th-year
    // warning. Without the allowance, the no-allowance text replaces the 27th-year warning. The
    // next birth year gives no warning at all.
    struct Fall {
        const char* grund;
        const char* geboren;
        const char* svNr;         // the taxpayer's
        const char* fbBezug;
        QStringList erwartet;
    } faelle[] = {
        {"next year passes", "01.01.2015", "", "1", {}},
        {"two years ahead", "01.01.2016", "1237010180", "1", {T(kZukunft)}},
        {"15 years after the parent", "01.01.1990", "1237010180", "1", {T(kUnplausibel)}},
        {"born before the parent", "01.01.1975", "1237010180", "1", {T(k27)}},
        {"27th year without a valid number", "01.01.1988", "", "1", {T(k27)}},
        // The 27th-year test stands on its own: a valid number no longer skips it.
        {"27th year with a valid number", "01.01.1988", "1237010180", "1", {T(kUnplausibel), T(k27)}},
        {"27th year without allowance", "01.01.1988", "", "0", {T(kKeineFB)}},
        {"in the 26th year", "01.01.1989", "", "1", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Fuelle({{"SVNr", Variant(f.svNr)}, {"MandantGebDatum2", Variant("12.05.1980")}});
        Kind(f.geboren, {{"FBBezug", Variant(f.fbBezug)}});
        EXPECT_EQ(Pruefe(), f.erwartet);
    }
}

TEST_F(KindTest, NoAllowanceReceived)
{
    // An empty FBBezug overrides the default "1" and brings the no-allowance text alone.
    Kind("01.01.2000", {{"FBBezug", Variant()}});
    EXPECT_EQ(Pruefe(), QStringList{T(kKeineFB)});
    Kind("01.01.2000", {{"FBBezug", Variant("1")}});
    EXPECT_TRUE(Pruefe().isEmpty());
    // With an empty birth date and FBBezug empty, the no-allowance text does not appear.
    Kind("", {{"FBBezug", Variant()}, {"NameKind", Variant("x")}});
    EXPECT_FALSE(Pruefe().contains(T(kKeineFB)));
}

}  // namespace
