/*
 * Checks the receipt journals from the store to the dialog's table and back. Loading copies one
 * owner's rows, sorted by number and then date. Writing back replaces that owner's rows in the
 * store. A hook installed for the program deletes a business instance's receipts. The engine's
 * sort orders the whole store. Each test starts from the same five income rows, four for owner 1
 * and one for owner 2. Zeile builds the rows cell by cell and Spalte reads them back one column at
 * a time.
 */
#include "BelegJournal.h"

#include "teile/BelegJournale.h"
#include "ClientFile.h"
#include "Conversion.h"
#include "MandantDaten.h"
#include "BelegeHook.h"
#include "MaskData.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using clientfile::Journal;

// Appends a row and fills its first cells from the list in column order; cells past the list's end
// keep what AppendRow gave them.
void Zeile(XArrayDB& t, const QStringList& zellen)
{
    t.AppendRow();
    for (int c = 0; c < zellen.size(); ++c)
        t.SetValue(t.Count() - 1, c, vb::Variant(zellen[c]));
}

// Reads one column as text from row 0 to the last, so an expectation states both which rows are
// left and their order.
QStringList Spalte(const XArrayDB& t, int c)
{
    QStringList out;
    for (int r = 0; r < t.Count(); ++r)
        out << vb::TextOf(t.Value(r, c));
    return out;
}

class BelegJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables are cut to zero rows before the fixture rows go in, so each test starts from
        // the same five store rows and an empty dialog table.
        modDaten::XA_BelegeEin.ReDim(0, clientfile::kBelegEinSpalten);
        modDaten::XA_BelegeEinMaske.ReDim(0, clientfile::kBelegEinSpalten);
        // number 10 after 9 (as numbers), equal numbers by date, owner 1 only
        Zeile(modDaten::XA_BelegeEin, {"05.03.2014", "20%", "1,00", "10", "K", "a", "1"});
        Zeile(modDaten::XA_BelegeEin, {"01.02.2014", "20%", "2,00", "9", "K", "b", "1"});
        Zeile(modDaten::XA_BelegeEin, {"15.01.2014", "20%", "3,00", "2", "K", "x", "2"});
        Zeile(modDaten::XA_BelegeEin, {"20.12.2014", "20%", "4,00", "9", "K", "c", "1"});
        Zeile(modDaten::XA_BelegeEin, {"03.01.2014", "20%", "5,00", "9", "K", "d", "1"});
    }
};

TEST(ToLongOrZero, ConvertsNumbersAndGivesZeroOtherwise)
{
    // The cases expect halves to round to even (2,5 gives 2, 3,5 gives 4), a comma as decimal
    // sign, and 0 for text, empty, Null and a number too large to convert.
    const struct {
        vb::Variant in;
        int out;
    } faelle[] = {{vb::Variant("17"), 17}, {vb::Variant("2,5"), 2},  {vb::Variant("3,5"), 4},
                  {vb::Variant("abc"), 0}, {vb::Variant(""), 0},     {vb::Variant("99999999999"), 0},
                  {vb::Variant(), 0},      {vb::Variant(-4.0), -4}};
    for (const auto& f : faelle)
        EXPECT_EQ(modMaske::ToLongOrZero(f.in), f.out) << vb::TextOf(f.in).toStdString();
}

TEST_F(BelegJournalTest, LoadingTakesTheOwnersReceiptsSortedByNumberThenDate)
{
    // Owner 1 has d, b and c with number 9 and a with 10; among the nines the dates 03.01, 01.02
    // and 20.12 give d, b, c. A key with no owner after the bar loads nothing.
    clientfile::BelegeFuerMaskeLaden(Journal::Ein, "BelegeEin|1");
    EXPECT_EQ(Spalte(modDaten::XA_BelegeEinMaske, 5), (QStringList{"d", "b", "c", "a"}));
    clientfile::BelegeFuerMaskeLaden(Journal::Ein, "BelegeEin");
    EXPECT_EQ(modDaten::XA_BelegeEinMaske.Count(), 0);
}

TEST_F(BelegJournalTest, WriteBackReplacesTheOwnersRowsAndEmptyShownTableKeepsThem)
{
    clientfile::BelegeFuerMaskeLaden(Journal::Ein, "BelegeEin|1");
    modDaten::XA_BelegeEinMaske.DeleteRows(0);
    // With d removed in the dialog, owner 1's rows in the store become the three left, placed
    // after owner 2's row x.
    clientfile::BelegeZurueckschreiben(Journal::Ein, false, {});
    EXPECT_EQ(Spalte(modDaten::XA_BelegeEin, 5), (QStringList{"x", "b", "c", "a"}));

    // Deleting every receipt in the dialog passes the owner: none comes back.
    modDaten::XA_BelegeEinMaske.ReDim(0, clientfile::kBelegEinSpalten);
    clientfile::BelegeZurueckschreiben(Journal::Ein, false, {});
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 4);
    clientfile::BelegeZurueckschreiben(Journal::Ein, true, "1");
    EXPECT_EQ(Spalte(modDaten::XA_BelegeEin, 5), (QStringList{"x"}));
}

TEST_F(BelegJournalTest, DeletingABusinessInstanceRemovesItsReceiptsThroughTheHook)
{
    clientfile::BelegJournaleInstallieren();
    clientfile::BelegeFuerMaskeLaden(Journal::Ein, "BelegeEin|1");
    ASSERT_NE(modDaten::InstanzBelege, nullptr);
    // A key of the expense journal leaves the income store whole; only the income key empties the
    // dialog table and drops owner 1's rows.
    modDaten::InstanzBelege->BelegeEinLoeschen("BelegeAus|1");
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 5);
    modDaten::InstanzBelege->BelegeEinLoeschen("BelegeEin|1");
    EXPECT_EQ(modDaten::XA_BelegeEinMaske.Count(), 0);
    EXPECT_EQ(Spalte(modDaten::XA_BelegeEin, 5), (QStringList{"x"}));
    // The engine reads the store, rows from 1.
    EXPECT_EQ(modDaten::Belege().EinZeilen(), 1);
    EXPECT_EQ(vb::TextOf(modDaten::Belege().Ein(1, 5)), "x");
}

TEST_F(BelegJournalTest, TheEnginesSortOrdersTheWholeStoreByNumberThenDate)
{
    clientfile::BelegJournaleInstallieren();
    modDaten::XA_BelegeAus.ReDim(0, clientfile::kBelegAusSpalten);
    Zeile(modDaten::XA_BelegeAus, {"01.01.2014", "20%", "0%", "1,00", "", "7", "K", "p", "1"});
    Zeile(modDaten::XA_BelegeAus, {"01.01.2014", "20%", "0%", "1,00", "", "keine", "K", "q", "1"});
    // Column 3 is the income number and column 5 the expense number: x (2), then the nines d, b, c
    // by date, then a (10); the amounts in column 2 move with their rows.
    modDaten::Belege().SortiereNachBelegNr();
    // Every owner's rows together; a number that is none counts 0.
    EXPECT_EQ(Spalte(modDaten::XA_BelegeEin, 5), (QStringList{"x", "d", "b", "c", "a"}));
    EXPECT_EQ(Spalte(modDaten::XA_BelegeEin, 2), (QStringList{"3,00", "5,00", "2,00", "4,00", "1,00"}));
    EXPECT_EQ(Spalte(modDaten::XA_BelegeAus, 7), (QStringList{"q", "p"}));
}

}  // namespace
