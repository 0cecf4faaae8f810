// The tax-office list the program ships (combo list 1 of the mask database): every office has
// its name, street, postcode and town, as the forms' "Anschrift des Finanzamts" and the letters
// read them, and the postcode lies in the office's Land.

#include "MaskData.h"
#include "MaskLoader.h"
#include "RegistryAccess.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "modMain.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The offices by their two-digit number, and the postcodes of their Land. The office of
// Bruck an der Leitha belongs to the Burgenland office although the town lies in Lower Austria;
// Braunau's postcodes begin with 5, East Tyrol's with 99.
struct Land {
    int vonAmt, bisAmt;
    const char* name;
    std::vector<std::pair<int, int>> plz;
};

const std::vector<Land>& Laender()
{
    static const std::vector<Land> laender = {
        {1, 12, "Wien", {{1000, 1999}}},
        {15, 34, "Niederösterreich", {{2000, 3999}}},
        {38, 38, "Burgenland", {{7000, 7999}, {2000, 2999}}},
        {41, 54, "Oberösterreich", {{4000, 4999}, {5100, 5399}}},
        {57, 61, "Kärnten", {{9000, 9899}}},
        {65, 72, "Steiermark", {{8000, 8999}}},
        {80, 86, "Tirol", {{6000, 6699}, {9900, 9999}}},
        {89, 94, "Salzburg", {{5000, 5799}}},
        {97, 98, "Vorarlberg", {{6700, 6999}}},
    };
    return laender;
}

const Land* LandDesAmts(int amt)
{
    for (const Land& l : Laender())
        if (amt >= l.vonAmt && amt <= l.bisAmt)
            return &l;
    return nullptr;
}

// The place an entry names: the office's seat in brackets, else the office's name.
QStringList Ortsnamen(const QString& eintrag)
{
    static const QRegularExpression klammer(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch m = klammer.match(eintrag);
    const QString ort = m.hasMatch() ? m.captured(1) : eintrag.section(QStringLiteral(" - "), 1);
    // Urfahr is the part of Linz north of the Danube.
    if (ort == QLatin1String("Urfahr"))
        return {QStringLiteral("Linz")};
    QStringList woerter;
    for (const QString& w : ort.split(QRegularExpression(QStringLiteral("[ ./,-]+")), Qt::SkipEmptyParts))
        if (w.size() >= 4 && !w.front().isDigit())
            woerter << w;
    return woerter;
}

class Finanzaemter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modDaten::NeueEingabefelder();
        geladen = modMain::GetDataFromMDB();
    }
    static void TearDownTestSuite() { modDaten::Reset(); }
    void SetUp() override { ASSERT_TRUE(geladen) << "the shipped mask database does not load"; }
    static inline bool geladen = false;
};

TEST_F(Finanzaemter, EveryOfficeHasNameStreetAndPostcodeOfItsLandWithItsTown)
{
    static const QRegularExpression plzOrt(QStringLiteral("^(\\d{4}) (\\S.*)$"));
    int aemter = 0;
    for (const ComboEintrag& e : modDaten::ComboListe) {
        if (e.ID != 1)
            continue;
        SCOPED_TRACE(e.Text.toStdString());
        // The entry kept for clients of an office that no longer exists has no address.
        if (e.Text.contains(QStringLiteral("AUFGELÖST"))) {
            EXPECT_TRUE(e.Text1.isEmpty());
            continue;
        }
        ++aemter;
        const QStringList zeilen = e.Text1.split(QStringLiteral("\r\n"));
        ASSERT_EQ(zeilen.size(), 3) << "name, street, postcode and town: " << e.Text1.toStdString();
        EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Finanzamt "))) << zeilen[0].toStdString();

        // What L1's "Anschrift des Finanzamts" and the letters show: the two lines after the name.
        const QString adresse = modFormulare::GetFAAdresse(e.Text);
        EXPECT_EQ(adresse, zeilen[1] + QStringLiteral("\r\n") + zeilen[2]);
        const QString strasse = zeilen[1];
        EXPECT_FALSE(strasse.trimmed().isEmpty());
        EXPECT_EQ(strasse, strasse.trimmed());
        EXPECT_FALSE(strasse.front().isDigit()) << "the street comes before the postcode: " << strasse.toStdString();

        const QRegularExpressionMatch m = plzOrt.match(zeilen[2]);
        ASSERT_TRUE(m.hasMatch()) << "postcode and town: " << zeilen[2].toStdString();
        const int plz = m.captured(1).toInt();
        const QString ort = m.captured(2);

        const Land* land = LandDesAmts(modFormulare::GetFaNr(e.Text).toInt());
        ASSERT_NE(land, nullptr) << "office number " << modFormulare::GetFaNr(e.Text).toStdString();
        bool imLand = false;
        for (const auto& [von, bis] : land->plz)
            imLand = imLand || (plz >= von && plz <= bis);
        EXPECT_TRUE(imLand) << plz << " is no postcode of " << land->name;

        bool ortPasst = false;
        for (const QString& w : Ortsnamen(e.Text))
            ortPasst = ortPasst || ort.contains(w);
        EXPECT_TRUE(ortPasst) << "the town " << ort.toStdString() << " is not the place the entry names";
    }
    EXPECT_EQ(aemter, 76);
}

}  // namespace
