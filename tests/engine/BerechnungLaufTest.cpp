// The assessment run: which passes run and which variant stays, the unemployment-benefit
// comparison, the amount that is not assessed, and that a run gives the same results on a new
// and on a reused engine; a whole client on the real engine.

#include "BerechnungTestFake.h"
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

// Passes whose results are scripted: the payable amount by capital-income variant, the tax by
// the KZ386 switch and the unemployment-benefit switch.
class Skriptlauf : public BerechnungMitWerten {
public:
    using BerechnungMitWerten::BerechnungMitWerten;
    struct Pass {
        bool kapitalTarif;
        bool tbAbzug;
        bool mitArbeitslosengeld;
        double bao;   // BAOnichtfestsetzbar as the pass sees it
    };
    std::vector<Pass> passes;
    double nachzahlungTarif = 0;
    double nachzahlungEnd = 0;
    double steuerMitAbzug = 1000;
    double steuerOhneAbzug = 1000;
    double steuerMitArbeitslosengeld = 0;   // added when the benefit is included

    // "TT F" … : the variant and KZ386 switches of each pass, for short expectations.
    std::string Folge() const
    {
        std::string s;
        for (const auto& p : passes) {
            if (!s.empty())
                s += ' ';
            s += p.kapitalTarif ? 'T' : 'E';
            s += p.tbAbzug ? '+' : '-';
        }
        return s;
    }

protected:
    void BerechnungGesamt(bool KapitalTarif, bool TbAbzug, bool MitArbeitslosengeld) override
    {
        passes.push_back({KapitalTarif, TbAbzug, MitArbeitslosengeld, BAOnichtfestsetzbar});
        SteuerNachzahlung = KapitalTarif ? nachzahlungTarif : nachzahlungEnd;
        Steuer_P33 = (TbAbzug ? steuerMitAbzug : steuerOhneAbzug)
                     + (MitArbeitslosengeld ? steuerMitArbeitslosengeld : 0.0);
    }
};

struct VariantenFall {
    double kapital;          // KZ444: capital income that could be finally taxed
    double nachzahlungTarif;
    double nachzahlungEnd;
    const char* option;      // strOptKapEKBerechnung
    std::string folge;       // the passes: T/E = variant, +/- = KZ386 deducted
    bool warnung;
    bool tarifDefault;
    const char* grund;
};

std::ostream& operator<<(std::ostream& os, const VariantenFall& f)
{
    return os << f.grund;
}

class VariantenTest : public BerechnungTestBasis, public ::testing::WithParamInterface<VariantenFall> {};

TEST_P(VariantenTest, GuenstigereVarianteBleibt)
{
    const VariantenFall& f = GetParam();
    auto& b = Neu<Skriptlauf>();
    ef->EinkSeKZ444 = Variant(f.kapital);
    b.nachzahlungTarif = f.nachzahlungTarif;
    b.nachzahlungEnd = f.nachzahlungEnd;
    b.strOptKapEKBerechnung = QString::fromUtf8(f.option);

    b.BerechnungHauptebene();

    EXPECT_EQ(b.Folge(), f.folge);
    EXPECT_EQ(b.bolWarnungKapEKGuenstigkeit, f.warnung);
    EXPECT_EQ(b.bolKapEKTarifDefault, f.tarifDefault);
    EXPECT_TRUE(b.bolGuenstigkeitsvergleichZulaessig);
    EXPECT_DOUBLE_EQ(b.StNachz_KapErtrTarif, f.nachzahlungTarif);
    EXPECT_DOUBLE_EQ(b.StNachz_KapErtrEnd, f.nachzahlungEnd);
    EXPECT_FALSE(b.UseArbeitslosenGeld);
    EXPECT_EQ(b.aufrufe["BerechneGewinn LF"] + b.aufrufe["BerechneGewinn GW"] + b.aufrufe["BerechneGewinn SA"], 3);
}

INSTANTIATE_TEST_SUITE_P(
    Varianten, VariantenTest,
    ::testing::Values(
        VariantenFall{0, 500, 500, "", "E+ E- T- E-", false, false, "equal amounts keep the final-taxation default"},
        VariantenFall{0, 400, 500, "", "E+ E- T-", true, false, "the tariff variant is cheaper: it stays, with warning"},
        VariantenFall{0, 600, 500, "", "E+ E- T- E-", false, false, "the default is cheaper"},
        VariantenFall{100, 500, 499.99, "", "T+ T- E-", true, true, "final taxation cheaper by a cent"},
        VariantenFall{100, 500, 500, "", "T+ T- E- T-", false, true, "equal amounts keep the tariff default"},
        VariantenFall{100, 500, 400, "Tarif", "T+ T- E- T-", true, true, "the user forces the tariff variant"},
        VariantenFall{0, 400, 500, "End", "E+ E- T- E-", true, false, "the user forces final taxation"},
        VariantenFall{100, 500, 400, "tarif", "T+ T- E-", true, true, "the option is case-sensitive"}));

class LaufTest : public BerechnungTestBasis {};

TEST_F(LaufTest, ZweiterLaufMitAntwortDesBenutzers)
{
    // The main window asks after a warning, sets the option and runs again on the same engine.
    auto& b = Neu<Skriptlauf>();
    ef->EinkSeKZ444 = Variant(100);
    b.nachzahlungTarif = 500;
    b.nachzahlungEnd = 400;
    b.BerechnungHauptebene();
    ASSERT_TRUE(b.bolWarnungKapEKGuenstigkeit);
    EXPECT_FALSE(b.passes.back().kapitalTarif);

    b.strOptKapEKBerechnung = QStringLiteral("Tarif");
    b.passes.clear();
    b.BerechnungHauptebene();
    EXPECT_TRUE(b.passes.back().kapitalTarif);
    EXPECT_TRUE(b.bolWarnungKapEKGuenstigkeit);
    EXPECT_EQ(b.strOptKapEKBerechnung, QStringLiteral("Tarif"));
}

TEST_F(LaufTest, TarifvarianteAlsStandardGiltNurSolangeKapitalertraegeErfasstSind)
{
    // A reused engine whose client no longer has such capital income computes what a new one
    // would: final taxation is the default again.
    auto& b = Neu<Skriptlauf>();
    ef->EinkSeKZ444 = Variant(100);
    b.BerechnungHauptebene();
    ASSERT_TRUE(b.bolKapEKTarifDefault);
    ef->EinkSeKZ444 = Variant();
    b.passes.clear();
    b.BerechnungHauptebene();
    EXPECT_FALSE(b.bolKapEKTarifDefault);
    EXPECT_EQ(b.Folge(), "E+ E- T- E-");
}

TEST_F(LaufTest, KapitalertraegeAusDerEingabeMachenDenTarifZumStandard)
{
    auto& b = Neu<Skriptlauf>();
    ef->EinkKvEndbHalb = Variant("1.000,50");
    b.BerechnungHauptebene();
    EXPECT_TRUE(b.bolKapEKTarifDefault);

    // A text that is no number counts as 0.
    auto& c = Neu<Skriptlauf>();
    ef->EinkKvEndbHalb = Variant("keine");
    c.BerechnungHauptebene();
    EXPECT_FALSE(c.bolKapEKTarifDefault);
}

TEST_F(LaufTest, Arbeitslosengeld)
{
    struct Fall {
        double arbeitslosengeld;
        double steuerMitArbeitslosengeld;   // tax difference of the control computation
        bool use;
        std::size_t passes;
        const char* grund;
    };
    const Fall faelle[] = {
        {0, 0, false, 4, "no benefit: one comparison without it"},
        {1000, 0, true, 8, "equal tax: the control computation stays"},
        {1000, -1, true, 8, "the control computation is cheaper"},
        {1000, 1, false, 12, "the projection is strictly cheaper: computed again"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        auto& b = Neu<Skriptlauf>();
        ef->ArbeitslosUntH = Variant(f.arbeitslosengeld);
        b.nachzahlungTarif = b.nachzahlungEnd = 100;
        b.steuerMitArbeitslosengeld = f.steuerMitArbeitslosengeld;
        b.BerechnungHauptebene();
        EXPECT_EQ(b.UseArbeitslosenGeld, f.use);
        EXPECT_EQ(b.passes.size(), f.passes);
        EXPECT_EQ(b.passes.back().mitArbeitslosengeld, f.use);
    }
}

TEST_F(LaufTest, NichtFestsetzbarerBetragGiltSchonImSelbenLauf)
{
    struct Fall {
        const char* tbBetrag;
        double kz496;
        double bao;
        const char* grund;
    };
    const Fall faelle[] = {
        {"1000", 0, 200, "the whole difference of the taxes with and without KZ386"},
        {"1000", 25, 150, "less the quota of KZ496"},
        {"", 25, 0, "no amount entered"},
        {"0", 0, 0, "amount 0"},
        {"viel", 0, 0, "a text that is no number counts as 0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        auto& b = Neu<Skriptlauf>();
        ef->TbBetrag = Variant(f.tbBetrag);
        ef->TbAusgleichsquote = Variant(f.kz496);
        b.steuerMitAbzug = 100;
        b.steuerOhneAbzug = 300;
        b.BAOnichtfestsetzbar = 999;   // what a run before may have left
        b.BerechnungHauptebene();
        EXPECT_DOUBLE_EQ(b.BAOnichtfestsetzbar, f.bao);
        // Every pass after the two that determine it computes the payable amount with it.
        ASSERT_GE(b.passes.size(), 3u);
        for (std::size_t i = 2; i < b.passes.size(); ++i)
            EXPECT_DOUBLE_EQ(b.passes[i].bao, f.bao) << "pass " << i + 1;
    }
}

// A whole run on values that reach every step: an employee with a side business, deductions,
// burdens, a tax-relief amount not assessed and capital income at the tariff.
void Beispielwerte(BerechnungMitWerten& b, clsEingabefelder& ef, double arbeitslosengeld)
{
    b.werte = {
        {"Arbeitnehmer", 1},
        {"KZ245", 32000},
        {"KZ3225", 5200},
        {"KZ310", 4000},
        {"VerkehrsAbsetzbetrag", 291},
        {"AgBel_m_SB", 2500},
        {"AgBel_o_SB", 700},
        {"ArbeitslosengeldTage", 120},
        {"P11aNachversteuerungSum", 33},
    };
    ef.TbBetrag = Variant("1500");
    ef.EinkSeKZ444 = Variant(300);
    ef.KZ758 = Variant(60);
    ef.Kep_KZ450 = Variant(800);
    ef.ArbeitslosUntH = Variant(arbeitslosengeld);
    ef.KZ469 = Variant("2.000");
}

TEST_F(LaufTest, NeueUndWiederverwendeteMaschineRechnenGleich)
{
    for (const double arbeitslosengeld : {0.0, 3000.0}) {
        SCOPED_TRACE(arbeitslosengeld);
        auto& a = Neu();
        Beispielwerte(a, *ef, arbeitslosengeld);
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
        Beispielwerte(b, *ef, arbeitslosengeld);
        b.BerechnungHauptebene();
        EXPECT_DOUBLE_EQ(b.Abgabenschuld, abgabenschuld);
        EXPECT_DOUBLE_EQ(b.VerstEink, einkommen);
        EXPECT_DOUBLE_EQ(b.ErhEinkArbeitslos, erhoeht);
        EXPECT_DOUBLE_EQ(b.AgBel_Absetz, absetzbar);
        EXPECT_DOUBLE_EQ(b.ESt_Bescheid, bescheid);
    }
}

TEST_F(LaufTest, DurchgangRechnetMitSeinenEigenenWerten)
{
    // A single pass of a new engine: nothing it reads may come from a pass before.
    auto& b = Neu();
    Beispielwerte(b, *ef, 0);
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
    auto& ohne = Neu();   // replaces b
    Beispielwerte(ohne, *ef, 0);
    ohne.werte["P11aNachversteuerungSum"] = 0;
    ohne.BerechnungGesamt(true, true, false);
    EXPECT_NEAR(bescheid - ohne.ESt_Bescheid, 33, 1e-9);
    EXPECT_NEAR(abgabenschuld - ohne.Abgabenschuld, 33, 1e-9);
}

TEST_F(LaufTest, KapitalertragsteuerNurImTarifdurchgangAngerechnet)
{
    // The withheld tax on capital income (KZ364) is credited in a tariff pass only. A pass with
    // final taxation after it shows no credit of its own, and its credits do not hold it.
    auto& b = Neu();
    Beispielwerte(b, *ef, 0);
    ef->EinkKvEndbKESt = Variant(500);
    b.BerechnungGesamt(true, false, false);
    EXPECT_DOUBLE_EQ(b.AnrechKZ364, 500);
    const double gutschriftenTarif = b.KZ2274;
    EXPECT_GE(gutschriftenTarif, 500);

    b.BerechnungGesamt(false, false, false);
    EXPECT_DOUBLE_EQ(b.AnrechKZ364, 0);
    EXPECT_DOUBLE_EQ(b.KZ2274, gutschriftenTarif - 500);
}

TEST_F(LaufTest, JedeSondersteuerZaehltEinmalImBescheidUndInDerZahllast)
{
    // The 25 % taxes on code 503 (KZ2235), on substance gains of business capital assets and on
    // those of land: each once in the assessed tax and once in the amount due.
    struct Ergebnis {
        double bescheid, nachzahlung, gutschriften, p11a;
    };
    const auto durchgang = [&](bool sondersteuern) {
        auto& b = Neu();
        Beispielwerte(b, *ef, 0);
        if (sondersteuern) {
            b.werte["KZ503"] = 400;
            b.KZ2235 = 100;   // what the capital step (scripted here) stores for code 503
            b.werte["BerechneSubstanzgewBetrKapitalAnlagen"] = 1000;
            b.werte["BerechneSubstanzgewBetrGrdst"] = 2000.02;   // 500,005: half a cent away from 0
        }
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

TEST_F(LaufTest, HochrechnungMitDemEigenenDurchgang)
{
    // The first projection pass of a new engine taxes its own projected income.
    auto& b = Neu();
    Beispielwerte(b, *ef, 3000);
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
TEST_F(LaufTest, KontrollrechnungZaehltDasArbeitslosengeldEinmal)
{
    auto& b = Neu();
    Beispielwerte(b, *ef, 3000);
    ef->KZ440 = Variant("10.000");
    b.BerechnungGesamt(false, false, true);
    EXPECT_TRUE(b.Progressionsvorbehalt);
    EXPECT_DOUBLE_EQ(b.HinzurEinkArbeitslos, 3000);
    EXPECT_DOUBLE_EQ(b.Progressionseinkommen_ungerundet, b.VerstEink + 10000 - b.KZ2336);
}

TEST_F(LaufTest, ParameterAusserhalbDerJahreBeendenDenLaufNicht)
{
    auto& b = Neu();
    Beispielwerte(b, *ef, 0);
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
