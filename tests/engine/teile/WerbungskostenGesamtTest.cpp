// The total of the itemised income-related expenses and the work-equipment code.

#include "AbzuegeTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace abzuege_test;

namespace {

class WerbungskostenGesamtTest : public AbzuegeTestBasis {
protected:
    struct Zugang : clsBerechnung {
        static void Rufe(clsBerechnung& b) { (b.*(&Zugang::WerbungskostenGesamt))(); }
    };
    double Gesamt()
    {
        Zugang::Rufe(*b);
        return b->SonstigeWerbungskosten;
    }
    void Aufwand(const char* art, double betrag, const char* key)
    {
        Setze(QStringLiteral("WbkArt"), QString::fromLatin1(key), Variant(T(art)));
        Setze(QStringLiteral("WBKAufwBrutto"), QString::fromLatin1(key), Variant(betrag));
        Setze(QStringLiteral("WBKAufwPrz"), QString::fromLatin1(key), Variant(100.0));
    }
};

TEST_F(WerbungskostenGesamtTest, OhneEingabeNull)
{
    EXPECT_DOUBLE_EQ(Gesamt(), 0);
    EXPECT_DOUBLE_EQ(b->KZ719(), 0);
}

TEST_F(WerbungskostenGesamtTest, ListeErsaetzeUndPartnerbetrag)
{
    Maske(QStringLiteral("Werbungskosten"), {"WbkArt", "WBKAufwBrutto", "WBKAufwPrz", "WBKErs", "WBKAnrb"}, 2);
    Aufwand("Arbeitsmittel", 700, "|1");
    Aufwand("Reisekosten", 300, "|2");
    Maske(QStringLiteral("Lohnzettel"), {"EinkNsa210", "wpbbkostenersatz"}, 1);
    Setze(QStringLiteral("wpbbkostenersatz"), QStringLiteral("|1"), Variant("150"));
    Setze(QStringLiteral("Kep_WKsonst"), Variant("50"));
    // 700 + 300 − the reimbursement 150 + the partner edition's 50.
    EXPECT_DOUBLE_EQ(Gesamt(), 900);
    EXPECT_DOUBLE_EQ(b->KZ719(), 700);
    EXPECT_DOUBLE_EQ(Mitglied("KZ277"), 900);

    // A text that is no number adds nothing; lowering an entry lowers the total at the next call.
    Setze(QStringLiteral("Kep_WKsonst"), Variant("etwas"));
    Aufwand("Arbeitsmittel", 100, "|1");
    EXPECT_DOUBLE_EQ(Gesamt(), 250);
}

}  // namespace
