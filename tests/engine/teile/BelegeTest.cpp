// Receipts to business values, on stand-in journals.

#include "GewinnTestBasis.h"

#include "teile/BelegJournale.h"

#include <QList>

namespace {

using vb::Variant;

// Journals held in memory; rows are 1-based as in the client file's journals.
class Journale : public BelegJournale {
public:
    // The income and expense rows as lists of cells. The tests read cells back directly, e.g. to
    // see what the engine wrote.
    QList<QList<Variant>> ein, aus;
    // Counts the calls to AusNeuAnzeigen, so a test can see whether the expense journal was
    // redrawn.
    int neuAngezeigt = 0;

    // Builds a seven-cell row and sets only four cells; the others stay empty Variants.
    void Einnahme(const char* preis, const char* ust, const char* kategorie, const char* art)
    {
        QList<Variant> z(7);
        z[BelegSpalte::EinPreis] = Variant(QString::fromUtf8(preis));
        z[BelegSpalte::EinUst] = Variant(QString::fromUtf8(ust));
        z[BelegSpalte::EinKategorie] = Variant(QString::fromUtf8(kategorie));
        z[BelegSpalte::EinArt] = Variant(QString::fromUtf8(art));
        ein.append(z);
    }
    // Builds a nine-cell row, which leaves room for the business-value column that BerechneBelege
    // writes.
    void Ausgabe(const char* preis, const char* ust, const char* privat, const char* kategorie, const char* art)
    {
        QList<Variant> z(9);
        z[BelegSpalte::AusPreis] = Variant(QString::fromUtf8(preis));
        z[BelegSpalte::AusUst] = Variant(QString::fromUtf8(ust));
        z[BelegSpalte::AusPrivat] = Variant(QString::fromUtf8(privat));
        z[BelegSpalte::AusKategorie] = Variant(QString::fromUtf8(kategorie));
        z[BelegSpalte::AusArt] = Variant(QString::fromUtf8(art));
        aus.append(z);
    }

    // Sorting does nothing, so rows keep the order they were added in, which the index checks such
    // as aus[0] rely on.
    void SortiereNachBelegNr() override {}
    int EinZeilen() const override { return static_cast<int>(ein.size()); }
    // Converts the 1-based row of the interface to the 0-based list index.
    Variant Ein(int zeile, int spalte) const override { return ein.at(zeile - 1).at(spalte); }
    int AusZeilen() const override { return static_cast<int>(aus.size()); }
    Variant Aus(int zeile, int spalte) const override { return aus.at(zeile - 1).at(spalte); }
    // The engine writes computed values back through this method, and they land straight in aus.
    void SetzeAus(int zeile, int spalte, const Variant& wert) override { aus[zeile - 1][spalte] = wert; }
    void AusNeuAnzeigen() override { ++neuAngezeigt; }
};

class BelegeTest : public GewinnTestBasis {
protected:
    // The base setup runs first, then two businesses are created and this fixture's journals are
    // installed as the receipt source.
    void SetUp() override
    {
        GewinnTestBasis::SetUp();
        Betriebe(2);
        modDaten::SetzeBelegJournale(&journale);
    }
    // Code converts the field to a number, while Text keeps the raw text, so a written "0" can be
    // told apart from an untouched empty field.
    double Code(const char* feld, const char* key = "|1") { return vb::CDbl(Feld(QString::fromLatin1(feld), key)); }
    QString Text(const char* feld, const char* key = "|1")
    {
        return vb::TextOf(Feld(QString::fromLatin1(feld), QString::fromLatin1(key)));
    }

    Journale journale;
};

struct WertFall {
    const char* grund;
    Variant betrag;
    const char* ust;
    Variant anteil;
    bool netto;
    double wert;
};

class WertBetriebTest : public GewinnTestBasis, public ::testing::WithParamInterface<WertFall> {};

TEST_P(WertBetriebTest, BetrieblicherWert)
{
    SCOPED_TRACE(GetParam().grund);
    const WertFall& f = GetParam();
    EXPECT_DOUBLE_EQ(vb::CDbl(b->BerechneWertBetrieb(f.betrag, Variant(QString::fromUtf8(f.ust)), f.anteil, f.netto)),
                     f.wert);
}

// With a rate of 20 %, the net value is 120 / 1,2 = 100 and the gross value less 25 % is 120 ×
// 0,75 = 90. At 10 %, 100 / 1,1 = 90,909…, and half of that, 45,4545…, is rounded to 45,45.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WertBetriebTest,
    ::testing::Values(WertFall{"net business: the amount without VAT", Variant(120.0), "20%", Variant(0), true, 100},
                      WertFall{"gross business less a private share", Variant(120.0), "20%", Variant(25), false, 90},
                      WertFall{"private share as a text with %", Variant(120.0), "20%", Variant("25%"), false, 90},
                      WertFall{"no VAT rate: nothing taken off", Variant(120.0), "", Variant(0), true, 120},
                      WertFall{"rounded to cents", Variant(100.0), "10%", Variant(50), true, 45.45},
                      WertFall{"an amount that is no number counts 0", Variant("viel"), "20%", Variant(0), false, 0},
                      WertFall{"a rate that is no number counts 0", Variant(120.0), "x%", Variant(0), true, 120}));

// Only rows of business 1 whose category matches exactly are summed, each into its own box.
TEST_F(BelegeTest, EinnahmenNachKategorie)
{
    journale.Einnahme("120", "20%", "Erlöse", "1");
    journale.Einnahme("120", "20%", "Erlöse", "1");
    journale.Einnahme("60", "0%", "Anlagenerlöse", "1");
    journale.Einnahme("1000", "20%", "Erlöse", "2");              // another business
    journale.Einnahme("77", "20%", "erlöse", "1");                // lower case counts nowhere
    journale.Einnahme("5", "0%", "Übrige Erträge", "1");
    journale.Einnahme("9", "0%", "Betriebseinnahmen gem § 109a", "1");
    Setze(QStringLiteral("BetriebNettoCheck"), QStringLiteral("|1"), Variant("1"));

    b->BerechneBelegeNeu(QStringLiteral("1"), QStringLiteral("Ein"));
    // Net setting: each 120 at 20 % gives 100, so two of them make 200.
    EXPECT_DOUBLE_EQ(Code("KZ9040"), 200);
    EXPECT_DOUBLE_EQ(Code("KZ9050"), 9);
    EXPECT_DOUBLE_EQ(Code("KZ9060"), 60);
    EXPECT_DOUBLE_EQ(Code("KZ9090"), 5);
    EXPECT_EQ(Text("KZ9040", "|2"), QString());   // business 2 untouched

    // Gross amounts count whole.
    Setze(QStringLiteral("BetriebNettoCheck"), QStringLiteral("|1"), Variant("0"));
    b->BerechneBelegeNeu(QStringLiteral("1"), QStringLiteral("Ein"));
    EXPECT_DOUBLE_EQ(Code("KZ9040"), 240);
}

TEST_F(BelegeTest, AusgabenNachKategorieMitPrivatanteilUndAbschreibung)
{
    // The expense rows are net of the private share: KfZ 100 less 25 % gives 75, "Keiner" and an
    // empty share both keep the full 50 + 40 = 90, and 100 % private interest leaves 0.
    journale.Ausgabe("100", "20%", "25%", "KfZ-Kosten", "1");
    journale.Ausgabe("50", "20%", "Keiner", "Waren, Rohstoffe, Hilfsstoffe", "1");
    journale.Ausgabe("40", "20%", "", "Waren, Rohstoffe, Hilfsstoffe", "1");
    journale.Ausgabe("30", "0%", "100%", "Zinsen", "1");
    journale.Ausgabe("10", "0%", "Keiner", "Abschreibungen", "1");
    journale.Ausgabe("8", "0%", "Keiner", "Übrige und pauschale Betriebsausgaben", "1");
    journale.Ausgabe("999", "0%", "Keiner", "KfZ-Kosten", "2");
    // One asset of business 1 with 100 depreciation in 2014.
    Maske(QStringLiteral("BEAnlage"),
          {QStringLiteral("BEAnschaffungskosten"), QStringLiteral("BEInbetriebnahme"),
           QStringLiteral("BENutzungsdauer"), QStringLiteral("BEAfa"), QStringLiteral("BEVerwendeBE")},
          0);
    // The asset record is keyed under business 1, so its depreciation is added to business 1's box
    // 9130: 100 from the asset plus 10 from the receipt gives 110.
    masks.records.append({QStringLiteral("BEAnlage|1|1"), false, {}});
    masks.tree.append(QStringLiteral("BEAnlage|1|1"));
    Fuelle({{"BEAnschaffungskosten", "|1|1", Variant(500.0)},
            {"BEInbetriebnahme", "|1|1", Variant("10.01.2014")},
            {"BENutzungsdauer", "|1|1", Variant(5)},
            {"BEVerwendeBE", "|1|1", Variant(1)}});

    b->BerechneBelegeNeu(QStringLiteral("1"), QStringLiteral("Aus"));
    EXPECT_DOUBLE_EQ(Code("KZ9170"), 75);
    EXPECT_DOUBLE_EQ(Code("KZ9100"), 90);
    EXPECT_DOUBLE_EQ(Code("KZ9220"), 0);
    EXPECT_DOUBLE_EQ(Code("KZ9130"), 110);
    EXPECT_DOUBLE_EQ(Code("KZ9230"), 8);
    // Every code of the journal is written, also those without receipts.
    EXPECT_EQ(Text("KZ9110"), QStringLiteral("0"));
    EXPECT_EQ(Text("KZ9229"), QStringLiteral("0"));

    // Another journal name, or one in lower case, does nothing.
    journale.aus.clear();
    // Run with the wrong journal name, the codes keep their earlier values even though the journal
    // is now empty.
    b->BerechneBelegeNeu(QStringLiteral("1"), QStringLiteral("aus"));
    EXPECT_DOUBLE_EQ(Code("KZ9170"), 75);
    // Receipts all deleted: the codes become 0, depreciation stays.
    b->BerechneBelegeNeu(QStringLiteral("1"), QStringLiteral("Aus"));
    EXPECT_DOUBLE_EQ(Code("KZ9170"), 0);
    EXPECT_DOUBLE_EQ(Code("KZ9130"), 100);
}

TEST_F(BelegeTest, OhneJournaleWerdenAlleCodesNull)
{
    // Without any journal source the run still writes "0" over the earlier 5.
    modDaten::SetzeBelegJournale(nullptr);
    Setze(QStringLiteral("KZ9040"), QStringLiteral("|1"), Variant(5.0));
    b->BerechneBelegeNeu(QStringLiteral("1"), QStringLiteral("Ein"));
    EXPECT_EQ(Text("KZ9040"), QStringLiteral("0"));
}

TEST_F(BelegeTest, BetrieblicheWerteDerAusgabebelege)
{
    // Row order matters here: rows 1 and 2 belong to business 1, row 3 to business 2 and row 4 to
    // no business.
    journale.Ausgabe("1234,5", "0%", "Keiner", "Zinsen", "1");
    journale.Ausgabe("120", "20%", "50%", "Zinsen", "1");
    journale.Ausgabe("80", "0%", "Keiner", "Zinsen", "2");
    journale.Ausgabe("70", "0%", "Keiner", "Zinsen", "");
    Setze(QStringLiteral("BetriebNettoCheck"), QStringLiteral("|1"), Variant("1"));

    // Only agriculture; nothing changes for another kind.
    b->BerechneBelege(QStringLiteral("GW"), QStringLiteral("|1"));
    EXPECT_TRUE(vb::IsEmptyText(journale.aus[0][BelegSpalte::AusWertBetrieblich]));
    EXPECT_EQ(journale.neuAngezeigt, 0);

    b->BerechneBelege(QStringLiteral("LF"), QStringLiteral("|1"));
    // Values are written as German text with thousands dots and two decimals. Row 2 is 120 / 1,2 =
    // 100, less 50 % private, which gives 50,00.
    EXPECT_EQ(vb::TextOf(journale.aus[0][BelegSpalte::AusWertBetrieblich]), QStringLiteral("1.234,50"));
    EXPECT_EQ(vb::TextOf(journale.aus[1][BelegSpalte::AusWertBetrieblich]), QStringLiteral("50,00"));
    EXPECT_TRUE(vb::IsEmptyText(journale.aus[2][BelegSpalte::AusWertBetrieblich]));
    EXPECT_TRUE(vb::IsEmptyText(journale.aus[3][BelegSpalte::AusWertBetrieblich]));
    // One run redraws the journal once.
    EXPECT_EQ(journale.neuAngezeigt, 1);

    // An empty business selects the receipts without owner.
    b->BerechneBelege(QStringLiteral("LF"), QString());
    EXPECT_EQ(vb::TextOf(journale.aus[3][BelegSpalte::AusWertBetrieblich]), QStringLiteral("70,00"));
}

// ---- allowances of a kind ------------------------------------------------------------------------

TEST_F(BelegeTest, FreibetraegeEinerEinkunftsart)
{
    // Business 1 has 20.000 under SA and business 2 has 10.000 under GW. The expected 2600 and
    // 1300 are 13 % of each, and an unknown or lower-case kind gives 0.
    Fuelle({{"KZ9040", "|1", Variant(20000.0)},
            {"BetriebSaCheck", "|1", Variant("1")},
            {"KZ9040", "|2", Variant(10000.0)},
            {"BetriebGewerbeCheck", "|2", Variant(1)}});
    EXPECT_DOUBLE_EQ(b->BerechneGewinnFBProEA(QStringLiteral("SA")), 2600);
    EXPECT_DOUBLE_EQ(b->BerechneGewinnFBProEA(QStringLiteral("GW")), 1300);
    EXPECT_DOUBLE_EQ(b->BerechneGewinnFBProEA(QStringLiteral("LF")), 0);
    EXPECT_DOUBLE_EQ(b->BerechneGewinnFBProEA(QStringLiteral("sa")), 0);
}

}  // namespace
