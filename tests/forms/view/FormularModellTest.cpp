// The shown form without a window: opening, switching entries with saved states, the fill from
// the content, the children lock, the value access of the exports and the failures of a switch.

#include "CalcInput.h"
#include "FormularModell.h"
#include "FormularPruefung.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "TestDatenbank.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

namespace {

// SetUp points the program folder at the build's program directory, starts a fresh content object,
// and installs the scripted prompt so that message boxes are recorded, not shown. TearDown
// uninstalls the prompt before the member is destroyed. It then restores the folder saved at the
// start.
class FormularModellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = modMain::ProgramFolder();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modDaten::NeueTaxFormsContent();
        prompt::Install(&prompt_);
        modDaten::ErrorLog.Clear();
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        modMain::SetProgramFolder(ordner_);
    }
    // The content object that NeueTaxFormsContent created in SetUp.
    clsTaxFormsContent& Inhalt() { return modDaten::AktuellerTaxFormsContent(); }

    QString ordner_;
    prompt::ScriptedPrompt prompt_;
};

// Appends a tail longer than any box, so a value that arrives cut short or mixed up with another
// name fails the comparison.
QString Lang(const QString& name)
{
    return name + QStringLiteral("-Wert, länger als jede Box: 0123456789012345678901234567890123456789");
}

// Gives every box name of L1, L1i and L1k a long value; the L1k values go into sub-form instance
// 1. The test then shows each form in turn and reads every name back. Any value that is shortened
// or lost on the way into the boxes fails, and the fill must not log anything.
TEST_F(FormularModellTest, EveryNameOfTheContentLandsInABoxOfItsFormWhole)
{
    for (const QString& n : formularpruefung::Boxnamen(QStringLiteral("L1")))
        Inhalt().L1.AddKeyValue(n, Lang(n));
    for (const QString& n : formularpruefung::Boxnamen(QStringLiteral("L1i")))
        Inhalt().L1i.AddKeyValue(n, Lang(n));
    Inhalt().L1k.AddSubFormWithKeyAndLabel(QStringLiteral("1"), QStringLiteral("Kind 1"));
    for (const QString& n : formularpruefung::Boxnamen(QStringLiteral("L1k")))
        Inhalt().L1k.GetSpecificObject(1)->AddKeyValue(n, Lang(n));

    FormularModell m;
    ASSERT_TRUE(m.Oeffne());
    struct Eintrag {
        long nummer;
        int instanz;
        const char* kuerzel;
    };
    for (const Eintrag& e : {Eintrag{1, 0, "L1"}, Eintrag{2, 0, "L1i"}, Eintrag{3, 1, "L1k"}}) {
        // Oeffne already shows entry 1, so only the other entries need a switch.
        if (e.nummer != 1)
            ASSERT_TRUE(m.GenericTaxFromClick(e.nummer, e.instanz));
        EXPECT_EQ(m.Def.Kuerzel, QString::fromLatin1(e.kuerzel));
        for (const QString& n : formularpruefung::Boxnamen(QString::fromLatin1(e.kuerzel)))
            EXPECT_EQ(m.GetU30Value(n), Lang(n)) << e.kuerzel << " " << n.toStdString();
    }
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
}

// Opening adds the L1k instance labelled "Leeres Formular". The test types into a box and moves to
// page 3, nav entry 2, then switches to L1i. The switch stores entry 2 as FormToShow, marks entry
// 1 as shown, and keeps its typed text in a saved state that a lower-case name finds. Switching
// back restores the text, the page and the nav index.
TEST_F(FormularModellTest, OpeningAddsTheEmptyInstanceAndSwitchingKeepsTypedTexts)
{
    Inhalt().L1.AddKeyValue(QStringLiteral("MandantName"), QStringLiteral("Huber"));
    Inhalt().L1.UseAnhang = true;
    FormularModell m;
    ASSERT_TRUE(m.Oeffne());
    EXPECT_EQ(Inhalt().L1k.Count(), 1);
    EXPECT_EQ(Inhalt().L1k.GetLabelByIndex(1), "Leeres Formular");
    EXPECT_EQ(m.Titel, "Arbeitnehmerveranlagung");
    EXPECT_EQ(m.NavEintraege.size(), 5);
    EXPECT_EQ(m.SeitenStatus(), "1 / 5");
    EXPECT_EQ(m.GetU30Value(QStringLiteral("MandantName")), "Huber");

    int box = 0;
    ASSERT_TRUE(m.GetBoxID(QStringLiteral("MandantVorname"), box));
    // GetBoxID gives the index straight into m.Box.
    m.Box[static_cast<size_t>(box)].Text = QStringLiteral("getippt");
    m.AktSeite = 3;
    m.NavIndex = 2;
    ASSERT_TRUE(m.GenericTaxFromClick(2, 0));
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow")), "2");
    EXPECT_EQ(m.Def.Kuerzel, "L1i");
    ASSERT_TRUE(modDaten::FormularAngezeigt[1]);
    EXPECT_EQ(m.GetForeignValue(true, QStringLiteral("mandantvorname"), 1, nullptr), "getippt");

    ASSERT_TRUE(m.GenericTaxFromClick(1, 0));
    EXPECT_EQ(m.GetU30Value(QStringLiteral("MandantVorname")), "getippt");
    EXPECT_EQ(m.AktSeite, 3);
    EXPECT_EQ(m.NavIndex, 2);

    ASSERT_TRUE(m.GenericTaxFromClick(3, 1));
    EXPECT_EQ(m.Def.Kuerzel, "L1k");
    EXPECT_EQ(m.Titel, "Beilage L1k zu L1 (Arbeitnehmerveranlagung)");
}

// The database holds only L1, so switching to entry 2 fails. The shown form and its text stay.
// Entry 1 is not marked as shown, FormToShow is emptied, and one critical message box reports the
// failure.
TEST_F(FormularModellTest, ASwitchThatCannotLoadStaysOnTheShownEntry)
{
    TestDatenbank db;
    QStringList s = TestDatenbank::ZweiSeiten();
    s << TestDatenbank::Feld(QStringLiteral("L1"), QStringLiteral("'MandantName', 'Textbox', 4700, 2000, 2000, 260, 1, 0, '', '', '', 'Text', 1, '', 0, 8"));
    db.Baue(s);
    modMain::SetProgramFolder(db.Ordner());
    Inhalt().L1.AddKeyValue(QStringLiteral("MandantName"), QStringLiteral("Huber"));
    FormularModell m;
    ASSERT_TRUE(m.Oeffne());
    // Set to "1" beforehand, so the empty value read later shows that the failed switch cleared
    // the setting.
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QStringLiteral("1"));
    modDaten::ErrorLog.Clear();

    EXPECT_FALSE(m.GenericTaxFromClick(2, 0));   // the database has no L1i
    EXPECT_EQ(m.Def.Kuerzel, "L1");
    EXPECT_EQ(m.GetU30Value(QStringLiteral("MandantName")), "Huber");
    EXPECT_FALSE(modDaten::FormularAngezeigt[1]);
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow")), "");
    ASSERT_EQ(prompt_.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompt_.asked()[0].text, QStringLiteral("Fehler beim Öffnen des Formulars.\r\n\r\n0-"));
    EXPECT_EQ(prompt_.asked()[0].style & prompt::vbCritical, prompt::vbCritical);
    EXPECT_EQ(modDaten::ErrorLog.Count(), 2);   // the "0 Seiten" line and the handler's line
}

// Without an L1 in the database, Oeffne reports failure and the model stays unloaded.
TEST_F(FormularModellTest, WithoutL1TheWindowDoesNotOpen)
{
    TestDatenbank db;
    db.Baue({});
    modMain::SetProgramFolder(db.Ordner());
    FormularModell m;
    EXPECT_FALSE(m.Oeffne());
    EXPECT_FALSE(m.Geladen);
}

TEST_F(FormularModellTest, LookupsOfTheExports)
{
    TestDatenbank db;
    QStringList s = TestDatenbank::ZweiSeiten();
    // %3 fills both Y and the tab order, so the box order follows the tab argument.
    auto feld = [](const char* name, const char* typ, int tab) {
        return TestDatenbank::Feld(QStringLiteral("L1"),
                                   QStringLiteral("'%1', '%2', 0, %3, 100, 100, 1, 0, '', '', '', 'Text', %3, '', 0, 8")
                                       .arg(QLatin1String(name), QLatin1String(typ))
                                       .arg(tab));
    };
    s << feld("FaAdresse", "FinanzamtAdresse", 1) << feld("KZ245", "Textbox", 2) << feld("Doppelt", "Textbox", 3)
      << feld("Doppelt", "Textbox", 4);
    db.Baue(s);
    modMain::SetProgramFolder(db.Ordner());
    Inhalt().L1.AddKeyValue(QStringLiteral("FaAdresse"), QStringLiteral("Zeile 1\r\nZeile 2"));
    Inhalt().L1.AddKeyValue(QStringLiteral("KZ245"), QStringLiteral("1.234,50"));
    FormularModell m;
    ASSERT_TRUE(m.Oeffne());
    m.Box[3].Text = QStringLiteral("zweite");
    // GetBoxID answers 2 for the first Doppelt, so these two texts go into the two Doppelt boxes,
    // the first one "erste".
    m.Box[2].Text = QStringLiteral("erste");
    modDaten::ErrorLog.Clear();

    // GetU30Value ignores case, keeps the line break of the address box, and for a duplicated name
    // returns the first box.
    EXPECT_EQ(m.GetU30Value(QStringLiteral("kz245")), "1.234,50");
    EXPECT_EQ(m.GetU30Value(QStringLiteral("FAADRESSE")), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(m.GetU30Value(QStringLiteral("Doppelt")), "erste");
    int id = 77;
    // GetBoxID finds neither the lower-case kz245 nor the FinanzamtAdresse box. On failure it
    // leaves id untouched, so 77 remains.
    EXPECT_FALSE(m.GetBoxID(QStringLiteral("kz245"), id));
    EXPECT_EQ(id, 77);
    EXPECT_FALSE(m.GetBoxID(QStringLiteral("FaAdresse"), id));
    EXPECT_TRUE(m.GetBoxID(QStringLiteral("Doppelt"), id));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);

    // A name without a box gives an empty text and one warning line.
    EXPECT_EQ(m.GetU30Value(QStringLiteral("Fehlt")), "");
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].endsWith(QStringLiteral("Warning in frmFormulare.GetU30Value: Fehlt not found!!!")));

    // The content path: any case, no log line for a missing name.
    modDaten::ErrorLog.Clear();
    EXPECT_EQ(m.GetForeignValue(false, QStringLiteral("kz245"), 1, &Inhalt().L1), "1.234,50");
    EXPECT_EQ(m.GetForeignValue(false, QStringLiteral("Fehlt"), 1, &Inhalt().L1), "");
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
    // No saved state, or no content object: the missing-name answer instead of a failure.
    EXPECT_EQ(m.GetForeignValue(true, QStringLiteral("KZ245"), 9999, nullptr), "");
    EXPECT_EQ(m.GetForeignValue(false, QStringLiteral("KZ245"), 1, nullptr), "");
    // Each of the two calls above adds one line; the content-path calls before them added none.
    EXPECT_EQ(modDaten::ErrorLog.Count(), 2);
    // A saved state has no multi-line boxes.
    m.SaveShownFormState();
    modDaten::ErrorLog.Clear();
    EXPECT_EQ(m.GetForeignValue(true, QStringLiteral("FaAdresse"), 1, nullptr), "");
    EXPECT_EQ(m.GetForeignValue(true, QStringLiteral("doppelt"), 1, nullptr), "erste");
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].endsWith(
        QStringLiteral("Warning in frmFormulare.GetForeignValue: Fieldname not found: FaAdresse")));
}

// The children lock, on a form that holds the lock's names (the 2014 L1 holds none of them).
class KinderSperre : public ::testing::TestWithParam<std::pair<int, bool>> {};

// Stores calculator input for a number of children, builds an L1 that holds six lock names plus
// MandantName, and opens it. The six boxes must be locked exactly when the case expects it;
// MandantName is never locked.
TEST_P(KinderSperre, LocksFromFourChildrenOn)
{
    const auto [kinder, gesperrt] = GetParam();
    const QString alt = modMain::ProgramFolder();
    QString grund;
    ASSERT_TRUE(calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), grund)) << grund.toStdString();
    QString eingabe;
    // For child k, the disability flag is k % 2 and the training flag is set only for k = 2.
    for (int k = 1; k <= kinder; ++k)
        eingabe += QStringLiteral("NameKind|%1=Kind\nHabeKindBehinderung|%1=%2\nHabeKindAusb|%1=%3\n")
                       .arg(k)
                       .arg(k % 2)
                       .arg(k == 2 ? 1 : 0);
    // Child 2 is in training, the odd ones have a disability, child 4 neither.
    eingabe += QStringLiteral("NameKind|%1=Kind\nHabeKindBehinderung|%1=1\nHabeKindAusb|%1=1\n").arg(kinder + 1);
    const calc::ParsedInput p = calc::Parse(eingabe);
    ASSERT_TRUE(p.problems.empty());
    const std::vector<calc::Problem> probleme = calc::Store(p.assignments);
    // The streamed message is built only when the assertion fails, that is, when probleme holds an
    // entry.
    ASSERT_TRUE(probleme.empty()) << probleme[0].Message().toStdString();

    TestDatenbank db;
    QStringList s = TestDatenbank::ZweiSeiten();
    int tab = 0;
    for (const char* name : {"AuBelKind1VersNr", "KZ428", "AuBelKind2Grad", "KZ771", "AuBelKind3Pflegebis", "KZ829", "MandantName"})
        s << TestDatenbank::Feld(QStringLiteral("L1"),
                                 QStringLiteral("'%1', 'Textbox', 0, %2, 100, 100, 1, 0, '', '', '', 'Text', %2, '', 0, 8")
                                     .arg(QLatin1String(name))
                                     .arg(++tab));
    db.Baue(s);
    modMain::SetProgramFolder(db.Ordner());
    modDaten::NeueTaxFormsContent();
    FormularModell m;
    ASSERT_TRUE(m.Oeffne());
    for (size_t k = 1; k <= 6; ++k)
        EXPECT_EQ(m.Box[k].Gesperrt, gesperrt) << k;
    EXPECT_FALSE(m.Box[7].Gesperrt);
    // If an assertion ends the test early, this line is skipped; TearDown still restores the
    // folder saved in SetUp.
    modMain::SetProgramFolder(alt);
}

// (children written, lock): the fixture adds one child with both flags, which counts once; with
// kinder = 2 the flagged children are 1, 2 and the extra one (three); with 3 there are four.
INSTANTIATE_TEST_SUITE_P(Faelle, KinderSperre,
                         ::testing::Values(std::make_pair(2, false), std::make_pair(3, true), std::make_pair(4, true)));

}  // namespace
