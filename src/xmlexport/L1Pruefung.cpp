// The plausibility rules of L1, as the portal applies them: every rule that fires adds one
// error, in the order of its section's table. The setters have judged every single value
// already; these rules relate the values to each other.

#include "clsL1XML.h"

#include "Conversion.h"
#include "Werte.h"
#include "modKonstante.h"
#include "modMain.h"

#include <functional>

namespace {

using K = clsL1XML::KindAngaben;

// A value counts as given as soon as it is not empty, so a text of blanks is given here; K2 trims
// the names before its own test.
bool Gegeben(const QString& s)
{
    return !s.isEmpty();
}

// Only the exact text "J" counts as ticked; any other text, the empty one included, leaves the box
// unset.
bool Gesetzt(const QString& s)
{
    return s == QLatin1String("J");
}

// Turns a field's text into the number that the rules compare with 0 or with limits such as 25, 50
// and 1836, through clsL1XML::GetKZAmount.
double Betrag(const QString& s)
{
    return clsL1XML::GetKZAmount(s);
}

// "--07--" → 7; any other length 0.
int MonatAlsZahl(const QString& s)
{
    // With both ends empty both months are 0 and the order rules B4, B12, K19 and K22 stay quiet;
    // with only a start of "--03--" given, 0 < 3 makes the order rule fire next to the
    // completeness rule.
    return s.size() == 6 ? s.mid(2, 2).toInt() : 0;
}

// "--03-15" → 315; any other length 0.
int MonatTagAlsZahl(const QString& s)
{
    // Month times 100 plus day keeps the order within a year, as a two-digit day never reaches
    // 100: "--03-15" gives 315 and "--04-01" gives 401, so G1 and G4 can compare with <.
    return s.size() == 7 ? s.mid(2, 2).toInt() * 100 + s.mid(5, 2).toInt() : 0;
}

bool IstGueltigePassNr(const QString& s)
{
    // An empty number passes, so P1, P2, K12 and RegelnPassKinder judge only a number that was
    // entered; otherwise it must pass vb::IsNumeric and be six or seven characters long.
    return s.isEmpty() || (vb::IsNumeric(vb::Variant(s)) && (s.size() == 6 || s.size() == 7));
}

// Exactly one of two given.
bool Einer(const QString& a, const QString& b)
{
    // True when exactly one end of a range is filled in; both empty or both given yields false,
    // leaving the order of two given ends to the separate order rules.
    return Gegeben(a) != Gegeben(b);
}

bool Diaet(const K& k)
{
    // The child claims a diet allowance when any of the three diet fields gives a non-empty text
    // through JaNeinWert; K15 and K18 rely on this.
    return !clsL1XML::JaNeinWert(k.DIAET_K_Z).isEmpty() || !clsL1XML::JaNeinWert(k.DIAET_K_G).isEmpty()
           || !clsL1XML::JaNeinWert(k.DIAET_K_M).isEmpty();
}

// One rule of the main form: wenn is asked only when Laufe reaches the rule and reads the current
// values through the captured object, and feld and meldung become the message; nr names the rule
// in the tables and is not passed on to the message.
struct Regel {
    const char* nr;
    std::function<bool()> wenn;
    const char* feld;
    const char* meldung;
};

// A rule asked once for each child; RegelnKinder supplies the birth year and month it parsed from
// GEBKIN_K and the tax year, so the lambdas keep no state of their own.
struct Kindregel {
    const char* nr;
    // The child, its birth year and month (0 without birth date) and the tax year.
    std::function<bool(const K&, int jahr, int monat, int steuerjahr)> wenn;
    const char* feld;   // the name of the child follows
    const char* meldung;
};

// Message texts shared by rules that check the same thing for different persons or groups, so they
// report in the same words.
const char* const kPflegeFolge =
    "Wert im Feld 'Pflegebedingte Geldleistungen von' muss kleiner oder gleich dem Wert im Feld 'Pflegebedingte "
    "Geldleistungen bis' sein.";
const char* const kPflegeFehlt =
    "Wert im Feld 'Pflegebedingte Geldleistungen von' oder Wert in 'Pflegebedingte Geldleistungen bis' fehlt.";
const char* const kTaxiHoehe = "'Nachgewiesene Taxikosten' können nur bis zu einer Höhe von 1836 Euro geltend gemacht werden.";
const char* const kTaxiGrad =
    "'Nachgewiesene Taxikosten' können erst ab einem 'Grad der Behinderung' von mindestens 50 % geltend gemacht werden.";
const char* const kTaxiKfz = "'Nachgewiesene Taxikosten' und 'Pauschaler Freibetrag für ein Kraftfahrzeug' schließen einander aus.";
const char* const kPass = "Der Wert im Feld 'Nummer des Behindertenpasses' muss sechs- oder siebenstellig sein und positiv sein.";
const char* const kGruppeFolge =
    "Wert im Feld 'Berufsgruppenpauschale von' muss kleiner oder gleich dem Wert im Feld 'Berufsgruppenpauschale bis' sein.";
const char* const kGruppeUnvollstaendig =
    "Angaben zur Geltendmachung des Berufsgruppenpauschales sind unvollständig (Berufsgruppe, Zeitraum von - bis).";
const char* const kGruppeKosten = "Angaben über Kostenersätze vorhanden und Kurzbezeichnung der Berufsgruppe fehlt.";
const char* const kDbaGemeinsam =
    "Die Felder 'Land', 'Werbungskosten' und 'Anzurechnende ausländische Steuer' müssen gemeinsam eingegeben werden.";

}  // namespace

// The sections run in this fixed order, which is the order of the messages in the list: the
// cross-field rules first, then the header and per-value errors, and the character check last. The
// QString returned by GetKopfUndWertFehler is dropped here.
void clsL1XML::check()
{
    RegelnAbsetzbetraege();
    RegelnBehinderung();
    RegelnKinder();
    RegelnFreibetragGruppenPaesse();
    RegelnPassKinder();
    RegelnEinkuenfte();
    GetKopfUndWertFehler();
    RegelnZeichen();
}

namespace {

// Walks the table from first to last and asks every rule, so one rule firing never hides a later
// one; each hit adds one message at level 1 with the rule's field and text read as UTF-8.
void Laufe(clsL1XML& w, const std::vector<Regel>& regeln)
{
    for (const Regel& r : regeln)
        if (r.wenn())
            w.AddToMsgList(QString::fromUtf8(r.feld), QString::fromUtf8(r.meldung), 1);
}

}  // namespace

void clsL1XML::RegelnAbsetzbetraege()
{
    // A1 to A6: the sole-earner and single-parent credits exclude each other, each needs a nonzero
    // KINDFB amount and neither may come with the raised pensioner credit; a partnership entry
    // needs the multi-child supplement. The table is rebuilt on every call because its lambdas
    // capture this.
    const std::vector<Regel> regeln = {
        {"A1", [this] { return Gesetzt(AVAB()) && Gesetzt(AEAB()); }, "Alleinverdiener-,Alleinerzieherabsetzbetrag",
         "Alleinverdienerabsetzbetrag und Alleinerzieherabsetzbetrag schließen einander aus."},
        {"A2", [this] { return Gesetzt(AVAB()) && Betrag(KINDFB()) == 0; }, "Alleinverdienerabsetzbetrag",
         "Der Alleinverdienerabsetzbetrag darf nur ausgewählt werden, wenn die Anzahl der Kinder grösser 0 ist"},
        {"A3", [this] { return Gesetzt(AEAB()) && Betrag(KINDFB()) == 0; }, "Alleinerzieherabsetzbetrag",
         "Der Alleinerzieherabsetzbetrag darf nur geltend gemacht werden, wenn die Anzahl der Kinder, für die mind. 7 "
         "Monate Familienbeihilfe bezogen wurde größer als 0 ist."},
        {"A4", [this] { return Gesetzt(AVAB()) && Gesetzt(ERH_PAB()); }, "Pensionistenabsetzbetrag",
         "Das Feld 'Ich beantrage den erhöhten Pensionistenabsetzbetrag' kann nur ausgewählt werden, wenn der "
         "Alleinverdienerabsatzbetrag nicht geltend gemacht wird"},
        {"A5", [this] { return Gesetzt(AEAB()) && Gesetzt(ERH_PAB()); }, "Pensionistenabsetzbetrag",
         "Das Feld 'Ich beantrage den erhöhten Pensionistenabsetzbetrag' kann nur ausgewählt werden, wenn der "
         "Alleinerzieherabsatzbetrag nicht geltend gemacht wird"},
        {"A6", [this] { return Gesetzt(PARTNER()) && !Gesetzt(MEHRKI()); }, "Mehrkindzuschlag",
         "Angaben über aufrechte Partnerschaft nur zulässig, wenn der Mehrkindzuschlag beantragt wird."},
    };
    Laufe(*this, regeln);
}

void clsL1XML::RegelnBehinderung()
{
    // Own disability (the _S fields, KZ435, KZ439, KZ476) and the partner's (the _P fields, KZ436,
    // KZ417, KZ418) follow the same pattern: actual costs exclude the flat amounts, care-allowance
    // ranges must be complete and in order, taxi costs are capped at 1836 and need a degree of at
    // least 50 and no car allowance, aids need a degree of at least 25. Example: KZ435 = 2000 with
    // KOERPER_S = 40 fires both B6 and B7.
    const std::vector<Regel> regeln = {
        {"B1",
         [this] {
             // Fires on any disability entry for the partner while AGBEL_P is not "J"; a
             // care-allowance range counts once either end is non-empty, amounts only above 0.
             return !Gesetzt(AGBEL_P())
                    && (Betrag(KOERPER_P()) > 0 || Gegeben(PFLEGE_P_A()) || Gegeben(PFLEGE_P_E()) || Betrag(KZ436()) > 0
                        || Betrag(KZ417()) > 0 || Betrag(KZ418()) > 0 || Gesetzt(AUS29B_P()) || Gesetzt(KFZ_P())
                        || Gesetzt(DIAET_P_Z()) || Gesetzt(DIAET_P_M()) || Gesetzt(DIAET_P_G()));
         },
         "Behinderung des (Ehe)Partner",
         "Die 'Außergewöhnlichen Belastungen bei Behinderung eines (Ehe)Partners' müssen vollständig eingegeben werden - "
         "das Feld 'Ich erkläre, dass die jährlichen Einkünfte meiner Ehepartnerin/meines Ehepartners (..) 6.000 Euro "
         "nicht überschritten haben' fehlt"},
        {"B2",
         [this] {
             // B2 tests the degree for emptiness, while B7 and B9 compare its amount, so taxi
             // costs with no degree at all fire both B2 and B7.
             return KOERPER_S().isEmpty()
                    && (Gesetzt(KFZ_S()) || Gesetzt(DIAET_S_Z()) || Gesetzt(DIAET_S_M()) || Gesetzt(DIAET_S_G())
                        || Betrag(KZ435()) > 0 || Betrag(KZ476()) > 0);
         },
         "Grad eigener Behinderung", "Angaben über 'eigene Behinderung' vorhanden und Grad der Behinderung fehlt."},
        {"B3", [this] { return Betrag(KZ439()) > 0 && Betrag(KOERPER_S()) > 0; }, "KZ439",
         "'Tatsächliche Kosten' dürfen nur anstelle der pauschalen Freibeträge für eigene Behinderung geltend gemacht "
         "werden."},
        {"B4", [this] { return MonatAlsZahl(PFLEGE_S_E()) < MonatAlsZahl(PFLEGE_S_A()); },
         "Pflegegeld eigene Behinderung", kPflegeFolge},
        {"B5", [this] { return Einer(PFLEGE_S_A(), PFLEGE_S_E()); }, "Pflegegeld eigene Behinderung", kPflegeFehlt},
        {"B6", [this] { return Betrag(KZ435()) > 1836; }, "KZ435", kTaxiHoehe},
        {"B7", [this] { return Betrag(KZ435()) > 0 && Betrag(KOERPER_S()) < 50; }, "KZ435", kTaxiGrad},
        {"B8", [this] { return Betrag(KZ435()) > 0 && Gesetzt(KFZ_S()); }, "KZ435", kTaxiKfz},
        {"B9", [this] { return Betrag(KZ476()) > 0 && Betrag(KOERPER_S()) < 25; }, "KZ476",
         "'Nicht regelmäßige Ausgaben f. Hilfsmittel (z.B. Rollstuhl)' bei eigener Behinderung können erst ab einem "
         "'Grad der Behinderung' von mindestens 25 % geltend gemacht werden."},
        {"B10",
         [this] {
             // The partner's counterpart of B2; unlike B1, its list leaves out the care-allowance
             // range and KZ418, which B11 weighs against the degree.
             return KOERPER_P().isEmpty()
                    && (Gesetzt(KFZ_P()) || Gesetzt(DIAET_P_Z()) || Gesetzt(DIAET_P_M()) || Gesetzt(DIAET_P_G())
                        || Betrag(KZ436()) > 0 || Betrag(KZ417()) > 0);
         },
         "Grad Behinderung (Ehe)Partner", "Angaben über Behinderung des (Ehe)Partners vorhanden und Grad der Behinderung fehlt."},
        {"B11", [this] { return Betrag(KZ418()) > 0 && Betrag(KOERPER_P()) > 0; }, "KZ418",
         "'Tatsächliche Kosten' dürfen nur anstelle der pauschalen Freibeträge für Behinderung des (Ehe)Partners geltend "
         "gemacht werden."},
        {"B12", [this] { return MonatAlsZahl(PFLEGE_P_E()) < MonatAlsZahl(PFLEGE_P_A()); },
         "Pflegegeld Behinderung (Ehe)Partner", kPflegeFolge},
        {"B13", [this] { return Einer(PFLEGE_P_A(), PFLEGE_P_E()); }, "Pflegegeld Behinderung (Ehe)Partner", kPflegeFehlt},
        {"B14", [this] { return Betrag(KZ436()) > 1836; }, "KZ436", kTaxiHoehe},
        {"B15", [this] { return Betrag(KZ436()) > 0 && Betrag(KOERPER_P()) < 50; }, "KZ436", kTaxiGrad},
        {"B16", [this] { return Betrag(KZ436()) > 0 && Gesetzt(KFZ_P()); }, "KZ436", kTaxiKfz},
        {"B17", [this] { return Betrag(KZ417()) > 0 && Betrag(KOERPER_P()) < 25; }, "KZ417",
         "'Nicht regelmäßige Ausgaben f. Hilfsmittel (z.B. Rollstuhl)' bei Behinderung des (Ehe)Partners können erst ab "
         "einem 'Grad der Behinderung' von mindestens 25 % geltend gemacht werden."},
    };
    Laufe(*this, regeln);
}

// Each child from 1 to AnzahlKinder runs through the whole table; each message's field is the
// rule's prefix followed by the child's family and first name.
void clsL1XML::RegelnKinder()
{
    static const char* const ausland = "Unterhaltsleistungen für Kinder, die sich ständig im Ausland aufhalten ";
    static const char* const ausbildung = "Ausbildung bzw. Behinderung Kind ";
    // Static and built once, since the lambdas capture nothing. K6 and K8 compare the range ends
    // as texts; as the empty text sorts before any other, a start without an end fires the order
    // rule next to K5 or K7.
    static const std::vector<Kindregel> regeln = {
        {"K1", [](const K& k, int, int, int) { return k.VNRKIN_K.isEmpty() && k.GEBKIN_K.isEmpty(); }, ausbildung,
         "Die Versicherungsnummer oder das Geburtsdatum des Kindes fehlt."},
        {"K2", [](const K& k, int, int, int) { return k.FAMNAME.trimmed().isEmpty() || k.VORNAME.trimmed().isEmpty(); },
         "Angaben zu Kind ",
         "Wenn Kinderangaben vorhanden sind, dann ist der Familienname und Vorname zu übermitteln. (Die Stellenanzahl darf "
         "gemeinsam nicht 37-Stellen nicht übersteigen.)"},
        {"K3", [](const K& k, int, int, int) { return k.KIF220 == QLatin1String("X") && k.KIF132 == QLatin1String("X"); },
         "Kinderfreibetrag ",
         "Ein Kinderfreibetrag kann nur entweder in Höhe von 220,- Euro oder 132,- Euro beantragt werden"},
        {"K4",
         [](const K& k, int, int, int) {
             // Either amount of the household child's allowance together with the non-household
             // one; both household amounts at once is K3's case.
             return (k.KIF220 == QLatin1String("X") || k.KIF132 == QLatin1String("X")) && k.KIFNHAUS == QLatin1String("X");
         },
         "Kinderfreibetrag ",
         "Die Felder \"Kinderfreibetrag für ein haushaltszugehöriges Kind\" und \"Kinderfreibetrag für ein nicht "
         "haushaltszugehörigest Kind\" schließen einander aus."},
        {"K5", [](const K& k, int, int, int) { return Einer(k.ALIM_K_A, k.ALIM_K_E); }, "Unterhaltsabsetzbetrag ",
         "Angaben zum Unterhaltsabsetzbetrag sind unvollständig (Zeitraum von - bis)."},
        {"K6", [](const K& k, int, int, int) { return k.ALIM_K_A > k.ALIM_K_E; }, "Unterhaltsabsetzbetrag ",
         "Wert im Feld \"Alimentationszahlungen von\" muss kleiner oder gleich dem Wert im Feld \"Alimentationszahlungen "
         "bis\" sein."},
        {"K7", [](const K& k, int, int, int) { return Einer(k.AUSL_K_A, k.AUSL_K_E); }, ausland,
         "Angaben zu Unterhaltsleistungen für Kinder, die sich ständig im Ausland aufhalten, sind unvollständig (Zeitraum "
         "von - bis)."},
        {"K8", [](const K& k, int, int, int) { return k.AUSL_K_A > k.AUSL_K_E; }, ausland,
         "Wert im Feld \"Beginn Unterhaltsleistungen für Kinder, die sich ständig im Ausland aufhalten\" muss kleiner oder "
         "gleich dem Wert im Feld \"Ende Unterhaltsleistungen\" sein."},
        // K9 and K10 need the birth year: a child without birth date is left to the other rules.
        {"K9",
         [](const K& k, int jahr, int, int steuerjahr) {
             // With tax year T, a child born in T-20 or earlier fires as soon as a start of the
             // payments is given; a child born in T-19 falls to K10 instead.
             return jahr > 0 && Gegeben(k.AUSL_K_A) && jahr < steuerjahr - 19;
         },
         ausland,
         "Unterhaltsleistungen für unterhaltsberechtigte Kinder, die sich ständig im Ausland aufhalten können nur bis zur "
         "Vollendung des 18. Lebensjahres des Kindes geltend gemacht werden"},
        {"K10",
         [](const K& k, int jahr, int monat, int steuerjahr) {
             // For a child born in T-19 in month 5, an end of "--07--" gives 7 > 5 and fires; an
             // end of "--05--" still passes.
             return jahr > 0 && jahr == steuerjahr - 19 && Gegeben(k.AUSL_K_E) && MonatAlsZahl(k.AUSL_K_E) > monat;
         },
         ausland,
         "Ihr Kind hat im Veranlagungszeitraum das 18. Lebensjahr vollendet, die \"Unterhaltsleistungen für "
         "unterhaltsberechtigte Kinder, die sich ständig im Ausland aufhalten\" können nur bis einschließlich zum Monat des "
         "19. Geburtstages geltend gemacht werden"},
        {"K11",
         [](const K& k, int, int, int) {
             // An amount that is given but 0 counts as no amount.
             const bool u = Gegeben(k.UNTAUSL) && Betrag(k.UNTAUSL) != 0;
             // Fires for an amount without an end of the period, or for a start of the period
             // without an amount.
             return (u && k.AUSL_K_E.isEmpty()) || (!u && Gegeben(k.AUSL_K_A));
         },
         ausland,
         "Es fehlen Angaben über Unterhaltsleistungen für unterhaltsberechtigte Kinder, die sich ständig im Ausland "
         "aufhalten und für die kein Kinder- oder Unterhaltsabsetzbetrag oder Familienbeihilfenbezug zusteht"},
        {"K12", [](const K& k, int, int, int) { return !IstGueltigePassNr(k.BEHINPAS_K); },
         "Angaben zur Behinderung des Kindes ",
         "Der Wert im Feld \"Nummer des Behindertenpasses\" muss sechs- oder siebenstellig und positiv sein"},
        {"K13",
         [](const K& k, int, int, int) {
             const bool p = Gegeben(k.PLZ_K), c = Gegeben(k.KOSTRA_K), d = Gegeben(k.MMBERU_K);
             // A MMBERU_K value needs both PLZ_K and KOSTRA_K, and PLZ_K needs MMBERU_K; KOSTRA_K
             // alone fires nothing.
             return (d && !(p && c)) || (p && !d);
         },
         ausbildung,
         "Angaben über auswärtige Berufsausbildung des Kindes sind unvollständig (Postleitzahl des Ausbildungsortes, Dauer, "
         "Kostentragung)."},
        {"K14",
         [](const K& k, int, int, int) {
             // Only for STAAT_K "A": the postcode must be exactly four characters long and pass
             // vb::IsNumeric; other states are not checked here.
             return k.STAAT_K == QLatin1String("A") && !(k.PLZ_K.size() == 4 && vb::IsNumeric(vb::Variant(k.PLZ_K)));
         },
         "Angaben zum Ausbildungsort ", "Ungültige österreichische Postleitzahl."},
        {"K15", [](const K& k, int, int, int) { return Diaet(k) && k.KOERPER_K.isEmpty(); }, ausbildung,
         "Angaben über Diätverpflegung für ein Kind vorhanden und 'Grad der Behinderung' fehlt."},
        {"K16",
         [](const K& k, int, int, int) {
             // Actual costs above 0 exclude the degree and either end of the raised family
             // allowance; a KZ29_K of 0 passes.
             return Betrag(k.KZ29_K) > 0 && (Gegeben(k.FBERH_K_A) || Gegeben(k.KOERPER_K) || Gegeben(k.FBERH_K_E));
         },
         ausbildung,
         "'Tatsächliche Kosten für die Behinderung eines Kindes dürfen nur anstelle der pauschalen Freibeträge eingegeben "
         "werden, d.h. die Felder 'Grad der Behinderung' und 'Erhöhte Familienbeihilfe wird bezogen von - bis' müssen leer "
         "sein."},
        {"K17",
         [](const K& k, int, int, int) {
             // A degree above 0 excludes the raised family allowance; a degree given as 0 passes
             // here, though K16 counts it as given.
             return Betrag(k.KOERPER_K) > 0 && (Gegeben(k.FBERH_K_A) || Gegeben(k.FBERH_K_E));
         },
         ausbildung,
         "Wenn 'erhöhte Familienbeihilfe' bezogen wird, darf das Feld 'Grad der Behinderung' nicht ausgefüllt werden."},
        {"K18", [](const K& k, int, int, int) { return (Gegeben(k.FBERH_K_A) || Gegeben(k.FBERH_K_E)) && Diaet(k); },
         ausbildung,
         "Wenn 'erhöhte Familienbeihilfe' bezogen wird, darf kein 'Pauschaler Freibetrag für Diätverpflegung' geltend "
         "gemacht werden."},
        {"K19", [](const K& k, int, int, int) { return MonatAlsZahl(k.FBERH_K_E) < MonatAlsZahl(k.FBERH_K_A); },
         ausbildung,
         "Wert im Feld 'Erhöhte Familienbeihilfe wird bezogen von' muss kleiner oder gleich dem Wert im Feld 'Erhöhte "
         "Familienbeihilfe wird bezogen bis' sein."},
        {"K20", [](const K& k, int, int, int) { return Einer(k.FBERH_K_A, k.FBERH_K_E); }, ausbildung,
         "Wert im Feld 'Erhöhte Familienbeihilfe von' oder Wert im Feld 'Erhöhte Familienbeihilfe bis' fehlt."},
        {"K21",
         [](const K& k, int, int, int) {
             // Adding the three bools counts the filled fields, from 0 to 3.
             const int n = Gegeben(k.PFLEGE_K) + Gegeben(k.PFLEGE_K_A) + Gegeben(k.PFLEGE_K_E);
             // Fires when one or two of amount, start and end are given; none or all three pass.
             return n > 0 && n < 3;
         },
         ausbildung, "Angaben über Pflegegeldbezug sind unvollständig (Betrag, Zeitraum von - bis)."},
        {"K22", [](const K& k, int, int, int) { return MonatAlsZahl(k.PFLEGE_K_E) < MonatAlsZahl(k.PFLEGE_K_A); },
         ausbildung, kPflegeFolge},
        {"K23",
         [](const K& k, int, int, int) { return Gegeben(k.KZ28_K) && !(Gegeben(k.FBERH_K_A) && Gegeben(k.FBERH_K_E)); },
         ausbildung,
         "'Schulgeld für eine Sonder(Pflege)Schule bzw. Behindertenwerkstätte' eingegeben und Angaben über 'Erhöhte "
         "Familienbeihilfe' fehlen."},
        {"K24",
         [](const K& k, int, int, int) {
             // Aids pass with either end of the raised family allowance given; without it they
             // need a degree of at least 25.
             return Gegeben(k.KZ71_K) && k.FBERH_K_A.isEmpty() && k.FBERH_K_E.isEmpty() && Betrag(k.KOERPER_K) < 25;
         },
         ausbildung,
         "'Nicht regelmäßige Ausgaben f. Hilfsmittel (z.B. Rollstuhl)' bei Behinderung eines Kindes können erst ab einem "
         "'Grad der Behinderung' von mindestens 25% oder wenn 'Erhöhte Familienbeihilfe' bezogen wurde, geltend gemacht "
         "werden."},
    };
    // Asked once for all children and rules.
    const int steuerjahr = modKonstante::SteuerJahr();
    for (int i = 1; i <= AnzahlKinder(); ++i) {
        const K& k = Kind(i);
        // The prefixes end in a blank, so e.g. "Kinderfreibetrag " followed by FAMNAME, a blank
        // and VORNAME reads as one label.
        const QString name = k.FAMNAME + QLatin1Char(' ') + k.VORNAME;
        // Year from the first four characters and month from characters six and seven, only when
        // GEBKIN_K has at least seven; otherwise both are 0, which K9 and K10 take as no birth
        // date.
        const int jahr = k.GEBKIN_K.size() >= 7 ? k.GEBKIN_K.left(4).toInt() : 0;
        const int monat = k.GEBKIN_K.size() >= 7 ? k.GEBKIN_K.mid(5, 2).toInt() : 0;
        for (const Kindregel& r : regeln)
            if (r.wenn(k, jahr, monat, steuerjahr))
                AddToMsgList(QString::fromUtf8(r.feld) + name, QString::fromUtf8(r.meldung), 1);
    }
}

// F1 excludes the no-assessment flag together with its amount; G1 to G6 want name, start and end
// of each of the two professional groups together and in order, and a name whenever KZ437 or KZ438
// is above 0; P1 and P2 judge the pass numbers of taxpayer and partner.
void clsL1XML::RegelnFreibetragGruppenPaesse()
{
    // True when one or two of the three values are given; all three empty or all three given pass.
    auto unvollstaendig = [](const QString& a, const QString& b, const QString& c) {
        const int n = Gegeben(a) + Gegeben(b) + Gegeben(c);
        return n > 0 && n < 3;
    };
    const std::vector<Regel> regeln = {
        {"F1", [this] { return Gesetzt(INDFB()) && Gegeben(KZ449()); }, "Freibetragsbescheid",
         "'Kein Freibetragsbescheid' und 'Betrag für Freibetragsbescheid' können nicht gemeinsam eingegeben werden."},
        {"G1", [this] { return MonatTagAlsZahl(WKZRBIS1()) < MonatTagAlsZahl(WKZRVON1()); }, "Berufsgruppenpauschale 1",
         kGruppeFolge},
        {"G2", [this, unvollstaendig] { return unvollstaendig(WKBERUF1(), WKZRVON1(), WKZRBIS1()); }, "Berufsgruppenpauschale 1",
         kGruppeUnvollstaendig},
        {"G3", [this] { return WKBERUF1().isEmpty() && Betrag(KZ437()) > 0; }, "Berufsgruppenpauschale 1", kGruppeKosten},
        {"G4", [this] { return MonatTagAlsZahl(WKZRBIS2()) < MonatTagAlsZahl(WKZRVON2()); }, "Berufsgruppenpauschale 2",
         kGruppeFolge},
        {"G5", [this, unvollstaendig] { return unvollstaendig(WKBERUF2(), WKZRVON2(), WKZRBIS2()); }, "Berufsgruppenpauschale 2",
         kGruppeUnvollstaendig},
        {"G6", [this] { return WKBERUF2().isEmpty() && Betrag(KZ438()) > 0; }, "Berufsgruppenpauschale 2", kGruppeKosten},
        {"P1", [this] { return !IstGueltigePassNr(BEHINPAS_S()); }, "Nummer des Behindertenpasses Steuerpflichtiger", kPass},
        {"P2", [this] { return !IstGueltigePassNr(BEHINPAS_P()); }, "Nummer des Behindertenpasses (Ehe)Partner", kPass},
    };
    Laufe(*this, regeln);
}

// Repeats K12's test on BEHINPAS_K but labels the message with the child's number and uses the
// kPass text, so an invalid number gives one message under each label.
void clsL1XML::RegelnPassKinder()
{
    for (int i = 1; i <= AnzahlKinder(); ++i)
        if (!IstGueltigePassNr(Kind(i).BEHINPAS_K))
            AddToMsgList(QStringLiteral("Nummer des Behindertenpasses Kind ") + QString::number(i),
                         QString::fromUtf8(kPass), 1);
}

void clsL1XML::RegelnEinkuenfte()
{
    const char* const ausland = "Ausländische Einkünfte";
    const char* const dba = "DBA-Einkünfte";
    // True when the residence-in-Austria box or any of its options is ticked; X5 sets it against
    // the no-residence group.
    auto inland = [this] {
        return Gesetzt(WS_INL()) || Gesetzt(GREG1614()) || Gesetzt(WS_AUSAG()) || Gesetzt(AUSLBEH()) || Gesetzt(AUSLBEZ())
               || Gesetzt(INL_BON()) || Gesetzt(DBANRECH());
    };
    // The same one-or-two-of-three test as in RegelnFreibetragGruppenPaesse, used by D6 and D7 for
    // each of the two countries.
    auto unvollstaendig = [](const QString& a, const QString& b, const QString& c) {
        const int n = Gegeben(a) + Gegeben(b) + Gegeben(c);
        return n > 0 && n < 3;
    };
    // O rules want the job title with any income figure, KZ718 and KZ916 together, and KZ359 for
    // the pension flag and for KZ377; X rules keep the residence group (WS_INL and its options)
    // apart from the no-residence group (WS_AUSL and its options) and ask for the figures each
    // needs; D1 counts the ticked boxes e), f), g) and fires at two or three.
    const std::vector<Regel> regeln = {
        {"O1",
         [this] {
             // Fires for a nonzero figure in any of the seven boxes while Beruf is empty; negative
             // figures count too.
             return Beruf().isEmpty()
                    && (Betrag(KZ719()) != 0 || Betrag(KZ720()) != 0 || Betrag(KZ721()) != 0 || Betrag(KZ722()) != 0
                        || Betrag(KZ723()) != 0 || Betrag(KZ724()) != 0 || Betrag(KZ300()) != 0);
         },
         "Berufsbezeichnung", "Eingabe im Feld 'Genaue Bezeichnung Ihrer beruflichen Tätigkeit' fehlt"},
        {"O2", [this] { return (Betrag(KZ718()) != 0) != (Betrag(KZ916()) != 0); }, "Pendlerpauschale/Pendlereuro",
         "Die Kennzahlen 718 ('Pendlerpauschale') und 916 ('Pendlereuro') müssen eingegeben werden."},
        {"O3", [this] { return Gesetzt(PENSAUSL()) && (KZ359().isEmpty() || Betrag(KZ359()) == 0); },
         "Sonstige nichtselbstständige Einkünfte",
         "Das Feld 'Bezüge enthalten ausschließlich Pensionsbezüge' kann nur ausgewählt werden, wenn das Feld 'Bezüge ohne "
         "Sonderzahlungen, von denen kein Lohnsteuerabzug erfolgt ist und für die kein Lohnausweis/Lohnbescheinigung "
         "vorliegt' ausgefüllt wurde"},
        {"O4", [this] { return KZ359().isEmpty() && Betrag(KZ377()) != 0; }, "Sonstige nichtselbstständige Einkünfte",
         "Das Feld 'Anrechenbare ausländische Steuer für Einkünfte aus Bezügen ohne Sonderzahlungen' kann nur ausgewählt "
         "werden, wenn das Feld 'Bezüge ohne Sonderzahlungen, von denen kein Lohnsteuerabzug erfolgt ist und für die kein "
         "Lohnausweis/Lohnbescheinigung vorliegt' ausgefüllt wurde"},
        {"X1",
         [this] {
             // The application under § 1 Abs. 4 against four of the residence options; INL_BON and
             // DBANRECH are not among them.
             return Gesetzt(ANTR14())
                    && (Gesetzt(GREG1614()) || Gesetzt(WS_AUSAG()) || Gesetzt(AUSLBEH()) || Gesetzt(AUSLBEZ()));
         },
         ausland,
         "Die Felder 'Ich hatte einen Wohnsitz oder meinen gewöhnlichen Aufenthalt in Österreich' und 'Ich beantrage gemäß "
         "§ 1 Abs. 4 EStG, als unbeschränkt steuerpflichtig in Österreich behandelt zu werden...' schließen einander aus"},
        {"X2", [this] { return Gesetzt(ANTR14()) && EINK_S().isEmpty(); }, ausland,
         "Wenn das Feld 'Ich beantrage gemäß § 1 Abs. 4 EStG, als unbeschränkt steuerpflichtig in Österreich behandelt zu "
         "werden...' angekreuzt ist, muss die Höhe der Einkünfte im Ansässigkeitsstaat eingegeben werden"},
        {"X3", [this] { return Gesetzt(ANTR14()) && (Gesetzt(AVAB()) || Gesetzt(MEHRKI())) && EINK_P().isEmpty(); },
         ausland,
         "Wenn die Felder 'Alleinverdienerabsetzbetrag', 'Mehrkindzuschlag' und 'Ich beantrage gemäß § 1 Abs. 4 EStG, als "
         "unbeschränkt steuerpflichtig in Österreich behandelt zu werden...' angekreuzt sind, müssen die Einkünfte des "
         "(Ehe)Partners bekanntgegeben werden (lt. Formular E9)"},
        {"X4",
         [this] {
             // WS_INL ticked without any of its six options.
             return Gesetzt(WS_INL())
                    && !(Gesetzt(GREG1614()) || Gesetzt(WS_AUSAG()) || Gesetzt(AUSLBEH()) || Gesetzt(AUSLBEZ())
                         || Gesetzt(INL_BON()) || Gesetzt(DBANRECH()));
         },
         ausland, "Angaben zum Feld 'Ich hatte einen Wohnsitz oder meinen gewöhnlichen Aufenthalt in Österreich' fehlen"},
        {"X5",
         [this, inland] {
             // Any box of the residence group together with any box of the no-residence group.
             return inland()
                    && (Gesetzt(WS_AUSL()) || Gesetzt(AGLST()) || Gesetzt(INLBEZ()) || Gesetzt(AUSAG())
                        || Gesetzt(AUSL_BON()));
         },
         ausland,
         "Die Felder 'Ich hatte einen Wohnsitz oder meinen gewöhnlichen Aufenthalt in Österreich' und 'Ich hatte keinen "
         "Wohnsitz oder gewöhnlichen Aufenthalt in Österreich' schließen einander aus"},
        {"X6",
         [this] {
             // Any of these four options needs a count of wage slips, a KZ359 or a KZ453 that is
             // not 0.
             return (Gesetzt(GREG1614()) || Gesetzt(WS_AUSAG()) || Gesetzt(AUSLBEH()) || Gesetzt(AUSAG()))
                    && modMain::ToDoubleOrZero(vb::Variant(ANZL17())) == 0 && Betrag(KZ359()) == 0
                    && Betrag(KZ453()) == 0;
         },
         ausland, "Die Anzahl der Lohnausweise/Lohnbescheinigungen muss eingegeben werden"},
        {"D1", [this] { return Gesetzt(AUSNEIN()) + Gesetzt(AUSERH()) + Gesetzt(AUSANTR()) >= 2; }, dba,
         "Die Felder e), f) und g) bei 'Entlastung von der Auslandssteuer durch die ausländische Steuerverwaltung' "
         "schließen einander aus"},
        {"D2", [this] { return Gesetzt(AUSNEIN()) && Gegeben(KZ775()); }, dba,
         "Wenn das Feld 'Entlastung von der Auslandssteuer durch die ausländische Steuerverwaltung: e) ist nicht möglich' "
         "angekreuzt ist, darf das Feld 'Die Rückzahlung/Erstattung wird voraussichtlich betragen' nicht eingegeben "
         "werden"},
        {"D3", [this] { return Gesetzt(AUSERH()) && KZ775().isEmpty(); }, dba,
         "Wenn das Feld 'Entlastung von der Auslandssteuer durch die ausländischeSteuerverwaltung: f) habe ich erhalten in "
         "Höhe von' angekreuzt ist, muss das Feld 'Die Rückzahlung/Erstattung wird voraussichtlich betragen' eingegeben "
         "werden"},
        {"X7",
         [this] {
             // WS_AUSL needs at least one of its four options.
             return Gesetzt(WS_AUSL()) && !(Gesetzt(AGLST()) || Gesetzt(INLBEZ()) || Gesetzt(AUSAG()) || Gesetzt(AUSL_BON()));
         },
         ausland, "Angaben zum Feld 'Ich hatte keinen Wohnsitz oder gewöhnlichen Aufenthalt in Österreich' fehlen"},
        {"X8", [this] { return (Gesetzt(AGLST()) || Gesetzt(INLBEZ())) && Betrag(ANZL17()) != 0; }, ausland,
         "Eine Eingabe im Feld 'Anzahl der Lohnausweise/Lohnbescheinigungen (Formular L17)' ist nicht zulässig, wenn die "
         "Felder 'a) bei einer Arbeitgeberin/einem Arbeitgeber (mit Verpflichtung zum Lohnsteuerabzug in Österreich) "
         "beschäftigt' oder 'b) Bezieherin/Bezieher einer österreichischen Pension' ausgewählt wurden"},
        // A pension from abroad alone needs a figure of its own; a foreign employer's pay alone is
        // X6's case already.
        {"X9",
         [this] {
             // All three figures must be empty, not merely 0, so an ANZL17 entered as 0 passes
             // this rule.
             return KZ359().isEmpty() && KZ453().isEmpty() && ANZL17().isEmpty() && Gesetzt(AUSLBEZ())
                    && !Gesetzt(GREG1614()) && !Gesetzt(WS_AUSAG()) && !Gesetzt(AUSLBEH());
         },
         ausland, "Eine der Kennzahlen 359, 453 oder das Feld \"Anzahl der Lohnausweise\" muss eingegeben werden"},
        {"D4", [this] { return Gegeben(KZ791()) && Betrag(KZ791()) != 0 && KZ453().isEmpty(); }, dba,
         "Die Kennzahl 791 ('Die Kennzahl 453 enthält ausländische Pensionsbezüge') kann nur ausgewählt werden, wenn die "
         "Kennzahl 453 ('Unter Progressionsvorbehalt steuerbefreite Auslandseinkünfte aus nichtselbständiger Arbeit') "
         "eingegeben wurde"},
        {"D5", [this] { return Gegeben(KZ453()) && Betrag(KZ453()) != 0 && KZ493().isEmpty(); }, dba,
         "Die Kennzahl 453 (\"Unter Progressionsvorbehalt steuerbefreite Auslandseinkünfte aus nichtselbständiger "
         "Arbeit\") muss gemeinsam mit der Kennzahl 493 (\"Bei Ermittlung d. steuerbefreiten Auslandseinkünfte wurden "
         "Werbungskosten berücksichtigt in Höhe von - gegebenenfalls den Wert Null eintragen\") eingegeben werden"},
        {"D6", [this, unvollstaendig] { return unvollstaendig(LAND1_L1(), WK1_L1(), AUSLST1()); }, dba, kDbaGemeinsam},
        {"D7", [this, unvollstaendig] { return unvollstaendig(LAND2_L1(), WK2_L1(), AUSLST2()); }, dba, kDbaGemeinsam},
    };
    Laufe(*this, regeln);
}

// Collects the header and per-value errors in one text: KopfFehler starts it with the L1
// tax-number wording, a note follows when more than two professional groups were set, and then
// comes one entry per key in the three error lists.
QString clsL1XML::GetKopfUndWertFehler()
{
    // The L1 wording of the tax-number message has its own spelling.
    QString text = KopfFehler(QStringLiteral(
        "Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getennt mit '/' oder '-'."));
    if (TooManyWKBerufe)
        MeldeMitZeilenende(QStringLiteral("Berufsgruppenpauschale"),
                           QStringLiteral("Aufgrund der Spezifikation von FinanzOnline können nicht mehr als 2 "
                                          "Berufsgruppenpauschalen geltend gemacht werden."),
                           text);
    // Each key list pairs with the ending of its message, so a key in ErrKZneg reads as the key
    // followed by " darf nicht negativ sein."; the lists are reported in this order.
    const std::pair<const clsKeys*, QString> listen[] = {
        {&ErrKZnotnum, xmlexport::kNichtNumerisch},
        {&ErrKZtoobig, xmlexport::kZuGross},
        {&ErrKZneg, QStringLiteral(" darf nicht negativ sein.")},
    };
    // clsKeys counts from 1 to Count(); the key is both the field and the start of the message.
    for (const auto& [liste, ende] : listen)
        for (int i = 1; i <= liste->Count(); ++i)
            MeldeMitZeilenende(liste->getItem(i), liste->getItem(i) + ende, text);
    return text;
}

void clsL1XML::RegelnZeichen()
{
    // A text the file cannot hold is an error on its field; the file itself leaves the
    // character out.
    for (int i = 0; i < l1::kAnzahl; ++i) {
        // Each index from 0 to l1::kAnzahl - 1 is a property, so werte_ is read at the same index
        // and the message names the property's XML element.
        const auto e = static_cast<l1::Eig>(i);
        if (!xmlexport::XmlZeichenErlaubt(werte_[static_cast<std::size_t>(i)]))
            AddToMsgList(QString::fromLatin1(l1::Eigenschaft(e).Element), xmlexport::kMeldungZeichen, 1);
    }
    // These five texts of each child are checked apart from werte_; the field reads as the member
    // name, " Kind " and the child's number.
    for (int i = 1; i <= AnzahlKinder(); ++i) {
        const K& k = Kind(i);
        const std::pair<const char*, const QString*> felder[] = {
            {"FAMNAME", &k.FAMNAME}, {"VORNAME", &k.VORNAME}, {"EUROKV", &k.EUROKV}, {"MMBERU_K", &k.MMBERU_K},
            {"BEHINPAS_K", &k.BEHINPAS_K}};
        for (const auto& [name, wert] : felder)
            if (!xmlexport::XmlZeichenErlaubt(*wert))
                AddToMsgList(QLatin1String(name) + QStringLiteral(" Kind ") + QString::number(i), xmlexport::kMeldungZeichen, 1);
    }
}
