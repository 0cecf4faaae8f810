// The rules of the E6 run that no table says: which kinds and sheets go out under which index,
// the partner numbers of continuation sheets, the sums and agreements over a property's
// sheets, the annexes' renames and dates, the office code, and the pre-step.

#include "Bibliothekslauf.h"

#include "Elementtabellen.h"
#include "XsdPruefung.h"

#include <QFile>
#include <QSet>

namespace {

// The E6 fixture adds to the library-run base an office text and a two-part tax number on the E6
// main form, so each test starts from a run that can name its office and its taxpayer.
class E6Lauf : public Bibliothekslauf {
protected:
    void SetUp() override
    {
        // The base is set up first, because the keys below go into the content it prepares.
        Bibliothekslauf::SetUp();
        inhalt.E6.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
        // The number is split after its third character: a number "123456789" would give "123"
        // here and "456789" below.
        inhalt.E6.AddKeyValue(QStringLiteral("Steuernummer1"), stNr.left(3));
        inhalt.E6.AddKeyValue(QStringLiteral("Steuernummer2"), stNr.mid(3));
    }
    // Writes e6.xml under the base's path with the fixture's source and options; the tests then
    // read the recorded library calls and the document.
    modXML::Exportergebnis Export() { return modXML::XMLExportE6(Pfad("e6.xml"), q, optionen); }
    void Setze(long formNr, const char* kasten, const QString& wert)
    {
        // The value goes to instance 0 of the form, the only instance these tests fill; the box
        // name is read as Latin-1.
        inhalt.GetSpecificFormObject(formNr, 0)->AddKeyValue(QString::fromLatin1(kasten), wert);
    }
    // The AddValue calls of a code, as "element=value".
    QStringList Aufrufe(const QString& code, int index) const
    {
        // Keeps each recorded AddValue call whose tail is exactly ', "code", index)' and returns
        // what lies between: for E6AGW and 0, 'AddValue("Gesellschaft", "Huber OG", "E6AGW", 0)'
        // yields '"Gesellschaft", "Huber OG"', with its quotes and comma.
        QStringList r;
        // The tail holds the quoted code and the closing parenthesis, so index 1 does not match a
        // call with index 11, and code E6b does not match XE6b.
        const QString schluss = QStringLiteral(", \"%1\", %2)").arg(code).arg(index);
        for (const QString& a : lib.Aufrufe())
            if (a.startsWith(QLatin1String("AddValue(")) && a.endsWith(schluss))
                r << a.mid(9).chopped(schluss.size());
        return r;
    }
    // The (code, index) of every pass, in order: a pass begins with its first row.
    QStringList Durchgaenge(const QString& erstesElement) const
    {
        // Counts one pass for each call of the given first element and gives its code and index:
        // 'AddValue("EinkuenfteLF", "", "E6AGW", 0)' leaves 'E6AGW", 0)' after the last '", "',
        // and 'E6AGW, 0' once the quotes and the parenthesis are removed.
        QStringList r;
        const QString anfang = QStringLiteral("AddValue(\"%1\", ").arg(erstesElement);
        for (const QString& a : lib.Aufrufe())
            if (a.startsWith(anfang))
                r << a.section(QStringLiteral("\", \""), -1).remove(QLatin1Char('"')).remove(QLatin1Char(')'));
        return r;
    }
};

// One row of the kinds table: the forms that hold a partnership name, and the passes of each annex
// that must follow.
struct ArtFall {
    std::vector<long> formulare;   // the E6a and E6a-1 forms that hold a text
    const char* e6a;               // the passes of E6a as "code, index" joined by " | "
    // The E6a-1 passes, in the same form; an empty text means that no pass goes out.
    const char* e6a1;
};

class Arten : public E6Lauf, public ::testing::WithParamInterface<ArtFall> {};

TEST_P(Arten, KindsCountFromZeroForE6aAndFromOneForE6a1)
{
    for (const long n : GetParam().formulare)
        Setze(n, "Gesellschaft", QStringLiteral("Huber OG"));
    Export();
    // EinkuenfteLF and Bet1KZ9915 are the first rows of an E6a and an E6a-1 pass, so their calls
    // mark where each pass begins.
    EXPECT_EQ(Durchgaenge(QStringLiteral("EinkuenfteLF")).join(QStringLiteral(" | ")), QLatin1String(GetParam().e6a));
    EXPECT_EQ(Durchgaenge(QStringLiteral("Bet1KZ9915")).join(QStringLiteral(" | ")), QLatin1String(GetParam().e6a1));
    // The partner annex follows each E6a-1 pass with its code and index.
    EXPECT_EQ(Durchgaenge(QStringLiteral("SUM_WJ1")), Durchgaenge(QStringLiteral("Bet1KZ9915")));
    const QStringList alle = lib.Aufrufe();
    // Starting at 1 keeps alle[i - 1] in range; each SUM_WJ1 row must come right after a
    // Bet4KZ9396 row, so no other call falls between the E6a-1 table and its annex.
    for (int i = 1; i < alle.size(); ++i) {
        if (alle[i].startsWith(QLatin1String("AddValue(\"SUM_WJ1\""))) {
            EXPECT_TRUE(alle[i - 1].startsWith(QLatin1String("AddValue(\"Bet4KZ9396\""))) << alle[i].toStdString();
        }
    }
}

// E6a passes count from 0 and go L+F, SA, GW, whatever order the forms are listed in; E6a-1 passes
// count from 1 and only over the kinds that have an E6a-1 form, so in the last row the SA pass
// gets index 1 although three E6a passes go out.
INSTANTIATE_TEST_SUITE_P(Tabelle, Arten, ::testing::Values(
    ArtFall{{}, "", ""},
    ArtFall{{32, 33}, "E6AGW, 0", "E6A-1GW, 1"},
    ArtFall{{28, 32, 29, 33}, "E6AL+F, 0 | E6AGW, 1", "E6A-1L+F, 1 | E6A-1GW, 2"},
    ArtFall{{28, 30, 32, 31}, "E6AL+F, 0 | E6ASA, 1 | E6AGW, 2", "E6A-1SA, 1"}));

// A trade, an agricultural and a self-employment partnership with the same figures: each file
// says which kind its annexes are, and each holds against the schema.
TEST_F(E6Lauf, EachKindOfPartnershipWritesItsOwnFile)
{
    // The kind's E6a form and the opening tags its two annexes must carry; its E6a-1 form is the
    // next number, as the loop below uses it.
    struct Art {
        long e6a;
        const char* e6aElement;
        const char* e6a1Element;
    };
    const Art arten[] = {{32, "<E6A index=\"0\" art=\"E6AGW\">", "<E6A1 index=\"1\" art=\"E6A-1GW\">"},
                         {28, "<E6A index=\"0\" art=\"E6AL+F\">", "<E6A1 index=\"1\" art=\"E6A-1L+F\">"},
                         {30, "<E6A index=\"0\" art=\"E6ASA\">", "<E6A1 index=\"1\" art=\"E6A-1SA\">"}};
    // The bytes of each file are gathered, so that three distinct entries prove that no two kinds
    // wrote the same file.
    QSet<QByteArray> dateien;
    for (const Art& art : arten) {
        // Each kind gets a fresh content and source, so no form of an earlier kind reaches the
        // next file.
        clsTaxFormsContent gesellschaft;
        InhaltsFormularquelle quelle{gesellschaft};
        gesellschaft.E6.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
        gesellschaft.E6.AddKeyValue(QStringLiteral("Steuernummer1"), stNr.left(3));
        gesellschaft.E6.AddKeyValue(QStringLiteral("Steuernummer2"), stNr.mid(3));
        for (const long n : {art.e6a, art.e6a + 1}) {
            gesellschaft.GetSpecificFormObject(n, 0)->AddKeyValue(QStringLiteral("Gesellschaft"), QStringLiteral("Huber OG"));
            gesellschaft.GetSpecificFormObject(n, 0)->AddKeyValue(QStringLiteral("Bet1Name"), QStringLiteral("Anna Huber"));
        }
        // "12.345,67" must reach the file as 12345.67: the thousands dot is dropped and the comma
        // becomes a point.
        gesellschaft.GetSpecificFormObject(art.e6a, 0)->AddKeyValue(QStringLiteral("KZ9040"), QStringLiteral("12.345,67"));
        // Each kind writes its own file, named after its E6a form, e.g. e6-32.xml.
        const QString pfad = dir.filePath(QStringLiteral("e6-%1.xml").arg(art.e6a));
        const modXML::Exportergebnis e = modXML::XMLExportE6(pfad, quelle, optionen);
        // The test stops at the first kind whose file is not written, and the message shows that
        // run's findings and error.
        ASSERT_TRUE(e.Geschrieben) << art.e6a << ": " << e.Befundtext.toStdString() << e.Fehler.toStdString();
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray datei = f.readAll();
        QString grund;
        // The file is checked against the E6 schema found under the program directory; when it
        // fails, grund holds the reason.
        EXPECT_TRUE(XsdPruefung::PruefeDatei(datei, xmlexport::SchemaPfad(QStringLiteral(PELLINOR_PROGRAM_DIR), QStringLiteral("E6")),
                                             grund))
            << art.e6a << ": " << grund.toStdString();
        EXPECT_TRUE(datei.contains(art.e6aElement)) << datei.toStdString();
        EXPECT_TRUE(datei.contains(art.e6a1Element)) << datei.toStdString();
        EXPECT_TRUE(datei.contains("<KZ9040 type=\"kz\">12345.67</KZ9040>"));
        dateien.insert(datei);
    }
    EXPECT_EQ(dateien.size(), 3) << "three kinds, three different files";
}

TEST(E6Schema, AnAnnexWithoutItsKindOrOfAnotherKindIsRefused)
{
    const QString schema = xmlexport::SchemaPfad(QStringLiteral(PELLINOR_PROGRAM_DIR), QStringLiteral("E6"));
    // Builds a complete E6 file with one declaration around the given annex text, so that only the
    // annex differs between the checks below.
    auto datei = [](const char* annex) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ERKLAERUNGS_UEBERMITTLUNG><INFO_DATEN>"
                          "<ART_IDENTIFIKATIONSBEGRIFF>FASTNR</ART_IDENTIFIKATIONSBEGRIFF><PAKET_NR>1</PAKET_NR>"
                          "<DATUM_ERSTELLUNG type=\"datum\">2015-03-20</DATUM_ERSTELLUNG>"
                          "<UHRZEIT_ERSTELLUNG type=\"uhrzeit\">09:07:02</UHRZEIT_ERSTELLUNG>"
                          "<ANZAHL_ERKLAERUNGEN>1</ANZAHL_ERKLAERUNGEN></INFO_DATEN>"
                          "<ERKLAERUNG art=\"E6\"><SATZNR>1</SATZNR><ALLGEMEINE_DATEN><ANBRINGEN>E6</ANBRINGEN><ZR>2014</ZR>"
                          "</ALLGEMEINE_DATEN>")
               + annex + "</ERKLAERUNG></ERKLAERUNGS_UEBERMITTLUNG>";
    };
    QString grund;
    EXPECT_TRUE(XsdPruefung::PruefeDatei(datei("<E6A index=\"0\" art=\"E6AL+F\"><Gesellschaft>Huber OG</Gesellschaft></E6A>"),
                                         schema, grund))
        << grund.toStdString();
    // Each of the next three must be refused: an E6A without art, an E6A whose art belongs to
    // E6a-1, and an E6A1 without art.
    EXPECT_FALSE(XsdPruefung::PruefeDatei(datei("<E6A index=\"0\"><Gesellschaft>Huber OG</Gesellschaft></E6A>"), schema, grund));
    EXPECT_FALSE(XsdPruefung::PruefeDatei(datei("<E6A index=\"0\" art=\"E6A-1GW\"><Gesellschaft>Huber OG</Gesellschaft></E6A>"),
                                          schema, grund));
    EXPECT_FALSE(XsdPruefung::PruefeDatei(datei("<E6A1 index=\"1\"><Gesellschaft>Huber OG</Gesellschaft></E6A1>"), schema, grund));
}

TEST_F(E6Lauf, EveryPassSendsItsWholeTables)
{
    Setze(32, "Gesellschaft", QStringLiteral("Huber OG"));
    Setze(33, "Gesellschaft", QStringLiteral("Huber OG"));
    Export();
    // Only the partnership name is set, yet each pass sends its whole table, so these counts are
    // fixed by the tables; the E6A-1GW count also takes in the partner annex, which goes out under
    // the same code and index.
    EXPECT_EQ(Aufrufe(QStringLiteral("E6"), 0).size(), 45);
    EXPECT_EQ(Aufrufe(QStringLiteral("E61"), 0).size(), 81);
    EXPECT_EQ(Aufrufe(QStringLiteral("E6AGW"), 0).size(), 154);
    EXPECT_EQ(Aufrufe(QStringLiteral("E6A-1GW"), 1).size(), 96 + 203);
}

struct BlattFall {
    std::vector<std::pair<int, const char*>> blaetter;   // sheet number (1-10), "Einheitswert"
    const char* erwartet;   // per sheet sent: "index:first partner element"
};

class Blaetter : public E6Lauf, public ::testing::WithParamInterface<BlattFall> {};

TEST_P(Blaetter, ASheetContinuesThePropertyOfTheSheetSentBeforeIt)
{
    // Sheet n is form 33 + n, so sheets 1 to 10 are forms 34 to 43; each gets a partnership name
    // and the Einheitswert of its property.
    for (const auto& [blatt, einheitswert] : GetParam().blaetter) {
        Setze(33 + blatt, "Gesellschaft", QStringLiteral("Huber OG"));
        Setze(33 + blatt, "Einheitswert", QString::fromUtf8(einheitswert));
    }
    Export();
    QStringList gesehen;
    const QStringList alle = lib.Aufrufe();
    // Each E6b pass is found by its Gesellschaft row; its index is the last ', ' part without the
    // parenthesis, and the call nine rows later shows which partner number the sheet starts with.
    // Nine more calls must follow each such row.
    for (int i = 0; i < alle.size(); ++i) {
        if (!alle[i].startsWith(QLatin1String("AddValue(\"Gesellschaft\"")) || !alle[i].contains(QLatin1String("\"E6b\"")))
            continue;
        // Row 10 is the first partner's name.
        gesehen << alle[i].section(QStringLiteral(", "), -1).chopped(1) + QLatin1Char(':')
                       + alle[i + 9].section(QLatin1Char('"'), 1, 1);
    }
    EXPECT_EQ(gesehen.join(QLatin1Char(' ')), QLatin1String(GetParam().erwartet));
}

// Sheets that follow one another with the same Einheitswert share one index and number their
// partners on by four per sheet (Bet1, Bet5, Bet9); a new value starts the next index at Bet1
// again. Empty values never join two sheets, and the values are compared as typed, so a trailing
// blank makes a different property.
INSTANTIATE_TEST_SUITE_P(Tabelle, Blaetter, ::testing::Values(
    BlattFall{{{2, "11 111-1-1111/1"}, {5, "22 222-2-2222/2"}}, "1:Bet1Name 2:Bet1Name"},
    BlattFall{{{1, "11 111-1-1111/1"}, {2, "11 111-1-1111/1"}, {3, "11 111-1-1111/1"}, {4, "22 222-2-2222/2"}},
              "1:Bet1Name 1:Bet5Name 1:Bet9Name 2:Bet1Name"},
    BlattFall{{{1, ""}, {2, ""}}, "1:Bet1Name 2:Bet1Name"},
    // The first sheet sent starts a property, whatever the form below it holds.
    BlattFall{{{3, "11 111-1-1111/1"}}, "1:Bet1Name"},
    // A sheet left out does not part a property.
    BlattFall{{{1, "11 111-1-1111/1"}, {3, "11 111-1-1111/1"}}, "1:Bet1Name 1:Bet5Name"},
    BlattFall{{{1, "11 111-1-1111/1"}, {2, "11 111-1-1111/1 "}}, "1:Bet1Name 2:Bet1Name"}));

TEST_F(E6Lauf, ContinuationSheetsNumberEveryPartnerRowOn)
{
    // Two sheets of one property: the rows of the second sheet must go out renumbered, and the box
    // AFA1618Bet4 under the name Bet4AFA1618.
    for (const long n : {34L, 35L}) {
        Setze(n, "Einheitswert", QStringLiteral("11 111-1-1111/1"));
        Setze(n, "Bet1KZ9480", QStringLiteral("10,00"));
        Setze(n, "AFA1618Bet4", QStringLiteral("20,00"));
        Setze(n, "Bet1KZ9409", QStringLiteral("30,00"));
    }
    Export();
    const QStringList e6b = Aufrufe(QStringLiteral("E6b"), 1);
    // Each element goes out once: the first sheet keeps Bet1 and Bet4, and the second shifts them
    // by four, to Bet5 and Bet8.
    for (const char* element : {"Bet1KZ9480", "Bet5KZ9480", "Bet4AFA1618", "Bet8AFA1618", "Bet1KZ9409", "Bet5KZ9409"})
        EXPECT_EQ(e6b.filter(QStringLiteral("\"%1\"").arg(QLatin1String(element))).size(), 1) << element;
    EXPECT_TRUE(e6b.filter(QStringLiteral("AFA1618Bet")).isEmpty());
    // E6b indices start at 1.
    EXPECT_TRUE(Aufrufe(QStringLiteral("E6b"), 0).isEmpty()) << "no element goes out with index 0";
    // "20,00" from the second sheet reaches the document as 20.00, under its shifted name.
    EXPECT_TRUE(lib.Dokument().contains("<Bet8AFA1618 type=\"kz\">20.00</Bet8AFA1618>"));
}

TEST_F(E6Lauf, SumsAddUpOverAPropertyAndItsOtherRowsMustAgree)
{
    // Three sheets of one property: the same sum and address everywhere, a different partnership
    // name on the second sheet and none on the third.
    const std::pair<long, const char*> blaetter[] = {{34, "Huber OG"}, {35, "Huber KG"}, {36, ""}};
    for (const auto& [n, gesellschaft] : blaetter) {
        Setze(n, "Einheitswert", QStringLiteral("11 111-1-1111/1"));
        Setze(n, "Gesellschaft", QString::fromUtf8(gesellschaft));
        Setze(n, "SummeKZ9410", QStringLiteral("1.000,50"));
        Setze(n, "Lageadresse", QStringLiteral("Ring 1"));
    }
    const modXML::Exportergebnis e = Export();
    // The sum adds up over the three sheets, 3 × 1000.50 = 3001.50; the address, equal on all of
    // them, goes out once, and so does the first sheet's name.
    EXPECT_TRUE(lib.Dokument().contains("<SummeKZ9410 type=\"kz\">3001.50</SummeKZ9410>")) << lib.Dokument().toStdString();
    EXPECT_TRUE(lib.Dokument().contains("<Lageadresse>Ring 1</Lageadresse>"));
    EXPECT_TRUE(lib.Dokument().contains("<Gesellschaft>Huber OG</Gesellschaft>"));
    // Only the sheet that contradicts is a finding; an empty box on a sheet is none.
    EXPECT_EQ(e.Befundtext,
              QStringLiteral("E6b\nGesellschaft\nDas 2. Blatt enthält „Huber KG“, das 1. Blatt desselben Unterformulars "
                             "(Index 1) aber „Huber OG“; der Wert muss auf allen Blättern gleich sein.\n"));
    // A contradiction is a finding, and the file is not written.
    EXPECT_FALSE(e.Geschrieben);
}

TEST_F(E6Lauf, E6cGoesOutOnlyWhenOfferedAndItsNoUnderTheCodeOfOld)
{
    // With no E6c box filled, no call is made under either spelling of the code, and the document
    // has no E6C element.
    Export();
    EXPECT_TRUE(lib.Aufrufe().filter(QStringLiteral("\"E6c\""), Qt::CaseInsensitive).isEmpty());
    EXPECT_FALSE(lib.Dokument().contains("<E6C"));

    Setze(45, "OptionSVBauernNein", QStringLiteral("X"));
    Setze(45, "Bet6Steuernummer", QStringLiteral("123/4567"));
    const modXML::Exportergebnis e = Export();
    // The checkbox alone goes out under the upper-case code E6C, while the 69 rows counted next go
    // out under E6c, since that count matches the code exactly, case included.
    EXPECT_EQ(lib.Aufrufe().filter(QStringLiteral("\"OptionSVBauernNein\"")),
              QStringList{QStringLiteral("AddValue(\"OptionSVBauernNein\", \"X\", \"E6C\", 0)")});
    EXPECT_EQ(Aufrufe(QStringLiteral("E6c"), 0).size(), 69);
    // In the document, X becomes J and Bet6Steuernummer is written as BET6Steuernummer, indented
    // with tabs and ended by CR LF.
    EXPECT_TRUE(lib.Dokument().contains("<E6C index=\"0\">\r\n\t\t\t<OptionSVBauernNein>J</OptionSVBauernNein>\r\n"
                                        "\t\t\t<BET6Steuernummer>123/4567</BET6Steuernummer>\r\n\t\t</E6C>"))
        << lib.Dokument().toStdString();
    EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
}

TEST_F(E6Lauf, PartnersAnnexRenamesAndTheOfficeCode)
{
    // Form 44's box Bet3KZ930_B must go out in E61 as Bet3KZ930, with its value unchanged.
    Setze(44, "Bet3KZ930_B", QStringLiteral("12,00"));
    Setze(44, "FaKuerzel", QStringLiteral("FA 07 Wien"));
    // The main form gets the same office text, so the E61 copy and the E6 code name the same
    // office.
    inhalt.E6.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 07 Wien"));
    Export();
    const QStringList e61 = Aufrufe(QStringLiteral("E61"), 0);
    EXPECT_EQ(e61.filter(QStringLiteral("KZ930")).filter(QStringLiteral("Bet3")),
              QStringList{QStringLiteral("\"Bet3KZ930\", \"12,00\"")});
    // E61 sends the office text whole, while the first E6 row sends only the two-digit code taken
    // from that text.
    EXPECT_EQ(e61.filter(QStringLiteral("FaKuerzel")), QStringList{QStringLiteral("\"FaKuerzel\", \"FA 07 Wien\"")});
    EXPECT_EQ(Aufrufe(QStringLiteral("E6"), 0).first(), QStringLiteral("\"FaKuerzel\", \"07\""));
    // Call 0 is not checked; call 1 must set the representative, with the office code and the
    // number, before any element goes out.
    EXPECT_EQ(lib.Aufrufe()[1], QStringLiteral("SetSteuerlVertreter(\"07\", \"%1\")").arg(GueltigeSteuernummer()))
        << "the representative before the first element";
}

class Datum : public E6Lauf, public ::testing::WithParamInterface<DatumFall> {};

// A partner's date reaches the written file, or the run names the box and its text: it never
// leaves a file the run calls clean without the date.
TEST_P(Datum, PartnerDatesReachTheFileOrAreAFinding)
{
    const DatumFall& f = GetParam();
    // The typed date goes into the E6a-1 GW form, whose pass has index 1.
    Setze(33, "Bet2DATUM3", QString::fromUtf8(f.kasten));
    const modXML::Exportergebnis e = Export();
    // The library gets the date with dots inserted when it can be read, and the typed text
    // otherwise; the helper then checks the document or the finding.
    EXPECT_EQ(Aufrufe(QStringLiteral("E6A-1GW"), 1).filter(QStringLiteral("Bet2DATUM3")),
              QStringList{QStringLiteral("\"Bet2DATUM3\", \"%1\"").arg(QString::fromUtf8(f.gesendet))});
    DatumImDokumentOderBefund(e, "e6.xml", "E6A-1GW", "Bet2DATUM3", f);
}

// Eight digits, even after leading words, gain their dots, and a dotted date passes as typed; too
// few digits, a day the calendar lacks, or words alone are sent unchanged and must give the quoted
// finding.
INSTANTIATE_TEST_SUITE_P(Tabelle, Datum, ::testing::Values(
    DatumFall{"01032013", "01.03.2013", "2013-03-01", ""},
    DatumFall{"Datum 01032013", "01.03.2013", "2013-03-01", ""},
    // The way the rest of the program has dates typed.
    DatumFall{"01.03.2014", "01.03.2014", "2014-03-01", ""},
    DatumFall{"0103201", "0103201", nullptr,
              "„0103201“ ist kein gültiges Datum. Erwartet wird ein Datum im Format TT.MM.JJJJ."},
    DatumFall{"31022013", "31022013", nullptr, "„31022013“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht."},
    DatumFall{"31.02.2014", "31.02.2014", nullptr,
              "„31.02.2014“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht."},
    DatumFall{"im März", "im März", nullptr, "„im März“ ist kein gültiges Datum. Erwartet wird ein Datum im Format TT.MM.JJJJ."}));

TEST_F(E6Lauf, PreStepShowsE61AndTheOfferedAnnexesTradeFirstAndEndsOnE6)
{
    for (const long n : {28L, 29L, 32L, 33L, 36L, 45L})
        Setze(n, "Gesellschaft", QStringLiteral("Huber OG"));
    // Runs only the pre-step; the source records every form switch it makes.
    modXML::CalcWertformelE6Subs(q);
    QStringList formulare;
    // The form number of each switch text lies between the first '(' and the next ','.
    for (const QString& w : q.Wechsel())
        formulare << w.section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0);
    // Form 44 comes first, then the trade pair 32 and 33 before the pair 28 and 29, then 36 and
    // 45; the run ends on 27, which stays the main form.
    EXPECT_EQ(formulare.join(QLatin1Char(' ')), QStringLiteral("44 32 33 28 29 36 45 27"));
    EXPECT_EQ(q.Hauptformular(), 27);
}

TEST_F(E6Lauf, CleanRunShowsTheDoneDialogWith27)
{
    // A run with only the fixture's header data writes the file and shows the done dialog once,
    // with 27.
    const modXML::Exportergebnis e = Export();
    EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
    EXPECT_EQ(fertig, QList<long>{27});
}

}  // namespace
