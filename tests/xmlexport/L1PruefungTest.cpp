// The plausibility rules of the L1 writer: per block a table of rows that fire and rows that
// stay quiet, and the order of the sections and of the closing step.

#include "clsL1XML.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Setze = std::function<void(clsL1XML&)>;

// One case of the rule tables: a label, the values to set on a fresh writer, and the field names
// its messages must carry, in order.
struct RegelFall {
    const char* grund;
    Setze setze;
    std::vector<const char*> felder;   // the fields of the errors, in order
};

// Collects the field of each message in list 1, reading the items by an index that starts at 1 and
// is passed as std::int16_t.
QStringList Felder(const clsL1XML& w)
{
    QStringList f;
    for (int i = 1; i <= w.GetMsgListCount(1); ++i) {
        QString feld, text;
        // The text is read as well but not kept; the cases compare fields only.
        w.GetMsgListItems(feld, text, static_cast<std::int16_t>(i), 1);
        f << feld;
    }
    return f;
}

class Regeln : public ::testing::TestWithParam<RegelFall> {};

// Each case starts from a fresh writer, so only the values it sets can fire rules, and the
// messages must come in the order of the rule table.
TEST_P(Regeln, FireInTheOrderOfTheirTable)
{
    clsL1XML w;
    GetParam().setze(w);
    w.check();
    QStringList erwartet;
    for (const char* f : GetParam().felder)
        erwartet << QString::fromUtf8(f);
    EXPECT_EQ(Felder(w), erwartet) << GetParam().grund;
    // Lists 2 and 3 must stay empty, so every rule tested here reports into list 1.
    EXPECT_EQ(w.GetMsgListCount(2) + w.GetMsgListCount(3), 0);
}

// A child with names and a birth date of day, month and two-digit year, the same form as "311294"
// for 1994-12-31 in the K9 case; it fires no rule by itself, as the "quiet child" case shows.
clsL1XML::KindAngaben Kind()
{
    clsL1XML::KindAngaben k;
    k.FAMNAME = QStringLiteral("Huber");
    k.VORNAME = QStringLiteral("Lena");
    k.GEBKIN_K = QStringLiteral("140506");
    return k;
}

// Copies the change into the returned lambda so it outlives this call, and applies it to a fresh
// Kind() before the child is added.
Setze MitKind(std::function<void(clsL1XML::KindAngaben&)> aendere)
{
    return [aendere](clsL1XML& w) {
        clsL1XML::KindAngaben k = Kind();
        aendere(k);
        w.Add_Kind(k);
    };
}

// Child fields end with family name and first name, here "Huber Lena".
const char* const kAusland = "Unterhaltsleistungen für Kinder, die sich ständig im Ausland aufhalten Huber Lena";
const char* const kAusbildung = "Ausbildung bzw. Behinderung Kind Huber Lena";

// AVAB, AEAB and PARTNER together fire four rules. AVAB with two children and ERH_PAB fires only
// the pensioner rule, so children keep A2 quiet. AEAB with one child, PARTNER and MEHRKI fires
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Absetzbetraege, Regeln,
    ::testing::Values(
        RegelFall{"A1 A2 A3 A6", [](clsL1XML& w) { w.AVAB(QStringLiteral("X")); w.AEAB(QStringLiteral("X")); w.PARTNER(QStringLiteral("X")); },
                  {"Alleinverdiener-,Alleinerzieherabsetzbetrag", "Alleinverdienerabsetzbetrag", "Alleinerzieherabsetzbetrag",
                   "Mehrkindzuschlag"}},
        RegelFall{"A4 with children quiet on A2",
                  [](clsL1XML& w) { w.AVAB(QStringLiteral("X")); w.KINDFB(QStringLiteral("2")); w.ERH_PAB(QStringLiteral("X")); },
                  {"Pensionistenabsetzbetrag"}},
        RegelFall{"quiet", [](clsL1XML& w) { w.AEAB(QStringLiteral("X")); w.KINDFB(QStringLiteral("1")); w.PARTNER(QStringLiteral("X")); w.MEHRKI(QStringLiteral("X")); },
                  {}}));

// Amounts use "." for thousands and "," for decimals, so "1.836,01" lies one cent above 1836 and
// fires B6 while "1.836,00" stays quiet. A care-allowance start month without an end fires two
// rules on the same field, while the "quiet" case gives start month 3 and end month 5.
INSTANTIATE_TEST_SUITE_P(
    Behinderung, Regeln,
    ::testing::Values(
        RegelFall{"B6 fires above 1836", [](clsL1XML& w) { w.KOERPER_S(QStringLiteral("60")); w.KZ435(QStringLiteral("1.836,01")); }, {"KZ435"}},
        RegelFall{"B6 quiet at 1836", [](clsL1XML& w) { w.KOERPER_S(QStringLiteral("60")); w.KZ435(QStringLiteral("1.836,00")); }, {}},
        RegelFall{"B4 then B5: a start month alone", [](clsL1XML& w) { w.PFLEGE_S_A(QStringLiteral("5")); },
                  {"Pflegegeld eigene Behinderung", "Pflegegeld eigene Behinderung"}},
        RegelFall{"B2 B7 B8 B9", [](clsL1XML& w) { w.KFZ_S(QStringLiteral("X")); w.KZ435(QStringLiteral("100")); w.KZ476(QStringLiteral("10")); },
                  {"Grad eigener Behinderung", "KZ435", "KZ435", "KZ476"}},
        RegelFall{"B2 with only the vehicle allowance", [](clsL1XML& w) { w.KFZ_S(QStringLiteral("X")); },
                  {"Grad eigener Behinderung"}},
        RegelFall{"B10 with only the partner's vehicle allowance",
                  [](clsL1XML& w) { w.AGBEL_P(QStringLiteral("X")); w.KFZ_P(QStringLiteral("X")); },
                  {"Grad Behinderung (Ehe)Partner"}},
        RegelFall{"B3", [](clsL1XML& w) { w.KOERPER_S(QStringLiteral("30")); w.KZ439(QStringLiteral("10")); }, {"KZ439"}},
        RegelFall{"B1 B10 B14 B15 B16 B17 for the partner",
                  [](clsL1XML& w) { w.KFZ_P(QStringLiteral("X")); w.KZ436(QStringLiteral("2.000")); w.KZ417(QStringLiteral("5")); },
                  {"Behinderung des (Ehe)Partner", "Grad Behinderung (Ehe)Partner", "KZ436", "KZ436", "KZ436", "KZ417"}},
        RegelFall{"B11 B12 B13", [](clsL1XML& w) {
                      // The partner's degree of 40 with KZ418 and a start month alone fires one
                      // rule on KZ418 and two on the partner's care allowance.
                      w.AGBEL_P(QStringLiteral("X")); w.KOERPER_P(QStringLiteral("40")); w.KZ418(QStringLiteral("1"));
                      w.PFLEGE_P_A(QStringLiteral("6"));
                  },
                  {"KZ418", "Pflegegeld Behinderung (Ehe)Partner", "Pflegegeld Behinderung (Ehe)Partner"}},
        RegelFall{"quiet", [](clsL1XML& w) {
                      w.KOERPER_S(QStringLiteral("50")); w.KZ435(QStringLiteral("100")); w.KZ476(QStringLiteral("10"));
                      w.PFLEGE_S_A(QStringLiteral("3")); w.PFLEGE_S_E(QStringLiteral("5"));
                  },
                  {}}));

// A family name of two blanks and no first name makes fields ending in four blanks: the one after
// "Kind", the two of the name and the separator before the empty first name. An end month before
// the start month, 5 to 4, fires only K6, while a start month alone fires K5 and K6.
INSTANTIATE_TEST_SUITE_P(
    Kinder, Regeln,
    ::testing::Values(
        RegelFall{"K1 K2", [](clsL1XML& w) { clsL1XML::KindAngaben k; k.FAMNAME = QStringLiteral("  "); w.Add_Kind(k); },
                  {"Ausbildung bzw. Behinderung Kind    ", "Angaben zu Kind    "}},
        RegelFall{"quiet child", MitKind([](clsL1XML::KindAngaben&) {}), {}},
        RegelFall{"K3 K4", MitKind([](clsL1XML::KindAngaben& k) { k.KIF220 = k.KIF132 = k.KIFNHAUS = QStringLiteral("X"); }),
                  {"Kinderfreibetrag Huber Lena", "Kinderfreibetrag Huber Lena"}},
        RegelFall{"K5 K6: from alone", MitKind([](clsL1XML::KindAngaben& k) { k.ALIM_K_A = QStringLiteral("5"); }),
                  {"Unterhaltsabsetzbetrag Huber Lena", "Unterhaltsabsetzbetrag Huber Lena"}},
        RegelFall{"K6 alone", MitKind([](clsL1XML::KindAngaben& k) { k.ALIM_K_A = QStringLiteral("5"); k.ALIM_K_E = QStringLiteral("4"); }),
                  {"Unterhaltsabsetzbetrag Huber Lena"}},
        RegelFall{"K9: born 1994-12-31", MitKind([](clsL1XML::KindAngaben& k) {
                      // Born 1994-12-31, abroad in months 1 to 12 with maintenance of 300: K9
                      // fires.
                      k.GEBKIN_K = QStringLiteral("311294"); k.AUSL_K_A = QStringLiteral("1"); k.AUSL_K_E = QStringLiteral("12");
                      k.UNTAUSL = QStringLiteral("300");
                  }),
                  {kAusland}},
        RegelFall{"K10: born 1995-04-17, until May", MitKind([](clsL1XML::KindAngaben& k) {
                      // Born 1995-04-17, abroad until month 5, K10 fires; the next case stops at
                      // month 4 and stays quiet, so the rule's limit lies between April and May.
                      k.GEBKIN_K = QStringLiteral("170495"); k.AUSL_K_A = QStringLiteral("1"); k.AUSL_K_E = QStringLiteral("5");
                      k.UNTAUSL = QStringLiteral("300");
                  }),
                  {kAusland}},
        RegelFall{"K10 quiet until April", MitKind([](clsL1XML::KindAngaben& k) {
                      k.GEBKIN_K = QStringLiteral("170495"); k.AUSL_K_A = QStringLiteral("1"); k.AUSL_K_E = QStringLiteral("4");
                      k.UNTAUSL = QStringLiteral("300");
                  }),
                  {}},
        RegelFall{"K9 and K10 skip a child without birth date", MitKind([](clsL1XML::KindAngaben& k) {
                      // With both the birth date and VNRKIN_K cleared, K9 and K10 have no date to
                      // test, and the only message left is the one on kAusbildung.
                      k.GEBKIN_K.clear(); k.VNRKIN_K.clear(); k.AUSL_K_A = QStringLiteral("1"); k.AUSL_K_E = QStringLiteral("12");
                      k.UNTAUSL = QStringLiteral("300");
                  }),
                  {kAusbildung}},
        RegelFall{"K7 K8 K11: maintenance without its end", MitKind([](clsL1XML::KindAngaben& k) {
                      // Maintenance with a start month 3 and no end month fires three rules on the
                      // same field.
                      k.AUSL_K_A = QStringLiteral("3"); k.UNTAUSL = QStringLiteral("300");
                  }),
                  {kAusland, kAusland, kAusland}},
        RegelFall{"K12 and K25", MitKind([](clsL1XML::KindAngaben& k) { k.BEHINPAS_K = QStringLiteral("12345"); }),
                  {"Angaben zur Behinderung des Kindes Huber Lena", "Nummer des Behindertenpasses Kind 1"}},
        RegelFall{"K13 K14", MitKind([](clsL1XML::KindAngaben& k) { k.PLZ_K = QStringLiteral("10100"); k.STAAT_K = QStringLiteral("A"); }),
                  {kAusbildung, "Angaben zum Ausbildungsort Huber Lena"}},
        RegelFall{"K14 quiet for 1010", MitKind([](clsL1XML::KindAngaben& k) {
                      // Four digits "1010" with Austria, travel costs and months stay quiet, while
                      // the five digits "10100" fire K14 in the case above.
                      k.PLZ_K = QStringLiteral("1010"); k.STAAT_K = QStringLiteral("A"); k.KOSTRA_K = QStringLiteral("50");
                      k.MMBERU_K = QStringLiteral("10");
                  }),
                  {}},
        RegelFall{"K15 K18 K19 K20", MitKind([](clsL1XML::KindAngaben& k) { k.DIAET_K_Z = QStringLiteral("X"); k.FBERH_K_A = QStringLiteral("3"); }),
                  {kAusbildung, kAusbildung, kAusbildung, kAusbildung}},
        RegelFall{"K16 K17", MitKind([](clsL1XML::KindAngaben& k) {
                      // Even a full year from 1 to 12 with an amount and a degree of 50 fires two
                      // rules here.
                      k.KZ29_K = QStringLiteral("100"); k.KOERPER_K = QStringLiteral("50"); k.FBERH_K_A = QStringLiteral("1");
                      k.FBERH_K_E = QStringLiteral("12");
                  }),
                  {kAusbildung, kAusbildung}},
        RegelFall{"K21 K22", MitKind([](clsL1XML::KindAngaben& k) { k.PFLEGE_K_A = QStringLiteral("5"); k.PFLEGE_K_E = QStringLiteral("4"); }),
                  {kAusbildung, kAusbildung}},
        RegelFall{"K23 K24", MitKind([](clsL1XML::KindAngaben& k) {
                      // A degree of 24 fires K24, while 25 stays quiet in the next case.
                      k.KZ28_K = QStringLiteral("100"); k.KZ71_K = QStringLiteral("100"); k.KOERPER_K = QStringLiteral("24");
                  }),
                  {kAusbildung, kAusbildung}},
        RegelFall{"K24 quiet at 25", MitKind([](clsL1XML::KindAngaben& k) { k.KZ71_K = QStringLiteral("100"); k.KOERPER_K = QStringLiteral("25"); }),
                  {}}));

// F1 needs both the flag and an amount. The period "01.01. - 31.12." stays quiet and "01.07. -
// 30.06." fires G1. A pass number of five digits fires, seven digits stay quiet, and one with a
// letter fires P2.
INSTANTIATE_TEST_SUITE_P(
    FreibetragGruppenPaesse, Regeln,
    ::testing::Values(
        RegelFall{"F1", [](clsL1XML& w) { w.INDFB(QStringLiteral("X")); w.KZ449(QStringLiteral("100")); }, {"Freibetragsbescheid"}},
        RegelFall{"F1 quiet without amount", [](clsL1XML& w) { w.INDFB(QStringLiteral("X")); }, {}},
        RegelFall{"G quiet", [](clsL1XML& w) { w.WKBERUF1(QStringLiteral("A")); w.WkZeitraum1_Set(QStringLiteral("01.01. - 31.12.")); }, {}},
        RegelFall{"G1", [](clsL1XML& w) { w.WKBERUF1(QStringLiteral("A")); w.WkZeitraum1_Set(QStringLiteral("01.07. - 30.06.")); },
                  {"Berufsgruppenpauschale 1"}},
        RegelFall{"G2 code without period", [](clsL1XML& w) { w.WKBERUF2(QStringLiteral("A")); }, {"Berufsgruppenpauschale 2"}},
        RegelFall{"G2 G3 refunds without code", [](clsL1XML& w) { w.WkZeitraum1_Set(QStringLiteral("01.01. - 31.12.")); w.KZ437(QStringLiteral("10")); },
                  {"Berufsgruppenpauschale 1", "Berufsgruppenpauschale 1"}},
        RegelFall{"G6", [](clsL1XML& w) { w.KZ438(QStringLiteral("10")); }, {"Berufsgruppenpauschale 2"}},
        RegelFall{"P1 P2", [](clsL1XML& w) { w.BEHINPAS_S(QStringLiteral("12345")); w.BEHINPAS_P(QStringLiteral("12a456")); },
                  {"Nummer des Behindertenpasses Steuerpflichtiger", "Nummer des Behindertenpasses (Ehe)Partner"}},
        RegelFall{"P1 quiet", [](clsL1XML& w) { w.BEHINPAS_S(QStringLiteral("1234567")); }, {}}));

// O2 compares KZ718 with KZ916: 0.00 against 120.00 fires, 1476.00 against 56.00 stays quiet. For
// D5 an entered "0" in KZ493 counts as given. Without ANTR14, X1 to X3 stay quiet.
INSTANTIATE_TEST_SUITE_P(
    Einkuenfte, Regeln,
    ::testing::Values(
        RegelFall{"O1", [](clsL1XML& w) { w.KZ719(QStringLiteral("100")); }, {"Berufsbezeichnung"}},
        RegelFall{"O2: 0.00 against 120.00", [](clsL1XML& w) { w.KZ718(QStringLiteral("0")); w.KZ916(QStringLiteral("120")); },
                  {"Pendlerpauschale/Pendlereuro"}},
        RegelFall{"O2 quiet", [](clsL1XML& w) { w.KZ718(QStringLiteral("1.476")); w.KZ916(QStringLiteral("56")); }, {}},
        RegelFall{"O3 O4", [](clsL1XML& w) { w.PENSAUSL(QStringLiteral("X")); w.KZ377(QStringLiteral("10")); },
                  {"Sonstige nichtselbstständige Einkünfte", "Sonstige nichtselbstständige Einkünfte"}},
        RegelFall{"X1 X2 X3 X6", [](clsL1XML& w) { w.ANTR14(QStringLiteral("X")); w.GREG1614(QStringLiteral("X")); w.AVAB(QStringLiteral("X")); w.KINDFB(QStringLiteral("1")); },
                  {"Ausländische Einkünfte", "Ausländische Einkünfte", "Ausländische Einkünfte", "Ausländische Einkünfte"}},
        RegelFall{"X1 to X3 need ANTR14", [](clsL1XML& w) { w.EINK_S(QString()); w.GREG1614(QStringLiteral("X")); w.ANZL17(QStringLiteral("1")); }, {}},
        RegelFall{"X4 X5 X7", [](clsL1XML& w) { w.WS_INL(QStringLiteral("X")); w.WS_AUSL(QStringLiteral("X")); },
                  {"Ausländische Einkünfte", "Ausländische Einkünfte", "Ausländische Einkünfte"}},
        RegelFall{"D1 once, D3", [](clsL1XML& w) { w.AUSNEIN(QStringLiteral("X")); w.AUSERH(QStringLiteral("X")); w.AUSANTR(QStringLiteral("X")); },
                  {"DBA-Einkünfte", "DBA-Einkünfte"}},
        RegelFall{"D2", [](clsL1XML& w) { w.AUSNEIN(QStringLiteral("X")); w.KZ775(QStringLiteral("10")); }, {"DBA-Einkünfte"}},
        RegelFall{"X8", [](clsL1XML& w) { w.WS_AUSL(QStringLiteral("X")); w.AGLST(QStringLiteral("X")); w.ANZL17(QStringLiteral("2")); },
                  {"Ausländische Einkünfte"}},
        RegelFall{"the open rule for AUSLBEZ alone", [](clsL1XML& w) { w.WS_INL(QStringLiteral("X")); w.AUSLBEZ(QStringLiteral("X")); },
                  {"Ausländische Einkünfte"}},
        RegelFall{"AUSLBEH alone is X6's", [](clsL1XML& w) { w.WS_INL(QStringLiteral("X")); w.AUSLBEH(QStringLiteral("X")); },
                  {"Ausländische Einkünfte"}},
        RegelFall{"D4", [](clsL1XML& w) { w.KZ791(QStringLiteral("10")); w.KZ453(QString()); }, {"DBA-Einkünfte"}},
        RegelFall{"D5: 1000.00 without KZ493", [](clsL1XML& w) { w.KZ453(QStringLiteral("1.000")); }, {"DBA-Einkünfte"}},
        RegelFall{"D5 quiet with 0.00", [](clsL1XML& w) { w.KZ453(QStringLiteral("1.000")); w.KZ493(QStringLiteral("0")); }, {}},
        RegelFall{"D6 D7", [](clsL1XML& w) { w.LAND1_L1(QStringLiteral("D")); w.WK2_L1(QStringLiteral("10")); },
                  {"DBA-Einkünfte", "DBA-Einkünfte"}},
        RegelFall{"D6 quiet when complete", [](clsL1XML& w) {
                      // With an expense and a foreign tax next to the country nothing fires, while
                      // the expense WK2_L1 alone fires two rules.
                      w.LAND1_L1(QStringLiteral("D")); w.WK1_L1(QStringLiteral("10")); w.AUSLST1(QStringLiteral("5"));
                  },
                  {}}));

TEST(L1Pruefung, SectionsRunInOrderAndTheClosingStepComesLast)
{
    clsL1XML w;
    QString stNr = QStringLiteral("12");
    // Two digits where seven are required, which the closing step reports under "Steuernummer".
    w.FASTNR_set(QStringLiteral("09"), stNr);
    // Setting the flag directly gives the closing step's "Berufsgruppenpauschale" message.
    w.TooManyWKBerufe = true;
    // "abc" is no number and "-3" below is negative; both must come last, from the closing step.
    w.KZ274(QStringLiteral("abc"));
    w.KZ720(QStringLiteral("-3"));
    w.AVAB(QStringLiteral("X"));
    w.AEAB(QStringLiteral("X"));
    w.KINDFB(QStringLiteral("1"));
    w.KZ449(QStringLiteral("1"));
    w.INDFB(QStringLiteral("X"));
    clsL1XML::KindAngaben k = Kind();
    k.BEHINPAS_K = QStringLiteral("1");
    w.Add_Kind(k);
    w.KZ916(QStringLiteral("56"));
    // A single check runs every section and then the closing step.
    w.check();
    const QStringList felder = Felder(w);
    const QStringList erwartet = {
        QStringLiteral("Alleinverdiener-,Alleinerzieherabsetzbetrag"),
        QStringLiteral("Angaben zur Behinderung des Kindes Huber Lena"),
        QStringLiteral("Freibetragsbescheid"),
        QStringLiteral("Nummer des Behindertenpasses Kind 1"),
        QStringLiteral("Pendlerpauschale/Pendlereuro"),
        QStringLiteral("Steuernummer"),
        QStringLiteral("Berufsgruppenpauschale"),
        QStringLiteral("KZ274"),
        QStringLiteral("KZ720"),
    };
    // Only the first five and the last four fields are compared; the messages in between, from
    // other rules these values may fire, are not checked.
    EXPECT_EQ(felder.mid(0, 5), erwartet.mid(0, 5));
    EXPECT_EQ(felder.mid(felder.size() - 4), erwartet.mid(5)) << felder.join(QLatin1Char('|')).toStdString();
    QString feld, text;
    // indexOf counts from 0 and the message list from 1, hence the +1.
    w.GetMsgListItems(feld, text, static_cast<std::int16_t>(felder.indexOf(QStringLiteral("Steuernummer")) + 1), 1);
    EXPECT_EQ(text, QStringLiteral("Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getennt mit '/' "
                                   "oder '-'.\r\n"));
    // The last message sits at index GetMsgListCount(1) and must be the closing step's KZ720 text.
    w.GetMsgListItems(feld, text, w.GetMsgListCount(1), 1);
    EXPECT_EQ(text, QStringLiteral("KZ720 darf nicht negativ sein.\r\n"));
}

TEST(L1Pruefung, ACharacterTheFileCannotHoldIsAnErrorOnItsField)
{
    clsL1XML w;
    // Vertical tab and 0x01 are control characters; the test expects an error on each field
    // holding one, named "BERUF" for the profession and "VORNAME Kind 1" for the first child's
    // first name.
    w.Beruf(QStringLiteral("Lehrer") + QChar(0x0B));
    clsL1XML::KindAngaben k = Kind();
    k.VORNAME = QStringLiteral("Le") + QChar(0x01) + QStringLiteral("na");
    w.Add_Kind(k);
    w.check();
    const QStringList f = Felder(w);
    EXPECT_TRUE(f.contains(QStringLiteral("BERUF"))) << f.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f.contains(QStringLiteral("VORNAME Kind 1")));
}

}  // namespace
