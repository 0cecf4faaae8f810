// Adding and deleting instances of repeatable masks with the mask area's buttons, and the
// instances the wizard asks the window for.

#include "Fehlerfenster.h"
#include "InstanceRemoval.h"
#include "Instanzbefehle.h"
#include "MaskFensterFixture.h"
#include "clsEingabefelder.h"
#include "frmError.h"

#include <QTextEdit>
#include <algorithm>
#include <QTimer>

#include <QPushButton>
#include <QTreeView>

namespace {

class InstanzenTest : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
        Zeigen();
        // Leaving a changed instance runs its checks; their window is answered "Ja" (go on).
        auto* antwort = new QTimer(fenster.get());
        // The timer is a child of fenster, so Qt deletes it along with the window. Polling every 5
        // ms catches an error window while its own modal event loop runs: the test's code is
        // blocked there, but timer events still arrive.
        antwort->setInterval(5);
        QObject::connect(antwort, &QTimer::timeout, [this] {
            // Only a visible frmError that is the active modal widget is answered and counted; any
            // other modal widget is left alone.
            if (auto* dlg = qobject_cast<frmError*>(QApplication::activeModalWidget()); dlg != nullptr && dlg->isVisible()) {
                ++fehlerfenster;
                // The count rises before the key press, so it is recorded even if the J press
                // closes the window at once.
                QTest::keyClick(dlg->txtError, Qt::Key_J);
            }
        });
        antwort->start();
    }
    void TearDown() override
    {
        // The empty factory undoes the frmError factory of SetUp before the base teardown runs.
        modPlausible::SetzeFehlerfensterFabrik({});
        MaskFensterMitAntwortenTest::TearDown();
    }
    MaskTree& Baum() { return modDaten::MaskenBaum(); }
    // The key of the tree's selected node, the value the tests compare with AktMaske.Name after
    // each add or delete.
    QString Gewaehlt() { return Baum().SelectedKey(); }
    // The user's click on the add or delete button of the shown mask.
    void Hinzufuegen() { QTest::mouseClick(Bereich().cmd_Hinzufuegen, Qt::LeftButton); }
    // A disabled QPushButton ignores the click, so with only the template shown this does nothing.
    void Loeschen() { QTest::mouseClick(Bereich().cmd_Loeschen, Qt::LeftButton); }
    // Instances 1 … n of the child mask, made as the user makes them.
    void Kinder(int n)
    {
        // The first click turns the template Kind into Kind|1, and each further click adds the
        // next number after the selected instance. Kinder(3) thus leaves Kind|1, Kind|2 and
        // Kind|3, with Kind|3 selected.
        Waehle(QStringLiteral("Kind"));
        for (int i = 0; i < n; ++i)
            Hinzufuegen();
    }
    QStringList Geschwister(const QString& key)
    {
        // An empty parent means a top-level node, whose siblings are the tree's top-level keys.
        const QString eltern = Baum().Parent(key);
        return eltern.isEmpty() ? Baum().TopLevelKeys() : Baum().ChildKeys(eltern);
    }
    static vb::Variant Wert(const WWCol& feld, const QString& suffix)
    {
        // A null from Stored means nothing is stored for that suffix; it becomes an empty Variant
        // rather than a dereference.
        const vb::Variant* v = feld.Stored(suffix);
        return v != nullptr ? *v : vb::Variant();
    }

    // Error windows the timer answered during the current test.
    int fehlerfenster = 0;
};

// The imports add through the window's command: the new instance is selected and shown; a key
// without a node adds nothing.
TEST_F(InstanzenTest, TheImportsAddThroughTheWindowsCommand)
{
    Kinder(1);
    Waehle(QStringLiteral("PersDaten"));
    // The key passed is an instance Kind|1 while PersDaten is shown. The new instance still takes
    // the next number, is selected, and becomes the shown mask.
    const QString neu = Instanzbefehle::Hinzufuegen(QStringLiteral("Kind|1"));
    EXPECT_EQ(neu, QStringLiteral("Kind|2"));
    EXPECT_EQ(Gewaehlt(), neu);
    EXPECT_EQ(modDaten::AktMaske.Name, neu);
    // A key with no tree node yields an empty string and leaves the selection on Kind|2.
    EXPECT_EQ(Instanzbefehle::Hinzufuegen(QStringLiteral("GibtsNicht")), QString());
    EXPECT_EQ(Gewaehlt(), neu);
}

TEST_F(InstanzenTest, TheTemplateBecomesTheFirstInstanceInPlace)
{
    Waehle(QStringLiteral("Kind"));
    const QStringList vorher = Geschwister(QStringLiteral("Kind"));
    const QString text = Baum().Text(QStringLiteral("Kind"));
    // With only the template there is no instance to delete, so the delete button starts disabled.
    EXPECT_FALSE(Bereich().cmd_Loeschen->isEnabled());
    Hinzufuegen();
    EXPECT_FALSE(Baum().Exists(QStringLiteral("Kind")));
    ASSERT_TRUE(Baum().Exists(QStringLiteral("Kind|1")));
    QStringList erwartet = vorher;
    // Expected order: the siblings as before, with Kind swapped for Kind|1 at the same index, so
    // the first instance takes the template's place rather than being appended.
    erwartet[erwartet.indexOf(QStringLiteral("Kind"))] = QStringLiteral("Kind|1");
    EXPECT_EQ(Geschwister(QStringLiteral("Kind|1")), erwartet);
    EXPECT_EQ(Baum().Text(QStringLiteral("Kind|1")), text);
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Kind|1"));
    EXPECT_EQ(modDaten::AktKnotenKey, QStringLiteral("Kind|1"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind|1"));
    // The shown mask works on the new record, whose rows carry the instance's keys.
    EXPECT_EQ(modDaten::AktMaske.Index, modMaske::ErmittleBKArrInd(QStringLiteral("Kind|1")));
    // The new record's row is reached under its instance key FBVon|1 in the active fields and
    // reads as 0.
    EXPECT_EQ(vb::CLng(modDaten::FelderAktiv.Item(QStringLiteral("FBVon|1"))), 0);
    EXPECT_TRUE(Bereich().cmd_Loeschen->isEnabled());
    EXPECT_TRUE(Pic().isVisible());
    EXPECT_TRUE(modDaten::DatenGeaendert());
}

TEST_F(InstanzenTest, AFurtherInstanceStandsRightAfterTheSelectedOneAndTakesTheNextNumber)
{
    Kinder(3);
    Waehle(QStringLiteral("Kind|2"));
    Hinzufuegen();
    // Kind|1…|3 exist, so the new instance is numbered one past the highest (4), whichever
    // instance was selected.
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Kind|4"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind|4"));
    const QStringList g = Geschwister(QStringLiteral("Kind|4"));
    // The position, unlike the number, follows the selection: Kind|4 comes directly after Kind|2.
    EXPECT_EQ(g.indexOf(QStringLiteral("Kind|4")), g.indexOf(QStringLiteral("Kind|2")) + 1);
    EXPECT_TRUE(Bereich().cmd_Loeschen->isEnabled());
}

TEST_F(InstanzenTest, ATemplateBesideInstancesTakesTheNextFreeNumber)
{
    Kinder(2);
    // A tree that holds the template node next to its instances (an older file's).
    Baum().Add(QStringLiteral("Kind|2"), MaskTree::tvwNext, QStringLiteral("Kind"), QStringLiteral("Kind"));
    Waehle(QStringLiteral("Kind"));
    // Kind|1 already exists, so the template is not turned into Kind|1 here. It yields Kind|3, and
    // Kind|1 stays.
    Hinzufuegen();
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Kind|3"));
    EXPECT_TRUE(Baum().Exists(QStringLiteral("Kind|1")));
    EXPECT_EQ(modDaten::AktMaske.Index, modMaske::ErmittleBKArrInd(QStringLiteral("Kind|3")));
}

TEST_F(InstanzenTest, RentalsBringTheirCompanionAndBusinessesTheirState)
{
    // Both nodes are made visible in the tree before they can be chosen.
    modMaske::MacheSichtbarKnoten(QStringLiteral("VermietungVe"));
    modMaske::MacheSichtbarKnoten(QStringLiteral("Betrieb"));
    Waehle(QStringLiteral("VermietungVe"));
    Hinzufuegen();
    // Each rental instance brings a VermAllg instance with the same number: |1 here, |2 after the
    // next add.
    EXPECT_TRUE(Baum().Exists(QStringLiteral("VermAllg|1")));
    Hinzufuegen();
    EXPECT_EQ(Gewaehlt(), QStringLiteral("VermietungVe|2"));
    EXPECT_TRUE(Baum().Exists(QStringLiteral("VermAllg|2")));

    Waehle(QStringLiteral("Betrieb"));
    Hinzufuegen();
    // The first business instance gets 1 stored in BetriebStaatA for its suffix |1.
    EXPECT_EQ(vb::TextOf(Wert(modDaten::AktuelleEingabefelder().BetriebStaatA, QStringLiteral("|1"))), QStringLiteral("1"));
}

// One deletion case: how many children Kinder makes, the key deleted, the key that must be
// selected afterwards, and the keys that must survive.
struct Loeschfall {
    int kinder;
    const char* loeschen;
    const char* danach;
    const char* bleiben;   // the instances left, joined by blanks
};

// Parameterised over Loeschfall, with InstanzenTest's window, factory and answering timer.
class DeleteTest : public InstanzenTest, public ::testing::WithParamInterface<Loeschfall> {};

TEST_P(DeleteTest, TheNeighbourIsShownAndTheOthersKeepTheirNumbers)
{
    const Loeschfall& f = GetParam();
    Kinder(f.kinder);
    Waehle(QString::fromLatin1(f.loeschen));
    Loeschen();
    const QString danach = QString::fromLatin1(f.danach);
    EXPECT_EQ(Gewaehlt(), danach);
    EXPECT_EQ(modDaten::AktMaske.Name, danach);
    EXPECT_FALSE(Baum().Exists(QString::fromLatin1(f.loeschen)));
    // Once its record is gone, ErmittleBKArrInd gives a negative index for the deleted key.
    EXPECT_LT(modMaske::ErmittleBKArrInd(QString::fromLatin1(f.loeschen)), 0);
    // Empty parts are skipped, so an empty bleiben checks no key.
    const QStringList bleiben = QString::fromLatin1(f.bleiben).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& k : bleiben)
        EXPECT_TRUE(Baum().Exists(k)) << k.toStdString();
    EXPECT_TRUE(Pic().isVisible());
    // The busy flag must be cleared again once the deletion has finished.
    EXPECT_FALSE(modDaten::Beschaeftigt);
    EXPECT_TRUE(modDaten::DatenGeaendert());
}

// Middle deleted: the next instance (Kind|3) is shown. Last deleted: the previous one (Kind|2).
// First deleted: the next one (Kind|2). In each case the survivors keep their numbers, with no
// renumbering.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteTest,
                         ::testing::Values(Loeschfall{3, "Kind|2", "Kind|3", "Kind|1 Kind|3"},
                                           Loeschfall{3, "Kind|3", "Kind|2", "Kind|1 Kind|2"},
                                           Loeschfall{3, "Kind|1", "Kind|2", "Kind|2 Kind|3"}));

TEST_F(InstanzenTest, DeletingTheOnlyInstanceGivesTheTemplateBackWithEmptyFields)
{
    Kinder(1);
    // The template's caption is read from the mask table before the deletion, to check that the
    // restored node gets it back.
    const QString caption =
        modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(QStringLiteral("Kind"))].Caption;
    // Text box 0 is left as it is, but the check after the deletion covers every box from 0, so
    // all must be empty.
    for (int i = 1; i < modDaten::AktMaske.AnzahlTextbox; ++i)
        Pic().ATextbox[i]->setText(QStringLiteral("x"));
    Loeschen();
    EXPECT_FALSE(Baum().Exists(QStringLiteral("Kind|1")));
    ASSERT_TRUE(Baum().Exists(QStringLiteral("Kind")));
    EXPECT_EQ(Baum().Text(QStringLiteral("Kind")), caption);
    // The restored template has no child nodes left.
    EXPECT_EQ(Baum().Children(QStringLiteral("Kind")), 0);
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Kind"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind"));
    for (int i = 0; i < modDaten::AktMaske.AnzahlTextbox; ++i)
        EXPECT_TRUE(Pic().ATextbox[i]->text().isEmpty()) << i;
    // A new add starts again from the template.
    Hinzufuegen();
    // With the template back, the next add again produces Kind|1.
    EXPECT_TRUE(Baum().Exists(QStringLiteral("Kind|1")));
}

TEST_F(InstanzenTest, DeletingKeepsOtherInstancesValuesAndTheNextAddTakesANewNumber)
{
    Kinder(3);
    auto& f = modDaten::AktuelleEingabefelder();
    // The name Eva is stored for Kind|3 before Kind|2 is deleted, to show the deletion touches
    // only the deleted instance's values.
    f.NameKind.SetValue(vb::Variant(QStringLiteral("Eva")), vb::Variant(QStringLiteral("|3")));
    Waehle(QStringLiteral("Kind|2"));
    Loeschen();
    EXPECT_EQ(vb::TextOf(Wert(f.NameKind, QStringLiteral("|3"))), QStringLiteral("Eva"));
    Waehle(QStringLiteral("Kind|3"));
    Hinzufuegen();
    // Deleting Kind|2 leaves Kind|3 as the highest, so the new instance is 4 and the gap at 2 is
    // not filled.
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Kind|4"));
}

// Adding an instance finds every field it stores or reads: the log gets no line of a field the
// by-name access could not reach.
TEST_F(InstanzenTest, AddingChildrenAndWageSlipsWritesNoErrorLine)
{
    // Added() counts every line written so far, so vorher marks where this test's own lines begin.
    const quint64 vorher = modDaten::ErrorLog.Added();
    Kinder(3);
    // The employer node is made visible; three adds then give Arbeitsgeber|1 to |3, the first one
    // from the template.
    modMaske::MacheSichtbarKnoten(QStringLiteral("Arbeitsgeber"));
    Waehle(QStringLiteral("Arbeitsgeber"));
    for (int i = 0; i < 3; ++i)
        Hinzufuegen();
    ASSERT_EQ(Gewaehlt(), QStringLiteral("Arbeitsgeber|3"));
    const QStringList& log = modDaten::ErrorLog.Entries();
    const qsizetype neu = static_cast<qsizetype>(modDaten::ErrorLog.Added() - vorher);
    QStringList fehler;
    // Only the newest neu entries are scanned. std::max keeps the start at 0 when the list holds
    // fewer entries than neu.
    for (qsizetype i = std::max<qsizetype>(0, log.size() - neu); i < log.size(); ++i)
        if (log.at(i).contains(QLatin1String("Error in")))
            fehler.append(log.at(i));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InstanzenTest, ClearingAnEmptyKeyWritesOneWarning)
{
    const quint64 vorher = modDaten::ErrorLog.Added();
    // An empty mask key writes exactly one log line.
    fenster->LoescheAlleDatenZuMaske(QString());
    EXPECT_EQ(modDaten::ErrorLog.Added(), vorher + 1);
}

// The wizard's operations.

TEST_F(InstanzenTest, AddKindMakesTheChildrenAndGivesTheFirstOnesTheirFlags)
{
    // Three children are asked for. The checks below show the first two getting FBBezug and
    // KinderFreiBAllein set to 1, and child 3 getting AlimBezahlt set to 1.
    fenster->AddKind(3, 2, 1, true, false, false);
    auto& f = modDaten::AktuelleEingabefelder();
    EXPECT_EQ(f.NameKind.Count(), 3);
    for (const char* k : {"|1", "|2"}) {
        EXPECT_EQ(vb::CLng(Wert(f.FBBezug, QString::fromLatin1(k))), 1) << k;
        EXPECT_EQ(vb::CLng(Wert(f.KinderFreiBAllein, QString::fromLatin1(k))), 1) << k;
    }
    EXPECT_EQ(vb::CLng(Wert(f.AlimBezahlt, QStringLiteral("|3"))), 1);
    // Each store runs its field's dependency rules: maintenance without family allowance
    // lasts the whole year.
    EXPECT_FALSE(vb::TextOf(Wert(f.AlimVon, QStringLiteral("|3"))).isEmpty());

    // Enough children already: nothing is added, the first one gets the flags.
    fenster->AddKind(2, 1, 0, false, false, false);
    EXPECT_EQ(f.NameKind.Count(), 3);
    // Nothing asked: no child at all.
    fenster->AddKind(0, 0, 0, false, false, false);
    // Asking for zero children adds none; the count is still 3.
    EXPECT_EQ(f.NameKind.Count(), 3);
}

TEST_F(InstanzenTest, AddKindCountsByTheRealInstancesWhenNumbersHaveGaps)
{
    Kinder(3);
    Waehle(QStringLiteral("Kind|2"));
    Loeschen();
    // After the deletion the instances are Kind|1 and Kind|3. Asking for 3 adds one more, numbered
    // 4 as one past the highest, so the count goes by real instances and not by the highest
    // number.
    fenster->AddKind(3, 0, 1, false, false, true);
    auto& f = modDaten::AktuelleEingabefelder();
    EXPECT_EQ(f.NameKind.Count(), 3);
    EXPECT_TRUE(Baum().Exists(QStringLiteral("Kind|4")));
    // The maintenance flags go to the first child by its real number.
    EXPECT_EQ(vb::CLng(Wert(f.AlimBezahlt, QStringLiteral("|1"))), 1);
    EXPECT_EQ(vb::CLng(Wert(f.AlimenteKFBCheck, QStringLiteral("|1"))), 1);
}

TEST_F(InstanzenTest, AddKindStopsWithOneLogLineWhenTheMaskTakesNoFurtherChild)
{
    // The children's mask holds at most 99 instances; the wizard asks for 101.
    fenster->AddKind(101, 0, 0, false, false, false);
    // The cap of 99 instances stops the loop: Kind|99 exists, Kind|100 does not.
    EXPECT_EQ(modDaten::AktuelleEingabefelder().NameKind.Count(), 99);
    EXPECT_TRUE(Baum().Exists(QStringLiteral("Kind|99")));
    EXPECT_FALSE(Baum().Exists(QStringLiteral("Kind|100")));
    const QStringList zeilen = modDaten::ErrorLog.Entries().filter(QStringLiteral("frmApplication.AddKind"));
    ASSERT_EQ(zeilen.size(), 1);
    // The single log line records how many were made and how many were asked for, as (99 von 101).
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral("(99 von 101)")));
}

TEST_F(InstanzenTest, AnExpenseKindIsFoundAgainExactly)
{
    const QString a = fenster->AddWerbekosten(QStringLiteral("Reisekosten"));
    // The first expense kind gets suffix |1 and stores its kind text in WbkArt.
    EXPECT_EQ(a, QStringLiteral("|1"));
    EXPECT_EQ(vb::TextOf(Wert(modDaten::AktuelleEingabefelder().WbkArt, a)), QStringLiteral("Reisekosten"));
    const QStringList vorher = Baum().Keys();
    // The same kind text again returns the same suffix and adds no node; the tree's keys are
    // unchanged.
    EXPECT_EQ(fenster->AddWerbekosten(QStringLiteral("Reisekosten")), a);
    EXPECT_EQ(Baum().Keys(), vorher);
    // The match is case-sensitive: the lowercase text counts as a new kind and gets |2.
    EXPECT_EQ(fenster->AddWerbekosten(QStringLiteral("reisekosten")), QStringLiteral("|2"));
}

TEST_F(InstanzenTest, AssetsWageSlipsInsurancesAndBurdens)
{
    // Each call makes a new asset instance and selects it, so after three calls Abschreibung|3 is
    // selected.
    EXPECT_EQ(fenster->AddAbschreibung(), QStringLiteral("|1"));
    EXPECT_EQ(fenster->AddAbschreibung(), QStringLiteral("|2"));
    EXPECT_EQ(fenster->AddAbschreibung(), QStringLiteral("|3"));
    EXPECT_EQ(Gewaehlt(), QStringLiteral("Abschreibung|3"));

    // With true and an empty kind, the second call returns the existing |1 instead of adding.
    EXPECT_EQ(fenster->AddVersicherung(true, QString()), QStringLiteral("|1"));
    EXPECT_EQ(fenster->AddVersicherung(true, QString()), QStringLiteral("|1"));

    // With false, each distinct kind text gets an instance of its own, and a repeated text returns
    // its existing suffix.
    EXPECT_EQ(fenster->AddVersicherung(false, QStringLiteral("freiwillige Weiterversicherung")), QStringLiteral("|1"));
    EXPECT_EQ(fenster->AddVersicherung(false, QStringLiteral("Nachkauf Versicherungszeiten")), QStringLiteral("|2"));
    EXPECT_EQ(fenster->AddVersicherung(false, QStringLiteral("Nachkauf Versicherungszeiten")), QStringLiteral("|2"));

    // A second call returns the existing |1 rather than adding.
    EXPECT_EQ(fenster->AddAussergBel(), QStringLiteral("|1"));
    EXPECT_EQ(fenster->AddAussergBel(), QStringLiteral("|1"));

    // Each housing kind gets an instance of its own.
    EXPECT_EQ(fenster->AddWohnraum(true), QStringLiteral("|1"));
    EXPECT_EQ(fenster->AddWohnraum(true), QStringLiteral("|2"));
    EXPECT_EQ(fenster->AddWohnraum(false), QStringLiteral("|1"));
}

TEST_F(InstanzenTest, AWageSlipTemplateBesideItsInstancesIsRemovedByTheNextAdd)
{
    // The first wage slip comes from the template and gets |1.
    EXPECT_EQ(fenster->AddLohnzettel(), QStringLiteral("|1"));
    Baum().Add(QStringLiteral("Arbeitsgeber|1"), MaskTree::tvwNext, QStringLiteral("Arbeitsgeber"), QStringLiteral("Arbeitsgeber"));
    // The next add gets |2 and also removes the template node that stood beside Arbeitsgeber|1.
    EXPECT_EQ(fenster->AddLohnzettel(), QStringLiteral("|2"));
    EXPECT_FALSE(Baum().Exists(QStringLiteral("Arbeitsgeber")));
}

}  // namespace
