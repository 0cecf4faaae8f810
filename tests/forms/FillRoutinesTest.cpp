// The fill routines of the further forms and their appendix sections, on clients stored through
// the shipped masks: the edge cases of the forms and the decisions on faults.

#include "BuildFixture.h"
#include "FillRoutines.h"
#include "FormTextHelpers.h"
#include "FormsInput.h"
#include "FormsOutput.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "DisableForData.h"
#include "clsBerechnung.h"
#include "clsE11Items.h"
#include "clsEingabefelder.h"
#include "modMain.h"

namespace {

using std::nullopt;

// The appendix paragraphs of a form as the developer tool prints them, without their format.
QStringList Anhang(clsTaxFormsContent& inhalt, const char* form)
{
    QStringList texte;
    const QString kopf = QString::fromUtf8(form) + QStringLiteral("@Anhang.");
    for (const QString& z : formstool::Zeilen(inhalt, {QString::fromUtf8(form).section(QLatin1Char('#'), 0, 0)}, true)) {
        if (!z.startsWith(kopf))
            continue;
        texte << z.mid(z.indexOf(QLatin1String("] ")) + 2);
    }
    return texte;
}

// A line whose cells, trimmed, are exactly these.
bool HatZeile(const QStringList& texte, const QStringList& zellen)
{
    for (const QString& t : texte) {
        QStringList z = t.split(QStringLiteral("\\t"));
        for (QString& c : z)
            c = c.trimmed();
        if (z == zellen)
            return true;
    }
    return false;
}

using Fall = BoxFall;
class FillFaelle : public BoxFaelle {};

TEST_P(FillFaelle, Box)
{
    Pruefe();
}

INSTANTIATE_TEST_SUITE_P(
    U30, FillFaelle,
    ::testing::Values(
        Fall{"the tax of a rate line rounds half away from zero", "U30KZ022=10,03", 20, "KZ022Steuer", T("2,01")},
        Fall{"its base", "U30KZ022=10,03", 20, "KZ022BG", T("10,03")},
        Fall{"an empty base writes no tax", "", 20, "KZ022Steuer", nullopt},
        Fall{"a negative code keeps its sign", "U30Ber12_10=-50", 20, "KZ063", T("-50,00")},
        Fall{"its sign box", "U30Ber12_10=-50", 20, "KZ063Minus", T("-")},
        Fall{"its absolute value", "U30Ber12_10=-50", 20, "KZ063Anzeige", T("50,00")},
        Fall{"a positive code has an empty sign box", "U30Ber12_10=50", 20, "KZ063Minus", T("")},
        Fall{"credit: VAT 1000, input tax 1200", "U30KZ022=5000\nU30KZ060=1200", 20, "KZ095", T("200,00")},
        Fall{"credit is marked", "U30KZ022=5000\nU30KZ060=1200", 20, "CheckUeberschuss", T("X")},
        Fall{"payment: input tax 800", "U30KZ022=5000\nU30KZ060=800", 20, "CheckVorauszahlung", T("X")},
        Fall{"a balance of exactly 0 writes no amount", "U30KZ022=5000\nU30KZ060=1000", 20, "KZ095", nullopt},
        Fall{"and counts as a payment", "U30KZ022=5000\nU30KZ060=1000", 20, "CheckVorauszahlung", T("X")},
        Fall{"code 090 adds to the balance", "U30KZ022=500\nU30KZ060=100\nU30VStMin=30", 20, "KZ095", T("30,00")},
        Fall{"a monthly return", "U30Monat=1\nU30ZeitrMonat=März", 20, "Kalendermonat", T("03")},
        Fall{"a quarterly return, first month", "U30Quartal=1\nU30ZeitrQuartal=4. Quartal", 20, "Kalendervierteljahr",
             T("10")},
        Fall{"a quarterly return, last month", "U30Quartal=1\nU30ZeitrQuartal=4. Quartal", 20,
             "KalendervierteljahrBis", T("12")},
        Fall{"the company name is cut to its box", "UUNTERNEHMEN=Abcdefghijklmnopqrstuvwxyz1234", 20, "UnternehmerName",
             T("Abcdefghijklmnopqrstuvwxyz")},
        Fall{"a further rate: its percentage", "U30Prz1=5\nU30Prz1Bem=1000", 20, "ZusatzangabeProzent", T("5,00")},
        Fall{"its base", "U30Prz1=5\nU30Prz1Bem=1000", 20, "ZusatzangabeBG", T("1.000,00")},
        Fall{"its tax", "U30Prz1=5\nU30Prz1Bem=1000", 20, "ZusatzangabeSteuer", T("50,00")}));

INSTANTIATE_TEST_SUITE_P(
    U1, FillFaelle,
    ::testing::Values(
        Fall{"credit: VAT 1000, input tax 1200", "U022=5000\nU060=1200", 18, "KZ095", T("-200,00")},
        Fall{"credit is marked", "U022=5000\nU060=1200", 18, "CheckGutschrift", T("X")},
        Fall{"advance payments lower the result", "U022=5000\nU060=1200\nUVz=100", 18, "Ergebnis", T("-300,00")},
        Fall{"a negative result is a credit", "U022=5000\nU060=1200\nUVz=100", 18, "ErgebnisGutschrift", T("X")},
        Fall{"the address with stair, door and telephone",
             "ULandPLZ=1010\nUort=Wien\nUAnschr=Ring\nUHAUSNUMMER=1\nUSTIEGE=2\nUTUERNUMMER=3\nUtelefon=123", 18,
             "UntAdresse", T("1010 Wien, Ring 1 Stiege 2 Tür 3, Tel 123")},
        Fall{"an empty return: the balance is a debt", "", 18, "CheckZahllast", T("X")},
        Fall{"the additional rate's percentage as an amount", "UPrz1=5\nUPrz1Bem=1000", 18, "ZusatzangabeProzent",
             T("5,00")},
        Fall{"and its tax", "UPrz1=5\nUPrz1Bem=1000", 18, "ZusatzangabeSteuer", T("50,00")}));

INSTANTIATE_TEST_SUITE_P(
    E6K1, FillFaelle,
    ::testing::Values(
        Fall{"the foundation day", "E6GruendDatum=05.03.2001", 27, "GruendTag", T("05")},
        Fall{"the foundation month", "E6GruendDatum=05.03.2001", 27, "GruendMonat", T("03")},
        Fall{"the foundation year", "E6GruendDatum=05.03.2001", 27, "GruendJahr", T("2001")},
        Fall{"income of agriculture without the E6c share", "E6EinkuenfteLFa=1000", 27, "KZ310", T("1.000,00")},
        Fall{"both empty: an empty text", "", 27, "KZ310", T("")},
        Fall{"K1: a zero of 726 is written", "K1KZ726=0", 47, "K1KZ726", T("0,00")},
        Fall{"K1: a zero of 9040 is not", "K1KZ9040=0", 47, "K1KZ9040", nullopt},
        Fall{"K1: twelve months are not shown", "K1ErmDauer=12", 47, "K1ErmDauer", nullopt},
        Fall{"K1: without balance-sheet answer", "", 47, "AbschlNein", T("X")}));

INSTANTIATE_TEST_SUITE_P(
    E1bE1c, FillFaelle,
    ::testing::Values(
        Fall{"two rentals: the second", "VermBez|1=Haus\nVermBez|2=Wohnung\nKZ9955|2=1200", 9002, "KZ9955",
             T("1.200,00")},
        Fall{"a property without values: its surplus is 0,00", "VermBez|1=Haus", 9001, "VermUeberschussVerlust",
             T("0,00")},
        Fall{"and no address", "VermBez|1=Haus", 9001, "VermLageAdresse", nullopt},
        Fall{"a street alone without a separator", "VermBez|1=Haus\nVermStrHN|1=Landstraße 1", 9001, "VermLageAdresse",
             T("Landstraße 1")},
        Fall{"a place alone", "VermBez|1=Haus\nVermOrt|1=Linz", 9001, "VermLageAdresse", T("Linz")},
        Fall{"place and street", "VermBez|1=Haus\nVermOrt|1=Linz\nVermStrHN|1=Landstraße 1", 9001, "VermLageAdresse",
             T("Linz, Landstraße 1")},
        Fall{"no representative: no address of one", "VermBez|1=Haus", 9001, "StVStrNr", nullopt},
        Fall{"the representative's street and place", "VermBez|1=Haus\nZZ1SteuerVertretung1=Ring 1\nZZ1SteuerVertretung2=1010 Wien",
             9001, "StVStrNr", T("Ring 1, 1010 Wien")},
        Fall{"the representative's place alone", "VermBez|1=Haus\nZZ1SteuerVertretung2=1010 Wien", 9001, "StVStrNr",
             T("1010 Wien")},
        Fall{"the file number of the assessed value as typed", "VermBez|1=Haus\nEinheitswert|1=12 345-6-7890/1", 9001,
             "Einheitswert", T("12 345-6-7890/1")},
        Fall{"the base amount of the flat-rated farm",
             "BetriebName|1=Hof\nBetriebLuFCheck|1=1\nBetriebPauschLuF|1=1\nOptionSVBauernJa|1=0\nKZ9610|1=20000", 10001,
             "Grundbetrag", T("7.800,00")},
        Fall{"the retirement portion for two persons",
             "BetriebName|1=Hof\nBetriebLuFCheck|1=1\nBetriebPauschLuF|1=1\nAusgedingePauschJa|1=1\nKZ9810Pers|1=2",
             10001, "KZ9810", T("1.400,00")}));

// E11 lays out four participations to an instance of its form.
class E11 : public FormBuild, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(E11, InstancesForTheLines)
{
    Build();
    clsE11Items items;
    for (int i = 1; i <= GetParam().first; ++i) {
        clsE11Items::Zeile z;
        z[clsE11Items::BezPersGes] = QStringLiteral("Gesellschaft %1").arg(i);
        items.AddLine(z);
    }
    FormBuildKontext k{modDaten::AktuelleEingabefelder(), *modDaten::Berechnung, false, {}, false, {}};
    modFormulare::FillE11(k, items);
    const int instanzen = GetParam().second;
    ASSERT_EQ(Inhalt().E11.Count(), instanzen);
    EXPECT_EQ(Inhalt().E11.GetKeyByIndex(instanzen), QString::number(instanzen));
    EXPECT_EQ(Inhalt().E11.GetLabelByIndex(instanzen),
              QStringLiteral("Beilage E11 zur Einkommensteuererkl. #%1").arg(instanzen));
    const int letzte = (GetParam().first - 1) % 4 + 1;
    EXPECT_EQ(Box(11000 + instanzen, QStringLiteral("BezPersGes%1").arg(letzte).toUtf8().constData()),
              QStringLiteral("Gesellschaft %1").arg(GetParam().first));
    EXPECT_EQ(Box(11001, GetParam().first > 4 ? "WeitereBetJa" : "WeitereBetNein"), T("X"));
}

INSTANTIATE_TEST_SUITE_P(Zeilen, E11,
                         ::testing::Values(std::pair{4, 1}, std::pair{5, 2}, std::pair{8, 2}, std::pair{9, 3}));

TEST(FormTextHelpers, CutAtDash)
{
    using modFormulare::CutAtDash;
    EXPECT_EQ(CutAtDash(QStringLiteral("01-03/2014 - Umsatzsteuer")), QStringLiteral("01-03/2014"));
    EXPECT_EQ(CutAtDash(QStringLiteral(" - Umsatzsteuer")), QStringLiteral(" - Umsatzsteuer"));
    EXPECT_EQ(CutAtDash(QStringLiteral("U-Umsatzsteuer")), QStringLiteral("U-Umsatzsteuer"));
    EXPECT_EQ(CutAtDash(QString()), QString());
}

// Form 16's selection: acquired in the tax year, no premium, not excluded. The boxes' values are
// as the client file stores them: the text "0" or "1" (an old file may hold a number or a
// Boolean). A date that is a text but no date is no date: not listed, one log line, and the
// build goes on.
TEST(FormTextHelpers, AnlageGelistet)
{
    using modFormulare::AnlageGelistet;
    const vb::Variant datum(QStringLiteral("01.04.2014"));
    const QString logAs = QStringLiteral("WriteLnvWG");
    const vb::Variant aus(QStringLiteral("0"));
    const vb::Variant an(QStringLiteral("1"));
    EXPECT_TRUE(AnlageGelistet(datum, vb::Variant(), vb::Variant(), 2014, logAs));
    EXPECT_TRUE(AnlageGelistet(datum, aus, aus, 2014, logAs));
    EXPECT_TRUE(AnlageGelistet(datum, aus, vb::Variant(), 2014, logAs));
    EXPECT_TRUE(AnlageGelistet(datum, vb::Variant(0), vb::Variant(false), 2014, logAs));
    EXPECT_FALSE(AnlageGelistet(datum, an, aus, 2014, logAs));
    EXPECT_FALSE(AnlageGelistet(datum, aus, an, 2014, logAs));
    EXPECT_FALSE(AnlageGelistet(datum, vb::Variant(true), vb::Variant(), 2014, logAs));
    EXPECT_FALSE(AnlageGelistet(vb::Variant(QStringLiteral("01.04.2013")), vb::Variant(), vb::Variant(), 2014, logAs));
    EXPECT_FALSE(AnlageGelistet(vb::Variant(), vb::Variant(), vb::Variant(), 2014, logAs));
    EXPECT_FALSE(AnlageGelistet(datum, vb::Variant::Null(), vb::Variant(), 2014, logAs));
    modDaten::ErrorLog.Clear();
    EXPECT_FALSE(AnlageGelistet(vb::Variant(QStringLiteral("kein Datum")), vb::Variant(), vb::Variant(), 2014, logAs));
    ASSERT_EQ(modDaten::ErrorLog.Entries().size(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().front().contains(QLatin1String("Error in modFormulare.WriteLnvWG")));
}

TEST_F(FormBuild, ChildrenCostsInTheAppendix)
{
    QString eingabe;
    for (int i = 1; i <= 4; ++i)
        eingabe += QStringLiteral("NameKind|%1=Kind %1\nHabeKindBehinderung|%1=1\n").arg(i);
    eingabe += QStringLiteral("AgBelKiSchul|1=100\nAgBelKiRoll|1=200\nAgBelKiErs|1=50\nAgBelKiKost|1=0\nAgBelKiGeld|1=30\n");
    Store(eingabe);
    Build();
    for (const char* box : {"AuBelKind1GebDatum", "AuBelKind2GebDatum", "AuBelKind3GebDatum"})
        EXPECT_EQ(Box(12, box), T("s. Anhang")) << box;
    EXPECT_EQ(Box(12, "KZ428"), nullopt);
    const QStringList anhang = Anhang(Inhalt(), "E1f");
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("Zu berücksichtigende Kosten:"), QString(), QString(), QString(),
                                  QStringLiteral("220,00")}));
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("Schuldgeld"), QStringLiteral("100,00")}));
    EXPECT_EQ(anhang.filter(QStringLiteral("Zu berücksichtigende Kosten:")).size(), 4);
}

// Each diet of the list marks its box; "Zöliakie" with its umlaut too.
TEST_F(FormBuild, EveryDietMarksItsBox)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"Zöliakie", "AuBelKind1GrundZ"},
        {"Gallen/Leber/Nierenkrankheit", "AuBelKind1GrundG"},
        {"Magenkrankheit", "AuBelKind1GrundM"},
    };
    for (const auto& [diaet, box] : faelle) {
        SCOPED_TRACE(diaet);
        Store(QStringLiteral("NameKind|1=A\nHabeKindBehinderung|1=1\nAgBelKiGrad|1=50\nAgBelKiDiaet|1=") + QString::fromUtf8(diaet)
              + QLatin1Char('\n'));
        Build();
        EXPECT_EQ(Box(12, box), T("X"));
    }
}

TEST_F(FormBuild, ThreeChildrenStayInTheirSlots)
{
    Store(QStringLiteral("NameKind|1=A\nHabeKindBehinderung|1=1\nAgBelKiSchul|1=0\nNameKind|2=B\nHabeKindBehinderung|2=1\n"
                         "NameKind|3=C\nHabeKindAusb|3=1\nAusbKinVom|3=März\nAgBelKiRoll|3=500\n"));
    Build();
    EXPECT_EQ(Box(12, "KZ428"), T("0,00"));
    EXPECT_EQ(Box(12, "AuBelKind3Berufvon"), T("3"));
    EXPECT_EQ(Box(12, "KZ871"), T("500,00"));
    EXPECT_EQ(Box(12, "AuBelKind2Berufvon"), nullopt);
    EXPECT_FALSE(Inhalt().E1f.UseAnhang);
}

// The levy lines are numbered by their place in the list of instances: after deletions the
// instances |2 and |5 are lines 1 and 2.
TEST_F(FormBuild, LevyLinesAfterDeletions)
{
    QString eingabe = QStringLiteral("U30UeberAntrag=1\n");
    for (int i = 1; i <= 5; ++i)
        eingabe += QStringLiteral("U30SelbstZeit|%1=Zeit %1\nU30SelbstBetrag|%1=%2\n").arg(i).arg(i == 2 ? "100" : "50,5");
    Store(eingabe);
    for (const char* key : {"U30SelbstBem|1", "U30SelbstBem|3", "U30SelbstBem|4"})
        modMaske::LoescheAlleDatenZuMaske(QString::fromUtf8(key));
    Build();
    EXPECT_EQ(Box(21, "U30SelbstZeit1"), T("Zeit 2"));
    EXPECT_EQ(Box(21, "U30SelbstZeit2"), T("Zeit 5"));
    EXPECT_EQ(Box(21, "U30SelbstBetrag1"), T("100,00"));
    EXPECT_EQ(Box(21, "U30SelbstBetrag2"), T("50,50"));
    EXPECT_EQ(Box(21, "UeberschussSumme"), T("150,50"));
    EXPECT_EQ(Box(21, "U30SelbstZeit3"), nullopt);
    EXPECT_EQ(Box(21, "U31Jahr"), T("2015"));
}

TEST_F(FormBuild, NoAllocationWithoutTheRequest)
{
    Store(QStringLiteral("U30SelbstZeit|1=Zeit\nU30SelbstBetrag|1=100\n"));
    Build();
    EXPECT_EQ(Inhalt().U31.Count(), 0);
}

// A signed code holding a text that is no number: the text in the code box, an empty sign box,
// no absolute value, one log line; the balance counts it 0.
TEST_F(FormBuild, SignedCodeHoldingAText)
{
    Store(QStringLiteral("U30KZ022=500\nU30KZ060=100\n"));
    vb::Variant text(QStringLiteral("abc"));
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_U30VStMin"), 4, QStringLiteral("Test"), &text);
    Build();
    EXPECT_EQ(Box(20, "KZ090"), T("abc"));
    EXPECT_EQ(Box(20, "KZ090Minus"), T(""));
    EXPECT_EQ(Box(20, "KZ090Anzeige"), nullopt);
    EXPECT_EQ(Box(20, "KZ095"), nullopt);
    EXPECT_EQ(Box(20, "CheckVorauszahlung"), T("X"));
}

// Each register's own exclusion flag keeps its asset off form 16's list.
TEST_F(FormBuild, AssetListReadsEachRegistersOwnExclusion)
{
    Store(QStringLiteral("LFWirtschaftsgut|1=Traktor\nLFAnschaffungsdatum|1=01.04.2014\nLFAnschaffungskosten|1=5000\n"
                         "LFKSP|1=1\n"
                         "LFWirtschaftsgut|2=Pflug\nLFAnschaffungsdatum|2=01.05.2014\nLFAnschaffungskosten|2=800\n"
                         "SAWirtschaftsgut|1=Laptop\nSAAnschaffungsdatum|1=01.05.2013\nSAAnschaffungskosten|1=900\n"));
    Build();
    EXPECT_EQ(Box(16, "WGBezeichnung1"), T("Pflug, "));
    // The amount box stores "800" as it shows it.
    EXPECT_EQ(Box(16, "WGKosten1"), T("800,00"));
    EXPECT_EQ(Box(16, "WGBezeichnung2"), nullopt);
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        EXPECT_FALSE(zeile.contains(QLatin1String("WWCol.Item"))) << zeile.toStdString();
}

// More than ten listed assets go to the appendix, with their sum; the count uses the list's
// own selection, so no more than ten rows ever reach the form.
TEST_F(FormBuild, ElevenAssetsGoToTheAppendix)
{
    QString eingabe;
    for (int i = 1; i <= 11; ++i)
        eingabe += QStringLiteral("GWWirtschaftsgut|%1=Gut %1\nGWAnschaffungsdatum|%1=01.02.2014\nGWAnschaffungskosten|%1=100\n").arg(i);
    eingabe += QStringLiteral("GWKSP|11=1\n");
    Store(eingabe);
    Build();
    EXPECT_EQ(Box(16, "WGBezeichnung1"), T("Gut 1, "));
    EXPECT_EQ(Box(16, "WGBezeichnung10"), T("Gut 10, "));

    Store(QStringLiteral("GWKSP|11=0\n"));
    Build();
    EXPECT_EQ(Box(16, "WGBezeichnung1"), T("Siehe Erläuterungen"));
    EXPECT_EQ(Box(16, "WGBezeichnung2"), nullopt);
    const QStringList anhang = Anhang(Inhalt(), "E108e");
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("Summe:"), QString(), QString(), QStringLiteral("1.100,00")}));
    EXPECT_EQ(anhang.filter(QStringLiteral("Gut ")).size(), 11);
}

// The participations of a kind held as business property are summed and declared once, on the
// first instance of that kind.
TEST_F(FormBuild, ParticipationIncomeOnTheFirstInstanceOfItsKind)
{
    Store(QStringLiteral("BetriebName|1=Wald\nBetriebLuFCheck|1=1\nBetriebName|2=Feld\nBetriebLuFCheck|2=1\n"
                         "BetEinkGeName|1=A KG\nBetEKBV|1=1\nBetEKArt|1=Beteiligungseinkünfte Land-/Forstwirtschaft\n"
                         "BetEinkGe|1=1000\n"
                         "BetEinkGeName|2=B KG\nBetEKBV|2=1\nBetEKArt|2=Beteiligungseinkünfte Land-/Forstwirtschaft\n"
                         "BetEinkGe|2=500\n"));
    Build();
    EXPECT_EQ(Box(8001, "KZ9237"), T("1.500,00"));
    EXPECT_EQ(Box(8001, "GewinnVerlust"), T("1.500,00"));
    EXPECT_EQ(Box(8002, "KZ9237"), nullopt);
    EXPECT_EQ(Box(8002, "GewinnVerlust"), T("0,00"));
}

// Every asset starts from depreciation outputs of 0: an asset without cost or date never shows
// the book values or the "(z)" of the asset before it.
TEST_F(FormBuild, AssetRegisterResetsTheOutputsForEachAsset)
{
    Store(QStringLiteral("EinkNsaAg|1=Firma\nEinkNsa210|1=30000\n"
                         "Wirtschaftsgut|1=Laptop\nAnschaffungsdatum|1=01.03.2014\nInbetriebnahme|1=01.03.2014\n"
                         "Nutzungsdauer|1=3\nAnschaffungskosten|1=1500\nVerwendeLoGePe|1=1\n"
                         "Wirtschaftsgut|2=Tisch\n"));
    Build();
    const QStringList anhang = Anhang(Inhalt(), "E1");
    qsizetype tisch = -1;
    for (qsizetype i = 0; i < anhang.size() && tisch < 0; ++i)
        if (anhang[i].contains(QLatin1String("Tisch")))
            tisch = i;
    ASSERT_GE(tisch, 0) << anhang.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(anhang[tisch].contains(QLatin1String("(z)")));
    EXPECT_TRUE(HatZeile({anhang[tisch + 1]}, {QString(), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                                QStringLiteral("0,00"), QStringLiteral("0,00")}));
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("JahresAfA"), QStringLiteral("500,00")}));
}

// A receipt whose VAT text is no number counts at 0 % in a netting business, with a warning;
// the accounts go on. A netted receipt of 120,00 at "20%" is 100,00 and 20,00 VAT.
TEST_F(FormBuild, ReceiptsOfANettingBusiness)
{
    Store(QStringLiteral("BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\nBetriebBelegCheck|1=1\nBetriebNettoCheck|1=1\n"));
    formstool::SpeicherBelege belege;
    const auto ein = [](const char* datum, const char* ust, const char* preis, const char* nr) {
        return std::vector<vb::Variant>{QString::fromUtf8(datum), QString::fromUtf8(ust), QString::fromUtf8(preis),
                                        QString::fromUtf8(nr), QStringLiteral("Erlöse"), QStringLiteral("Verkauf"),
                                        QStringLiteral("1")};
    };
    belege.ein.push_back(ein("03.01.2014", "abc", "50,00", "2"));
    belege.ein.push_back(ein("02.01.2014", "20%", "120,00", "1"));
    modDaten::SetzeBelegJournale(&belege);
    Build();
    const QStringList anhang = Anhang(Inhalt(), "E1a#1");
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("02.01.2014"), QStringLiteral("1"), QStringLiteral("Verkauf"),
                                  QStringLiteral("Erlöse"), QStringLiteral("20,00"), QStringLiteral("100,00")}));
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("03.01.2014"), QStringLiteral("2"), QStringLiteral("Verkauf"),
                                  QStringLiteral("Erlöse"), QStringLiteral("0,00"), QStringLiteral("50,00")}));
    EXPECT_TRUE(HatZeile(anhang, {QStringLiteral("Summe Einnahmen Belege:"), QStringLiteral("150,00")}));
    // The journal stays sorted by receipt number.
    EXPECT_EQ(vb::TextOf(belege.Ein(1, 3)), QStringLiteral("1"));
    EXPECT_EQ(modDaten::ErrorLog.Entries().filter(QStringLiteral("Warning in modFormulare.AnhangEARechnungBE")).size(), 1);
    modDaten::SetzeBelegJournale(nullptr);
}

}  // namespace

namespace {

// The note that points from E1's appendix to annex E11, once per build whenever the client has
// a participation: agriculture, self-employment or trade partnerships, or co-owned rentals.
struct HinweisFall {
    const char* grund;
    const char* eingabe;
    int hinweise;
};

void PrintTo(const HinweisFall& f, std::ostream* os)
{
    *os << f.grund;
}

// E1's appendix lines as the developer tool prints them, with their format.
QStringList E1Anhang(clsTaxFormsContent& inhalt)
{
    return formstool::Zeilen(inhalt, {QStringLiteral("E1")}, true).filter(QStringLiteral("E1@Anhang."));
}

const QString kHinweis = QStringLiteral("Einkünfte aus Beteiligungen: siehe Beilage E11");

class BeteiligungsHinweis : public FormBuild, public ::testing::WithParamInterface<HinweisFall> {};

TEST_P(BeteiligungsHinweis, OnceInE1sAppendix)
{
    Store(QString::fromUtf8(GetParam().eingabe));
    // A second build writes it afresh, once again.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        Build();
        const QStringList anhang = E1Anhang(Inhalt());
        const QStringList hinweise = anhang.filter(kHinweis);
        ASSERT_EQ(hinweise.size(), GetParam().hinweise) << lauf;
        // A regular line of the heading's size, then an empty line.
        if (!hinweise.isEmpty()) {
            const qsizetype i = anhang.indexOf(hinweise.front());
            EXPECT_EQ(anhang[i], QStringLiteral("E1@Anhang.%1=[10pt] ").arg(i + 1) + kHinweis);
            ASSERT_LT(i + 1, anhang.size());
            EXPECT_TRUE(anhang[i + 1].endsWith(QLatin1String("] "))) << anhang[i + 1].toStdString();
        }
        EXPECT_TRUE(Anhang(Inhalt(), "L1").filter(kHinweis).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arten, BeteiligungsHinweis,
    ::testing::Values(HinweisFall{"no participation: no note", "", 0},
                      HinweisFall{"agriculture", "EinkLfGeName|1=Forst OG", 1},
                      HinweisFall{"self-employment", "EinkSaGeName|1=Praxis OG", 1},
                      HinweisFall{"trade", "EinkGwGeName|1=Handel KG", 1},
                      HinweisFall{"three of one kind: once", "EinkGwGeName|1=A KG\nEinkGwGeName|2=B KG\nEinkGwGeName|3=C KG",
                                  1},
                      HinweisFall{"agriculture and trade: once", "EinkLfGeName|1=Forst OG\nEinkGwGeName|1=Handel KG", 1},
                      HinweisFall{"a co-owned rental only", "EinkVvMitAdr|1=Miteigentum Linz", 1},
                      HinweisFall{"a co-owned rental and self-employment: once",
                                  "EinkVvMitAdr|1=Miteigentum Linz\nEinkSaGeName|1=Praxis OG", 1}));

// One call of the note for an income type: the participations of that type count, and the
// co-owned rentals for every type; a type the note does not know counts only those. Once written,
// a later call of any type adds nothing.
struct HinweisArtFall {
    const char* eingabe;
    const char* art;
    int hinweise;
};

void PrintTo(const HinweisArtFall& f, std::ostream* os)
{
    *os << f.eingabe << " / " << f.art;
}

class BeteiligungsHinweisArt : public FormBuild, public ::testing::WithParamInterface<HinweisArtFall> {};

TEST_P(BeteiligungsHinweisArt, CountsItsTypeAndTheRentals)
{
    const HinweisArtFall& c = GetParam();
    Store(QString::fromUtf8(c.eingabe));
    Build();
    Inhalt().Clear();
    FormBuildKontext k{modDaten::AktuelleEingabefelder(), *modDaten::Berechnung};
    modFormulare::NoteBeteiligungenE11(k, 7, QString::fromLatin1(c.art));
    EXPECT_EQ(E1Anhang(Inhalt()).filter(kHinweis).size(), c.hinweise);
    EXPECT_EQ(k.E11HinweisGeschrieben, c.hinweise == 1);
    for (const char* art : {"LF", "SA", "GW"})
        modFormulare::NoteBeteiligungenE11(k, 7, QString::fromLatin1(art));
    if (c.hinweise == 1)
        EXPECT_EQ(E1Anhang(Inhalt()).filter(kHinweis).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, BeteiligungsHinweisArt,
    ::testing::Values(HinweisArtFall{"EinkLfGeName|1=Forst OG", "LF", 1}, HinweisArtFall{"EinkLfGeName|1=Forst OG", "SA", 0},
                      HinweisArtFall{"EinkLfGeName|1=Forst OG", "GW", 0}, HinweisArtFall{"EinkSaGeName|1=Praxis OG", "SA", 1},
                      HinweisArtFall{"EinkSaGeName|1=Praxis OG", "LF", 0}, HinweisArtFall{"EinkGwGeName|1=Handel KG", "GW", 1},
                      HinweisArtFall{"EinkGwGeName|1=Handel KG", "gw", 0}, HinweisArtFall{"EinkGwGeName|1=Handel KG", "VV", 0},
                      HinweisArtFall{"EinkVvMitAdr|1=Miteigentum", "GW", 1},
                      HinweisArtFall{"EinkVvMitAdr|1=Miteigentum", "VV", 1}, HinweisArtFall{"", "LF", 0}));

}  // namespace

namespace {

// The VAT method of a business on its E1a: marked only where the method's box is enabled in the
// business's mask, net when the box is ticked, gross otherwise; the gross method's codes 9093
// and 9233 are written only without the net method.
struct UStFall {
    const char* grund;
    const char* eingabe;
    const char* aktiv;   // the enable state of the method's box; nullptr: none recorded
    const char* box;
    std::optional<QString> erwartet;
};

void PrintTo(const UStFall& f, std::ostream* os)
{
    *os << f.grund;
}

class UStMethode : public FormBuild, public ::testing::WithParamInterface<UStFall> {};

TEST_P(UStMethode, MarksAndCodes)
{
    const UStFall& c = GetParam();
    Store(QStringLiteral("BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\nBetriebGewinnB43|1=1\n") + QString::fromUtf8(c.eingabe));
    const QString key = QStringLiteral("BetriebNettoCheck|1");
    if (c.aktiv != nullptr)
        modDaten::FelderAktiv.SetItem(key, vb::Variant(QString::fromLatin1(c.aktiv)));
    else
        modDaten::FelderAktiv.Remove(key);
    Build();
    EXPECT_EQ(Box(8001, c.box), c.erwartet);
}

#define CODES "KZ9093|1=100\nKZ9233|1=50\n"

INSTANTIATE_TEST_SUITE_P(
    E1a, UStMethode,
    ::testing::Values(
        UStFall{"gross: the box enabled and empty", CODES, "1", "UStBrutto", T("X")},
        UStFall{"gross: no net mark", CODES, "1", "UStNetto", nullopt},
        UStFall{"gross: code 9093", CODES, "1", "KZ9093", T("100,00")},
        UStFall{"gross: code 9233", CODES, "1", "KZ9233", T("50,00")},
        UStFall{"gross: a code of 0 is left out", "KZ9093|1=0\n", "1", "KZ9093", nullopt},
        UStFall{"gross: the box enabled and unticked", CODES "BetriebNettoCheck|1=0\n", "1", "UStBrutto", T("X")},
        UStFall{"and its codes", CODES "BetriebNettoCheck|1=0\n", "1", "KZ9233", T("50,00")},
        UStFall{"net: the box ticked", CODES "BetriebNettoCheck|1=1\n", "1", "UStNetto", T("X")},
        UStFall{"net: no gross mark", CODES "BetriebNettoCheck|1=1\n", "1", "UStBrutto", nullopt},
        UStFall{"net: no code 9093", CODES "BetriebNettoCheck|1=1\n", "1", "KZ9093", nullopt},
        UStFall{"net: no code 9233", CODES "BetriebNettoCheck|1=1\n", "1", "KZ9233", nullopt},
        UStFall{"the box disabled: no gross mark", CODES, "0", "UStBrutto", nullopt},
        UStFall{"the box disabled: no net mark", CODES "BetriebNettoCheck|1=1\n", "0", "UStNetto", nullopt},
        UStFall{"the box disabled: the gross codes stay", CODES, "0", "KZ9093", T("100,00")},
        UStFall{"the box disabled: code 9233 as well", CODES, "0", "KZ9233", T("50,00")},
        UStFall{"no state recorded: no gross mark", CODES, nullptr, "UStBrutto", nullopt},
        UStFall{"no state recorded: no net mark", CODES "BetriebNettoCheck|1=1\n", nullptr, "UStNetto", nullopt}));

// Each form that shows the tax number's two parts reads them through the one parse of a typed
// tax number: typed with the office in front, as the masks take it, a routine that cut the text
// by characters again would put the office's digits (and the blank) into the first part.
#define MIT_AMT "03 345/6781"
// One participation, for annex E11.
#define BETEILIGUNG "BetEinkGeName|1=Huber OG\nBetEKArt|1=Beteiligungseinkünfte Gewerbebetrieb\nBetEinkGe|1=100\n"

INSTANTIATE_TEST_SUITE_P(
    MitFinanzamt, FillFaelle,
    ::testing::Values(
        Fall{"E6, first part", "E6FAAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nE6Steuernummer=" MIT_AMT, 27,
             "Steuernummer1", T("345")},
        Fall{"E6, second part", "E6FAAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nE6Steuernummer=" MIT_AMT, 27,
             "Steuernummer2", T("6781")},
        Fall{"K1, first part", "K1FaAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nK1Steuernummer=" MIT_AMT, 47,
             "Steuernummer1", T("345")},
        Fall{"K1, second part", "K1FaAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nK1Steuernummer=" MIT_AMT, 47,
             "Steuernummer2", T("6781")},
        Fall{"U1, first part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 18, "Steuernummer1",
             T("345")},
        Fall{"U1, second part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 18, "Steuernummer2",
             T("6781")},
        Fall{"U30, first part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 20, "STNR1", T("345")},
        Fall{"U30, second part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 20, "STNR2", T("6781")},
        Fall{"E11, first part", BETEILIGUNG "FA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nStNr=" MIT_AMT, 11001,
             "Steuernummer1", T("345")},
        Fall{"E11, second part", BETEILIGUNG "FA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nStNr=" MIT_AMT, 11001,
             "Steuernummer2", T("6781")}));


// The enable state as opening the client leaves it: a business with an income-expense account
// has the VAT method's box open, one with a balance sheet has it closed.
TEST_F(FormBuild, TheVatMethodFollowsTheProfitMethodOfAnOpenedClient)
{
    const std::pair<const char*, std::optional<QString>> faelle[] = {{"BetriebGewinnB43", T("X")},
                                                                     {"BetriebGewinnB41", nullopt}};
    for (const auto& [methode, brutto] : faelle) {
        SCOPED_TRACE(methode);
        const QString key = QString::fromLatin1(methode) + QStringLiteral("|1");
        Store(QStringLiteral("BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\n%1=1\n").arg(key));
        // Opening starts from every state enabled and rebuilds them from the data.
        modValidation::ZustaendeWieGeoeffnet();
        Build();
        EXPECT_EQ(Box(8001, "UStBrutto"), brutto);
        EXPECT_EQ(Box(8001, "UStNetto"), nullopt);
        modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Betrieb|1"));
    }
}

}  // namespace
