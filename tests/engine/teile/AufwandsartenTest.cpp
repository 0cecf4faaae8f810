// The expense and burden codes summed by kind, the burdens with deductible and the maintenance
// payments.

#include "AbzuegeTestBasis.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using vb::Variant;
using namespace abzuege_test;

namespace {

// One row of a repeatable mask: the kind as UTF-8 text and the amount, left empty where the case
// needs it.
struct Eintrag {
    const char* art;
    Variant betrag;
};

class AufwandsartenTest : public AbzuegeTestBasis {
protected:
    // Sizes the mask to one row per entry, keyed "|1", "|2" and so on in order. Each row gets a
    // creditable share of 100 %, so the registry's creditable amount equals the gross amount, as
    // the assertion in the expense test checks.
    void Aufwaende(const std::vector<Eintrag>& eintraege)
    {
        Maske(QStringLiteral("Werbungskosten"), {"WbkArt", "WBKAufwBrutto", "WBKAufwPrz", "WBKErs", "WBKAnrb"}, static_cast<int>(eintraege.size()));
        int i = 0;
        for (const Eintrag& e : eintraege) {
            const QString key = QStringLiteral("|%1").arg(++i);
            Setze(QStringLiteral("WbkArt"), key, Variant(T(e.art)));
            Setze(QStringLiteral("WBKAufwBrutto"), key, e.betrag);
            Setze(QStringLiteral("WBKAufwPrz"), key, Variant(100.0));
        }
    }
    // Each burden row receives only its kind and the amount spent, AgBelErs; the other columns of
    // the mask stay unset.
    void Belastungen(const std::vector<Eintrag>& eintraege)
    {
        Maske(QStringLiteral("AgBel"), {"ArtDerBelastung", "AgBelErs", "AgBelErErs", "AgBelAufw"},
              static_cast<int>(eintraege.size()));
        int i = 0;
        for (const Eintrag& e : eintraege) {
            const QString key = QStringLiteral("|%1").arg(++i);
            Setze(QStringLiteral("ArtDerBelastung"), key, Variant(T(e.art)));
            Setze(QStringLiteral("AgBelErs"), key, e.betrag);
        }
    }
    // Every code of this topic, read by name as the forms read them.
    std::map<std::string, double> Codes()
    {
        std::map<std::string, double> codes;
        for (const char* n : {"KZ720", "KZ721", "KZ722", "KZ723", "KZ730", "KZ731", "KZ732", "KZ733", "KZ734",
                              "KZ735", "KZ472", "KZ753"})
            codes[n] = Mitglied(n);
        return codes;
    }
};

TEST_F(AufwandsartenTest, OhneEintraegeIstAllesNull)
{
    // With no rows in any mask, all twelve codes read 0.
    for (const auto& [name, wert] : Codes()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(wert, 0.0);
    }
}

// Kinds are matched after trimming but with case kept: " Reisekosten " adds its 50 to the 100 in
// KZ721, while "reisekosten" with 1,000 is left out.
TEST_F(AufwandsartenTest, Werbungskostenarten)
{
    Aufwaende({{"Reisekosten", Variant(100.0)},
               {" Reisekosten ", Variant(50.0)},   // blanks around the kind still count
               {"reisekosten", Variant(1000.0)},   // another letter case does not
               {"Fachliteratur und Fachzeitschriften", Variant(30.0)},
               {"Fortbildungsaufwand", Variant(200.0)},
               {"Doppelte Haushaltsführung", Variant(400.0)},
               {"Fortbildungsaufwand", Variant()},   // an empty amount adds nothing
               {"Arbeitsmittel", Variant(70.0)}});
    ASSERT_EQ(vb::CDbl(ef->WBKAnrb.item(Variant("|1"))), 100.0) << "the registry's creditable amount";
    const auto c = Codes();
    EXPECT_EQ(c.at("KZ721"), 150);
    EXPECT_EQ(c.at("KZ720"), 30);
    EXPECT_EQ(c.at("KZ722"), 200);
    EXPECT_EQ(c.at("KZ723"), 400);
    EXPECT_EQ(c.at("KZ730"), 0);
}

// Unlike the expense kinds, a burden kind with a trailing blank ("Kurkosten ") is not matched, and
// neither is one in lower case. Both nursing-home rows add up to 1,500 in KZ733, and KZ735 holds
// that 1,500 plus the 60 of the other kind, giving 1,560.
TEST_F(AufwandsartenTest, BelastungsartenUndSummeMitSelbstbehalt)
{
    Belastungen({{"Krankheitskosten", Variant(1000.0)},
                 {"Begräbniskosten", Variant(2000.0)},
                 {"Kosten für Kinderbetreuung", Variant(300.0)},
                 {"Kosten für Alters- und Pflegeheim", Variant(1000.0)},
                 {"Kosten für Alters- und Pflegeheim", Variant(500.0)},
                 {"Kurkosten", Variant(400.0)},
                 {"Kurkosten ", Variant(4000.0)},   // a trailing blank does not count
                 {"andere außergewöhnliche Belastungen", Variant(60.0)},
                 {"krankheitskosten", Variant(9000.0)}});
    Setze(QStringLiteral("Kep_AGBelmitSB"), Variant(7.0));
    Maske(QStringLiteral("KindAgBel"), {"KindAGBeloB"}, 2);
    Setze(QStringLiteral("KindAGBeloB"), QStringLiteral("|1"), Variant(11.0));
    Setze(QStringLiteral("KindAGBeloB"), QStringLiteral("|2"), Variant(22.0));
    const auto c = Codes();
    EXPECT_EQ(c.at("KZ730"), 1000);
    EXPECT_EQ(c.at("KZ731"), 2000);
    EXPECT_EQ(c.at("KZ732"), 300);
    EXPECT_EQ(c.at("KZ733"), 1500);
    EXPECT_EQ(c.at("KZ734"), 400);
    EXPECT_EQ(c.at("KZ735"), 1560);
    // The nursing home once (through KZ735), childcare not at all.
    EXPECT_EQ(c.at("KZ472"), 7 + 1000 + 2000 + 400 + 1560 + 11 + 22);
}

TEST_F(AufwandsartenTest, KZ472MitNichtnumerischemPartnerfeld)
{
    // A partner field holding text that is no number counts as 0, so with no other input KZ472 is
    // 0.
    Setze(QStringLiteral("Kep_AGBelmitSB"), Variant("abc"));
    EXPECT_EQ(b->KZ472(), 0.0);
}

// KZ753 sums every row's amount whatever the box says: 1,200 + 300,50 = 1,500.5. The row holding
// "keine Zahl" adds nothing.
TEST_F(AufwandsartenTest, UnterhaltsleistungenZaehlenOhneHaekchen)
{
    Maske(QStringLiteral("Unterhalt"), {"CheckUnterhaltsleistg", "UnterhaltsleistgBetrag"}, 3);
    Setze(QStringLiteral("CheckUnterhaltsleistg"), QStringLiteral("|1"), Variant("1"));
    Setze(QStringLiteral("UnterhaltsleistgBetrag"), QStringLiteral("|1"), Variant(1200.0));
    Setze(QStringLiteral("CheckUnterhaltsleistg"), QStringLiteral("|2"), Variant("0"));
    Setze(QStringLiteral("UnterhaltsleistgBetrag"), QStringLiteral("|2"), Variant("300,50"));
    Setze(QStringLiteral("UnterhaltsleistgBetrag"), QStringLiteral("|3"), Variant("keine Zahl"));
    EXPECT_DOUBLE_EQ(b->KZ753(), 1500.5);
}

}  // namespace
