// The check driver on the shipped masks: which routine runs for which instance and key, what a
// failing routine leaves, the window and the box at the end of a whole-client check, and the
// error marks of the tree. The routines here only record their calls; the real ones have tests
// of their own.

#include "CacheCheck.h"
#include "CalcFixture.h"
#include "CalcInput.h"
#include "CheckDriver.h"
#include "CheckRoutines.h"
#include "Fehlerfenster.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "Pruefdurchlauf.h"
#include "VbError.h"
#include "CheckSteps.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "clsError.h"
#include "modDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using modPlausible::CheckKey;
using modPlausible::CheckStep;

QStringList& Aufrufe()
{
    static QStringList calls;
    return calls;
}

void Kind(const QString& s) { Aufrufe() << QStringLiteral("Kind") + s; }
void Arbeitsgeber(const QString& s) { Aufrufe() << QStringLiteral("Arbeitsgeber") + s; }
void Arbeitsgeber2() { Aufrufe() << QStringLiteral("Arbeitsgeber_2"); }
void PersDaten() { Aufrufe() << QStringLiteral("PersDaten"); }
void Einmal() { Aufrufe() << QStringLiteral("Einmal"); }

// The second child fails after one message; the others pass.
void KindMitFehler(const QString& s)
{
    Aufrufe() << QStringLiteral("Kind") + s;
    modDaten::Fehlerliste->Add(QStringLiteral("vorher") + s, QStringLiteral("Kind") + s, 1);
    if (s == QLatin1String("|2"))
        vb::Raise(vb::ErrTypeMismatch);
}

void Scheitert() { throw std::runtime_error("kaputt"); }

// A later routine that empties the list takes the failure's error with it.
void Leert() { modDaten::Fehlerliste->Clear(); }

// Adds one message of the kind the test asks for under a key the test asks for.
QString& MeldungsKey()
{
    static QString key;
    return key;
}
int& MeldungsArt()
{
    static int art = 0;
    return art;
}
void Meldet() { modDaten::Fehlerliste->Add(QStringLiteral("Meldung"), MeldungsKey(), MeldungsArt()); }

// What the routine saw of the engine when it ran.
double& GesehenesEinkommen()
{
    static double v = -1;
    return v;
}
void LiestBerechnung() { GesehenesEinkommen() = modDaten::Berechnung->GesamtbEink; }

// Records every window the driver makes and answers as told.
struct Fenster {
    int gemacht = 0;
    int offen = 0;
    QList<std::pair<bool, bool>> aufrufe;
    bool antwort = true;
};
Fenster& Aufgezeichnet()
{
    static Fenster f;
    return f;
}
class AufzeichnendesFenster : public modPlausible::Fehlerfenster {
public:
    AufzeichnendesFenster() { ++Aufgezeichnet().gemacht, ++Aufgezeichnet().offen; }
    ~AufzeichnendesFenster() override { --Aufgezeichnet().offen; }
    bool Execute(bool gesamt, bool vorAnzeigen) override
    {
        Aufgezeichnet().aufrufe.append({gesamt, vorAnzeigen});
        return Aufgezeichnet().antwort;
    }
};

class CheckDriverTest : public CalcProgram {
protected:
    void SetUp() override
    {
        CalcProgram::SetUp();
        modDaten::Fehlerliste = std::make_unique<clsError>();
        Aufrufe().clear();
        Aufgezeichnet() = Fenster();
        MeldungsKey() = QStringLiteral("PersDaten");
        MeldungsArt() = 0;
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<AufzeichnendesFenster>(); });
    }
    void TearDown() override
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        CalcProgram::TearDown();
    }
    void DreiKinder()
    {
        Store(QStringLiteral("NameKind|1=A\nNameKind|2=B\nNameKind|3=C\n"));
    }
    static MaskTree& Baum() { return modDaten::MaskenBaum(); }
};

constexpr std::array<CheckStep, 4> kSchritte{{
    {"Check_Kind", "Kind", "FBBezug", nullptr, &Kind},
    {"Check_PersDaten", "PersDaten", nullptr, &PersDaten, nullptr},
    {"Check_Arbeitsgeber", "Arbeitsgeber", "EinkNsaAg", nullptr, &Arbeitsgeber},
    {"Check_Arbeitsgeber_2", "Arbeitsgeber", nullptr, &Arbeitsgeber2, nullptr},
}};

TEST_F(CheckDriverTest, PerInstanceRoutinesRunForEachInstanceInTreeOrder)
{
    DreiKinder();
    modPlausible::Check_Plausible_All(false, false, kSchritte);
    // No wage slip: the employer check has no instance to run for.
    EXPECT_EQ(Aufrufe(), (QStringList{"Kind|1", "Kind|2", "Kind|3", "PersDaten", "Arbeitsgeber_2"}));
}

TEST_F(CheckDriverTest, ARowWithoutItsRoutineIsPassedOver)
{
    DreiKinder();
    constexpr std::array<CheckStep, 2> steps{{
        {"Check_Kind", "Kind", "FBBezug", nullptr, nullptr},
        {"Check_PersDaten", "PersDaten", nullptr, &PersDaten, nullptr},
    }};
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_EQ(Aufrufe(), QStringList{"PersDaten"});
}

constexpr std::array<CheckKey, 4> kKeys{{
    {"Arbeitsgeber", true, "Check_Arbeitsgeber", &Arbeitsgeber, "Check_Arbeitsgeber_2", &Arbeitsgeber2},
    {"Kind", true, "Check_Kind", &Kind, nullptr, nullptr},
    {"PersDaten", false, nullptr, nullptr, "Check_PersDaten", &PersDaten},
    {"UStBer", false, nullptr, nullptr, nullptr, nullptr},
}};

TEST_F(CheckDriverTest, TheSingleMaskCheckRunsTheRoutinesOfItsKey)
{
    struct Case {
        const char* key;
        QStringList calls;
    };
    const Case cases[] = {
        {"Arbeitsgeber|2", {"Arbeitsgeber|2", "Arbeitsgeber_2"}},
        {"Kind|3", {"Kind|3"}},
        {"PersDaten", {"PersDaten"}},
        {"UStBer", {}},
        {"persdaten", {}},      // letter case counts
        {"Kind", {}},           // an instance row needs a suffix
        {"PersDaten|1", {}},    // and a plain row takes none
        {"Nirgends", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Aufrufe().clear();
        modDaten::Fehlerliste->Add(QStringLiteral("alt"), QStringLiteral("Alt"), 0);
        modPlausible::Check_Plausible_Mask(QString::fromLatin1(c.key), kKeys);
        EXPECT_EQ(Aufrufe(), c.calls);
        EXPECT_EQ(modDaten::Fehlerliste->Count(), 0);   // emptied, whatever ran
    }
    EXPECT_EQ(Aufgezeichnet().gemacht, 0);
    EXPECT_TRUE(prompts_.asked().isEmpty());
}

TEST_F(CheckDriverTest, TheRealKeysWithoutRoutinesLeaveTheListEmpty)
{
    for (const char* key : {"UStBer", "U30VStBer", "persdaten"}) {
        modDaten::Fehlerliste->Add(QStringLiteral("alt"), QStringLiteral("Alt"), 0);
        modPlausible::Check_Plausible_Mask(QString::fromLatin1(key));
        EXPECT_EQ(modDaten::Fehlerliste->Count(), 0) << key;
    }
}

TEST_F(CheckDriverTest, AFailingRoutineLeavesItsMessagesAndAnErrorAndTheRunGoesOn)
{
    DreiKinder();
    constexpr std::array<CheckStep, 2> steps{{
        {"Check_Kind", "Kind", "FBBezug", nullptr, &KindMitFehler},
        {"Check_PersDaten", "PersDaten", nullptr, &Scheitert, nullptr},
    }};
    const int logBefore = modDaten::ErrorLog.Count();
    EXPECT_TRUE(modPlausible::Check_Plausible_All(true, true, steps));
    EXPECT_EQ(Aufrufe(), (QStringList{"Kind|1", "Kind|2", "Kind|3"}));

    const clsError& liste = *modDaten::Fehlerliste;
    ASSERT_EQ(liste.Count(), 5);
    EXPECT_EQ(liste.GetErrText(2), QStringLiteral("vorher|2"));
    EXPECT_EQ(liste.GetMaskenKey(3), QStringLiteral("Kind|2"));
    EXPECT_EQ(liste.GetErrInfoWarning(3), 0);
    EXPECT_EQ(liste.GetErrText(3), QStringLiteral("Die Prüfung konnte nicht vollständig durchgeführt werden "
                                                  "(Fehler 13: Typen unverträglich)."));
    EXPECT_EQ(liste.GetErrText(4), QStringLiteral("vorher|3"));
    EXPECT_EQ(liste.GetMaskenKey(5), QStringLiteral("PersDaten"));
    EXPECT_EQ(liste.GetErrText(5), QStringLiteral("Die Prüfung konnte nicht vollständig durchgeführt werden "
                                                  "(Fehler 5: kaputt)."));

    ASSERT_EQ(modDaten::ErrorLog.Count(), logBefore + 2);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().at(logBefore).endsWith(
        QStringLiteral("Error in modPlausible.Check_Plausible_All: 13 - Typen unverträglich")));
    EXPECT_TRUE(modDaten::ErrorLog.Entries().at(logBefore + 1).endsWith(
        QStringLiteral("Error in modPlausible.Check_Plausible_All: 5 - kaputt")));
    // The failure is shown like any error, and the mask is marked.
    EXPECT_EQ(Aufgezeichnet().aufrufe.size(), 1);
    EXPECT_EQ(Baum().Image(QStringLiteral("Kind|2")), modPlausible::kFehlerBild);
}

TEST_F(CheckDriverTest, AFailedCheckNeverSaysNothingWasFound)
{
    // At "Nur Fehler" with no window to show the error: the box must still not claim a clean client.
    modPlausible::SetzeFehlerfensterFabrik({});
    modDaten::Optionen.Meldungsstufe = clsError::kNurFehler;
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, &Scheitert, nullptr}}};
    modPlausible::Check_Plausible_All(true, true, steps);
    EXPECT_EQ(prompts_.count(QStringLiteral("MsgBox")), 0);
    EXPECT_EQ(modDaten::Fehlerliste->Count(), 1);

    // The list says nothing of the failure any more: the run itself still knows it did not finish.
    constexpr std::array<CheckStep, 2> geleert{{
        {"Check_PersDaten", "PersDaten", nullptr, &Scheitert, nullptr},
        {"Check_Arbeitsgeber_2", "Arbeitsgeber", nullptr, &Leert, nullptr},
    }};
    for (const int level : {clsError::kNurFehler, clsError::kFehlerUndWarnungen, clsError::kAlle}) {
        prompts_.clear();
        modDaten::Optionen.Meldungsstufe = level;
        const int logBefore = modDaten::ErrorLog.Count();
        modPlausible::Check_Plausible_All(true, true, geleert);
        EXPECT_EQ(modDaten::Fehlerliste->Count(), 0) << level;
        EXPECT_EQ(prompts_.count(QStringLiteral("MsgBox")), 0) << level;
        ASSERT_EQ(modDaten::ErrorLog.Count(), logBefore + 1) << level;
        EXPECT_TRUE(modDaten::ErrorLog.Entries().last().endsWith(
            QStringLiteral("Error in modPlausible.Check_Plausible_All: 5 - kaputt")));
    }
    // The same steps without the failure end with the box: it is the failure that keeps it away.
    constexpr std::array<CheckStep, 1> ohneFehler{{{"Check_Arbeitsgeber_2", "Arbeitsgeber", nullptr, &Leert, nullptr}}};
    prompts_.clear();
    modPlausible::Check_Plausible_All(true, true, ohneFehler);
    EXPECT_EQ(prompts_.count(QStringLiteral("MsgBox")), 1);
}

TEST_F(CheckDriverTest, AFailingSingleMaskCheckBecomesAnErrorOfTheMaskLeft)
{
    constexpr std::array<CheckKey, 2> keys{{
        {"Kind", true, "Check_Kind", &KindMitFehler, nullptr, nullptr},
        {"Arbeitsgeber", true, "Check_Arbeitsgeber", &Arbeitsgeber, "Check_Arbeitsgeber_2", &Scheitert},
    }};
    EXPECT_NO_THROW(modPlausible::Check_Plausible_Mask(QStringLiteral("Kind|2"), keys));
    ASSERT_EQ(modDaten::Fehlerliste->Count(), 2);
    EXPECT_EQ(modDaten::Fehlerliste->GetMaskenKey(2), QStringLiteral("Kind|2"));
    EXPECT_EQ(modDaten::Fehlerliste->GetErrInfoWarning(2), 0);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().endsWith(
        QStringLiteral("Error in modPlausible.Check_Plausible_Mask: 13 - Typen unverträglich")));

    EXPECT_NO_THROW(modPlausible::Check_Plausible_Mask(QStringLiteral("Arbeitsgeber|1"), keys));
    EXPECT_EQ(Aufrufe().last(), QStringLiteral("Arbeitsgeber|1"));
    ASSERT_EQ(modDaten::Fehlerliste->Count(), 1);
    EXPECT_EQ(modDaten::Fehlerliste->GetMaskenKey(1), QStringLiteral("Arbeitsgeber|1"));
}

TEST_F(CheckDriverTest, TheNoMessagesBoxSaysWhatTheLevelLooksFor)
{
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, &Einmal, nullptr}}};
    const std::pair<int, const char*> cases[] = {
        {clsError::kNurFehler, "Es konnten keine Fehler gefunden werden."},
        {clsError::kFehlerUndWarnungen, "Es konnten keine Fehler oder Warnungen gefunden werden."},
        {clsError::kAlle, "Es konnten keine Fehler, Warnungen oder Infos gefunden werden."},
    };
    for (const auto& [level, text] : cases) {
        prompts_.clear();
        modDaten::Optionen.Meldungsstufe = level;
        EXPECT_TRUE(modPlausible::Check_Plausible_All(true, true, steps));
        ASSERT_EQ(prompts_.asked().size(), 1);
        EXPECT_EQ(prompts_.asked()[0].text, QString::fromUtf8(text));
        EXPECT_EQ(prompts_.asked()[0].style, prompt::vbInformation);
        EXPECT_EQ(prompts_.asked()[0].title, QStringLiteral("Pellinor 2015"));
    }
    // Before computing, and when only the marks are renewed, nothing is said.
    prompts_.clear();
    EXPECT_TRUE(modPlausible::Check_Plausible_All(true, false, steps));
    EXPECT_TRUE(modPlausible::Check_Plausible_All(false, true, steps));
    EXPECT_TRUE(prompts_.asked().isEmpty());
    EXPECT_TRUE(Aufgezeichnet().aufrufe.isEmpty());
}

TEST_F(CheckDriverTest, AWarningDroppedAtNurFehlerStillLetsTheBoxSayNoErrors)
{
    modDaten::Optionen.Meldungsstufe = clsError::kNurFehler;
    MeldungsArt() = 1;
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, &Meldet, nullptr}}};
    modPlausible::Check_Plausible_All(true, true, steps);
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Es konnten keine Fehler gefunden werden."));
}

TEST_F(CheckDriverTest, TheWindowOfAWholeClientRun)
{
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, &Meldet, nullptr}}};
    // The check command: a plain list; whatever the user does, the result is True.
    Aufgezeichnet().antwort = true;
    EXPECT_TRUE(modPlausible::Check_Plausible_All(true, true, steps));
    Aufgezeichnet().antwort = false;
    EXPECT_TRUE(modPlausible::Check_Plausible_All(true, true, steps));
    // Before computing: the list asks; going on (False) gives True, not going on gives False.
    EXPECT_TRUE(modPlausible::Check_Plausible_All(true, false, steps));
    Aufgezeichnet().antwort = true;
    EXPECT_FALSE(modPlausible::Check_Plausible_All(true, false, steps));
    // Only the marks: no window is shown.
    EXPECT_TRUE(modPlausible::Check_Plausible_All(false, false, steps));

    const QList<std::pair<bool, bool>> expected = {{true, false}, {true, false}, {true, true}, {true, true}};
    EXPECT_EQ(Aufgezeichnet().aufrufe, expected);
    // A new window object per run, none left over.
    EXPECT_EQ(Aufgezeichnet().gemacht, 5);
    EXPECT_EQ(Aufgezeichnet().offen, 0);
    EXPECT_TRUE(prompts_.asked().isEmpty());
}

TEST_F(CheckDriverTest, MarksGoOnTheNodesWithMessagesAndComeOffAgain)
{
    DreiKinder();
    MaskTree& tree = Baum();
    const int kindIcon = modMaske::GrafikIndex(QStringLiteral("a"));
    ASSERT_EQ(tree.Image(QStringLiteral("Kind|2")), kindIcon);
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, &Meldet, nullptr}}};

    QList<QList<QVariant>> changes;
    // The tree outlives the test: the connection ends with it.
    QObject receiver;
    QObject::connect(&tree, &QAbstractItemModel::dataChanged, &receiver,
                     [&](const QModelIndex& a, const QModelIndex&, const QList<int>& roles) {
                         changes.append({a.data(MaskTree::KeyRole), QVariant::fromValue(roles)});
                     });

    MeldungsKey() = QStringLiteral("Kind|2");
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_EQ(tree.Image(QStringLiteral("Kind|2")), modPlausible::kFehlerBild);
    EXPECT_EQ(tree.Image(QStringLiteral("Kind|1")), kindIcon);
    EXPECT_EQ(tree.Image(QStringLiteral("Kind|3")), kindIcon);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("Kind|2"));
    EXPECT_EQ(changes[0][1].value<QList<int>>(), QList<int>{MaskTree::ImageRole});

    // A node that never had the mark keeps whatever image it has.
    tree.SetImage(QStringLiteral("PersDaten"), 4);
    MeldungsKey() = QStringLiteral("Nirgends");
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_EQ(tree.Image(QStringLiteral("Kind|2")), kindIcon);
    EXPECT_EQ(tree.Image(QStringLiteral("PersDaten")), 4);
}

TEST_F(CheckDriverTest, SetzeFehlerMarkeSetsAndClearsOneNode)
{
    modPlausible::SetzeFehlerMarke(QStringLiteral("PersDaten"), true);
    EXPECT_EQ(Baum().Image(QStringLiteral("PersDaten")), modPlausible::kFehlerBild);
    modPlausible::SetzeFehlerMarke(QStringLiteral("PersDaten"), false);
    EXPECT_EQ(Baum().Image(QStringLiteral("PersDaten")), modMaske::GrafikIndex(QStringLiteral("a")));
}

TEST_F(CheckDriverTest, BothEntryPointsCheckTheResultsOfTheInputAsItStands)
{
    Store(QStringLiteral("EinkNsaAg|1=Muster GmbH\nEinkNsa210|1=30.000,00\n"));
    // An engine that has not run since the input was entered.
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    ASSERT_EQ(modDaten::Berechnung->GesamtbEink, 0.0);
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, &LiestBerechnung, nullptr}}};
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_GT(GesehenesEinkommen(), 0.0);

    GesehenesEinkommen() = -1;
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    constexpr std::array<CheckKey, 1> keys{{{"PersDaten", false, nullptr, nullptr, "Check_PersDaten", &LiestBerechnung}}};
    modPlausible::Check_Plausible_Mask(QStringLiteral("PersDaten"), keys);
    EXPECT_GT(GesehenesEinkommen(), 0.0);

    // Without an engine, the check makes one.
    modDaten::Berechnung.reset();
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_GT(GesehenesEinkommen(), 0.0);
}

// ---- the engine run of a check and its hand-over -------------------------------------------

// An engine that counts its runs; the first `scheitern` of them fail.
class ZaehlendeBerechnung : public clsBerechnung {
public:
    using clsBerechnung::clsBerechnung;
    int laeufe = 0;
    int scheitern = 0;

protected:
    void BerechnungVarianten(bool mitArbeitslosengeld) override
    {
        ++laeufe;
        if (scheitern > 0) {
            --scheitern;
            vb::Raise(vb::ErrInvalidCall, QStringLiteral("Lauf gescheitert"));
        }
        clsBerechnung::BerechnungVarianten(mitArbeitslosengeld);
    }
};

// What a routine that reads the run saw: the total income of the results it was given.
void BrauchtLauf(const clsBerechnung& lauf) { GesehenesEinkommen() = lauf.GesamtbEink; }
// A routine that breaks the rule all routines keep: it changes an input of the engine.
void AendertEingabe()
{
    calc::Store(calc::Parse(QStringLiteral("EinkNsa210|1=10.000,00\n")).assignments);
}

class CheckRunTest : public CheckDriverTest {
protected:
    void SetUp() override
    {
        CheckDriverTest::SetUp();
        Store(QStringLiteral("EinkNsaAg|1=Muster GmbH\nEinkNsa210|1=30.000,00\n"));
        engine = &static_cast<ZaehlendeBerechnung&>(
            modDaten::SetzeBerechnung(std::make_unique<ZaehlendeBerechnung>(modDaten::AktuelleEingabefelder())));
        GesehenesEinkommen() = -1;
    }
    ZaehlendeBerechnung* engine = nullptr;
    // In checking mode every hand-over runs the engine once more, to compare.
    static int Vergleichslaeufe(int uebergaben) { return CacheCheck::On() ? uebergaben : 0; }
};

TEST_F(CheckRunTest, BothEntryPointsHandTheirRunToTheRoutinesThatNeedOne)
{
    constexpr std::array<CheckStep, 2> steps{{
        {"Check_PersDaten", "PersDaten", nullptr, nullptr, nullptr, &BrauchtLauf},
        {"Check_AmtlicheAnga", "AmtlicheAnga", nullptr, nullptr, nullptr, &BrauchtLauf},
    }};
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_EQ(engine->laeufe, 1 + Vergleichslaeufe(2));
    EXPECT_GT(GesehenesEinkommen(), 20000.0);

    engine->laeufe = 0;
    constexpr std::array<CheckKey, 1> keys{
        {{"PersDaten", false, nullptr, nullptr, "Check_PersDaten", nullptr, &BrauchtLauf}}};
    modPlausible::Check_Plausible_Mask(QStringLiteral("PersDaten"), keys);
    EXPECT_EQ(engine->laeufe, 1 + Vergleichslaeufe(1));

    // A run whose engine did not run yet runs it at every hand-over.
    engine->laeufe = 0;
    modPlausible::Pruefdurchlauf lauf;
    BrauchtLauf(lauf.Ergebnis());
    BrauchtLauf(lauf.Ergebnis());
    EXPECT_EQ(engine->laeufe, 2);
}

TEST_F(CheckRunTest, AFailedRunIsNotHandedOver)
{
    engine->scheitern = 1;
    constexpr std::array<CheckStep, 1> steps{{{"Check_PersDaten", "PersDaten", nullptr, nullptr, nullptr, &BrauchtLauf}}};
    modPlausible::Check_Plausible_All(false, false, steps);
    // The driver's run failed and was logged; the routine ran the engine itself.
    EXPECT_EQ(engine->laeufe, 2);
    EXPECT_GT(GesehenesEinkommen(), 20000.0);
    const QStringList log = modDaten::ErrorLog.Entries();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& zeile) {
        return zeile.endsWith(QLatin1String("Error in modPlausible.Check_Plausible_All: 5 - Lauf gescheitert"));
    }));
}

TEST_F(CheckRunTest, AnotherEngineIsNotGivenTheRunOfTheFirst)
{
    // A routine that finds another engine than the one the check ran gets a run of its own.
    constexpr std::array<CheckStep, 2> steps{{
        {"Check_PersDaten", "PersDaten", nullptr, [] { modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder()); }, nullptr},
        {"Check_AmtlicheAnga", "AmtlicheAnga", nullptr, nullptr, nullptr, &BrauchtLauf},
    }};
    modPlausible::Check_Plausible_All(false, false, steps);
    EXPECT_GT(GesehenesEinkommen(), 20000.0);
}

TEST_F(CheckRunTest, TheCrossMaskCheckSeesTheInputAsItStandsAfterEveryChange)
{
    modDaten::Optionen.Meldungsstufe = clsError::kAlle;
    const auto spendenWarnung = [] {
        const clsError& liste = *modDaten::Fehlerliste;
        for (int i = 1; i <= liste.Count(); ++i)
            if (liste.GetErrText(static_cast<std::int16_t>(i)).startsWith(QLatin1String("Forschungsspenden")))
                return true;
        return false;
    };
    // Donations of 2.000 against 10 % of the total income: within it at a wage of 30.000, above
    // it at 10.000.
    Store(QStringLiteral("KZ451=2.000,00\n"));
    modPlausible::Check_Plausible_All(false, false);
    EXPECT_FALSE(spendenWarnung());

    AendertEingabe();
    modPlausible::Check_Plausible_All(false, false);
    EXPECT_TRUE(spendenWarnung());

    Store(QStringLiteral("EinkNsa210|1=30.000,00\n"));
    modDaten::Fehlerliste->Clear();
    modPlausible::Pruefdurchlauf lauf;
    modPlausible::Check_MaskenUebergreifend(lauf.Ergebnis());
    EXPECT_FALSE(spendenWarnung());
}

TEST_F(CheckRunTest, CheckingModeEndsARunWhoseInputChangedBeforeTheHandOver)
{
    if (!CacheCheck::On())
        GTEST_SKIP() << "PELLINOR_CACHE_CHECK=1 is not set";
    constexpr std::array<CheckStep, 2> steps{{
        {"Check_PersDaten", "PersDaten", nullptr, &AendertEingabe, nullptr},
        {"Check_AmtlicheAnga", "AmtlicheAnga", nullptr, nullptr, nullptr, &BrauchtLauf},
    }};
    EXPECT_DEATH(modPlausible::Check_Plausible_All(false, false, steps), "PELLINOR_CACHE_CHECK: Pruefberechnung");
}

}  // namespace
