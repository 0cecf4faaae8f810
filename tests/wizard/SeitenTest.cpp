// The wizard's page flow, question texts, answer checks, credit boxes and reactions, driven on the
// model as the window drives it.

#include "AssistentFixture.h"

#include <QtCore/qnamespace.h>

namespace {

// Runs the steps of a case: "vor", "zurueck", "schliessen", "F6", "F7", a control's name (a
// click) or "name=text" (typing).
void Schritte(assistent::AssistentModell& m, const QStringList& schritte)
{
    // Steps run in order against the same model, so each one sees the state the earlier ones left.
    for (const QString& s : schritte) {
        // The three button names are passed unchanged as the button key.
        if (s == QLatin1String("vor") || s == QLatin1String("zurueck") || s == QLatin1String("schliessen"))
            m.panSymbol_ButtonClick(s);
        else if (s == QLatin1String("F6"))
            m.Form_KeyDown(Qt::Key_F6);
        else if (s == QLatin1String("F7"))
            m.Form_KeyDown(Qt::Key_F7);
        else if (s.contains(QLatin1Char('=')))
            m.SetzeText(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        else
            ASSERT_TRUE(m.Klick(s)) << s.toStdString();
    }
}

// One page-flow case: the steps from the welcome page and the state expected afterwards.
struct FlussFall {
    const char* name;
    QStringList schritte;
    // Internal page index: -1 is the welcome page, 18 the last page.
    int seite;
    // The status line, e.g. "Seite 5 von 14". Its numbers count only the pages that apply, not the
    // index.
    const char* status;
    // Expected enabled state of buttons 1 (back) and 2 (forward).
    bool zurueck, weiter;
    // Expected caption of button 3, which reads "Fertigstellen" on the last page and "Abschließen"
    // elsewhere.
    const char* knopf3;
};

class Seitenfluss : public AssistentTest, public ::testing::WithParamInterface<FlussFall> {};

TEST_P(Seitenfluss, FuehrtZurSeiteMitNummerUndKnoepfen)
{
    const FlussFall& f = GetParam();
    Oeffne();
    Schritte(M(), f.schritte);
    EXPECT_EQ(M().Seite(), f.seite);
    EXPECT_EQ(M().Status(), QString::fromUtf8(f.status));
    EXPECT_EQ(M().Knopf_(1).aktiviert, f.zurueck);
    EXPECT_EQ(M().Knopf_(2).aktiviert, f.weiter);
    EXPECT_EQ(M().Knopf_(3).text, QString::fromUtf8(f.knopf3));
}

// Four forwards from the welcome page reach index 3, shown as "Seite 4 von 14".
const QStringList kBisSeite3 = {"vor", "vor", "vor", "vor"};

// With income "Ja" the total grows from 14 to 19, so the five indices 4 to 8 apply only then.
// Without them index 9 is shown as page 5 and index 18 as page 14.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Seitenfluss,
    ::testing::Values(
        FlussFall{"Willkommen", {}, -1, "", false, true, "Abschließen"},
        FlussFall{"ErsteSeite", {"vor"}, 0, "Seite 1 von 14", false, true, "Abschließen"},
        FlussFall{"F6AufSeite0TutNichts", {"vor", "F6"}, 0, "Seite 1 von 14", false, true, "Abschließen"},
        FlussFall{"F6AufWillkommenTutNichts", {"F6"}, -1, "", false, true, "Abschließen"},
        FlussFall{"Seite3OhneEinkommen", {"vor", "vor", "vor"}, 2, "Seite 3 von 14", true, true, "Abschließen"},
        FlussFall{"EinkommenJaZaehltNeu", {"vor", "vor", "vor", "optEinkJa"}, 2, "Seite 3 von 19", true, true, "Abschließen"},
        FlussFall{"OhneEinkommenVon3Nach9", kBisSeite3 + QStringList{"vor"}, 9, "Seite 5 von 14", true, true, "Abschließen"},
        FlussFall{"Von9ZurueckNach3", kBisSeite3 + QStringList{"vor", "zurueck"}, 3, "Seite 4 von 14", true, true, "Abschließen"},
        FlussFall{"MitEinkommenVon3Nach4", {"vor", "vor", "vor", "optEinkJa", "vor", "vor"}, 4, "Seite 5 von 19", true, true, "Abschließen"},
        FlussFall{"Seite6ZurueckAlleNein",
                  {"vor", "vor", "vor", "optEinkJa", "vor", "vor", "vor", "vor", "chkWerbKauf", "zurueck", "zurueck", "zurueck",
                   "zurueck", "optEinkNein", "vor", "vor"},
                  9, "Seite 5 von 14", true, true, "Abschließen"},
        FlussFall{"AbschliessenAufSeite2", {"vor", "vor", "vor", "schliessen"}, 18, "Seite 14 von 14", true, false, "Fertigstellen"},
        FlussFall{"AbschliessenAufWillkommen", {"schliessen"}, 18, "Seite 14 von 14", true, false, "Fertigstellen"},
        FlussFall{"ZurueckVon18Nach17", {"vor", "vor", "vor", "schliessen", "zurueck"}, 17, "Seite 13 von 14", true, true, "Abschließen"},
        FlussFall{"F7Auf18TutNichts", {"schliessen", "F7"}, 18, "Seite 14 von 14", true, false, "Fertigstellen"},
        FlussFall{"WeiterAuf17", {"schliessen", "zurueck", "F7"}, 18, "Seite 14 von 14", true, false, "Fertigstellen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssistentTest, AntwortenDerAusgabeseitenBleibenWennEinkommenNeinWird)
{
    Oeffne();
    // Trace: forwards reach index 2, "Ja" opens pages 4 to 8, and the run goes to index 7 with a
    // travel amount typed on the way. Five backs return to index 2, where the income answer turns
    // to "Nein".
    Schritte(M(), {"vor", "vor", "vor", "optEinkJa", "vor", "vor", "chkWerbReisek", "txtWerbReisek=250", "vor", "vor", "vor", "zurueck",
                   "zurueck", "zurueck", "zurueck", "zurueck", "optEinkNein"});
    EXPECT_EQ(M().Seite(), 2);
    // Leaving the income pages out of the run keeps their answers.
    EXPECT_EQ(W("chkWerbReisek"), 1);
    EXPECT_EQ(T("txtWerbReisek"), QStringLiteral("250"));
}

TEST_F(AssistentTest, FragetexteNennenDasSteuerjahr)
{
    Oeffne();
    // Both references to the year in this label must read 2014.
    EXPECT_EQ(M().S(QStringLiteral("lblPersHeirat")).beschriftung,
              QStringLiteral("Waren Sie 2014 mind. 6 Monate verheiratet oder hatten Sie 2014 mind. 6 Monate einen "
                             "Lebensgefährten/eine Lebengefährtin mit Kind?"));
    const std::pair<const char*, const char*> faelle[] = {
        {"lblEink", "Hatten Sie 2014 Einkünfte als Angesteller, Arbeiter oder Pensionist bei einem österreichischen Arbeitgeber?"},
        {"lblSonderVersPraemie", "Wie hoch war die Jahresprämie 2014?"},
        {"lblSonderIsoKreditHoehe", "Geben Sie bitte an, wie hoch die Zahlungen für dieses Darlehen 2014 waren (Zinsen und Rückzahlungen):"},
        {"chkSonderKirche", "Ich habe 2014 Kirchenbeiträge bezahlt, nämlich in Höhe von EUR"},
        {"lblAussergew", "Wie hoch waren 2014 hierfür Ihre Ausgaben?"},
    };
    // The name is printed with each failure, so a broken label shows which control it belongs to.
    for (const auto& [name, text] : faelle)
        EXPECT_EQ(M().S(QString::fromLatin1(name)).beschriftung, QString::fromUtf8(text)) << name;
}

// --- the checks -------------------------------------------------------------------------------

struct PruefFall {
    const char* name;
    QStringList vorher;    // clicks and typing before the check
    // The page index passed to PruefeSeite.
    int seite;
    // The control the input is typed into and whose text is read back afterwards.
    const char* box;
    // Typed after the steps in vorher, so it overrides anything those steps typed into the same
    // box.
    const char* eingabe;
    const char* meldung;   // "" when the page passes
    const char* danach;    // the box's text after the check
};

class Pruefung : public AssistentTest, public ::testing::WithParamInterface<PruefFall> {};

// Each case checks one page and compares the result, the message list and the text left in the
// box.
TEST_P(Pruefung, MeldetDenErstenFehlerDerSeite)
{
    const PruefFall& f = GetParam();
    Oeffne();
    Schritte(M(), f.vorher);
    M().SetzeText(QString::fromLatin1(f.box), QString::fromUtf8(f.eingabe));
    // True when the page passes its checks.
    const bool ok = M().PruefeSeite(f.seite);
    const QString meldung = QString::fromUtf8(f.meldung);
    // The page passes exactly when no message is expected.
    EXPECT_EQ(ok, meldung.isEmpty());
    // Exactly one message or none, so a page with several faults reports only its first.
    EXPECT_EQ(Meldungen(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    // Passing checks may rewrite the text: "" becomes "0", "60.000,-" becomes "60.000,00" and
    // "1.3.14" becomes "01.03.2014".
    EXPECT_EQ(T(f.box), QString::fromUtf8(f.danach));
}

// Ticks purchase 1 with a price of 400, which passes the price limit, so its start date is the box
// left to fail.
const QStringList kKauf1 = {"optEinkJa", "chkWerbKauf", "chkWerbKauf1", "txtWerbKauf1Preis=400"};

// The limits sit at their edges: share 100 passes and 101 fails, price 399,99 fails and 400
// passes, church 400 passes and 401 fails. The whole-number box accepts "1.500" and a date, while
// the amount box rejects a date.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Pruefung,
    ::testing::Values(
        PruefFall{"LeereGanzzahlWirdNull", {}, 0, "txtPersKindAnz", "", "", "0"},
        PruefFall{"KommaInGanzzahl", {}, 0, "txtPersKindAnz", "2,5", "Sie müssen in diesem Feld eine Ganzzahl eingeben.", "2,5"},
        PruefFall{"TausenderpunktGanzzahl", {}, 0, "txtPersKindAnz", "1.500", "", "1.500"},
        PruefFall{"DatumAlsGanzzahl", {}, 0, "txtPersAlimente", "01.03.2014", "", "01.03.2014"},
        PruefFall{"TextStattZahl", {}, 3, "txtArbLosHoehe", "abc", "Sie müssen in diesem Feld eine Zahl eingeben.", "abc"},
        PruefFall{"BetragMitTausendern", {}, 3, "txtArbLosHoehe", "1.250,50", "", "1.250,50"},
        // Whole euros as people write them: positive, and written as the mask writes them.
        PruefFall{"GanzeEuro", {}, 3, "txtArbLosHoehe", "60.000,-", "", "60.000,00"},
        PruefFall{"MinusDahinter", {}, 3, "txtArbLosHoehe", "1200-", "Sie müssen in diesem Feld eine Zahl eingeben.", "1200-"},
        PruefFall{"KeineDreiergruppe", {}, 3, "txtArbLosHoehe", "0.123", "Sie müssen in diesem Feld eine Zahl eingeben.", "0.123"},
        // The amount rule of the masks' amount boxes: no exponent, no date, nothing beyond a form.
        PruefFall{"BetragMitExponent", {}, 3, "txtArbLosHoehe", "1e308", "Sie müssen in diesem Feld eine Zahl eingeben.", "1e308"},
        PruefFall{"DatumAlsBetrag", {}, 3, "txtArbLosHoehe", "31.02.2014", "Sie müssen in diesem Feld eine Zahl eingeben.",
                  "31.02.2014"},
        PruefFall{"BetragInKlammern", {}, 3, "txtArbLosHoehe", "(5)", "Sie müssen in diesem Feld eine Zahl eingeben.", "(5)"},
        PruefFall{"BetragZuGross", {}, 3, "txtArbLosHoehe", "10.000.000.000.000",
                  "Der Betrag ist zu groß: Ein Formular nimmt höchstens 9.999.999.999.999,99 auf.", "10.000.000.000.000"},
        PruefFall{"Anteil100", {"optEinkJa", "chkWerbReisek"}, 4, "txtWerbReisekAnteil", "100", "", "100"},
        PruefFall{"Anteil101", {"optEinkJa", "chkWerbReisek"}, 4, "txtWerbReisekAnteil", "101", "Der Anteil darf maximal 100 % betragen.", "101"},
        PruefFall{"DatumWirdUmgeschrieben", kKauf1, 6, "txtWerbKauf1Ab", "1.3.14", "", "01.03.2014"},
        PruefFall{"KeinDatum", kKauf1, 6, "txtWerbKauf1Ab", "März",
                  "Der Beginn der Produktverwendung beim 1. Kauf muss ein Datum sein.", "März"},
        PruefFall{"Preis399", {"optEinkJa", "chkWerbKauf", "chkWerbKauf1", "txtWerbKauf1Ab=1.3.14"}, 6, "txtWerbKauf1Preis", "399,99",
                  "Der Kaufpreis des 1. Kaufs muss mind. 400 EUR betragen.", "399,99"},
        PruefFall{"Preis400", {"optEinkJa", "chkWerbKauf", "chkWerbKauf1", "txtWerbKauf1Ab=1.3.14"}, 6, "txtWerbKauf1Preis", "400", "", "400"},
        PruefFall{"Kauf2VerborgenWirdNull", kKauf1 + QStringList{"txtWerbKauf1Ab=1.3.14"}, 6, "txtWerbKauf2Preis", "", "", "0"},
        PruefFall{"Kirche400", {"chkSonderKirche"}, 9, "txtSonderKirche", "400", "", "400"},
        PruefFall{"Kirche401", {"chkSonderKirche"}, 9, "txtSonderKirche", "401",
                  "Es dürfen maximal 400 EUR der Kirchenbeiträge geltend gemacht werden.", "401"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssistentTest, FehlerHaeltDieSeiteUndSetztDenFokus)
{
    Oeffne();
    // The second "vor" fails on index 0 because "2,5" is not a whole number.
    Schritte(M(), {"vor", "optPersKindJa", "txtPersKindAnz=2,5", "vor"});
    EXPECT_EQ(M().Seite(), 0);
    EXPECT_EQ(M().Fokus(), QStringLiteral("txtPersKindAnz"));
    // F7 runs the same check, giving a second message and keeping the page.
    Schritte(M(), {"F7"});
    EXPECT_EQ(M().Seite(), 0);
    EXPECT_EQ(Meldungen().size(), 2);
}

// Decision: finishing checks every page the run applies before anything is written; the first
// failing page is shown with its message and focus.
TEST_F(AssistentTest, AbschliessenPrueftAlleSeitenVorDemSchreiben)
{
    Oeffne();
    // Four forwards reach index 3. The church box on index 9 is still ticked and filled from here,
    // through the model.
    Schritte(M(), {"vor", "vor", "vor", "vor", "chkSonderKirche", "txtSonderKirche=401"});
    ASSERT_EQ(M().Seite(), 3);
    // Finishing fails and jumps to index 9, the first failing page, even though that page lies
    // after the current one.
    EXPECT_FALSE(M().panSymbol_ButtonClick(QStringLiteral("schliessen")));
    EXPECT_EQ(M().Seite(), 9);
    EXPECT_EQ(M().Fokus(), QStringLiteral("txtSonderKirche"));
    // Button 3 keeps "Abschließen" because the run stopped before the last page.
    EXPECT_EQ(M().Knopf_(3).text, QStringLiteral("Abschließen"));
    EXPECT_TRUE(ziel->aufrufe.isEmpty());
    // Pages 4 to 8 are not applied without an income answer "Ja": their boxes are not checked.
    Tippe("txtSonderKirche", QStringLiteral("400"));
    // The travel box belongs to indices 4 to 8, which do not apply while the income answer is not
    // "Ja".
    Tippe("txtWerbReisek", QStringLiteral("abc"));
    // The call returns false here too, yet the run ends on the last page, 18, as in the finishing
    // cases of the page-flow table.
    EXPECT_FALSE(M().panSymbol_ButtonClick(QStringLiteral("schliessen")));
    EXPECT_EQ(M().Seite(), 18);
}

TEST_F(AssistentTest, SchliessenMitJaBeiFehlerBleibtOffen)
{
    Oeffne();
    Schritte(M(), {"vor", "optPersKindJa", "txtPersKindAnz=abc"});
    // Queues the answer for the next message box the model shows.
    prompts.AnswerMsgBox(prompt::vbYes);
    // Closing is refused and the faulty text is kept, so the user can correct it.
    EXPECT_FALSE(M().Form_QueryUnload());
    EXPECT_EQ(M().Seite(), 0);
    EXPECT_EQ(T("txtPersKindAnz"), QStringLiteral("abc"));
    EXPECT_TRUE(ziel->aufrufe.isEmpty());
    // Cancel also keeps the window open.
    prompts.AnswerMsgBox(prompt::vbCancel);
    EXPECT_FALSE(M().Form_QueryUnload());
    prompts.AnswerMsgBox(prompt::vbNo);
    // "No" closes without writing anything.
    EXPECT_TRUE(M().Form_QueryUnload());
    EXPECT_TRUE(ziel->aufrufe.isEmpty());
    M().Form_Unload();
    // Unloading stores "0" under the setting "Assistent".
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Assistent")), QStringLiteral("0"));
}

// --- credit boxes ---------------------------------------------------------------------------

struct AbsetzFall {
    const char* name;
    QStringList schritte;
    // Expected enabled states of the three credit boxes on index 1.
    bool av, ae, sonder;
};

class Absetzbetraege : public AssistentTest, public ::testing::WithParamInterface<AbsetzFall> {};

TEST_P(Absetzbetraege, FreigabeNachDenAntworten)
{
    const AbsetzFall& f = GetParam();
    Oeffne();
    // Ticked before the steps, so a case that disables the box also proves it is unticked.
    M().SetzeCheck(QStringLiteral("chkAbsetzAE"), 1);
    // The first "vor" reaches index 0 for the answers, and the last one moves to index 1, where
    // the boxes are.
    Schritte(M(), QStringList{"vor"} + f.schritte + QStringList{"vor"});
    ASSERT_EQ(M().Seite(), 1);
    EXPECT_EQ(Aktiv("chkAbsetzAV"), f.av);
    EXPECT_EQ(Aktiv("chkAbsetzAE"), f.ae);
    EXPECT_EQ(Aktiv("chkAbsetzSonder"), f.sonder);
    if (!f.ae)
        EXPECT_EQ(W("chkAbsetzAE"), 0);
}

// AlleinMitEinemKind and AlleinOhneBeihilfe differ only in the family-allowance count, which alone
// decides the AE box.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Absetzbetraege,
    ::testing::Values(
        AbsetzFall{"VerheiratetPartnerNeinDreiKinder",
                   {"optPersHeiratJa", "optPersEinkNein", "optPersKindJa", "txtPersKindAnz=3", "txtPersFamBeihilfe=3"}, true, false, true},
        AbsetzFall{"PartnerMehrAls6000", {"optPersHeiratJa", "optPersEinkJaMehr"}, false, false, false},
        AbsetzFall{"AlleinMitEinemKind", {"optPersKindJa", "txtPersKindAnz=1", "txtPersFamBeihilfe=1"}, false, true, false},
        AbsetzFall{"AlleinOhneBeihilfe", {"optPersKindJa", "txtPersKindAnz=1"}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- reactions ------------------------------------------------------------------------------

TEST_F(AssistentTest, FolgefragenUndKaskaden)
{
    Oeffne();
    // A follow-up box: shown while ticked, emptied on untick.
    Klick("chkAussergew");
    EXPECT_TRUE(Sichtbar("lblAussergew"));
    Tippe("txtAussergew", QStringLiteral("300"));
    Klick("chkAussergew");
    EXPECT_FALSE(Sichtbar("txtAussergew"));
    EXPECT_EQ(T("txtAussergew"), QString());

    // A parent box unticks its sub-boxes, whose reactions empty their boxes.
    Klick("chkSonderFenster");
    Klick("chkSonderFensterEigen");
    Tippe("txtSonderFensterFirma", QStringLiteral("Glas AG"));
    Tippe("txtSonderFensterHoehe", QStringLiteral("900"));
    // Unticking the parent unticks the sub-box, whose own reaction empties and hides its fields.
    Klick("chkSonderFenster");
    EXPECT_EQ(W("chkSonderFensterEigen"), 0);
    EXPECT_FALSE(Sichtbar("chkSonderFensterEigen"));
    EXPECT_FALSE(Sichtbar("txtSonderFensterFirma"));
    EXPECT_EQ(T("txtSonderFensterFirma"), QString());
    Klick("chkSonderFenster");
    EXPECT_TRUE(Sichtbar("chkSonderFensterEigen"));
    // Ticking the parent again shows the sub-box, but it stays unticked, so its follow-up label
    // stays hidden.
    EXPECT_FALSE(Sichtbar("lblSonderFensterFirma"));

    // A purchase box empties its boxes at every click.
    M().SetzeCheck(QStringLiteral("chkWerbKauf"), 1);
    Tippe("txtWerbKauf2Preis", QStringLiteral("800"));
    // A click on a purchase box empties its fields whichever way the tick goes.
    Klick("chkWerbKauf2");
    EXPECT_EQ(T("txtWerbKauf2Preis"), QString());
    Tippe("txtWerbKauf2Preis", QStringLiteral("800"));
    Klick("chkWerbKauf");
    EXPECT_EQ(W("chkWerbKauf2"), 0);
    EXPECT_EQ(T("txtWerbKauf2Preis"), QString());

    // Distance bands: at most one.
    Klick("optEinkJa");
    Klick("optEinkPendlerJa");
    // Ticking 40 km after 20 km unticks 20 km. A second click on 40 km leaves no band ticked.
    Klick("chkEink20KM");
    Klick("chkEink40KM");
    EXPECT_EQ(W("chkEink20KM"), 0);
    EXPECT_EQ(W("chkEink40KM"), 1);
    Klick("chkEink40KM");
    EXPECT_EQ(W("chkEink40KM"), 0);

    // Public transport reasonable: no band of 2 to 20 km.
    Klick("chkEink2KM");
    // Public transport "Ja" disables the 2 km box and unticks it. "Nein" enables it again but
    // leaves it unticked.
    Klick("optEinkOeffentlJa");
    EXPECT_FALSE(Aktiv("chkEink2KM"));
    EXPECT_EQ(W("chkEink2KM"), 0);
    Klick("optEinkOeffentlNein");
    EXPECT_TRUE(Aktiv("chkEink2KM"));
    EXPECT_EQ(W("chkEink2KM"), 0);

    // Employment "Nein" runs the commute's "Nein", which runs public transport's.
    Klick("optEinkOeffentlJa");
    Klick("chkEink60KM");
    Tippe("txtKZ916", QStringLiteral("70"));
    M().SetzeListenText(QStringLiteral("cboEinkBerufGr"), QStringLiteral("Musiker"));
    // The "Nein" runs the commute's "Nein" and then public transport's, clearing the band, the
    // amount box and the occupation group.
    Klick("optEinkNein");
    EXPECT_FALSE(Sichtbar("cboEinkLohnz"));
    EXPECT_EQ(W("optEinkPendlerNein"), 1);
    EXPECT_EQ(W("optEinkOeffentlNein"), 1);
    EXPECT_TRUE(Aktiv("chkEink2KM"));
    EXPECT_EQ(W("chkEink60KM"), 0);
    EXPECT_FALSE(Sichtbar("chkEink60KM"));
    EXPECT_EQ(T("txtKZ916"), QString());
    EXPECT_EQ(M().S(QStringLiteral("cboEinkBerufGr")).position, -1);

    // Children "Nein" after "Ja".
    Klick("optPersKindJa");
    Tippe("txtPersKindAnz", QStringLiteral("2"));
    Klick("chkPersFBKindKinderfreibetrag");
    // Emptying the child count hides the tax-credit box and shows the hint label instead.
    Klick("optPersKindNein");
    EXPECT_EQ(T("txtPersKindAnz"), QString());
    EXPECT_EQ(W("chkPersFBKindKinderfreibetrag"), 0);
    EXPECT_FALSE(Sichtbar("chkPersFBKindKinderfreibetrag"));
    EXPECT_TRUE(Sichtbar("lblHinweisKinderfreibetrag"));

    // Marriage "Nein" selects the partner's "Nein".
    Klick("optPersHeiratJa");
    Klick("optPersEinkJaMehr");
    // The partner's answer falls back to "Nein" and its label is hidden.
    Klick("optPersHeiratNein");
    EXPECT_EQ(W("optPersEinkNein"), 1);
    EXPECT_FALSE(Sichtbar("lblPersEink"));

    // Unemployment "Nein" empties its answers.
    Klick("optArbLosJa");
    Tippe("txtArbLosTage", QStringLiteral("30"));
    // Only the answer texts are checked: the days box is emptied.
    Klick("optArbLosNein");
    EXPECT_EQ(T("txtArbLosTage"), QString());
}

TEST_F(AssistentTest, CodeLoestReaktionNurBeiAenderungAus)
{
    Oeffne();
    Klick("chkSonderKirche");
    Tippe("txtSonderKirche", QStringLiteral("120"));
    // Ticking a ticked box again runs nothing, so the text stays.
    M().SetzeCheck(QStringLiteral("chkSonderKirche"), 1);
    EXPECT_EQ(T("txtSonderKirche"), QStringLiteral("120"));
    // A deselected option runs nothing: its follow-ups stay.
    Klick("optArbLosJa");
    // Only a newly chosen option runs its reaction, so deselecting "Ja" keeps the days box
    // visible.
    M().Abwaehlen(QStringLiteral("optArbLosJa"));
    EXPECT_TRUE(Sichtbar("txtArbLosTage"));
    // A hidden or disabled control takes no click.
    EXPECT_FALSE(M().Klick(QStringLiteral("chkPersFBKindKinderfreibetrag")));
    EXPECT_FALSE(M().Klick(QStringLiteral("chkAbsetzAV")));
}

}  // namespace
