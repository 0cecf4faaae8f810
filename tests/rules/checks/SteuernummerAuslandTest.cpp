// The checks of the tax numbers of the corporate and partnership returns, spread expenses, land
// in the balance sheet, foreign pay and income, the real-estate withholding tax and the countries
// of foreign pay.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Exercises single check routines of several masks. Each case sets a few fields, calls a routine
// and compares the messages by key, kind and text. The tax-number cases drive six routines through
// one table: some are called once for a single mask, others per instance. The other tests cover
// value limits, the rules on foreign pay and income, the real-estate withholding quarter and the
// count of distinct countries. Leeren clears only the message list, so fields set earlier in a
// test stay set unless overwritten.
const char* const kFalscheStNr = "Finanzamt und Steuernummer stimmen nicht überein oder die Steuernummer ist falsch.";

TEST_F(PruefTest, TaxNumbersOfTheCorporateAndPartnershipReturns)
{
    // Each row sets exactly one of einmal and jeInstanz. einmal is for the routine of a single
    // mask, jeInstanz for one that takes an instance key. fa and stnr name that mask's fields.
    struct Fall {
        void (*einmal)();
        void (*jeInstanz)(const QString&);
        const char* maske;
        const char* fa;
        const char* stnr;
    } faelle[] = {
        {modPlausible::Check_K1AmtlAng, nullptr, "K1AmtlAng", "K1FaAdresse", "K1Steuernummer"},
        {modPlausible::Check_PersGFA, nullptr, "PersGFA", "E6FAAdresse", "E6Steuernummer"},
        {nullptr, modPlausible::Check_E6BetLF, "E6BetLF", "E6EinkuenfteLFbFA1", "E6EinkuenfteLFbStNr1"},
        {nullptr, modPlausible::Check_E6BetSE, "E6BetSE", "E6EinkuenfteSEbFA1", "E6EinkuenfteSEbStNr1"},
        {nullptr, modPlausible::Check_E6BetGB, "E6BetGB", "E6EinkuenfteGBbFA1", "E6EinkuenfteGBbStNr1"},
        {nullptr, modPlausible::Check_E6EVVb, "E6EVVb", "E6EinkuenfteVVbFA1", "E6EinkuenfteVVbStNr1"},
    };
    // A wrong check digit for office 03, the valid number, an empty number and a one-digit office;
    // only the first yields a message.
    struct Nummer {
        const char* fa;
        const char* stnr;
        bool fehler;
    } nummern[] = {{"03 Wien", "123/4567", true}, {"03 Wien", "123/4560", false}, {"03 Wien", "", false},
                   {"3 Wien", "123/4567", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.maske);
        // Per-instance masks get two instances. The values go into |2, and |1 stays empty.
        if (f.jeInstanz != nullptr)
            Maske(f.maske, {f.stnr}, 2);
        // The expected key carries |2 for per-instance masks and the bare mask name otherwise.
        const QString key = f.jeInstanz != nullptr ? QString::fromLatin1(f.maske) + "|2" : QString::fromLatin1(f.maske);
        for (const Nummer& n : nummern) {
            SCOPED_TRACE(std::string(n.fa) + " " + n.stnr);
            Leeren();
            if (f.jeInstanz != nullptr) {
                Fuelle({{f.fa, Variant(n.fa)}, {f.stnr, Variant(n.stnr)}}, "|2");
                f.jeInstanz("|1");   // an instance without values
                f.jeInstanz("|2");
            } else {
                Fuelle({{f.fa, Variant(n.fa)}, {f.stnr, Variant(n.stnr)}});
                f.einmal();
            }
            const std::vector<Meldung> erwartet =
                n.fehler ? std::vector<Meldung>{{key, 0, T(kFalscheStNr)}} : std::vector<Meldung>{};
            EXPECT_EQ(Meldungen(), erwartet);
        }
    }
}

TEST_F(PruefTest, SpreadingPeriodAndLand)
{
    const QString zeitraum = T("Der Verteilungszeitraum muß mindestens 10, maximal 15 Jahre betragen.");
    Maske("VermAufw", {"AufwendungenVerteilungszeitraum"}, 1);
    // The period passes from 10 to 15 years; a decimal comma is accepted (12,5) and an empty value
    // raises nothing. 9, 16 and a word fail.
    struct Fall {
        const char* jahre;
        bool fehler;
    } faelle[] = {{"9", true}, {"16", true}, {"zehn", true}, {"10", false}, {"12,5", false}, {"15", false}, {"", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahre);
        Leeren();
        Setze("AufwendungenVerteilungszeitraum", "|1", Variant(f.jahre));
        modPlausible::Check_VermAufw("|1");
        const std::vector<Meldung> erwartet = f.fehler ? std::vector<Meldung>{{"VermAufw|1", 0, zeitraum}} : std::vector<Meldung>{};
        EXPECT_EQ(Meldungen(), erwartet);
    }

    // Land in the balance sheet, once on the K1 mask and once on instance |1 of BilPost.
    Maske("BilPost", {"KZ9310"}, 1);
    for (const char* wert : {"-0,01", "0", ""}) {
        SCOPED_TRACE(wert);
        Leeren();
        Setze("K1KZ9310", Variant(wert));
        Setze("KZ9310", "|1", Variant(wert));
        modPlausible::Check_K1BilPos();
        modPlausible::Check_BilPost("|1");
        // A negative value, even -0,01, gives one message per routine; zero and empty give none.
        EXPECT_EQ(Meldungen().size(), QString::fromLatin1(wert).startsWith('-') ? 2u : 0u);
    }
    // The last loop value was empty, so the list is still empty here.
    EXPECT_TRUE(Meldungen().empty());
    Setze("K1KZ9310", Variant("-1"));
    Setze("KZ9310", "|1", Variant("-1"));
    modPlausible::Check_K1BilPos();
    modPlausible::Check_BilPost("|1");
    EXPECT_EQ(Meldungen(),
              (std::vector<Meldung>{
                  {"K1BilPos", 0, T("Die K1-Kennzahl 9310 (Grund und Boden) darf keine negativen Werte enthalten.")},
                  {"BilPost|1", 0, T("Die Kennzahl 9310 (Grund und Boden) darf keine negativen Werte enthalten.")}}));
}

TEST_F(PruefTest, NonTaxablePay)
{
    const QString nurPension = T("Die Checkbox 'darin enthalten sind ausschließlich Pensionsbezüge' darf nicht angekreuzt "
                                 "sein, wenn in der Kennzahl 395 ('nicht lohnsteuerpfl. Dienst-/Pensionsbezüge') kein Wert "
                                 "oder Null eingetragen ist.");
    const QString steuer = T("Im Feld 'Ausl. Steuer für Einkünfte gem. KZ 359' wurde ein Wert erfasst, jedoch nicht in der "
                             "Kennzahl 359 (Feld 'nicht lohnsteuerpfl. Dienst-/Pensionsbezüge').");
    // Two rules fire, in this order: the pension-only box is ticked without a value in KZ395, and
    // a foreign tax sits in KZ377 with nothing in KZ359.
    Fuelle({{"Check359", Variant(true)}, {"KZ377", Variant("10")}});
    modPlausible::Check_LohnGehaltPe();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"LohnGehaltPe", 0, nurPension}, {"LohnGehaltPe", 0, steuer}}));
    // 0 is a value: only the first rule holds.
    Leeren();
    // With EinkNsaOLst at 0, the foreign-tax message goes, while the pension-only message stays.
    Setze("EinkNsaOLst", Variant("0"));
    modPlausible::Check_LohnGehaltPe();
    EXPECT_EQ(Texte(), QStringList{nurPension});
}

TEST_F(PruefTest, UnlimitedTaxLiabilityAndForeignPay)
{
    const QString wohnsitz = T("Das gleichzeitige Angeben eines Wohnsitzes in Österreich und die Beantragung auf Behandlung "
                               "als unbeschränkt Steuerpflichtige/r ist nicht möglich.");
    const QString ek1 = T("Wenn ein Antrag auf Behandlung als unbeschränkt Steuerpflichtige/r gestellt werden soll, muss die "
                          "Höhe der Einkünfte im Ansässigkeitsstaat eingegeben werden.");
    const QString ek2 = T("Wenn ein Antrag auf Behandlung als unbeschränkt Steuerpflichtige/r gestellt werden soll und "
                          "gleichzeitig der Alleinverdienerabsetzbetrag oder der Mehrkindzuschlag beantragt werden, müssen "
                          "die Einkünfte des (Ehe)Partners bekanntgegeben werden.");
    const QString anzahl = T("Die Anzahl der Lohnausweise/Lohnbescheinigungen muss eingegeben werden.");
    const QString unzulaessig = T("Sie haben einer Wert bei der Anzahl der Lohnausweise/Lohnbescheinigungen eingegeben und "
                                  "gleichzeitig angegeben, dass Sie keinen Wohnsitz in Österreich haben und Bezieher einer "
                                  "österr. Pension bzw. bei einem ausländ. Arbeitgeber beschäftigt sind. Dies ist nicht "
                                  "zulässig.");
    const QString land = T("Ungültige Länderkennung bei Ansässigkeitsstaat");
    // Living in Austria while applying for unlimited liability, with AVAB set and the country A,
    // gives five messages. Their keys alternate between AuslaendEK and UnbStpfl in the order
    // shown.
    Fuelle({{"AntragBehandlunbStpfl", Variant(true)}, {"WohnsitzAufentJa", Variant(true)}, {"AVAB", Variant(true)},
            {"WohnsitzAufentJaGG", Variant(true)}, {"UnbStpflAnsaessig", Variant("A")}});
    modPlausible::Check_UnbStpfl();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"AuslaendEK", 0, wohnsitz},
                                                 {"UnbStpfl", 0, ek1},
                                                 {"UnbStpfl", 0, ek2},
                                                 {"AuslaendEK", 0, anzahl},
                                                 {"UnbStpfl", 0, land}}));
    Leeren();
    // The fields of the first step stay set. With the application turned off, a count of 2 next to
    // WohnsitzAufentNeinAG gives only the not-allowed message, and the country a brings none.
    Fuelle({{"AntragBehandlunbStpfl", Variant(false)}, {"AuslaendEKLohnauswZahl", Variant("2")},
            {"WohnsitzAufentNeinAG", Variant(true)}, {"UnbStpflAnsaessig", Variant("a")}});
    modPlausible::Check_UnbStpfl();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"AuslaendEK", 0, unzulaessig}}));
}

TEST_F(PruefTest, DoubleTaxationIncome)
{
    // KZ791 without KZ453 and the relief box without KZ775 give both texts, in this order.
    Fuelle({{"KZ791", Variant("100")}, {"SteuerentlErh", Variant(true)}});
    modPlausible::Check_DBAEK();
    EXPECT_EQ(Texte(), (QStringList{T("Im Feld 'darin enthaltene ausl. Pensionsbez. in Höhe von [791]' wurde ein Wert "
                                      "erfasst, jedoch nicht in der Kennzahl 453 (Feld 'Einkünfte, für die gem. DBA einem "
                                      "anderen Staat das Besteuerungsrecht zusteht')."),
                                    T("Sie haben angegeben, dass Sie eine Entlastung von der Auslandssteuer durch die ausl. "
                                      "Steuerverwaltung erhalten haben, es wurde jedoch kein Betrag in der Kennzahl 775 "
                                      "eingetragen.")}));
    Leeren();
    // With KZ453 filled and KZ775 at 0, neither rule fires: here 0 counts as an entered amount.
    Fuelle({{"KZ453", Variant("100")}, {"KZ775", Variant("0")}});
    modPlausible::Check_DBAEK();
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(PruefTest, RealEstateWithholdingTax)
{
    const QString text = T("Die angegebene ImmoESt ist höher als 25% der pauschal ermittelten Einkünfte aus privaten "
                           "Grundstücksveräußerungen. Überprüfen Sie Ihre Eingaben nochmals.");
    // Income of 1000 and tax of 250 is exactly 25 %, so there is no message.
    Fuelle({{"KZ572", Variant("1000")}, {"KZ576", Variant("250")}});
    modPlausible::Check_EKprivGStV();
    EXPECT_TRUE(Meldungen().empty());
    // 250,01 is above the quarter and gives a message of kind 1. No clearing is needed, since the
    // first run left the list empty.
    Setze("KZ576", Variant("250,01"));
    modPlausible::Check_EKprivGStV();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"EKprivGStV", 1, text}}));
}

TEST_F(PruefTest, AtMostTwoCountriesOfForeignPay)
{
    const QString text = T("Es dürfen nur 2 verschiedene Länder bei \"Auslandsbezüge/Lohnzettelart 24\" eingegeben werden.");
    struct Fall {
        std::vector<const char*> laender;
        QStringList keys;
    } faelle[] = {
        {{"D", "CH", "D", "I"}, {"Arbeitsgeber|4"}},
        {{"D", "CH", "I", "F"}, {"Arbeitsgeber|3", "Arbeitsgeber|4"}},
        {{"D", "", "CH", "d"}, {"Arbeitsgeber|4"}},
        {{"D", "CH", "CH", "D"}, {}},
    };
    Maske("Arbeitsgeber", {"Land_BezugAusland"}, 4);
    for (const Fall& f : faelle) {
        Leeren();
        for (int i = 0; i < 4; ++i)
            Setze("Land_BezugAusland", i + 1, Variant(f.laender[static_cast<std::size_t>(i)]));
        modPlausible::Check_Arbeitsgeber_2();
        QStringList keys;
        for (const Meldung& m : Meldungen()) {
            keys << m.key;
            EXPECT_EQ(m.text, text);
        }
        // Keys are compared in report order, so the flagged instances must come in ascending
        // order.
        EXPECT_EQ(keys, f.keys);
    }
}

}  // namespace
