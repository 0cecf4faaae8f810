// The letters' placeholders and fill texts: the pass from left to right, the keys the program
// fills itself, fields read by name, the format a fill text takes, and the eleven kinds.

#include "BriefFixture.h"
#include "Desktop.h"
#include "Musterbrief.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QDate kHeute(2015, 2, 3);

QString Gefuellt(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    musterbrief::Ausfuellen(doc, kHeute);
    return doc.toPlainText();
}

class Platzhalter : public BriefProgramm {
protected:
    void SetUp() override
    {
        BriefProgramm::SetUp();
        Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
    }
};

}  // namespace

TEST_F(Platzhalter, OnePassFromLeftToRight)
{
    struct Fall {
        const char* vorlage;
        const char* ergebnis;
        const char* grund;
    };
    const Fall faelle[] = {
        {"Wien, %#HEUTE%", "Wien, 03.02.2015", "capitals"},
        {"Wien, %#heute%", "Wien, 03.02.2015", "small letters"},
        {"Wien, % #Heute  %", "Wien, 03.02.2015", "blanks around the key"},
        {"ohne Platzhalter", "ohne Platzhalter", "no %"},
        {"Betrag %#FA3%: 5", "Betrag : 5", "#FA3 is empty"},
        {"%Vornamestpfl% %Namestpfl%", "Maria Huber & Söhne <Wien>", "fields by name, signs as typed"},
        {"%vornamestpfl%", "Maria", "field names match without regard to case"},
        {"%Vorname stpfl%", "Maria", "blanks inside the key removed"},
        {"Telefon: %telefon%!", "Telefon: 01/%#HEUTE%!", "a value holding a placeholder stays as typed"},
        {"%telefon%%#HEUTE%", "01/%#HEUTE%03.02.2015", "the search goes on behind the fill text"},
        {"5%%b%c", "5c", "two adjacent % form no empty key"},
        {"nur ein % Zeichen", "nur ein % Zeichen", "a single % stays"},
        {"%StNr%/%Ref%", "123/4567/12", "two fields side by side"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Gefuellt(QString::fromUtf8(f.vorlage)), QString::fromUtf8(f.ergebnis)) << f.grund;
}

TEST_F(Platzhalter, UnknownFieldIsLoggedAndEmpty)
{
    EXPECT_EQ(Gefuellt(QStringLiteral("a%GibtEsNicht%b")), QStringLiteral("ab"));
    EXPECT_TRUE(LogEnthaelt(QStringLiteral("GibtEsNicht")));
    // Only the registry's by-name table answers: a member of the registry's object that is no
    // field is not reached.
    EXPECT_EQ(Gefuellt(QStringLiteral("a%Changed%b")), QStringLiteral("ab"));
}

TEST_F(Platzhalter, TaxOfficeAndItsAddress)
{
    EXPECT_EQ(Gefuellt(QStringLiteral("<p>%#FA1%<br>%#FA2%</p>")),
              QStringLiteral("Finanzamt Wien 3/6/7/11/15 Schwechat Gerasdorf\nMarxergasse 4\n1030 Wien"));
    // The address's lines stay in the placeholder's paragraph.
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>%#FA2%</p>"));
    musterbrief::Ausfuellen(doc, kHeute);
    EXPECT_EQ(doc.blockCount(), 1);

    // A street shows as its source gives it; without one, postcode and town follow the name with
    // no empty line between.
    const struct {
        const char* amt;
        const char* anschrift;
    } faelle[] = {
        {"57 - Klagenfurt", "Finanzamt Klagenfurt\nKempfstraße\n9020 Klagenfurt"},
        {"21 - Waldviertel (Horn)", "Finanzamt Waldviertel\n3580 Horn"},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(calc::Store(calc::Parse(QStringLiteral("FA=") + QString::fromUtf8(f.amt)).assignments).empty());
        EXPECT_EQ(Gefuellt(QStringLiteral("<p>An das<br>%#FA1%<br>%#FA2%</p>")),
                  QStringLiteral("An das\n") + QString::fromUtf8(f.anschrift))
            << f.amt;
    }
}

// The sender block as a letter to an Austrian office is addressed: street with house number,
// stair and door, then the postcode before the town; what is blank is left out.
TEST_F(Platzhalter, SenderBlockAndTheOfficeByItsName)
{
    struct Fall {
        std::vector<std::pair<const char*, const char*>> felder;
        const char* strasse;
        const char* plzOrt;
    };
    const Fall faelle[] = {
        {{}, "Hauptstraße 5/2/14", "1030 Wien"},
        {{{"Stiege", ""}}, "Hauptstraße 5/14", "1030 Wien"},
        {{{"Stiege", ""}, {"TuerNr", " "}}, "Hauptstraße 5", "1030 Wien"},
        {{{"HausNr", ""}, {"Stiege", ""}, {"TuerNr", ""}}, "Hauptstraße", "1030 Wien"},
        {{{"landPlz", ""}}, "Hauptstraße 5/2/14", "Wien"},
        {{{"anschr", ""}, {"anschr1", ""}, {"HausNr", ""}, {"Stiege", ""}, {"TuerNr", ""}}, "", "1030"},
    };
    for (const Fall& f : faelle) {
        Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
        QString text;
        for (const auto& [feld, wert] : f.felder)
            text += QString::fromUtf8(feld) + QLatin1Char('=') + QString::fromUtf8(wert) + QLatin1Char('\n');
        const calc::ParsedInput input = calc::Parse(text);
        ASSERT_TRUE(input.problems.empty());
        ASSERT_TRUE(calc::Store(input.assignments).empty());
        EXPECT_EQ(Gefuellt(QStringLiteral("<p>%#STRASSE%<br>%#PLZORT%</p>")),
                  QString::fromUtf8(f.strasse) + QLatin1Char('\n') + QString::fromUtf8(f.plzOrt));
    }
    // An office of the list by the name its address block gives it; one the list does not know
    // by its text without the office number.
    EXPECT_EQ(musterbrief::FinanzamtName(QStringLiteral("09 - Wien 1/23")), QStringLiteral("Finanzamt Wien 1/23"));
    EXPECT_EQ(musterbrief::FinanzamtName(QStringLiteral("99 - Irgendwo")), QStringLiteral("Finanzamt Irgendwo"));
    EXPECT_EQ(musterbrief::FinanzamtName(QString()), QString());
}

TEST_F(Platzhalter, FillTextTakesThePlaceholdersFormatAsPlainText)
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>Name: <b><i>%Namestpfl%</i></b> und <u>%StNr%</u>.</p>"));
    EXPECT_EQ(musterbrief::Ausfuellen(doc, kHeute), 2);
    const QString text = doc.toPlainText();
    ASSERT_EQ(text, QStringLiteral("Name: Huber & Söhne <Wien> und 123/4567."));
    auto formatBei = [&doc](int pos) {
        QTextCursor c(&doc);
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    const int name = text.indexOf(QStringLiteral("Huber"));
    const int ende = text.indexOf(QStringLiteral("<Wien>")) + 5;
    for (int pos : {name, ende}) {
        EXPECT_EQ(formatBei(pos).fontWeight(), QFont::Bold) << pos;
        EXPECT_TRUE(formatBei(pos).fontItalic()) << pos;
    }
    EXPECT_TRUE(formatBei(text.indexOf(QStringLiteral("123"))).fontUnderline());
    EXPECT_FALSE(formatBei(text.indexOf(QStringLiteral("und"))).fontWeight() == QFont::Bold);
    // Inserted as text: the "<Wien>" of the value made no markup.
    EXPECT_TRUE(doc.toHtml().contains(QStringLiteral("&lt;Wien&gt;")));
}

TEST(Fuelltexte, SystemTextsFromTheSnapshot)
{
    auto& s = modVonPallik::SystemInfo;
    const auto vorher = s;
    s.ScreenWidth = 1280;
    s.ScreenHeight = 1024;
    s.ColourResolution = 24;
    s.FontCount = 12;
    s.ProcessorType = QStringLiteral("x86_64");
    s.ProcessorCount = 8;
    s.OsText = QStringLiteral("Debian GNU/Linux 12");
    s.ServicePack = QStringLiteral("linux 6.1");
    s.PhysTotal = 4096;
    s.PhysFree = 1024;
    s.PageFileTotal = 0;
    s.PageFileFree = 0;
    EXPECT_EQ(musterbrief::Fuelltext(QStringLiteral("#GRAFIK"), kHeute),
              QStringLiteral("1280 x 1024 / 24 , Fonts: 12 , Twips: 15 x 15"));
    // No "%" of its own: " Prozent" instead, with the Austrian decimal comma; no page file is 0.
    EXPECT_EQ(musterbrief::Fuelltext(QStringLiteral("#speicher"), kHeute),
              QStringLiteral("Phys: 25,0 Prozent / 4096  , Pagefile: 0,0 Prozent / 0"));
    EXPECT_EQ(musterbrief::Fuelltext(QStringLiteral("#Prozessor"), kHeute), QStringLiteral("x86_64 (8 Stück)"));
    EXPECT_EQ(musterbrief::Fuelltext(QStringLiteral("#SYSTEM"), kHeute), QStringLiteral("Debian GNU/Linux 12 linux 6.1"));
    EXPECT_EQ(musterbrief::Fuelltext(QStringLiteral("#VERSION"), kHeute), QStringLiteral("Pellinor 2015 (V15.0.0)"));
    s = vorher;
}

TEST(Fuelltexte, SnapshotReadsScreenAndMemory)
{
    modVonPallik::GetSystemInfoText();
    const auto& s = modVonPallik::SystemInfo;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(s.ScreenWidth, screen->size().width());
    EXPECT_EQ(s.ScreenHeight, screen->size().height());
    EXPECT_GT(s.ProcessorCount, 0);
    EXPECT_FALSE(s.OsText.isEmpty());
    EXPECT_GT(s.PhysTotal, 0);
    EXPECT_FALSE(musterbrief::SpeicherText().contains(QLatin1Char('%')));
}

TEST(Briefarten, ClosedSetWithTheMenusCaptions)
{
    EXPECT_EQ(musterbrief::Arten().size(), 11u);
    EXPECT_EQ(musterbrief::ArtZu(u"../MbFE"), nullptr);
    EXPECT_EQ(musterbrief::ArtZu(u"mbfe"), nullptr);
    const musterbrief::Art* fe = musterbrief::ArtZu(u"MbFE");
    ASSERT_NE(fe, nullptr);
    EXPECT_EQ(musterbrief::Titel(*fe), QStringLiteral("&Fristverlängerung wegen &Erkrankung"));
    EXPECT_EQ(musterbrief::ArtZuMenue(u"Mnu_Erkrankung"), fe);
    const musterbrief::Art* sup = musterbrief::ArtZu(u"MbSup");
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(musterbrief::Titel(*sup), QStringLiteral("Support-&Nachricht"));
    EXPECT_FALSE(sup->datenPruefung);
    EXPECT_EQ(musterbrief::ArtZuMenue(u"Mnu_Neu"), nullptr);
}
