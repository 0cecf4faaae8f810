// The rules of the E1 run that no table says: the professional-group periods and flat rates,
// the children test, the countries, the annex indexes and the pre-step.

#include "Bibliothekslauf.h"

#include "Berater.h"
#include "modFormulare.h"

namespace {

// Fixture for E1 runs: on top of the common ground it fills E1 with office 09 and the valid tax
// number split into two boxes, and routes the flat-rate count through `pauschalen` so each test
// can set it.
class E1Lauf : public Bibliothekslauf {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it resets the data, installs the prompts, wires `lib`
        // into `optionen` and sets `stNr`, which the lines below read.
        Bibliothekslauf::SetUp();
        // The lambda captures `this`, so every Export reads `pauschalen` as it stands at that
        // moment rather than at SetUp.
        optionen.berufPauschAnz = [this] { return pauschalen; };
        inhalt.E1.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"));
        // The first three characters go to the first box and the rest to the second.
        inhalt.E1.AddKeyValue(QStringLiteral("Steuernummer1"), stNr.left(3));
        inhalt.E1.AddKeyValue(QStringLiteral("Steuernummer2"), stNr.mid(3));
    }
    // Each call runs the E1 export over the current content into e1.xml in the temporary directory
    // and returns the result with its findings.
    modXML::Exportergebnis Export() { return modXML::XMLExportE1(Pfad("e1.xml"), q, optionen); }
    // The calls of one sub-form, as "element=value@index".
    QStringList Aufrufe(const QString& code) const
    {
        QStringList r;
        // Matches the sub-form code as the third argument of a recorded call, e.g.
        // `AddValue("Staat", "A", "E1a", 0)` contains `, "E1a", `, while the element name right
        // after the bracket is not caught.
        const QString kennung = QStringLiteral(", \"") + code + QStringLiteral("\", ");
        for (const QString& a : lib.Aufrufe())
            if (a.startsWith(QLatin1String("AddValue(")) && a.contains(kennung))
                r << a;
        return r;
    }
    QStringList Indexe(const QString& code) const
    {
        QStringList r;
        for (const QString& a : Aufrufe(code)) {
            // The last ", "-field of `AddValue("VORNAME", " Max ", "L1k", 2)` is "2)"; chopping
            // one character leaves "2". Indexes are kept in order of first appearance, without
            // repeats.
            const QString i = a.section(QStringLiteral(", "), -1).chopped(1);
            if (!r.contains(i))
                r << i;
        }
        return r;
    }
    void Instanz(clsTaxFromMultiple& liste, const QString& box, const QString& wert)
    {
        // An empty `box` leaves the new instance without any value, as a sub-form added but never
        // filled.
        const long n = liste.AddSubForm();
        if (!box.isEmpty())
            liste.GetSpecificObject(n)->AddKeyValue(box, wert);
    }

    int pauschalen = 0;
};

// One row of the period table: `von` is the box text, `gesendet` what BG1ZRVON carries, and
// `befund` whether the format finding must appear.
struct ZeitraumFall {
    const char* von;
    const char* gesendet;   // nullptr: nothing sent
    bool befund;
};

class Zeitraum : public E1Lauf, public ::testing::WithParamInterface<ZeitraumFall> {};

TEST_P(Zeitraum, OnlyTheTwoPointsAreChecked)
{
    const ZeitraumFall& f = GetParam();
    inhalt.E1.AddKeyValue(QStringLiteral("EinkuenfteNSEBerufsgruppe1Zeitraum"), QString::fromUtf8(f.von));
    const modXML::Exportergebnis e = Export();
    // Filtering on the quoted name keeps only BG1ZRVON calls, not other elements whose names
    // merely contain it.
    const QStringList bg = Aufrufe(QStringLiteral("E1")).filter(QStringLiteral("\"BG1ZRVON\""));
    if (f.gesendet)
        EXPECT_EQ(bg, QStringList{QStringLiteral("AddValue(\"BG1ZRVON\", \"%1\", \"E1\", 0)").arg(QString::fromUtf8(f.gesendet))});
    else
        EXPECT_TRUE(bg.isEmpty());
    EXPECT_EQ(e.Befundtext.contains(QStringLiteral("E1\nBerufsgruppenpauschale 1 Zeitraum (Beginn)\n"
                                                   "Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM.")),
              f.befund)
        << e.Befundtext.toStdString();
}

// A full date is cut to its day and month, "1.3." and "01.03" are not sent but named, "ab.cd."
// passes unchanged because only the positions of the points are checked, and an empty box sends
// nothing and names nothing.
INSTANTIATE_TEST_SUITE_P(Tabelle, Zeitraum, ::testing::Values(
    ZeitraumFall{"01.03.2014", "01.03.", false},
    ZeitraumFall{"01.03.", "01.03.", false},
    ZeitraumFall{"1.3.", nullptr, true},
    ZeitraumFall{"01.03", nullptr, true},
    ZeitraumFall{"ab.cd.", "ab.cd.", false},
    ZeitraumFall{"", nullptr, false}));

// Each bad period makes three lines (form, box, reason); the two groups are joined by a newline
// and the text has no trailing one.
TEST_F(E1Lauf, TwoBadPeriodsMakeSixLinesOfOwnFindings)
{
    inhalt.E1.AddKeyValue(QStringLiteral("EinkuenfteNSEBerufsgruppe1Zeitraum"), QStringLiteral("1.3."));
    inhalt.E1.AddKeyValue(QStringLiteral("EinkuenfteNSEBerufsgruppe1ZeitraumBis"), QStringLiteral("31.12"));
    const modXML::Exportergebnis e = Export();
    EXPECT_EQ(e.Befundtext, QStringLiteral("E1\nBerufsgruppenpauschale 1 Zeitraum (Beginn)\n"
                                           "Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM.\n"
                                           "E1\nBerufsgruppenpauschale 1 Zeitraum (Ende)\n"
                                           "Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM."));
}

// With 0 or 2 flat rates the four Berufsgruppe rows are sent; with 3 none are, while EinkuenfteNSE
// is sent exactly once in every run.
TEST_F(E1Lauf, FlatRatesUpToTwoSendTheBlockThreeSendNone)
{
    inhalt.E1.AddKeyValue(QStringLiteral("EinkuenfteNSEBerufsgruppe2KB"), QStringLiteral("Artisten"));
    for (const int n : {0, 2, 3}) {
        pauschalen = n;
        Export();
        const QStringList block = Aufrufe(QStringLiteral("E1")).filter(QStringLiteral("Berufsgruppe"));
        EXPECT_EQ(block.size(), n <= 2 ? 4 : 0) << n << ": the two KB and the two Kostenersatz rows";
        EXPECT_EQ(Aufrufe(QStringLiteral("E1")).filter(QStringLiteral("\"EinkuenfteNSE\"")).size(), 1) << n;
    }
}

// The second child has only blanks as its name and counts as empty, yet the third keeps index 2;
// its first name goes out untrimmed, and each sent child makes 37 calls, so two give 74.
TEST_F(E1Lauf, ChildrenKeepTheirPositionsAndTheCountryAloneIsNoChild)
{
    Instanz(inhalt.L1k, QStringLiteral("NameKind1"), QStringLiteral("Anna"));
    Instanz(inhalt.L1k, QStringLiteral("NameKind1"), QStringLiteral("   "));
    Instanz(inhalt.L1k, QStringLiteral("VornameKind1"), QStringLiteral(" Max "));
    Export();
    EXPECT_EQ(Indexe(QStringLiteral("L1k")), (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(Aufrufe(QStringLiteral("L1k")).filter(QStringLiteral("\"VORNAME\"")).last(),
              QStringLiteral("AddValue(\"VORNAME\", \" Max \", \"L1k\", 2)"));
    EXPECT_EQ(Aufrufe(QStringLiteral("L1k")).size(), 2 * 37);

    inhalt.L1k.Clear();
    // An instance holding only a country is no child and sends nothing for L1k.
    Instanz(inhalt.L1k, QStringLiteral("AusbKinStaat1"), QStringLiteral("Deutschland"));
    Export();
    EXPECT_TRUE(Aufrufe(QStringLiteral("L1k")).isEmpty());
}

// " österreich " is trimmed and matched to "A", "d" goes out as typed, and "Atlantis" is not sent
// as Staat though its instance still sends under index 2. In E1b "D" becomes a finding while
// "Deutschland" is sent as "D" at index 1.
TEST_F(E1Lauf, CountriesBecomeCodesOrFindings)
{
    Instanz(inhalt.E1a, QStringLiteral("Staat"), QStringLiteral(" österreich "));
    Instanz(inhalt.E1a, QStringLiteral("Staat"), QStringLiteral("d"));
    Instanz(inhalt.E1a, QStringLiteral("Staat"), QStringLiteral("Atlantis"));
    Instanz(inhalt.E1b, QStringLiteral("VermStaat"), QStringLiteral("D"));
    Instanz(inhalt.E1b, QStringLiteral("VermStaat"), QStringLiteral("Deutschland"));
    const modXML::Exportergebnis e = Export();
    EXPECT_EQ(Aufrufe(QStringLiteral("E1a")).filter(QStringLiteral("\"Staat\"")),
              (QStringList{QStringLiteral("AddValue(\"Staat\", \"A\", \"E1a\", 0)"),
                           QStringLiteral("AddValue(\"Staat\", \"d\", \"E1a\", 1)")}));
    EXPECT_EQ(Indexe(QStringLiteral("E1a")), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Aufrufe(QStringLiteral("E1b")).filter(QStringLiteral("\"VermStaat\"")),
              QStringList{QStringLiteral("AddValue(\"VermStaat\", \"D\", \"E1b\", 1)")});
    // The two findings differ in wording ("eingegebene" against "eingebene"), so each is checked
    // with its own text.
    EXPECT_TRUE(e.Befundtext.endsWith(
        QStringLiteral("E1a - 3\nStaat\nDer eingegebene Staat entspricht keinem Staat der vorgegebenen Länderliste "
                       "(siehe Hilfe für eine Liste der gültigen Länderbezeichungen).\n"
                       "E1b - 1\nStaat\nDer eingebene Staat entspricht keinem Staat der vorgegebenen Länderliste "
                       "(siehe Hilfe für eine Liste der gültigen Länderbezeichungen).")))
        << e.Befundtext.toStdString();
}

// Findings number businesses from 1 while calls index them from 0; the generic "Leeres Formular"
// sub-form sends nothing.
TEST_F(E1Lauf, BusinessesGoWithIndexesFromZeroAndTheirFindingsCountFromOne)
{
    for (int i = 0; i < 3; ++i)
        Instanz(inhalt.E1a, QStringLiteral("Staat"), QStringLiteral("Nirgendwo"));
    inhalt.E1a.AddSubFormWithKeyAndLabel(QStringLiteral("generic"), QStringLiteral("Leeres Formular"));
    const modXML::Exportergebnis e = Export();
    EXPECT_EQ(Indexe(QStringLiteral("E1a")), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(e.Befundtext.contains(QStringLiteral("E1a - %1\nStaat\n").arg(n)));
    // Of the three unknown countries, only the first record's finding carries the full message
    // text.
    EXPECT_EQ(e.Befundtext.count(QStringLiteral("eingegebene")), 1) << "the first record only";
}

class Geschaeftsjahr : public E1Lauf, public ::testing::WithParamInterface<DatumFall> {};

// The business year's last day reaches the written file as a date, or the run names the box
// and its text: it never leaves a file the run calls clean without the date.
TEST_P(Geschaeftsjahr, DatesReachTheFileOrAreAFinding)
{
    const DatumFall& f = GetParam();
    const long n = inhalt.E1a.AddSubForm();
    inhalt.E1a.GetSpecificObject(n)->AddKeyValue(QStringLiteral("WJ_A"), QStringLiteral("1.3.2013"));
    inhalt.E1a.GetSpecificObject(n)->AddKeyValue(QStringLiteral("WJ_E"), QString::fromUtf8(f.kasten));
    const modXML::Exportergebnis e = Export();
    // The start date "1.3.2013" is padded and sent as the eight digits "01032013", and the
    // document holds it as "2013-03-01".
    EXPECT_EQ(Aufrufe(QStringLiteral("E1a")).filter(QStringLiteral("\"WJ_")),
              (QStringList{QStringLiteral("AddValue(\"WJ_A\", \"01032013\", \"E1a\", 0)"),
                           QStringLiteral("AddValue(\"WJ_E\", \"%1\", \"E1a\", 0)").arg(QString::fromUtf8(f.gesendet))}));
    const QByteArray xml = DatumImDokumentOderBefund(e, "e1.xml", "E1a", "WJ_E", f);
    if (f.imDokument)
        EXPECT_TRUE(xml.contains("<WJ_A type=\"datum\">2013-03-01</WJ_A>"));
}

// Valid dates go out as eight digits and reach the file as year-month-day; invalid ones go out as
// typed and end in a finding, "kein Datum" for its format, "31.02.2014" and "1.13.2014" for not
// being in the calendar.
INSTANTIATE_TEST_SUITE_P(Tabelle, Geschaeftsjahr, ::testing::Values(
    DatumFall{"28.02.2014", "28022014", "2014-02-28", ""},
    DatumFall{"01.03.2014", "01032014", "2014-03-01", ""},
    DatumFall{"kein Datum", "kein Datum", nullptr,
                       "„kein Datum“ ist kein gültiges Datum. Erwartet wird ein Datum im Format TT.MM.JJJJ."},
    DatumFall{"31.02.2014", "31.02.2014", nullptr,
                       "„31.02.2014“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht."},
    DatumFall{"1.13.2014", "1.13.2014", nullptr,
                       "„1.13.2014“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht."}));

TEST(DateDDMMYYYY, EightDigitsOfADate)
{
    // Day and month are padded to two digits; an empty, impossible or non-date text yields an
    // empty string.
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"1.3.2013", "01032013"}, {"01.03.2013", "01032013"}, {"", ""}, {"31.02.2013", ""}, {"Text", ""}};
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(modFormulare::DateDDMMYYYY(vb::Variant(QString::fromUtf8(ein))), QString::fromUtf8(aus)) << ein;
}

TEST_F(E1Lauf, PreStepShowsTheInstancesOfFormsTheWindowCanShowAndEndsOnE1)
{
    for (int i = 0; i < 3; ++i)
        inhalt.E1a.AddSubForm();
    inhalt.E1a.AddSubFormWithKeyAndLabel(QStringLiteral("generic"), QStringLiteral("Leeres Formular"));
    // Only forms 8 and 13 are marked as ones the window can show, so the pre-step switches to no
    // other sub-forms.
    q.SetzeDefiniert({8, 13});
    modXML::CalcWertformelE1Subs(q);
    // The expected switches count instances from 1, repeat the generic last one with True, show
    // form 13 at 0, and end on form 7, which `Hauptformular` then reports.
    EXPECT_EQ(q.Wechsel(), (QStringList{QStringLiteral("GenericTaxFromClick(8, 1, False)"),
                                        QStringLiteral("GenericTaxFromClick(8, 2, False)"),
                                        QStringLiteral("GenericTaxFromClick(8, 3, False)"),
                                        QStringLiteral("GenericTaxFromClick(8, 4, False)"),
                                        QStringLiteral("GenericTaxFromClick(8, 4, True)"),
                                        QStringLiteral("GenericTaxFromClick(13, 0, False)"),
                                        QStringLiteral("GenericTaxFromClick(7, 0, False)")}));
    EXPECT_EQ(q.Hauptformular(), 7);
}

// A value typed into the generic template sub-form is never sent; only the real instance appears,
// under index 0.
TEST_F(E1Lauf, TemplateValuesAreNeverSent)
{
    Instanz(inhalt.E1b, QStringLiteral("Name"), QStringLiteral("Haus"));
    const long v = inhalt.E1b.AddSubFormWithKeyAndLabel(QStringLiteral("generic"), QStringLiteral("Leeres Formular"));
    inhalt.E1b.GetSpecificObject(v)->AddKeyValue(QStringLiteral("Name"), QStringLiteral("Vorlage"));
    Export();
    EXPECT_EQ(Indexe(QStringLiteral("E1b")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(Aufrufe(QStringLiteral("E1b")).filter(QStringLiteral("Vorlage")).isEmpty());
}

}  // namespace
