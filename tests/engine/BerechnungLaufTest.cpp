// The assessment run on clients entered field by field: which variant stays, the
// unemployment-benefit comparison, the amount that is not assessed, that a run gives the same
// results on a new and on a reused engine, and a whole client worked by hand.

#include "BerechnungTestBasis.h"
#include "FieldsByName.h"
#include "Rounding.h"
#include "Tarif.h"
#include "modKonstante.h"
#include "clsEingabefelder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using vb::Variant;

namespace {

// Clients whose capital income makes the two variants differ. Besides it they have only other
// income (code 371) and the flat amount for special expenses (60), no wage slip: no credit
// comes between the tariff and the payable amount. 2014: 0 up to 11.000, then 36,5 % up to
// 25.000.
struct VariantenFall {
    double kz371;            // other income
    double kz754;            // finally taxed foreign capital income: 25 %, or at the tariff
    double kz444;            // income that makes the tariff variant the default
    double kz364;            // capital-income tax withheld: credited in the tariff variant only
    const char* option;      // strOptKapEKBerechnung
    double nachzahlungTarif;
    double nachzahlungEnd;
    bool tarifBleibt;        // the members hold the tariff variant
    bool warnung;
    bool tarifDefault;
    const char* grund;
};

std::ostream& operator<<(std::ostream& os, const VariantenFall& f)
{
    return os << f.grund;
}

class VariantenTest : public BerechnungTestBasis, public ::testing::WithParamInterface<VariantenFall> {
protected:
    void Kunde(const VariantenFall& f)
    {
        ef->KZ371 = Variant(f.kz371);
        ef->KZ754 = Variant(f.kz754);
        ef->EinkSeKZ444 = Variant(f.kz444);
        ef->EinkKvEndbKESt = Variant(f.kz364);
    }
};

// The members hold the tariff variant when its capital income is in the income: the finally
// taxed income (2213) or the foreign capital income (2337) at the tariff.
bool TarifvarianteGilt(const clsBerechnung& b)
{
    return b.KZ2213 != 0.0 || b.KZ2337 != 0.0;
}

TEST_P(VariantenTest, GuenstigereVarianteBleibt)
{
    const VariantenFall& f = GetParam();
    Kunde(f);
    auto& b = Neu();
    b.strOptKapEKBerechnung = QString::fromUtf8(f.option);

    b.BerechnungHauptebene();

    EXPECT_EQ(TarifvarianteGilt(b), f.tarifBleibt);
    EXPECT_EQ(b.bolWarnungKapEKGuenstigkeit, f.warnung);
    EXPECT_EQ(b.bolKapEKTarifDefault, f.tarifDefault);
    EXPECT_TRUE(b.bolGuenstigkeitsvergleichZulaessig);
    EXPECT_NEAR(b.StNachz_KapErtrTarif, f.nachzahlungTarif, 1e-9);
    EXPECT_NEAR(b.StNachz_KapErtrEnd, f.nachzahlungEnd, 1e-9);
    EXPECT_NEAR(b.SteuerNachzahlung, f.tarifBleibt ? f.nachzahlungTarif : f.nachzahlungEnd, 1e-9);
    EXPECT_FALSE(b.UseArbeitslosenGeld);
}

// Foreign capital income of 3.650 costs 912,50 at 25 %. At the tariff it costs 36,5 % of what
// of the income lies above 11.000: with other income of 9.850 after the flat amount, 13.500 −
// 11.000 = 2.500 of it, 912,50 as well; 1.000 less other income leaves 1.500 (547,50), 1.000
// more 3.500 (1.277,50).
// Income of 20.060 under code 444 is 20.000 after the flat amount, 3.285 at the tariff, against
// which the tax withheld is credited; finally taxed it costs nothing.
INSTANTIATE_TEST_SUITE_P(
    Varianten, VariantenTest,
    ::testing::Values(
        VariantenFall{9910, 3650, 0, 0, "", 912.5, 912.5, false, false, false,
                      "equal amounts keep the final-taxation default"},
        VariantenFall{8910, 3650, 0, 0, "", 547.5, 912.5, true, true, false,
                      "the tariff variant is cheaper: it stays, with warning"},
        VariantenFall{10910, 3650, 0, 0, "", 1277.5, 912.5, false, false, false, "the default is cheaper"},
        VariantenFall{0, 0, 20060, 3284.99, "", 0.01, 0, false, true, true, "final taxation cheaper by a cent"},
        VariantenFall{0, 0, 20060, 3285, "", 0, 0, true, false, true, "equal amounts keep the tariff default"},
        VariantenFall{0, 0, 20060, 3000, "Tarif", 285, 0, true, true, true, "the user forces the tariff variant"},
        VariantenFall{8910, 3650, 0, 0, "End", 547.5, 912.5, false, true, false, "the user forces final taxation"},
        VariantenFall{0, 0, 20060, 3000, "tarif", 285, 0, false, true, true, "the option is case-sensitive"}));

class LaufTest : public BerechnungTestBasis {};

TEST_F(LaufTest, ZweiterLaufMitAntwortDesBenutzers)
{
    // The main window asks after a warning, sets the option and runs again on the same engine.
    // Final taxation is cheaper by 285 (3.285 at the tariff less 3.000 withheld).
    ef->EinkSeKZ444 = Variant(20060);
    ef->EinkKvEndbKESt = Variant(3000);
    auto& b = Neu();
    b.BerechnungHauptebene();
    ASSERT_TRUE(b.bolWarnungKapEKGuenstigkeit);
    EXPECT_FALSE(TarifvarianteGilt(b));
    EXPECT_DOUBLE_EQ(b.SteuerNachzahlung, 0);

    b.strOptKapEKBerechnung = QStringLiteral("Tarif");
    b.BerechnungHauptebene();
    EXPECT_TRUE(TarifvarianteGilt(b));
    EXPECT_DOUBLE_EQ(b.SteuerNachzahlung, 285);
    EXPECT_TRUE(b.bolWarnungKapEKGuenstigkeit);
    EXPECT_EQ(b.strOptKapEKBerechnung, QStringLiteral("Tarif"));
}

TEST_F(LaufTest, TarifvarianteAlsStandardGiltNurSolangeKapitalertraegeErfasstSind)
{
    // A reused engine whose client no longer has such capital income computes what a new one
    // would: final taxation is the default again.
    ef->EinkSeKZ444 = Variant(100);
    auto& b = Neu();
    b.BerechnungHauptebene();
    ASSERT_TRUE(b.bolKapEKTarifDefault);
    ASSERT_TRUE(TarifvarianteGilt(b));
    ef->EinkSeKZ444 = Variant();
    b.BerechnungHauptebene();
    EXPECT_FALSE(b.bolKapEKTarifDefault);
    EXPECT_FALSE(b.bolWarnungKapEKGuenstigkeit);
    EXPECT_FALSE(TarifvarianteGilt(b));
}

TEST_F(LaufTest, KapitalertraegeAusDerEingabeMachenDenTarifZumStandard)
{
    ef->EinkKvEndbHalb = Variant("1.000,50");
    auto& b = Neu();
    b.BerechnungHauptebene();
    EXPECT_TRUE(b.bolKapEKTarifDefault);

    // A text that is no number counts as 0.
    ef->EinkKvEndbHalb = Variant("keine");
    auto& c = Neu();
    c.BerechnungHauptebene();
    EXPECT_FALSE(c.bolKapEKTarifDefault);
}

// The unemployment benefit of an employee who drew it for 73 days (a fifth of the year). Wages of
// 20.192 are 20.000 after the flat amounts for expenses (132) and special expenses (60); the
// credits are 345 (employee 54, traffic 291). The control computation taxes the benefit with the
// income. The projection adds the wages of the days without them (20.192 × 365 / 292 − 20.192 =
// 5.048) and taxes the 20.000 at the average rate after credits of the 25.048: (5.130,74 − 345)
// / 25.048 = 19,11 %, 3.822.
TEST_F(LaufTest, Arbeitslosengeld)
{
    struct Fall {
        double lohn;
        double arbeitslosengeld;
        bool use;
        const char* grund;
    };
    const Fall faelle[] = {
        {20192, 0, false, "no benefit: no control computation"},
        // 5.000 of income and 1.000 of benefit, or 6.298 projected: no tax either way.
        {5192, 1000, true, "equal tax: the control computation stays"},
        // The tariff of 21.000 (3.650) less the credits: 3.305, against 3.822.
        {20192, 1000, true, "the control computation is cheaper"},
        // The tariff of 30.000 (7.270,71) less the credits: 6.925,71, against 3.822.
        {20192, 10000, false, "the projection is strictly cheaper: computed again"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        Lohnzettelmaske(1);
        Setze(QStringLiteral("EinkNsa210"), 1, Variant(f.lohn));
        ef->ArbeitslosUntH = Variant(f.arbeitslosengeld);
        ef->ArbeitslosUntTag = Variant(73);
        auto& b = Neu();
        b.BerechnungHauptebene();
        EXPECT_EQ(b.UseArbeitslosenGeld, f.use);
        // The members hold the computation that stays.
        EXPECT_DOUBLE_EQ(b.HinzurEinkArbeitslos, f.use ? f.arbeitslosengeld : 0.0);
        EXPECT_EQ(b.ErhEinkArbeitslos > 0.0, f.arbeitslosengeld != 0.0 && !f.use);
    }
}

// Income of 20.060 is 20.000 after the flat amount: 3.285 at the tariff; with 1.000 of it
// deducted (code 386) 19.000: 2.920. The difference of 365 is not assessed, less the quota of
// code 496.
TEST_F(LaufTest, NichtFestsetzbarerBetragGiltSchonImSelbenLauf)
{
    struct Fall {
        const char* tbBetrag;
        double kz496;
        double bao;
        const char* grund;
    };
    const Fall faelle[] = {
        {"1000", 0, 365, "the whole difference of the taxes with and without KZ386"},
        {"1000", 25, 273.75, "less the quota of KZ496"},
        {"", 25, 0, "no amount entered"},
        {"0", 0, 0, "amount 0"},
        {"viel", 0, 0, "a text that is no number counts as 0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        ef->KZ371 = Variant(20060);
        ef->TbBetrag = Variant(f.tbBetrag);
        ef->TbAusgleichsquote = Variant(f.kz496);
        auto& b = Neu();
        b.BAOnichtfestsetzbar = 999;   // what a run before may have left
        b.BerechnungHauptebene();
        EXPECT_NEAR(b.BAOnichtfestsetzbar, f.bao, 1e-9);
        // The pass that stays computes the amount due with it.
        EXPECT_DOUBLE_EQ(b.SteuerNachzahlung, 3285);
        EXPECT_DOUBLE_EQ(b.Abgabenschuld, modMaske::Runden(3285 - f.bao, 0));
    }
}

// A whole run on inputs that reach every step: an employee with side income, deductions,
// burdens with and without deductible, a section 11a re-taxation, a tax-relief amount not
// assessed and capital income at the tariff.
class BeispielLauf : public BerechnungTestBasis {
protected:
    void Beispielwerte(double arbeitslosengeld)
    {
        if (!masken) {
            masken = true;
            Lohnzettelmaske(1);
            Maske(QStringLiteral("AgBel"), {"ArtDerBelastung", "AgBelErs", "AgBelErErs", "AgBelAufw"}, 1);
            Maske(QStringLiteral("Substanz1"), {"SUBGEW_1", "SUBVER_1", "SALDO_1"}, 1);
            Maske(QStringLiteral("Substanz2"), {"SUBGEW_2", "SUBVER_2", "SALDO_2"}, 1);
        }
        Setze(QStringLiteral("EinkNsa210"), 1, Variant(32000.0));
        Setze(QStringLiteral("EinkNsa225"), 1, Variant(5200.0));
        ef->KZ371 = Variant(4000);
        // Medical costs with the deductible, damage from a disaster without it.
        Setze(QStringLiteral("ArtDerBelastung"), 1, Variant("Krankheitskosten"));
        Setze(QStringLiteral("AgBelErs"), 1, Variant("2500"));
        ef->KatastropheH = Variant(700);
        ef->ArbeitslosUntTag = Variant(120);
        // 10 % of 330: 33.
        ef->P11aNVerStBetragJ1 = Variant(330);
        ef->P11aHDStSatzJ1 = Variant(10);
        ef->TbBetrag = Variant("1500");
        ef->EinkSeKZ444 = Variant(300);
        ef->KZ758 = Variant(60);
        ef->Kep_KZ450 = Variant(800);
        ef->ArbeitslosUntH = Variant(arbeitslosengeld);
        ef->KZ469 = Variant("2.000");
    }
    bool masken = false;
};

TEST_F(BeispielLauf, NeueUndWiederverwendeteMaschineRechnenGleich)
{
    for (const double arbeitslosengeld : {0.0, 3000.0}) {
        SCOPED_TRACE(arbeitslosengeld);
        Beispielwerte(arbeitslosengeld);
        auto& a = Neu();
        a.BerechnungHauptebene();
        const double abgabenschuld = a.Abgabenschuld;
        const double nachzahlung = a.SteuerNachzahlung;
        const double einkommen = a.VerstEink;
        const double erhoeht = a.ErhEinkArbeitslos;
        const double absetzbar = a.AgBel_Absetz;
        const double bescheid = a.ESt_Bescheid;

        // The amount not assessed counts in the first run already.
        EXPECT_NE(a.BAOnichtfestsetzbar, 0.0);
        EXPECT_DOUBLE_EQ(abgabenschuld, modMaske::Runden(nachzahlung - a.BAOnichtfestsetzbar - a.KZ805Steuer
                                                             - a.KZ806Steuer + a.P11aNachversteuerungSum,
                                                         0));

        a.BerechnungHauptebene();
        EXPECT_DOUBLE_EQ(a.Abgabenschuld, abgabenschuld);
        EXPECT_DOUBLE_EQ(a.SteuerNachzahlung, nachzahlung);

        auto& b = Neu();   // replaces a
        b.BerechnungHauptebene();
        EXPECT_DOUBLE_EQ(b.Abgabenschuld, abgabenschuld);
        EXPECT_DOUBLE_EQ(b.VerstEink, einkommen);
        EXPECT_DOUBLE_EQ(b.ErhEinkArbeitslos, erhoeht);
        EXPECT_DOUBLE_EQ(b.AgBel_Absetz, absetzbar);
        EXPECT_DOUBLE_EQ(b.ESt_Bescheid, bescheid);
    }
}

TEST_F(BeispielLauf, DurchgangRechnetMitSeinenEigenenWerten)
{
    // A single pass of a new engine: nothing it reads may come from a pass before.
    Beispielwerte(0);
    auto& b = Neu();
    b.BerechnungGesamt(true, true, false);

    // The burdens without deductible reduce the base of the deductible in the same pass.
    EXPECT_DOUBLE_EQ(b.AgBel_o_SB, 700);
    EXPECT_DOUBLE_EQ(b.sp34, b.GesamtbEink - 700 - b.SumSonder - 5200);
    const int erwartet = b.sp34 <= 7300 ? 6 : b.sp34 <= 14600 ? 8 : b.sp34 <= 36400 ? 10 : 12;
    EXPECT_EQ(b.MehrbelProz, erwartet);
    EXPECT_DOUBLE_EQ(b.AgBel_nachAbzugSB, std::max(0.0, 2500 - erwartet * b.sp34 / 100));
    // One fifth of KZ469, whole euros.
    EXPECT_DOUBLE_EQ(b.KZ469_5, 400);

    // The section 11a total of the pass is part of the assessed tax and of the amount due.
    const double bescheid = b.ESt_Bescheid;
    const double abgabenschuld = b.Abgabenschuld;
    ef->P11aNVerStBetragJ1 = Variant();
    auto& ohne = Neu();   // replaces b
    ohne.BerechnungGesamt(true, true, false);
    EXPECT_NEAR(bescheid - ohne.ESt_Bescheid, 33, 1e-9);
    EXPECT_NEAR(abgabenschuld - ohne.Abgabenschuld, 33, 1e-9);
}

TEST_F(BeispielLauf, KapitalertragsteuerNurImTarifdurchgangAngerechnet)
{
    // The withheld tax on capital income (KZ364) is credited in a tariff pass only. A pass with
    // final taxation after it shows no credit of its own, and its credits do not hold it.
    Beispielwerte(0);
    auto& b = Neu();
    ef->EinkKvEndbKESt = Variant(500);
    b.BerechnungGesamt(true, false, false);
    EXPECT_DOUBLE_EQ(b.AnrechKZ364, 500);
    const double gutschriftenTarif = b.KZ2274;
    EXPECT_GE(gutschriftenTarif, 500);

    b.BerechnungGesamt(false, false, false);
    EXPECT_DOUBLE_EQ(b.AnrechKZ364, 0);
    EXPECT_DOUBLE_EQ(b.KZ2274, gutschriftenTarif - 500);
}

TEST_F(BeispielLauf, JedeSondersteuerZaehltEinmalImBescheidUndInDerZahllast)
{
    // The 25 % taxes on code 503 (KZ2235), on substance gains of business capital assets and on
    // those of land: each once in the assessed tax and once in the amount due.
    struct Ergebnis {
        double bescheid, nachzahlung, gutschriften, p11a;
    };
    const auto durchgang = [&](bool sondersteuern) {
        Beispielwerte(0);
        ef->KZ503 = Variant(sondersteuern ? 400 : 0);
        Setze(QStringLiteral("SUBGEW_1"), 1, sondersteuern ? Variant(1000.0) : Variant());
        // 25 % of 2.000,02 is 500,005: half a cent away from 0.
        Setze(QStringLiteral("SUBGEW_2"), 1, sondersteuern ? Variant(2000.02) : Variant());
        auto& b = Neu();
        b.BerechnungGesamt(false, false, false);
        return Ergebnis{b.ESt_Bescheid, b.SteuerNachzahlung,
                        b.KZ3260() + b.AnrechKZ375 + b.KZ3389() + b.AnrechAuslSt + b.KZ2274 + b.AnrechQuellenSt
                            + b.KZ309() + b.KZ799() + b.Steuer_BetrKapitalInland + b.KZ2231,
                        b.P11aNachversteuerungSum};
    };
    const Ergebnis ohne = durchgang(false);
    const Ergebnis mit = durchgang(true);
    EXPECT_NEAR(mit.bescheid - ohne.bescheid, 100 + 250 + 500.01, 1e-9);
    EXPECT_NEAR(mit.nachzahlung - ohne.nachzahlung, 100 + 250 + 500.01, 1e-9);
    for (const Ergebnis& e : {ohne, mit}) {
        EXPECT_NE(e.p11a, 0);
        EXPECT_NEAR(e.bescheid, e.nachzahlung + e.gutschriften + e.p11a, 0.005);
    }
}

TEST_F(BeispielLauf, HochrechnungMitDemEigenenDurchgang)
{
    // The first projection pass of a new engine taxes its own projected income.
    Beispielwerte(3000);
    auto& b = Neu();
    b.ArbeitslosengeldTage = 500;   // more than a year: counts as 364
    b.BerechnungGesamt(true, false, false);
    EXPECT_DOUBLE_EQ(b.ArbeitslosengeldTage, 364);
    EXPECT_GT(b.Hochrechnungsbasis, 0);
    EXPECT_DOUBLE_EQ(b.ErhEinkArbeitslos, 364 * b.Hochrechnungsbasis);
    const double projiziert = modMaske::Runden(b.VerstEinkEcht + b.ErhEinkArbeitslos, 3);
    EXPECT_DOUBLE_EQ(b.Steuer_vorAB, modTarif::Tarifberechnung(projiziert).steuerGesamt);
    EXPECT_DOUBLE_EQ(b.Progressionseinkommen_ungerundet, b.VerstEink + b.ErhEinkArbeitslos);
}

// The control computation has the benefit in its income already: the income for the rate holds
// it once, with the income under the progression proviso.
TEST_F(BeispielLauf, KontrollrechnungZaehltDasArbeitslosengeldEinmal)
{
    Beispielwerte(3000);
    auto& b = Neu();
    ef->KZ440 = Variant("10.000");
    b.BerechnungGesamt(false, false, true);
    EXPECT_TRUE(b.Progressionsvorbehalt);
    EXPECT_DOUBLE_EQ(b.HinzurEinkArbeitslos, 3000);
    EXPECT_DOUBLE_EQ(b.Progressionseinkommen_ungerundet, b.VerstEink + 10000 - b.KZ2336);
}

TEST_F(BeispielLauf, ParameterAusserhalbDerJahreBeendenDenLaufNicht)
{
    Beispielwerte(0);
    auto& b = Neu();
    modKonstante::ParameterJahrIndex = 20;   // 2021: no row holds it
    modDaten::ErrorLog.Clear();
    EXPECT_NO_THROW(b.BerechnungHauptebene());
    EXPECT_DOUBLE_EQ(b.WKP, 0);   // the flat amount reads as 0
    bool geloggt = false;
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        geloggt = geloggt || zeile.contains(QStringLiteral("Error in clsBerechnung.Parameter: 9 - "));
    EXPECT_TRUE(geloggt);
}

// A whole client on the real engine: an employee with one wage slip of the whole year, work
// literature beyond the flat amount, insurance premiums, a disability of 50 % and medical costs
// below the deductible. Every step of the official sequence runs; the results are the ones the
// law gives by hand:
//   income 30,000 − expenses 500 − special expenses 2,000 / 4 − allowance by degree 243 = 28,757;
//   tariff 5,110 + (28,757 − 25,000) × 15,125 / 35,000 = 6,733.5607…;
//   less the transport credit 291 and the employee credit 54 = 6,388.56 in cents;
//   wage tax withheld 6,600: a refund of 211.44, assessed in whole euros as 211.
class GanzerLaufTest : public BerechnungTestBasis {
protected:
    void Maske(const QString& maske, const QStringList& felder)
    {
        FakeMasks::Record vorlage{maske, true, {}};
        for (const QString& f : felder)
            vorlage.controls.append({f, ControlType::TextBox});
        masks.records.append(vorlage);
        masks.tree.append(maske);
        masks.records.append({maske + QStringLiteral("|1"), false, {}});
        masks.tree.append(maske + QStringLiteral("|1"));
    }
    void Setze(const char* feld, const Variant& wert, const char* key = nullptr)
    {
        if (key == nullptr)
            testsupport::StoreByName(ef, QString::fromLatin1(feld), wert);
        else
            testsupport::StoreByName(ef, QString::fromLatin1(feld), QString::fromLatin1(key), wert);
    }
    void Mandant()
    {
        Maske(QStringLiteral("Lohnzettel"), {"EinkNsa210", "ZZ3Lohnsteuer", "EinkNsaVon", "EinkNsaBis", "ZZ6Pension"});
        Setze("EinkNsa210", Variant("30.000,00"), "|1");
        Setze("ZZ3Lohnsteuer", Variant("6.600,00"), "|1");
        Setze("EinkNsaVon", Variant("01.01.2014"), "|1");
        Setze("EinkNsaBis", Variant("31.12.2014"), "|1");
        Setze("ZZ6Pension", Variant("0"), "|1");
        Maske(QStringLiteral("Werbungskosten"), {"WbkArt", "WBKAufwBrutto", "WBKAufwPrz", "WBKErs", "WBKAnrb"});
        Setze("WbkArt", Variant("Fachliteratur und Fachzeitschriften"), "|1");
        Setze("WBKAufwBrutto", Variant(500.0), "|1");
        Setze("WBKAufwPrz", Variant(100.0), "|1");
        Setze("VersHoeherV", Variant("2000"));
        Setze("AgBelEigGrad", Variant("50"));
        Maske(QStringLiteral("AgBel"), {"ArtDerBelastung", "AgBelErs", "AgBelErErs", "AgBelAufw"});
        Setze("ArtDerBelastung", Variant("Krankheitskosten"), "|1");
        Setze("AgBelErs", Variant("800"), "|1");
    }
};

TEST_F(GanzerLaufTest, RealistischerMandantLaeuftDurch)
{
    Mandant();
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    ASSERT_NO_THROW(b.BerechnungHauptebene());

    EXPECT_DOUBLE_EQ(b.SonstigeWerbungskosten, 500);
    EXPECT_DOUBLE_EQ(b.Topfsonderausgaben_absetzbar, 500);
    EXPECT_DOUBLE_EQ(b.AgBel_o_SB, 243);
    EXPECT_DOUBLE_EQ(b.AgBel_m_SB, 800);
    EXPECT_DOUBLE_EQ(b.AgBel_nachAbzugSB, 0);   // 800 is far below 10 % of the income
    EXPECT_DOUBLE_EQ(b.VerstEink, 28757);
    EXPECT_NEAR(b.Steuer_vorAB, 5110 + 3757.0 * 15125 / 35000, 1e-9);
    EXPECT_NEAR(b.Steuer_P33, 6388.56, 1e-9);
    EXPECT_DOUBLE_EQ(b.Abgabenschuld, -211);
    EXPECT_DOUBLE_EQ(b.Gutschrift, 211);
}

TEST_F(GanzerLaufTest, WenigerEingabeGibtWenigerAbzug)
{
    // The run reads the input anew: a lowered deduction changes the result of the next run.
    Mandant();
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    b.BerechnungHauptebene();
    const double vorher = b.VerstEink;
    Setze("AgBelEigGrad", Variant(""));
    b.BerechnungHauptebene();
    EXPECT_DOUBLE_EQ(b.VerstEink, vorher + 243);
    EXPECT_DOUBLE_EQ(b.BehindertenFB, 0);
}

}  // namespace
