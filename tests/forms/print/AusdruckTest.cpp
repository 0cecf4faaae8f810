// The form printout as a report: pages and their places in the four modes, the text items of
// the boxes (names, spacing, cells of the account number, the mark), and writing it as PDF.

#include "Anhang.h"
#include "Ausdruck.h"
#include "FormularModell.h"
#include "TextMessung.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Every character 100 twips wide, so that cutting to a width is plain arithmetic.
class FesteBreite final : public modFormulare::TextMessung {
public:
    // Every character is 100 twips wide in any font, so the default 3000-twip box holds exactly 30
    // characters.
    double BreiteTwips(const modFormulare::Schrift&, const QString& text) const override
    {
        return 100.0 * static_cast<double>(text.size());
    }
};

// While a Messung lives, the fixed measure is installed. The destructor removes it again, even
// when an ASSERT leaves the test early.
struct Messung {
    Messung() { modFormulare::SetzeTextmessung(std::make_shared<FesteBreite>()); }
    ~Messung() { modFormulare::SetzeTextmessung(nullptr); }
};

// Describes one field for Modell. The defaults are a Textbox in Text format at (1000, 2000), 3000
// × 260 twips, on page 1, with no character cells.
struct Box {
    QString name;
    QString typ = QStringLiteral("Textbox");
    QString format = QStringLiteral("Text");
    QRect r{1000, 2000, 3000, 260};
    int seite = 1;
    int zellen = 0;   // maxLaenge: a box of that many character cells
};

// A form of the given boxes on pages of the given sizes (a page of size 0 has no description).
FormularModell Modell(const std::vector<Box>& boxen, const std::vector<QSize>& seiten = {QSize(11906, 16838)})
{
    // Each per-field list of the definition gets one entry per box, in box order, so one index
    // points to the same field in every list.
    FormularDefinition d;
    d.FormularNr = 1;
    d.Kuerzel = QStringLiteral("L1");
    int n = 0;
    for (const QSize& g : seiten) {
        ++n;
        d.SeitenBilder << QStringLiteral("Seite_%1").arg(n);
        Seitenbeschreibung s;
        // A QSize() is empty, so that page keeps a default Seitenbeschreibung without vorhanden: a
        // page with no description.
        if (!g.isEmpty()) {
            s.vorhanden = true;
            s.breite = g.width();
            s.hoehe = g.height();
        }
        d.Seiten.push_back(s);
    }
    for (const Box& b : boxen) {
        d.FeldName << b.name;
        d.FeldTyp << b.typ;
        d.Format << b.format;
        d.WertIst << QString();
        d.AnzeigenWenn << QString();
        d.Optionsgruppe << QString();
        d.Standardwert << QString();
        d.X.push_back(b.r.x());
        d.Y.push_back(b.r.y());
        d.Breite.push_back(b.r.width());
        d.Hoehe.push_back(b.r.height());
        d.TabReihenfolge.push_back(d.AnzahlFelder());
        d.MaxLaenge.push_back(b.zellen);
        d.Seite.push_back(b.seite);
        d.Schriftgroesse.push_back(10);
        d.NullwertMoeglich.push_back(false);
    }
    FormularModell m;
    // The definition is moved in, and d is not used afterwards.
    m.Uebernehme(std::move(d));
    return m;
}

// Field numbers run from 1 to AnzahlFelder. Every field of that name gets the text, and an unknown
// name changes nothing.
void Setze(FormularModell& m, const QString& feld, const QString& text)
{
    for (int k = 1; k <= m.Def.AnzahlFelder(); ++k)
        if (m.Def.FeldName[k] == feld)
            m.SetzeFeldText(k, text);
}

::SeitenEinrichtung Modus(int modus, double skalierung = 100, double l = 0, double r = 0, double o = 0, double u = 0)
{
    ::SeitenEinrichtung e;
    // For modes 1 to 4 exactly one flag is set. The margins are in centimetres and the scale is in
    // percent.
    e.ModusOriginalgroesse = modus == 1;
    e.ModusSeitenraender = modus == 2;
    e.ModusSkalierung = modus == 3;
    e.ModusOptimal = modus == 4;
    e.Skalierung = skalierung;
    e.RandLinks = l;
    e.RandRechts = r;
    e.RandOben = o;
    e.RandUnten = u;
    return e;
}

// The comparison allows 1e-6 per coordinate, because the expectations for mode 2 are computed with
// factors such as 0.712.
bool Gleich(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6 && std::abs(a.width() - b.width()) < 1e-6
           && std::abs(a.height() - b.height()) < 1e-6;
}

// Formats a rectangle for the failure messages.
std::string Text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// --- The four modes ------------------------------------------------------------------------

struct ModusFall {
    const char* was;
    // true for the control copy. Only the control copy follows the setup; the official printout is
    // always laid out at original size.
    bool kontroll;
    ::SeitenEinrichtung einrichtung;
    QSize bereich;
    QRectF bild;      // the page (10000 × 16000) on the report page
    QRectF feld;      // the box (1000, 2000, 3000 × 260)
    int modus;        // the mode the report was laid out by
};

// 1 cm = 1440 / 2.54 twips; 2.54 cm is one inch.
const std::vector<ModusFall> kModi = {
    {"official printout ignores the setup (mode 3 at 50 %)", false, Modus(3, 50), QSize(9000, 15000),
     QRectF(0, 0, 10000, 16000), QRectF(1000, 2000, 3000, 260), 1},
    {"control copy, original size", true, Modus(1), QSize(9000, 15000), QRectF(0, 0, 10000, 16000),
     QRectF(1000, 2000, 3000, 260), 1},
    {"mode 4, area larger than the page: factor 1 at left 0", true, Modus(4), QSize(12000, 17000),
     QRectF(0, 0, 10000, 16000), QRectF(1000, 2000, 3000, 260), 4},
    {"mode 4, narrower area: shrunk and centred in its own height", true, Modus(4), QSize(9000, 20000),
     QRectF(0, 800, 9000, 14400), QRectF(900, 2600, 2700, 234), 4},
    // Centred in its own size the page would reach past the printable area (to 7500 and 14000):
    // it is kept inside.
    {"mode 4, much narrower area: shrunk and kept inside it", true, Modus(4), QSize(5000, 16000),
     QRectF(0, 4000, 5000, 8000), QRectF(500, 5000, 1500, 130), 4},
    {"mode 4, lower area: shrunk and kept inside it", true, Modus(4), QSize(9000, 12000),
     QRectF(1250, 0, 7500, 12000), QRectF(2000, 1500, 2250, 195), 4},
    {"mode 3 at 50 %", true, Modus(3, 50), QSize(12000, 17000), QRectF(2500, 4000, 5000, 8000),
     QRectF(3000, 5000, 1500, 130), 3},
    {"mode 2, 2.54 cm on each side", true, Modus(2, 100, 2.54, 2.54, 2.54, 2.54), QSize(12000, 17000),
     QRectF(1440 + (10000 - 7120 - 2880) / 2.0, 1440 + (16000 - 16000 * 0.712 - 2880) / 2.0, 7120, 16000 * 0.712),
     QRectF(1440 + 712, 1440 + (16000 - 16000 * 0.712 - 2880) / 2.0 + 2000 * 0.712, 3000 * 0.712, 260 * 0.712), 2},
    {"no setup stored: fitted (mode 4)", true, ::SeitenEinrichtung{}, QSize(5000, 16000),
     QRectF(0, 4000, 5000, 8000), QRectF(500, 5000, 1500, 130), 4},
    {"margins wider than the page: fitted instead", true, Modus(2, 100, 20, 20, 0, 0), QSize(5000, 16000),
     QRectF(0, 4000, 5000, 8000), QRectF(500, 5000, 1500, 130), 4},
    {"a scale of 0: fitted instead", true, Modus(3, 0), QSize(5000, 16000), QRectF(0, 4000, 5000, 8000),
     QRectF(500, 5000, 1500, 130), 4},
};

class Modi : public ::testing::TestWithParam<ModusFall> {};

// For mode 4 into 9000 × 20000 the factor is 9000 / 10000 = 0.9, and the page becomes 9000 ×
// 14400. It is centred in its own height of 16000, so y = 800. The box then starts at 800 +
// 2000·0.9 = 2600 and is 2700 wide.
TEST_P(Modi, PlacesPageAndBoxes)
{
    const ModusFall& f = GetParam();
    // A single 10000 × 16000 page with the default box.
    FormularModell m = Modell({{QStringLiteral("Name")}}, {QSize(10000, 16000)});
    Setze(m, QStringLiteral("Name"), QStringLiteral("Huber"));
    const druck::Ausdruck a = druck::CreateAusdruck(m, f.kontroll, f.einrichtung, f.bereich);
    ASSERT_EQ(a.SeitenAnzahl(), 1);
    EXPECT_TRUE(Gleich(a.Seiten[0].Bild, f.bild)) << f.was << ": " << Text(a.Seiten[0].Bild);
    const auto felder = a.FelderNamens(QStringLiteral("txt_Name"));
    ASSERT_EQ(felder.size(), 1u) << f.was;
    // PageTop and PageLeft are whole twips.
    const QRectF erwartet(f.feld.x() - f.bild.x() + std::nearbyint(f.bild.x()),
                          f.feld.y() - f.bild.y() + std::nearbyint(f.bild.y()), f.feld.width(), f.feld.height());
    EXPECT_TRUE(Gleich(felder[0]->Rechteck, erwartet)) << f.was << ": " << Text(felder[0]->Rechteck);
    // The rectangle is scaled, but the font size of 10 is not.
    EXPECT_EQ(felder[0]->Groesse, 10) << f.was << ": the font keeps its size";
    // Maps the flags back to a mode number. The next check requires exactly one flag to be set,
    // even where the input had none or was replaced by fitting.
    const int modus = a.Einrichtung.ModusOriginalgroesse ? 1
                      : a.Einrichtung.ModusSeitenraender ? 2
                      : a.Einrichtung.ModusSkalierung    ? 3
                                                         : 4;
    EXPECT_EQ(modus, f.modus) << f.was;
    EXPECT_EQ(a.Einrichtung.ModusOriginalgroesse + a.Einrichtung.ModusSeitenraender + a.Einrichtung.ModusSkalierung
                  + a.Einrichtung.ModusOptimal,
              1);
}

INSTANTIATE_TEST_SUITE_P(Ausdruck, Modi, ::testing::ValuesIn(kModi));

// Margins of 20 cm left and right leave no room on the page, so fitting takes over and
// CreateAusdruck logs exactly one line that names itself.
TEST(Ausdruck, ASetupWithoutRoomIsLogged)
{
    FormularModell m = Modell({{QStringLiteral("Name")}});
    const quint64 vorher = modDaten::ErrorLog.Added();
    druck::CreateAusdruck(m, true, Modus(2, 100, 20, 20, 0, 0));
    ASSERT_EQ(modDaten::ErrorLog.Added(), vorher + 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QLatin1String("CreateAusdruck")));
}

// The first page, 20000 wide, goes into a 10000-wide area at factor 0.5, so its box of 3000
// becomes 1500. The second page fits at factor 1 and keeps its 2000.
TEST(Ausdruck, EachPageTakesItsOwnFactor)
{
    // A small second page is not shrunk as the large first one was (nor the other way round).
    FormularModell m = Modell({{QStringLiteral("Eins")}, {QStringLiteral("Zwei"), QStringLiteral("Textbox"),
                                                          QStringLiteral("Text"), QRect(1000, 1000, 2000, 200), 2}},
                              {QSize(20000, 16000), QSize(10000, 8000)});
    Setze(m, QStringLiteral("Eins"), QStringLiteral("A"));
    Setze(m, QStringLiteral("Zwei"), QStringLiteral("B"));
    const druck::Ausdruck a = druck::CreateAusdruck(m, true, Modus(4), QSize(10000, 16000));
    ASSERT_EQ(a.SeitenAnzahl(), 2);
    EXPECT_DOUBLE_EQ(a.Seiten[0].Faktor, 0.5);
    EXPECT_DOUBLE_EQ(a.Seiten[1].Faktor, 1.0);
    EXPECT_DOUBLE_EQ(a.FelderNamens(QStringLiteral("txt_Eins"))[0]->Rechteck.width(), 1500);
    EXPECT_DOUBLE_EQ(a.FelderNamens(QStringLiteral("txt_Zwei"))[0]->Rechteck.width(), 2000);
}

// Nine pages, and page 5 has no description. Its box still prints, and one log line names Seite_5.
// A box on page 0 belongs to no page and gets no item.
TEST(Ausdruck, EveryPagePrintsAndAMissingDescriptionIsABlankPageWithALogLine)
{
    std::vector<QSize> seiten(9, QSize(11906, 16838));
    seiten[4] = QSize();   // page 5 has no description
    FormularModell m = Modell({{QStringLiteral("Neun"), QStringLiteral("Textbox"), QStringLiteral("Text"),
                                QRect(1000, 1000, 2000, 260), 9},
                               {QStringLiteral("Fuenf"), QStringLiteral("Textbox"), QStringLiteral("Text"),
                                QRect(1000, 1000, 2000, 260), 5},
                               {QStringLiteral("Keine"), QStringLiteral("Textbox"), QStringLiteral("Text"),
                                QRect(1000, 1000, 2000, 260), 0}},
                              seiten);
    for (const char* n : {"Neun", "Fuenf", "Keine"})
        Setze(m, QString::fromLatin1(n), QStringLiteral("X"));
    const quint64 vorher = modDaten::ErrorLog.Added();
    const druck::Ausdruck a = druck::CreateAusdruck(m, false, {});
    ASSERT_EQ(a.SeitenAnzahl(), 9);
    EXPECT_EQ(a.Seiten[8].Felder.size(), 1u);
    EXPECT_EQ(a.Seiten[4].Felder.size(), 1u) << "the boxes of a page without description print";
    EXPECT_TRUE(a.FelderNamens(QStringLiteral("txt_Keine")).empty()) << "page 0 is no page";
    ASSERT_EQ(modDaten::ErrorLog.Added(), vorher + 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QLatin1String("Seite_5")));
}

// --- Texts of the boxes --------------------------------------------------------------------

struct TextFall {
    const char* name;   // the field's name
    const char* format;
    bool kontroll;
    const char* text;
    const char* erwartet;
};

// The official printout separates the characters by blanks and upper-cases Text boxes, leaving ß
// as it is. Geldbetrag and Dezimalzahl drop the thousands dot; ganze Zahl keeps it. The control
// copy prints the text unchanged. Some names are handled apart: a single mark ("Ja") keeps its
// case, StVName and the Datum box are not spaced, FBAnzahlKinder is padded to two digits, and
// AlimVon1 and AuBelKind1Pflegebis keep only their first two characters.
const std::vector<TextFall> kTexte = {
    {"Betrag", "Geldbetrag", false, "1.234,50", "1 2 3 4 , 5 0"},
    {"Anzahl", "Dezimalzahl", false, "1.234,5", "1 2 3 4 , 5"},
    {"Zahl", "ganze Zahl", false, "1.234", "1 . 2 3 4"},
    {"Betrag", "Geldbetrag", true, "1.234,50", "1.234,50"},
    {"Name", "Text", false, "Huber", "H U B E R"},
    {"Name", "Text", false, "müller", "M Ü L L E R"},
    {"Name", "Text", false, "Weißgasse", "W E I ß G A S S E"},
    {"Ja", "Text", false, "X", "X"},
    {"Ja", "Text", false, "x", "x"},
    {"StVName", "Text", false, "Huber & Co", "Huber & Co"},
    {"DatumUnterschrift", "Datum", false, "01.03.2015", "01.03.2015"},
    {"FBAnzahlKinder", "ganze Zahl", false, "5", "0 5"},
    {"AlimVon1", "Text", false, "123", "1 2"},
    {"AuBelKind1Pflegebis", "Text", false, "12", "1 2"},
    {"FBAnzahlKinder", "ganze Zahl", true, "5", "5"},
    // Cut to the box's 3000 twips (30 characters of the test's measure) before spacing.
    {"Lang", "Text", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3"},
    {"Lang", "Text", true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
    {"Zeichen", "Text", false, "<a>&%x%", "< A > & % X %"},
};

class Texte : public ::testing::TestWithParam<TextFall> {};

TEST_P(Texte, AsTheFormsCellsWantThem)
{
    // The fixed measure is needed so that the cut of "Lang" to 30 characters is exact.
    const Messung messung;
    const TextFall& f = GetParam();
    FormularModell m = Modell({{QString::fromUtf8(f.name), QStringLiteral("Textbox"), QString::fromUtf8(f.format)}});
    Setze(m, QString::fromUtf8(f.name), QString::fromUtf8(f.text));
    // Each case is laid out in mode 1, at original size.
    const druck::Ausdruck a = druck::CreateAusdruck(m, f.kontroll, Modus(1));
    const auto felder = a.FelderNamens(QStringLiteral("txt_") + QString::fromUtf8(f.name));
    ASSERT_EQ(felder.size(), 1u) << f.name;
    EXPECT_EQ(felder[0]->Text.toStdString(), f.erwartet) << f.name << " " << f.text;
    // Every box text is bold, aligned at the bottom and a single line.
    EXPECT_TRUE(felder[0]->Fett);
    EXPECT_TRUE(felder[0]->UntenBuendig);
    EXPECT_FALSE(felder[0]->MultiLine);
}

INSTANTIATE_TEST_SUITE_P(Ausdruck, Texte, ::testing::ValuesIn(kTexte));

// With an empty text, the two-character field of AlimBis1 gives an empty string.
TEST(Ausdruck, TwoDigitFieldsOfAnEmptyTextStayEmpty)
{
    FormularDefinition d = Modell({{QStringLiteral("AlimBis1")}}).Def;
    EXPECT_EQ(druck::FillFixedReportFields(QStringLiteral("txt_AlimBis1"), false, d, 1, QStringLiteral("Liberation Mono"),
                                           10, false, true, QString(), 3000),
              QString());
}

// Item names are "txt_" and the field name without slashes. ä, ö and ü become ae, oe and ue, while
// Ä, Ö and ß stay.
TEST(Ausdruck, ItemNames)
{
    const std::vector<std::pair<QString, QString>> faelle = {
        {QStringLiteral("Kz/717"), QStringLiteral("txt_Kz717")},
        {QStringLiteral("Größe"), QStringLiteral("txt_Groeße")},
        {QStringLiteral("Kläger/Äußeres"), QStringLiteral("txt_KlaegerÄußeres")},
        {QStringLiteral("Mühle/Öl"), QStringLiteral("txt_MuehleÖl")},
        {QStringLiteral("Name"), QStringLiteral("txt_Name")},
    };
    for (const auto& [feld, item] : faelle)
        EXPECT_EQ(druck::Feldname(feld), item) << feld.toStdString();
}

// Amounts are aligned right, check boxes centred, and both text and office-code boxes left.
TEST(Ausdruck, AlignmentFollowsTheBoxKind)
{
    FormularModell m = Modell({{QStringLiteral("Betrag"), QStringLiteral("Textbox"), QStringLiteral("Geldbetrag")},
                               {QStringLiteral("Ja"), QStringLiteral("Checkbox"), QStringLiteral("Text")},
                               {QStringLiteral("Name"), QStringLiteral("Textbox"), QStringLiteral("Text")},
                               {QStringLiteral("Fa"), QStringLiteral("FinanzamtKuerzel"), QStringLiteral("Text")}});
    for (const char* n : {"Betrag", "Ja", "Name", "Fa"})
        Setze(m, QString::fromLatin1(n), QStringLiteral("1"));
    const druck::Ausdruck a = druck::CreateAusdruck(m, false, {});
    EXPECT_EQ(a.FelderNamens(QStringLiteral("txt_Betrag"))[0]->Ausrichtung, Qt::AlignRight);
    EXPECT_EQ(a.FelderNamens(QStringLiteral("txt_Ja"))[0]->Ausrichtung, Qt::AlignHCenter);
    EXPECT_EQ(a.FelderNamens(QStringLiteral("txt_Name"))[0]->Ausrichtung, Qt::AlignLeft);
    EXPECT_EQ(a.FelderNamens(QStringLiteral("txt_Fa"))[0]->Ausrichtung, Qt::AlignLeft);
}

// A box with no text gives no item, but a FinanzamtAdresse box gives a multi-line item even when
// empty. MultiBox is indexed from 0, so MultiBox[2] is the third box, FA2, while Setze counts from
// 1.
TEST(Ausdruck, EmptyBoxesGiveNoItemButAnEmptyAddressBoxGivesAnEmptyOne)
{
    FormularModell m = Modell({{QStringLiteral("Leer")},
                               {QStringLiteral("FAAdresse"), QStringLiteral("FinanzamtAdresse"), QStringLiteral("Text")},
                               {QStringLiteral("FA2"), QStringLiteral("FinanzamtAdresse"), QStringLiteral("Text")}});
    ASSERT_EQ(m.MultiBox.size(), 3u);
    m.MultiBox[2].Text = QStringLiteral("Finanzamt Wien\r\nPostfach 1");
    const druck::Ausdruck a = druck::CreateAusdruck(m, false, {});
    EXPECT_TRUE(a.FelderNamens(QStringLiteral("txt_Leer")).empty());
    const auto leer = a.FelderNamens(QStringLiteral("txt_FAAdresse"));
    ASSERT_EQ(leer.size(), 1u);
    EXPECT_TRUE(leer[0]->Text.isEmpty());
    EXPECT_TRUE(leer[0]->MultiLine);
    const auto voll = a.FelderNamens(QStringLiteral("txt_FA2"));
    ASSERT_EQ(voll.size(), 1u);
    EXPECT_EQ(voll[0]->Text, QStringLiteral("Finanzamt Wien\r\nPostfach 1")) << "printed as it stands";
}

// --- The account number ----------------------------------------------------------------------

TEST(Ausdruck, TheAccountNumberSpreadsOverItsCells)
{
    // Each character, blanks included, is an item of its own. The items start at 1500 + 284·k and
    // are 300 wide. The first is named txt_KontoNr and the later ones take suffixes from _2 on.
    const Messung messung;
    for (const QString& konto : {QStringLiteral("1"), QStringLiteral("AT12 3456"), QStringLiteral("AT611904300234573201")}) {
        FormularModell m = Modell({{QStringLiteral("KontoNr"), QStringLiteral("Textbox"), QStringLiteral("Text"),
                                    QRect(1500, 9000, 20 * 284, 260)}});
        Setze(m, QStringLiteral("KontoNr"), konto);
        const druck::Ausdruck a = druck::CreateAusdruck(m, false, {});
        const auto& felder = a.Seiten[0].Felder;
        ASSERT_EQ(felder.size(), static_cast<size_t>(konto.size())) << konto.toStdString();
        for (qsizetype k = 0; k < konto.size(); ++k) {
            const druck::Textfeld& t = felder[static_cast<size_t>(k)];
            EXPECT_EQ(t.Name, k == 0 ? QStringLiteral("txt_KontoNr") : QStringLiteral("txt_KontoNr_%1").arg(k + 1));
            EXPECT_DOUBLE_EQ(t.Rechteck.left(), 1500 + 284 * k);
            EXPECT_DOUBLE_EQ(t.Rechteck.top(), 9000);
            EXPECT_DOUBLE_EQ(t.Rechteck.width(), 300);
            EXPECT_EQ(t.Text, konto.mid(k, 1)) << "a blank is a character of its own";
        }
        // The control copy prints it whole.
        const druck::Ausdruck k = druck::CreateAusdruck(m, true, Modus(1));
        ASSERT_EQ(k.FelderNamens(QStringLiteral("txt_KontoNr")).size(), 1u);
        EXPECT_EQ(k.FelderNamens(QStringLiteral("txt_KontoNr"))[0]->Text, konto.left(30));
    }
}

// --- The mark ------------------------------------------------------------------------------

TEST(Ausdruck, TheControlCopyCarriesItsMarkOnPageOne)
{
    // Filled boxes on page 2 only: the mark is on page 1 all the same.
    FormularModell m = Modell({{QStringLiteral("Zwei"), QStringLiteral("Textbox"), QStringLiteral("Text"),
                                QRect(1000, 1000, 2000, 260), 2}},
                              {QSize(10000, 16000), QSize(10000, 16000)});
    Setze(m, QStringLiteral("Zwei"), QStringLiteral("A"));
    // Mode 2 with 2.54 cm at the top: factor 0.91, the page at (450, 1440).
    const druck::Ausdruck k = druck::CreateAusdruck(m, true, Modus(2, 100, 0, 0, 2.54, 0));
    const auto marken = k.FelderNamens(QStringLiteral("txt_Kontrollausdruck"));
    ASSERT_EQ(marken.size(), 1u);
    // The mark is the first item of page 1, even though page 1 has no filled box.
    EXPECT_EQ(marken[0], &k.Seiten[0].Felder[0]);
    EXPECT_EQ(marken[0]->Text, QStringLiteral("Kontrollausdruck für Ablage"));
    EXPECT_TRUE(Gleich(marken[0]->Rechteck, QRectF(450 + 7000, 1440 + 750, 3800, 280))) << Text(marken[0]->Rechteck);
    EXPECT_EQ(marken[0]->Groesse, 24);
    EXPECT_EQ(marken[0]->Farbe, QColor(255, 0, 0));

    const druck::Ausdruck o = druck::CreateAusdruck(m, false, Modus(4));
    EXPECT_TRUE(o.FelderNamens(QStringLiteral("txt_Kontrollausdruck")).empty());

    // Where 7000 twips from the page's corner lie too far right, the mark stays on the paper.
    const druck::Ausdruck rechts = druck::CreateAusdruck(m, true, Modus(3, 50), QSize(10000, 16000));
    const auto marke = rechts.FelderNamens(QStringLiteral("txt_Kontrollausdruck"));
    ASSERT_EQ(marke.size(), 1u);
    EXPECT_DOUBLE_EQ(marke[0]->Rechteck.right(), 10000);
    EXPECT_DOUBLE_EQ(marke[0]->Rechteck.top(), 4000 + 750);
}

TEST(Ausdruck, TheZoomShownDoesNotChangeThePrintout)
{
    // The zoom of the screen view must change neither the texts nor the rectangles.
    FormularModell m = Modell({{QStringLiteral("Name")}, {QStringLiteral("Betrag"), QStringLiteral("Textbox"),
                                                          QStringLiteral("Geldbetrag"), QRect(1000, 3000, 1200, 260)}});
    Setze(m, QStringLiteral("Name"), QStringLiteral("Maximilian Huber-Oberndorfer von Feldkirch"));
    Setze(m, QStringLiteral("Betrag"), QStringLiteral("123.456.789,00"));
    m.ZoomProzent = 50;
    const druck::Ausdruck klein = druck::CreateAusdruck(m, false, {});
    m.ZoomProzent = 200;
    const druck::Ausdruck gross = druck::CreateAusdruck(m, false, {});
    ASSERT_EQ(klein.Seiten[0].Felder.size(), 2u);
    ASSERT_EQ(gross.Seiten[0].Felder.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(klein.Seiten[0].Felder[i].Text, gross.Seiten[0].Felder[i].Text);
        EXPECT_EQ(klein.Seiten[0].Felder[i].Rechteck, gross.Seiten[0].Felder[i].Rechteck);
    }
    // Cut at the box's width at 100 % in the box font.
    EXPECT_LT(klein.Seiten[0].Felder[0].Text.size(), 2 * 41);
}

// --- Writing -------------------------------------------------------------------------------

int PdfSeiten(const QString& pfad)
{
    // Counts page objects by "/Type /Page" followed by anything but "s", which leaves out
    // "/Pages". Latin-1 maps each byte to one character. It returns -1 if the file cannot be
    // opened.
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString inhalt = QString::fromLatin1(f.readAll());
    return static_cast<int>(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

FormularModell ZweiSeiten()
{
    FormularModell m = Modell({{QStringLiteral("Name")}}, {QSize(11906, 16838), QSize(11906, 16838)});
    Setze(m, QStringLiteral("Name"), QStringLiteral("Huber"));
    return m;
}

// Writing to the same path twice replaces the file. The second PDF must hold the two form pages
// plus exactly as many pages as AnhangSeiten counts for this area.
TEST(Ausdruck, PdfHoldsTheFormPagesThenTheAppendixPages)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("L1_2014.pdf"));
    const druck::Ausdruck a = druck::CreateAusdruck(ZweiSeiten(), false, {});
    QString fehler;
    ASSERT_TRUE(druck::SchreibePdf(pfad, a, nullptr, fehler)) << fehler.toStdString();
    EXPECT_EQ(PdfSeiten(pfad), 2);

    QTextDocument anhang;
    QString lang;
    for (int i = 0; i < 400; ++i)
        lang += QStringLiteral("Zeile %1 der Erläuterungen <&%>\n").arg(i);
    anhang.setPlainText(lang);
    const int anhangSeiten = druck::AnhangSeiten(anhang, a.Seitenbereich).SeitenAnzahl();
    EXPECT_GT(anhangSeiten, 1) << "a long appendix runs over as many pages as it needs";
    ASSERT_TRUE(druck::SchreibePdf(pfad, a, &anhang, fehler)) << fehler.toStdString();
    EXPECT_EQ(PdfSeiten(pfad), 2 + anhangSeiten);
}

// The official printout of a box of character cells, as painted: one letter in each cell, the
// middle of its ink on the middle of the cell, nothing of it on a separator; "ß" keeps one cell.
TEST(Ausdruck, EachLetterPrintsCentredInItsOwnCell)
{
    struct Fall {
        const char* format;
        const char* text;
        int erste;    // the first cell that holds a letter
        int anzahl;   // cells with a letter
    };
    // The Geldbetrag drops its dot, so seven characters are right-aligned in cells 3 to 9.
    // Theresienstraße has 15 characters and keeps only its first 10.
    const Fall faelle[] = {
        {"Text", "Weißgasse", 0, 9},
        {"Text", "Theresienstraße", 0, 10},   // longer than the cells: cut, never squeezed
        {"Geldbetrag", "1.234,50", 3, 7},
    };
    constexpr int kZellen = 10;
    constexpr int kZelle = 240;   // 24 twips per point of the box's 10 points
    const QRect box(1000, 2000, kZellen * kZelle, 260);
    // A 2400 × 260 twip box becomes 600 × 65 pixels, with a 20-pixel margin on every side.
    const double s = 0.25;        // device pixels per twip: a cell is 60 pixels wide
    const int rand = 20;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        FormularModell m = Modell({{QStringLiteral("MandantName"), QStringLiteral("Textbox"),
                                    QString::fromUtf8(f.format), box, 1, kZellen}});
        Setze(m, QStringLiteral("MandantName"), QString::fromUtf8(f.text));
        const druck::Ausdruck a = druck::CreateAusdruck(m, false, {});
        QImage bild(static_cast<int>(box.width() * s) + 2 * rand, static_cast<int>(box.height() * s) + 2 * rand,
                    QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            // The page is shifted so that the box's corner lands on (rand, rand). For x that is 20
            // − 1000·0.25 = −230.
            a.ZeichneSeite(p, 0, QRectF(rand - box.x() * s, rand - box.y() * s, 11906 * s, 16838 * s));
        }
        // Ink: dark pixels inside the frame (the separators are grey, the frame's lines are left
        // out by a margin).
        const int oben = rand + 6, unten = rand + static_cast<int>(box.height() * s) - 6;
        int mitTinte = 0;
        for (int c = 0; c < kZellen; ++c) {
            const int x0 = rand + static_cast<int>(c * kZelle * s);
            const int x1 = rand + static_cast<int>((c + 1) * kZelle * s);
            int links = x1, rechts = -1;
            for (int y = oben; y < unten; ++y)
                for (int x = x0 + 3; x < x1 - 3; ++x)
                    if (qGray(bild.pixel(x, y)) < 80) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            const bool soll = c >= f.erste && c < f.erste + f.anzahl;
            EXPECT_EQ(rechts >= 0, soll) << "cell " << c;
            if (rechts < 0)
                continue;
            ++mitTinte;
            // The ink must stay 4 pixels clear of each separator, with its middle within 5 pixels
            // of the middle of the cell.
            EXPECT_GE(links, x0 + 4) << "cell " << c << ": the letter touches the separator on its left";
            EXPECT_LE(rechts, x1 - 4) << "cell " << c << ": the letter touches the separator on its right";
            EXPECT_NEAR((links + rechts) / 2.0, (x0 + x1) / 2.0, 5.0) << "cell " << c << " is not centred";
        }
        EXPECT_EQ(mitTinte, f.anzahl);
    }
}

// In mode 1 the page lies at (0, 0), so the red pixels must stay inside the mark's box at (7000,
// 750), 3800 × 280, give or take a pixel of rounding.
TEST(Ausdruck, TheMarkIsRedAndStaysInsideItsBox)
{
    FormularModell m = ZweiSeiten();
    const druck::Ausdruck k = druck::CreateAusdruck(m, true, Modus(1));
    // Two device pixels per 15 twips.
    const double s = 2.0 / 15.0;
    QImage bild(static_cast<int>(11906 * s), static_cast<int>(16838 * s), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        k.ZeichneSeite(p, 0, QRectF(0, 0, bild.width(), bild.height()));
    }
    QRect rot;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                rot |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(rot.isEmpty()) << "no red mark";
    EXPECT_GE(rot.left(), static_cast<int>(7000 * s) - 1);
    EXPECT_LE(rot.right(), static_cast<int>((7000 + 3800) * s) + 1) << "the mark runs past its box";
    EXPECT_LE(rot.bottom(), static_cast<int>((750 + 280) * s) + 1);
}

// The foot band has to lie inside the page area. Where the bottom margin is free, the band sits
// below the page's printed content (16150 twips, scaled); otherwise it goes above its top (420).
TEST(Ausdruck, TheFootLineLiesInThePagesFreeMarginInsideThePageArea)
{
    struct Fall {
        const char* was;
        bool kontroll;
        ::SeitenEinrichtung einrichtung;
        QSize bereich;
        bool unten;
    };
    const Fall faelle[] = {
        {"PDF at original size", false, {}, druck::kA4Twips, true},
        {"a printer that cannot print the lowest 4 mm, original size", false, {}, QSize(11338, 16158), false},
        {"the same printer, fitted", true, Modus(4), QSize(11338, 16158), true},
        {"PDF at 70 %", true, Modus(3, 70), druck::kA4Twips, true},
    };
    for (const Fall& f : faelle) {
        const druck::Ausdruck a = druck::CreateAusdruck(ZweiSeiten(), f.kontroll, f.einrichtung, f.bereich);
        const druck::Berichtsseite& s = a.Seiten[0];
        const QRectF band = druck::Fussband(a.Seitenbereich, &s, 16838);
        EXPECT_GE(band.top(), 0) << f.was;
        EXPECT_LE(band.bottom(), f.bereich.height()) << f.was;
        // Our pages print from 420 to 16150 twips.
        if (f.unten)
            EXPECT_GE(band.top(), s.Bild.top() + 16150 * s.Faktor) << f.was;
        else
            EXPECT_LE(band.bottom(), s.Bild.top() + 420 * s.Faktor) << f.was;
    }
    // An appendix page's band is 300 high and ends 150 above the bottom of A4: 16838 − 450.
    EXPECT_EQ(druck::Fussband(druck::kA4Twips), QRectF(0, 16838 - 450, 11906, 300)) << "appendix pages";
}

TEST(Ausdruck, TheAppendixInUnitsOfALayout)
{
    // As the appendix writer leaves it: 10 pt, an indent of one inch and a tab stop at two.
    QTextDocument anhang;
    QTextCursor c(&anhang);
    QTextBlockFormat absatz;
    absatz.setLeftMargin(1440);
    absatz.setTabPositions({QTextOption::Tab(2880, QTextOption::LeftTab)});
    c.setBlockFormat(absatz);
    QTextCharFormat zeichen;
    zeichen.setFontPointSize(10);
    c.insertText(QStringLiteral("Summe\t1.450,00"), zeichen);
    struct Fall {
        double twipsProEinheit;
        double einzug, tab;
        int pixel;
    };
    // At 15 twips per unit, 1440 becomes 96 and 2880 becomes 192. 10 pt is 200 twips, so the font
    // is 200 pixels at 1 twip per unit and 13 at 15. The text stays the same.
    for (const Fall& f : {Fall{1, 1440, 2880, 200}, Fall{15, 96, 192, 13}}) {
        const auto doc = druck::AnhangInEinheiten(anhang, f.twipsProEinheit);
        const QTextBlock b = doc->begin();
        EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), f.einzug) << f.twipsProEinheit;
        ASSERT_EQ(b.blockFormat().tabPositions().size(), 1);
        EXPECT_DOUBLE_EQ(b.blockFormat().tabPositions()[0].position, f.tab) << f.twipsProEinheit;
        EXPECT_EQ(b.begin().fragment().charFormat().intProperty(QTextFormat::FontPixelSize), f.pixel);
        EXPECT_EQ(doc->toPlainText(), anhang.toPlainText());
    }
}

// Each cell of an appendix table starts at its own tab stop, on the screen (15 twips to the
// pixel) as on paper: a padded amount wider than its column pushed the cells behind it one stop
// on, so that the reimbursement of a burden stood under "Betrag".
TEST(Ausdruck, TheAppendixsAmountsStayInTheirColumns)
{
    // This test runs without the fixture, so it resets the global content itself, before and
    // after.
    modDaten::Reset();
    modDaten::NeueTaxFormsContent();
    using namespace modFormulare;
    AnhangStilKlein(1);
    const QList<double> stopps = {4600, 5800, 7000, 8300};
    // The four tab stops, each followed by 1.
    AnhangTabulatoren(1, {4600, 1, 5800, 1, 7000, 1, 8300, 1});
    // A header row with padded cell texts, followed by two rows of AnhangBetrag amounts, one of
    // them over a million.
    AnhangZeile(1, 2, {QStringLiteral("Beschreibung (Art)"), QStringLiteral("Aufwendung"),
                       QString(9, QLatin1Char(' ')) + QStringLiteral("Ersatz"), QString(8, QLatin1Char(' ')) + QStringLiteral("Betrag")});
    AnhangZeile(1, 1, {QStringLiteral("Zahnersatz (Krankheitskosten)"), AnhangBetrag(vb::Variant(9800.0)),
                       AnhangBetrag(vb::Variant(300.0)), AnhangBetrag(vb::Variant(9500.0))});
    AnhangZeile(1, 1, {QStringLiteral("Brille"), AnhangBetrag(vb::Variant(1234567.0)), AnhangBetrag(vb::Variant(0.0)),
                       AnhangBetrag(vb::Variant(1234567.0))});
    const QTextDocument& anhang = modDaten::TaxFormsContent->L1.RTF();
    for (const double twipsProEinheit : {15.0, 1.0}) {
        const auto doc = druck::AnhangInEinheiten(anhang, twipsProEinheit);
        // 12000 twips are wide enough for each row to stay on one line, which the test asserts.
        doc->setTextWidth(12000 / twipsProEinheit);
        int zeilen = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QStringList zellen = b.text().split(QLatin1Char('\t'));
            if (zellen.size() != 4)
                continue;
            ++zeilen;
            // Called only so that the block is laid out before its first line is read.
            doc->documentLayout()->blockBoundingRect(b);
            const QTextLine zeile = b.layout()->lineAt(0);
            ASSERT_EQ(b.layout()->lineCount(), 1);
            int pos = 0;
            std::vector<double> x;
            for (const QString& zelle : zellen) {
                // pos moves past each cell and its tab, so each x is where a cell starts. Cell k
                // must start (stop k − 4600) / twips per unit after cell 1: at 15 twips per unit,
                // cell 2 starts 80 units after it.
                x.push_back(zeile.cursorToX(pos));
                pos += static_cast<int>(zelle.size()) + 1;
            }
            for (size_t k = 2; k < x.size(); ++k)
                EXPECT_NEAR(x[k] - x[1], (stopps[static_cast<qsizetype>(k) - 1] - stopps[0]) / twipsProEinheit, 1.0)
                    << b.text().toStdString() << ", cell " << k << ", " << twipsProEinheit << " twips per unit";
        }
        // Three rows have four cells: the header and the two amounts.
        EXPECT_EQ(zeilen, 3);
    }
    modDaten::Reset();
}

TEST(Ausdruck, ThePageAreaOfAPrinterIsItsPrintableArea)
{
    QTemporaryDir dir;
    QPdfWriter geraet(dir.filePath(QStringLiteral("a.pdf")));
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 20, 10, 20),
                                     QPageLayout::Millimeter));
    // SetHochformat turns the device to portrait and returns its printable area in twips, at 1440
    // / 25.4 twips per millimetre.
    const QSize bereich = druck::SetHochformat(geraet);
    EXPECT_EQ(geraet.pageLayout().orientation(), QPageLayout::Portrait);
    // 210 − 20 mm wide, 297 − 40 mm high, in twips.
    EXPECT_NEAR(bereich.width(), 190 * 1440 / 25.4, 1);
    EXPECT_NEAR(bereich.height(), 257 * 1440 / 25.4, 1);
}

TEST(Ausdruck, ADeviceThatCannotBeOpenedPrintsNothingAndSaysSo)
{
    // The folder does not exist, so the device cannot open. Drucke returns −1 and fills in a
    // message.
    QPdfWriter geraet(QStringLiteral("/nonexistent-folder/a.pdf"));
    const druck::Ausdruck a = druck::CreateAusdruck(ZweiSeiten(), false, {});
    QString fehler;
    EXPECT_EQ(druck::Drucke(geraet, a, nullptr, fehler), -1);
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(Ausdruck, AnUnwritableTargetIsReported)
{
    QTemporaryDir dir;
    const druck::Ausdruck a = druck::CreateAusdruck(ZweiSeiten(), false, {});
    // Both a missing folder and a path that is a folder fail with a message, and the directory
    // stays empty.
    for (const QString& pfad : {dir.filePath(QStringLiteral("fehlt/L1.pdf")), dir.path()}) {
        QString fehler;
        EXPECT_FALSE(druck::SchreibePdf(pfad, a, nullptr, fehler)) << pfad.toStdString();
        EXPECT_FALSE(fehler.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

// When the painting callback returns −1, SchreibePdf fails with the callback's reason. The older
// file at that path keeps its content and no temporary file is left.
TEST(Ausdruck, AFailingPainterKeepsTheOldFileAndLeavesNoOther)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("L1_2014.pdf"));
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    const druck::Ausdruck a = druck::CreateAusdruck(ZweiSeiten(), false, {});
    QString fehler;
    // The painter gives up after the first page.
    const bool ok = druck::SchreibePdf(
        pfad, a.Seitenbereich,
        [&](QPagedPaintDevice& geraet, QString& grund) {
            QPainter p(&geraet);
            a.ZeichneSeite(p, 0, QRectF(0, 0, geraet.width(), geraet.height()));
            grund = QStringLiteral("Papierstau");
            return -1;
        },
        fehler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(fehler, QStringLiteral("Papierstau"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

}  // namespace
