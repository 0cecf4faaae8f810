// The tax-office list the program ships (combo list 1 of the mask database): every office has
// its name, postcode and town, as the forms' "Anschrift des Finanzamts" and the letters read them,
// and the postcode lies in the office's Land; a street stands between them only where a public
// source shows it, and every line comes from the table of sources the mask database carries.

#include "MaskData.h"
#include "MaskLoader.h"
#include "RegistryAccess.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "modMain.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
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

TEST_F(Finanzaemter, EveryOfficeHasNamePostcodeOfItsLandAndTownAndAtMostOneStreet)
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
        ASSERT_TRUE(zeilen.size() == 2 || zeilen.size() == 3)
            << "name, the street where a source shows it, postcode and town: " << e.Text1.toStdString();
        EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Finanzamt "))) << zeilen[0].toStdString();
        for (const QString& zeile : zeilen) {
            // No empty line, no line of a separator alone, nothing around a line.
            EXPECT_EQ(zeile, zeile.trimmed()) << e.Text1.toStdString();
            EXPECT_TRUE(zeile.contains(QRegularExpression(QStringLiteral("\\w")))) << e.Text1.toStdString();
            EXPECT_FALSE(zeile.startsWith(QLatin1Char(',')) || zeile.endsWith(QLatin1Char(','))) << zeile.toStdString();
        }

        // What L1's "Anschrift des Finanzamts" and the letters show: the lines after the name.
        const QString adresse = modFormulare::GetFAAdresse(e.Text);
        EXPECT_EQ(adresse, zeilen.mid(1).join(QStringLiteral("\r\n")));
        if (zeilen.size() == 3) {
            const QString strasse = zeilen[1];
            EXPECT_FALSE(strasse.front().isDigit()) << "the street comes before the postcode: " << strasse.toStdString();
        }

        const QRegularExpressionMatch m = plzOrt.match(zeilen.back());
        ASSERT_TRUE(m.hasMatch()) << "postcode and town: " << zeilen.back().toStdString();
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

// The sources the mask database carries beside the list: office, its lines, the source of its
// street (address, title, date, the words that show it).
struct Quelle {
    QString name, strasse, ort, quelle, stand, auszug;
};

QHash<QString, Quelle> Quellen()
{
    QHash<QString, Quelle> quellen;
    const QString verbindung = QStringLiteral("finanzamtsanschriften");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(QStringLiteral(PELLINOR_PROGRAM_DIR "/vareri.dll"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT Amt, Name, Strasse, Ort, Quelle, Stand, Auszug FROM Finanzamtsanschriften")))
                while (q.next())
                    quellen.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                           q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
        }
    }
    QSqlDatabase::removeDatabase(verbindung);
    return quellen;
}

TEST_F(Finanzaemter, EveryPrintedLineComesFromTheSourcesAndEveryStreetHasItsSource)
{
    const QHash<QString, Quelle> quellen = Quellen();
    ASSERT_EQ(quellen.size(), 76) << "the mask database carries a source row per office";
    int mitStrasse = 0;
    QSet<QString> gedruckt;
    for (const ComboEintrag& e : modDaten::ComboListe) {
        if (e.ID != 1 || e.Text1.isEmpty())
            continue;
        SCOPED_TRACE(e.Text.toStdString());
        ASSERT_TRUE(quellen.contains(e.Text));
        const Quelle& q = quellen[e.Text];
        gedruckt << e.Text;
        QStringList zeilen{q.name};
        if (!q.strasse.isEmpty()) {
            zeilen << q.strasse;
            ++mitStrasse;
            EXPECT_FALSE(q.quelle.isEmpty());
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}(-\\d\\d){0,2}$")).match(q.stand).hasMatch()) << q.stand.toStdString();
            EXPECT_FALSE(q.auszug.isEmpty());
        }
        zeilen << q.ort;
        EXPECT_EQ(e.Text1, zeilen.join(QStringLiteral("\r\n")));
        EXPECT_EQ(modFormulare::GetFAAdresse(e.Text), zeilen.mid(1).join(QStringLiteral("\r\n")));
    }
    EXPECT_EQ(gedruckt.size(), quellen.size());
    // The streets public sources show for 2014/2015; the others are left out.
    EXPECT_EQ(mitStrasse, 16);
}

// The two offices whose street the list had wrong, and the three whose street was doubtful.
TEST_F(Finanzaemter, TheOfficesOnceAtAWrongStreetShowTheSourcedOne)
{
    const struct {
        const char* amt;
        const char* adresse;
    } faelle[] = {
        {"57 - Klagenfurt", "Kempfstraße\r\n9020 Klagenfurt"},
        {"32 - Waldviertel (Waidhofen)", "Hauptplatz\r\n3830 Waidhofen an der Thaya"},
        {"28 - Neunkirchen Wr. Neustadt (Neunkirchen)", "2620 Neunkirchen"},
        {"21 - Waldviertel (Horn)", "3580 Horn"},
        {"69 - Graz-Umgebung", "8010 Graz"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(modFormulare::GetFAAdresse(QString::fromUtf8(f.amt)), QString::fromUtf8(f.adresse)) << f.amt;
    for (const ComboEintrag& e : modDaten::ComboListe)
        if (e.ID == 1) {
            EXPECT_FALSE(e.Text1.contains(QStringLiteral("Siebenhügelstraße"))) << e.Text.toStdString();
            EXPECT_FALSE(e.Text1.contains(QStringLiteral("Aignerstraße 1\r\n"))) << e.Text.toStdString();
        }
}

}  // namespace
