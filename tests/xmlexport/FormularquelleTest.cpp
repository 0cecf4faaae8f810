// The box access of the exports over the form content alone: what is offered, where values come
// from, the instance menus and the main form of a form the window cannot show.

#include "Formularquelle.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <gtest/gtest.h>

namespace {

// Resets the global data before and after each test, since the error log these tests read is
// global.
class Quelle : public ::testing::Test {
protected:
    void SetUp() override { modDaten::Reset(); }
    void TearDown() override { modDaten::Reset(); }
    clsTaxFormsContent inhalt;
};

// Only real text counts: a value of blanks alone does not offer its form, a name does, content
// entered only in the "Leeres Formular" instance does not, and a form with nothing is not offered.
// SetzeDefiniert offers a form even without content.
TEST_F(Quelle, AFormIsOfferedWhenItsContentHoldsText)
{
    inhalt.U1.AddKeyValue(QStringLiteral("KZ000"), QStringLiteral("  "));
    inhalt.E6.AddKeyValue(QStringLiteral("Name"), QStringLiteral("Huber"));
    const long e1a = inhalt.E1a.AddSubFormWithKeyAndLabel(QStringLiteral("generic"), QStringLiteral("Leeres Formular"));
    inhalt.E1a.GetSpecificObject(e1a)->AddKeyValue(QStringLiteral("KZ9040"), QStringLiteral("1"));
    InhaltsFormularquelle q(inhalt);
    EXPECT_FALSE(q.Angeboten(18)) << "blanks only";
    EXPECT_TRUE(q.Angeboten(27));
    EXPECT_FALSE(q.Angeboten(8)) << "the template does not count";
    EXPECT_FALSE(q.Angeboten(47));
    q.SetzeDefiniert({1});
    EXPECT_TRUE(q.Angeboten(1));
}

TEST_F(Quelle, InstanceMenusCountTheInstancesWithoutTheTemplate)
{
    InhaltsFormularquelle q(inhalt);
    // Before any instance is added, the menu already counts one entry.
    EXPECT_EQ(q.InstanzMenue(8).Anzahl, 1) << "only \"Leeres Formular\"";
    EXPECT_EQ(q.InstanzMenue(8).Letzter, 1);
    for (int i = 0; i < 3; ++i)
        inhalt.E1a.AddSubFormWithKeyAndLabel(QString::number(i + 1), QStringLiteral("Betrieb"));
    // After three "Betrieb" instances and one more "Leeres Formular", the menu runs from 1 to 5
    // with 5 entries.
    inhalt.E1a.AddSubFormWithKeyAndLabel(QStringLiteral("Generic"), QStringLiteral("Leeres Formular"));
    const Formularquelle::Instanzmenue m = q.InstanzMenue(8);
    EXPECT_EQ(m.Erster, 1);
    EXPECT_EQ(m.Letzter, 5);
    EXPECT_EQ(m.Anzahl, 5);
    // A form without a menu reports a count of 0.
    EXPECT_EQ(q.InstanzMenue(13).Anzahl, 0) << "no menu";
}

TEST_F(Quelle, MainFormWithoutDefinitionIsReadFromTheContent)
{
    inhalt.E1.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
    inhalt.E1kv.AddKeyValue(QStringLiteral("KZ981"), QStringLiteral("12,00"));
    InhaltsFormularquelle q(inhalt);
    // Until a main form is chosen, GetU30Value finds nothing, even for a key that is filled.
    EXPECT_EQ(q.GetU30Value(QStringLiteral("FaKuerzel")), QString()) << "no main form yet";
    // Choosing the main form through the click makes GetU30Value read that form; keys are then
    // matched without case, and a missing key gives an empty string and a warning in the error
    // log.
    q.GenericTaxFromClick(7, 0, false);
    EXPECT_EQ(q.Hauptformular(), 7);
    EXPECT_EQ(q.GetU30Value(QStringLiteral("fakuerzel")), QStringLiteral("FA 09 Wien"));
    EXPECT_EQ(q.GetU30Value(QStringLiteral("Fehlt")), QString());
    // Reads another form by its number, again matching the key without case.
    EXPECT_EQ(q.GetForeignValueSpecificForm(QStringLiteral("kz981"), 13), QStringLiteral("12,00"));
    // The click is also recorded as a form switch, with the flag written as "False".
    EXPECT_EQ(q.Wechsel(), QStringList{QStringLiteral("GenericTaxFromClick(7, 0, False)")});
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().endsWith(QStringLiteral("Warning in frmFormulare.GetU30Value: Fehlt not found!!!")));
}

// While an export collects them, the boxes it asks for in vain make one line when the export
// ends, each box once, in the order asked; an inner collection writes nothing of its own.
TEST_F(Quelle, AnExportWritesOneLineForTheBoxesItDidNotFind)
{
    inhalt.E1.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
    InhaltsFormularquelle q(inhalt);
    q.GenericTaxFromClick(7, 0, false);
    // The values held for form 9 contain only KZ9410, so the later GetForeignValue for KZ9420
    // misses.
    q.SetzeGehalten(9, {{QStringLiteral("KZ9410"), QStringLiteral("1,00")}});
    const qsizetype vorher = modDaten::ErrorLog.Entries().size();
    {
        Formularquelle::FehlendeKaesten export1(q);
        {
            // The nested collection passes its misses on to the outer one, which reports KZ925
            // when it ends.
            Formularquelle::FehlendeKaesten innen(q);
            EXPECT_EQ(q.GetU30Value(QStringLiteral("KZ925")), QString());
        }
        EXPECT_EQ(modDaten::ErrorLog.Entries().size(), vorher) << "the inner collection writes nothing";
        EXPECT_EQ(q.GetU30Value(QStringLiteral("FaKuerzel")), QStringLiteral("FA 09 Wien"));
        // Asked again in lower case, KZ925 still appears only once, in the case it was first asked
        // in.
        q.GetU30Value(QStringLiteral("kz925"));
        q.GetU30Value(QStringLiteral("KZ926"));
        q.GetForeignValue(true, QStringLiteral("KZ9420"), 9, nullptr);
        // While the collection is open, no miss writes a line, not even the single-box warning.
        EXPECT_EQ(modDaten::ErrorLog.Entries().size(), vorher);
    }
    // The outer collection ends here and writes exactly one line for the whole export, with the
    // misses grouped by method.
    ASSERT_EQ(modDaten::ErrorLog.Entries().size(), vorher + 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().endsWith(QStringLiteral(
        "Warning in frmFormulare: boxes not found in this export: GetU30Value: KZ925, KZ926; GetForeignValue: KZ9420")))
        << modDaten::ErrorLog.Entries().last().toStdString();
    {
        Formularquelle::FehlendeKaesten export2(q);
        q.GetU30Value(QStringLiteral("FaKuerzel"));
    }
    EXPECT_EQ(modDaten::ErrorLog.Entries().size(), vorher + 1) << "every box found: no line";
}

}  // namespace
