// The checks of the office data of shares and co-ownerships and of the VAT masks.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

const char* const kFalscheStNr = "Finanzamt und Steuernummer stimmen nicht überein oder die Steuernummer ist falsch.";
const char* const kVonBis = "Es muß immer ein Von- und ein Bis-Datum angegeben werden.";
const char* const kImJahr = "Ende des Wirtschaftsjahres muß im Steuerjahr liegen.";
const char* const kDauer = "Dauer des Wirtschaftsjahres kann max. ein Jahr sein.";
const char* const kNachBeginn = "Ende des Wirtschaftsjahres muß nach Beginn sein.";
const char* const kZweites = "Zweites Wirtschaftsjahr muß nach dem ersten Wirtschaftsjahr beginnen.";
const char* const kKleinunternehmer = "Achtung: Sie fallen unter die Kleinunternehmerregelung und müssen Umsätze bzw "
                                      "Vorsteuern nur dann erklären, wenn Sie für die Regelbesteuerung optieren.";

TEST_F(PruefTest, OfficeDataOfSharesCoOwnershipsAndTheVatReturn)
{
    // Two instances are created so that both "|1" and "|2" exist; the loop below fills the same
    // office and number into each.
    Maske("BeteiligungG", {"EinkGwGeName"}, 2);
    Maske("Miteigentum", {"EinkVvMitAdr"}, 1);
    for (const char* k : {"|1", "|2"})
        Fuelle({{"EinkGwGeFA", Variant("07 Wien")}, {"EinkGwGeStNr", Variant("123/4567")}}, k);
    Fuelle({{"EinkVvMitFA", Variant("03 Wien")}, {"EinkVvMitStNr", Variant("123/4567")}}, "|1");
    Fuelle({{"UFA", Variant("03 Wien")}, {"UStNr", Variant("123/4560")}});
    modPlausible::Check_BeteiligungG("|1");
    modPlausible::Check_BeteiligungG("|2");
    modPlausible::Check_Miteigentum("|1");
    modPlausible::Check_UAmtAng();
    modPlausible::Check_U30Ber();
    // Exactly three messages are expected, in call order, each with 0 as the middle value under
    // its instance key. Check_UAmtAng and Check_U30Ber add none for the VAT data given here.
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"BeteiligungG|1", 0, T(kFalscheStNr)},
                                                 {"BeteiligungG|2", 0, T(kFalscheStNr)},
                                                 {"Miteigentum|1", 0, T(kFalscheStNr)}}));
}

// The VAT mask's number in its two fields, typed each way they take it: a right number gives no
// finding whether it stands whole in the first field, in both, or in its two parts (the parts
// were once tested as "345" alone, a wrong number).
TEST_F(PruefTest, TheVatNumberInItsTwoFields)
{
    // Each row gives the two number fields and whether the wrong-number message is expected.
    const struct {
        const char *erster, *zweiter;
        bool falsch;
    } faelle[] = {
        {"345/6781", "", false},      {"345/6781", "345/6781", false}, {"345", "6781", false},
        {"3456781", "3456781", false}, {"03 345/6781", "", false},     {"03 345", "6781", false},
        {"345/6782", "", true},       {"345", "6782", true},           {"12 345/6781", "", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.erster) + " | " + f.zweiter);
        Leeren();
        // The office text begins with "03", which the prefixed rows must match.
        Fuelle({{"UFA", Variant("03 - Wien 3/6/7/11/15 Schwechat Gerasdorf")}, {"UStNr", Variant(f.erster)},
                {"UStNr2", Variant(f.zweiter)}});
        modPlausible::Check_UAmtAng();
        // A wrong number yields one message under the key "UAmtAng", with 0 as the middle value.
        const std::vector<Meldung> erwartet = f.falsch ? std::vector<Meldung>{{"UAmtAng", 0, T(kFalscheStNr)}}
                                                       : std::vector<Meldung>{};
        EXPECT_EQ(Meldungen(), erwartet);
    }
}

TEST_F(PruefTest, BusinessYearsOfTheVatReturn)
{
    // Each row gives two business years (start and end each) and the texts expected from Check_U1,
    // in order.
    struct Fall {
        const char* grund;
        const char* von;
        const char* bis;
        const char* von2;
        const char* bis2;
        QStringList erwartet;
    } faelle[] = {
        {"the calendar year", "01.01.2014", "31.12.2014", "", "", {}},
        {"a year ending in the tax year", "01.07.2013", "30.06.2014", "", "", {}},
        {"a year ending after it", "01.07.2014", "30.06.2015", "", "", {T(kImJahr)}},
        {"366 days", "01.01.2014", "02.01.2015", "", "", {T(kImJahr), T(kDauer)}},
        {"365 days", "01.01.2014", "01.01.2015", "", "", {T(kImJahr)}},
        {"a start only", "01.01.2014", "", "", "", {T(kVonBis)}},
        {"both years incomplete, one message", "01.01.2014", "", "", "31.12.2014", {T(kVonBis)}},
        {"second year starts before the first ends", "01.07.2013", "30.06.2014", "01.06.2014", "31.12.2014", {T(kZweites)}},
        {"second year starts on the last day", "01.07.2013", "30.06.2014", "30.06.2014", "31.12.2014", {}},
        {"end before start in both", "01.07.2014", "01.01.2014", "31.12.2014", "01.12.2014", {T(kNachBeginn)}},
        {"only the second, reversed", "", "", "31.12.2014", "01.12.2014", {T(kNachBeginn)}},
        // Day counts are not cut to 16 bits: a year mistyped by a thousand is a year too long.
        {"a mistyped year", "01.01.1014", "31.12.2014", "", "", {T(kDauer)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        Fuelle({{"UWjVom", Variant(f.von)}, {"UWjBis", Variant(f.bis)}, {"UWj2Vom", Variant(f.von2)},
                {"UWj2Bis", Variant(f.bis2)}});
        modPlausible::Check_U1();
        EXPECT_EQ(Texte(), f.erwartet);
        for (const Meldung& m : Meldungen())
            EXPECT_EQ(m.key, QStringLiteral("U1"));
    }
}

TEST_F(PruefTest, StandardTaxation)
{
    Setze("URegelbestAm", Variant("31.12.1993"));
    modPlausible::Check_URegelbest();
    // 31.12.1993 is reported with 0 as the middle value, while 01.01.1994 itself passes.
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"URegelbest", 0, T("Ein Regelbesteuerungsantrag konnte erst ab 1.1.1994 "
                                                                     "gestellt werden.")}}));
    Leeren();
    Setze("URegelbestAm", Variant("01.01.1994"));
    modPlausible::Check_URegelbest();
    EXPECT_TRUE(Meldungen().empty());

    // The small-business limit of the tax year, 30.000, as the lock of the opt-in reads it.
    struct Fall {
        const char* umsatz;
        const char* vorsteuer;
        bool option;
        bool fehler;
    } faelle[] = {
        {"20000", "100", false, true},  {"25000", "100", false, true}, {"30000", "100", false, true},
        {"30000,01", "100", false, false}, {"25000", "100", true, false}, {"", "", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.umsatz);
        Leeren();
        Fuelle({{"U022", Variant(f.umsatz)}, {"U060", Variant(f.vorsteuer)}, {"URegelbesteuerung", Variant(f.option)}});
        modPlausible::Check_URegelbest();
        EXPECT_EQ(Texte(), f.fehler ? QStringList{T(kKleinunternehmer)} : QStringList{});
    }
}

TEST_F(PruefTest, InputTax)
{
    const QString erwerb = T("Achtung! Die Vorsteuern [KZ 065] aus ig. Erwerben sollten im Regelfall (voller VSt-Abzug) "
                             "gleich der USt aus den ig. Erwerben sein.");
    const QString schuld = T("Achtung! Die Vorsteuern [KZ 066] sollten im Regelfall (voller VSt-Abzug) gleich der "
                             "entsprechenden Steuerschuld [KZ 057] sein.");
    // U066 and U057 are equal here, and U065 is 100,004; no message is expected.
    Fuelle({{"U072", Variant("500")}, {"U065", Variant("100,004")}, {"U066", Variant("50")}, {"U057", Variant("50")}});
    modPlausible::Check_VStBer();
    EXPECT_TRUE(Meldungen().empty());
    // This Fuelle leaves the earlier fields in place and changes U065 to 100,01 and U057 to one
    // cent below U066. The run then expects both texts, with 1 as the middle value, in this order.
    Fuelle({{"U065", Variant("100,01")}, {"U057", Variant("49,99")}});
    modPlausible::Check_VStBer();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"VStBer", 1, erwerb}, {"VStBer", 1, schuld}}));
}

}  // namespace
