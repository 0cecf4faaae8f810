// The checks of capital income, fund gains at the tariff and the disability masks.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

const char* const kOhneEinkuenfte = "Sie haben eine auf Kennzahl 366 bzw. 369 entfallende KESt eingegeben, ohne entsprechende "
                                    "Einkünfte (Kennzahlen 366 bzw. 369) geltend zu machen.";
const char* const kUeberViertel = "Die KESt aus den Kennzahlen 366 und 369 kann nicht größer als 25% der Summe aus den "
                                  "Kennzahlen 366 und 369 sein.";
const char* const kOhneKESt = "Sie haben kapitalertragsteuerpflichtige Einkünfte eingetragen, ohne die darauf entfallende "
                              "Kapitalertragsteuer zu indizieren.";
const char* const kMonate = "Sie müssen immer ein VON und BIS Monat oder beide nicht angeben";
const char* const kReihe = "Es muß immer Zuerst das VON Monat und dann das BIS Monat angegeben werden.";
const char* const kBeides = "Körperbehinderte können bei entsprechenden Nachweis entweder die Kosten des eigenen KFZ mit dem "
                            "Pauschbetrag von EUR 190,- oder Taxikosten bis zu EUR 153,- mtl. geltend machen. Sie haben "
                            "jedoch beides angegeben.";
const char* const kTaxi = "Sie können maximal nachgewiesene Taxikosten bis zur Höhe von EUR 153,- pro Monat (d.s. EUR "
                          "1.836,- pro Jahr) geltend machen.";

TEST_F(PruefTest, CapitalGainsTax)
{
    // Each row gives five inputs to Check_KapitalEK and the texts expected.
    struct Fall {
        const char* grund;
        const char* halb;
        const char* kest;
        const char* kz444;
        const char* pflichtig;
        const char* anrechenbar;
        QStringList erwartet;
    } faelle[] = {
        {"tax without income", "", "100", "", "", "", {T(kOhneEinkuenfte)}},
        {"exactly a quarter", "400", "100", "", "", "", {}},
        {"above a quarter", "400", "101", "", "", "", {T(kUeberViertel)}},
        {"above a quarter with fund gains", "400", "101", "50", "", "", {}},
        {"income without any tax", "400", "", "", "", "", {T(kOhneKESt)}},
        {"taxable income without creditable tax", "", "", "", "1000", "0", {T(kOhneKESt)}},
        {"taxable income with creditable tax", "", "", "", "1000", "250", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        Fuelle({{"EinkKvEndbHalb", Variant(f.halb)}, {"EinkKvEndbKESt", Variant(f.kest)}, {"EinkSeKZ444", Variant(f.kz444)},
                {"EinkKvPflKESt", Variant(f.pflichtig)}, {"KEStAnrechenb", Variant(f.anrechenbar)}});
        modPlausible::Check_KapitalEK();
        EXPECT_EQ(Texte(), f.erwartet);
    }
}

TEST_F(PruefTest, DisabilityOfTaxpayerAndPartner)
{
    // The same month, car and taxi values go into the own and the partner fields. The two routines
    // must then give identical texts, each under its own key.
    struct Fall {
        const char* grund;
        const char* von;
        const char* bis;
        const char* kfz;
        const char* taxi;
        QStringList erwartet;
    } faelle[] = {
        {"month 3 to 0", "3", "0", "", "", {T(kMonate)}},
        {"month 5 to 3", "5", "3", "", "", {T(kReihe)}},
        {"month 3 to 3", "3", "3", "", "", {}},
        {"taxi at twelve monthly maxima", "", "", "", "1836", {}},
        {"taxi a euro above", "", "", "", "1837", {T(kTaxi)}},
        {"own car and taxi", "", "", "1", "100", {T(kBeides)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        Fuelle({{"AgBelEigPflG", Variant(f.von)}, {"AgBelEigPflGBis", Variant(f.bis)}, {"AgBelEigKfz", Variant(f.kfz)},
                {"AgBelEigTaxi", Variant(f.taxi)}, {"AgBelEhePflG", Variant(f.von)}, {"AgBelEhePflGBis", Variant(f.bis)},
                {"AgBelEheKfz", Variant(f.kfz)}, {"AgBelEheTaxi", Variant(f.taxi)}});
        modPlausible::Check_EigenerBehin();
        EXPECT_EQ(Texte(), f.erwartet);
        for (const Meldung& m : Meldungen())
            EXPECT_EQ(m.key, QStringLiteral("EigenerBehin"));
        // Only the collected messages are emptied between the two routines; the fields filled
        // above stay for Check_EheBehinderu.
        Leeren();
        modPlausible::Check_EheBehinderu();
        EXPECT_EQ(Texte(), f.erwartet);
        for (const Meldung& m : Meldungen())
            EXPECT_EQ(m.key, QStringLiteral("EheBehinderu"));
    }
}

TEST_F(PruefTest, DisabledChildBothPairs)
{
    Maske("KindBehinder", {"AgBelKiGrad"}, 1);
    // The incomplete pair (AgBelKieFB without an end) gives kMonate, and the pair 5 to 3
    // (AgBelKiPflG, AgBelKiPFlgBis) gives kReihe, in that order.
    Fuelle({{"AgBelKieFB", Variant("3")}, {"AgBelKiPflG", Variant("5")}, {"AgBelKiPFlgBis", Variant("3")}}, "|1");
    modPlausible::Check_KindBehinder("|1");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"KindBehinder|1", 0, T(kMonate)}, {"KindBehinder|1", 0, T(kReihe)}}));
}

TEST_F(PruefTest, FundGainsAtTheTariff)
{
    const QString ungunstig = T("Die Tarifbesteuerung von Substanzgewinnen aus Investmentfonds ist bei einem Einkommen über "
                                "10.000 EUR idR ungünstig. Bitte überprüfen Sie, ob Sie Ihre Daten richtig eingegeben "
                                "haben.");
    const QString alle = T("Sie haben Substanzgewinne aus in- oder ausländischen Investmentfonds der Besteuerung zum "
                           "allgemeinen Tarif unterzogen und/oder auf Kennzahl 366/369 keine Einkünfte indiziert und/oder "
                           "auch die Kennzahl 409 indiziert. Beachten Sie, dass bei dieser Vorgangsweise alle "
                           "endbesteuerungsfähigen Kapitalerträge/Substanzgewinne der Tarifbesteuerung unterzogen werden "
                           "müssen. Falls Sie dies nicht wollen, überprüfen Sie bitte die eingegebenen Daten.");
    Setze("EinkSeKZ444", Variant("100"));
    // A SummeEk of exactly 10000 with EinkSeKZ444 set gives no message, so the limit itself is not
    // "above".
    engine->SummeEk = 10000;
    modPlausible::Check_SonstigeEK();
    EXPECT_TRUE(Meldungen().empty());
    // Both SummeEk and EinkSeKZ409 change before this run, which expects both kind-1 texts in
    // order. It does not separate which input triggers which.
    engine->SummeEk = 10000.01;
    Setze("EinkSeKZ409", Variant("1"));
    modPlausible::Check_SonstigeEK();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"SonstigeEK", 1, ungunstig}, {"SonstigeEK", 1, alle}}));
}

TEST_F(PruefTest, DisabilityOfThePartnerNeedsTheCredits)
{
    const QString text = T("Außergewöhnliche Belastungen bei Behinderung des (Ehe-)Partners können nur geltend gemacht "
                           "werden, falls Anspruch auf den Alleinverdienerabsetzbetrag oder den erhöhten "
                           "Pensionistenabsetzbetrag besteht oder falls Sie Alleinverdiener sind und die Einkünfte des "
                           "(Ehe-)Partners höchstens 6000 EUR betragen. Bislang wurde kein (Ehe-)Partner angegeben bzw. kein "
                           "Alleinverdienerabsetzbetrag oder erhöhter Pensionistenabsetzbetrag beansprucht und keine Angabe "
                           "zu den Einkünften des (Ehe-)Partners gemacht. Bitte überprüfen Sie Ihre Angaben.");
    // HabeEheBehinderung with AVAB but without Eheg is reported.
    Setze("HabeEheBehinderung", Variant(true));
    Setze("AVAB", Variant(true));
    modPlausible::Check_AussergBelas();
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"AussergBelas", 1, text}}));
    Leeren();
    // Eheg together with AVAB clears the message. With AVAB then set to false, and no Leeren in
    // between, exactly one message is expected again.
    Setze("Eheg", Variant(true));
    modPlausible::Check_AussergBelas();
    EXPECT_TRUE(Meldungen().empty());
    Setze("AVAB", Variant(false));
    modPlausible::Check_AussergBelas();
    EXPECT_EQ(Meldungen().size(), 1u);
    Leeren();
    // A sole earner without a child: the partner's income is small.
    Setze("hEinkEheg", Variant(true));
    modPlausible::Check_AussergBelas();
    EXPECT_TRUE(Meldungen().empty());
}

}  // namespace
