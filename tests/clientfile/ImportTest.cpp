// The text imports on the shipped masks: reading and decoding the files, the annual VAT values
// (U1) and the E1a values of a business, each with the file's failures changing nothing.

#include "ClientFileFixture.h"
#include "Betragstexte.h"
#include "Conversion.h"
#include "ImportDatei.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "SeenFlags.h"
#include "TreeNodes.h"
#include "modImport.h"
#include "modMandant.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests the text imports on the shipped masks. ImportZeilen splits lines and LiesBetragsDatei
// parses a period line followed by "code;amount" lines; DecodeText turns code-page or UTF-8 bytes
// into text. ImportU1 and ImportE1A write parsed amounts into "ZZZ_" fields, and cmdImport_Click
// asks for a file through the prompt stub and dispatches by caption. The ImportTest fixture starts
// a new client with the changed flag cleared, writes file contents into a temporary directory, and
// reads the last prompt's text. Every failing file is expected to leave fields, the U1 mask node,
// seen flags and the changed flag untouched. Both parameterised suites run the shared
// betragstexte::kZeilen table.
vb::Variant Get(const QString& field, const QString& suffix = QString())
{
    // With an empty suffix no key is passed, so the call addresses the field without an instance.
    const vb::Variant k(suffix);
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbGet,
                                 QStringLiteral("test"), suffix.isEmpty() ? nullptr : &k);
}

void Let(const QString& field, const vb::Variant& value, const QString& suffix)
{
    // Copied because MyCallByName takes a non-const pointer to the value.
    vb::Variant v = value;
    const vb::Variant k(suffix);
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbLet,
                          QStringLiteral("test"), &k, &v);
}

// Message parts are compared exactly, so any change to the wording must be made here too.
const QString kKeinBetrag =
    QStringLiteral("ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen Dreiergruppen, "
    "Vorzeichen nur vorne, zum Beispiel 1.234,56 oder 60.000,-)");
const QString kNichtsImportiert = QStringLiteral("\nEs wurde nichts importiert.");
const QString kKeineU1Kennzahl = QStringLiteral(
    "In der Datei wurde keine Kennzahl der Umsatzsteuererklärung mit einem Betrag gefunden. Es wurde nichts importiert.");

const QString kKeineDatei = QStringLiteral(
    "Hierbei handelt es sich um keine gültige Import-Datei für den Quandor.\n"
    "Bitte kontrollieren Sie Ihre Auswahl und exportieren Sie gegebenenfalls Ihre Daten \n"
    "nochmals aus der Kontavo Buchhaltung.");

class ImportTest : public ClientProgram {
protected:
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::Mandant_Neu(false);
        modDaten::SetzeDatenGeaendert(false);
    }
    // Only the last prompt counts; with no prompt at all the result is empty.
    QString Meldung() const { return prompts_.asked().isEmpty() ? QString() : prompts_.asked().last().text; }
    bool Gesehen(const QString& maske) const
    {
        // The mask's row in Maskentabelle is found through ErmittleBKArrInd.
        return modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(maske)].WasSeen;
    }
    QString Datei(const QByteArray& inhalt)
    {
        // n_ counts up, giving import1.txt, import2.txt and so on, so each call writes a fresh
        // file.
        const QString pfad = dir_.filePath(QStringLiteral("import%1.txt").arg(++n_));
        QFile f(pfad);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // The directory and its files are removed when the fixture is destroyed.
    QTemporaryDir dir_;
    int n_ = 0;
};

TEST(ImportDatei, LinesSplitAtCrLfAndLfAndAmountsReadTheAustrianWay)
{
    // CR LF and a lone LF both end a line, and a final terminator adds no empty line.
    EXPECT_EQ(modImport::ImportZeilen("a\r\nb\nc\r\n"), (QStringList{"a", "b", "c"}));
    // LF CR also counts as one terminator, and a lone CR splits: a, LF CR, b, LF CR, empty, LF CR,
    // c, CR, d, LF CR gives the five entries.
    EXPECT_EQ(modImport::ImportZeilen("a\n\rb\n\r\n\rc\rd\n\r"), (QStringList{"a", "b", "", "c", "d"}));
    // Empty input still gives one empty line.
    EXPECT_EQ(modImport::ImportZeilen(""), (QStringList{""}));
    const auto d = modImport::LiesBetragsDatei("01.01.2014-31.12.2014\r\n001;12.345,67\r\n\r\n011;-1\r\n");
    ASSERT_TRUE(d.periodeGueltig);
    ASSERT_EQ(d.zeilen.size(), 2u);
    EXPECT_EQ(d.zeilen[0].code, "001");
    EXPECT_DOUBLE_EQ(d.zeilen[0].betrag, 12345.67);
    EXPECT_EQ(d.zeilen[1].zeile, 4);
    const struct {
        const char* text;
        bool periode;
        int fehlerZeile;
    } faelle[] = {
        {"2014-01-01-2014-12-31\n", false, 0},    {"01.01.2014\n", false, 0},
        {"01.01.2014-31.12.2014\n001;x\n", true, 2}, {"01.01.2014-31.12.2014\n001\n", true, 2},
        {"01.01.2014-31.12.2014\n\n001;1\n", true, 0}, {"01.01.2014-31.12.2014\n001;1\n002;1e308\n", true, 3},
    };
    for (const auto& f : faelle) {
        const auto e = modImport::LiesBetragsDatei(f.text);
        EXPECT_EQ(e.periodeGueltig, f.periode) << f.text;
        EXPECT_EQ(e.fehlerZeile, f.fehlerZeile) << f.text;
    }
}

// Every amount of an import file is read by the amount box's rule: the table of typed texts as
// the amount of a line between two good ones.
class BetragInDerDatei : public ::testing::TestWithParam<betragstexte::Zeile> {};

TEST_P(BetragInDerDatei, IsTakenAsTheAmountBoxTakesIt)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text =
        QStringLiteral("01.01.2014-31.12.2014\r\n9021;1\r\n9040;") + QString::fromUtf8(z.text) + QStringLiteral("\r\n9230;2\r\n");
    const modImport::BetragsDatei d = modImport::LiesBetragsDatei(text);
    ASSERT_TRUE(d.periodeGueltig);
    if (z.ergebnis == betragstexte::Ergebnis::Betrag) {
        EXPECT_EQ(d.fehlerZeile, 0) << d.meldung.toStdString();
        ASSERT_EQ(d.zeilen.size(), 3u);
        // The middle record is the tested one.
        EXPECT_DOUBLE_EQ(d.zeilen[1].betrag, z.wert);
    } else {
        EXPECT_EQ(d.fehlerZeile, 3);
        EXPECT_TRUE(d.meldung.startsWith(QStringLiteral("Zeile 3, Kennzahl 9040: „"))) << d.meldung.toStdString();
        EXPECT_TRUE(d.meldung.contains(z.ergebnis == betragstexte::Ergebnis::ZuGross ? QStringLiteral("ist zu groß")
                                                                                   : QStringLiteral("ist kein gültiger Betrag")))
            << d.meldung.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Texte, BetragInDerDatei, ::testing::ValuesIn(betragstexte::kZeilen));

TEST(ImportDatei, Windows1252AndUtf8DecodeTheSame)
{
    // "€ Größe" in the code page, and in UTF-8 with and without its mark.
    const QString erwartet = QStringLiteral("€ Größe „x“");
    // The same text as code-page bytes; DecodeText must give it back as the UTF-8 forms do.
    EXPECT_EQ(modMain::DecodeText(QByteArray("\x80 Gr\xf6\xdf" "e \x84x\x93")), erwartet);
    EXPECT_EQ(modMain::DecodeText(erwartet.toUtf8()), erwartet);
    // With the mark in front the result is the same, so the mark is dropped.
    EXPECT_EQ(modMain::DecodeText(QByteArray("\xef\xbb\xbf") + erwartet.toUtf8()), erwartet);
}

TEST_F(ImportTest, U1CodesGoToTheirFieldsAndFlags)
{
    // Mixes zero amounts, unknown codes ("1", "abc"), a repeated 022 and a zero 012 in one file.
    ASSERT_TRUE(modImport::ImportU1("01.01.2014-31.12.2014\r\n001;0,00\r\n011;100,00\r\n090;250,50\r\n"
                                    "065;10,00\r\n066;0\r\n1;7\r\nabc;5\r\n022;1\r\n022;2\r\n012;0\r\n",
                                    "u1.txt"));
    EXPECT_TRUE(vb::IsTicked(Get("HabeU1")));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists("U1"));
    // A zero amount leaves its field empty.
    EXPECT_TRUE(vb::TextOf(Get("U001")).isEmpty());
    EXPECT_TRUE(vb::IsTicked(Get("UHabeUStFr")));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("U011")), 100.0);
    EXPECT_TRUE(vb::IsTicked(Get("UHabeBericht")));
    EXPECT_EQ(vb::TextOf(Get("UBerWegen")), "Import Kontavo Varnel");
    // Code 090 lands in UBerSonst and also ticks UHabeBericht and fills UBerWegen.
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("UBerSonst")), 250.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("U065")), 10.0);
    // Code 065 marks the VStBer mask as seen.
    EXPECT_TRUE(Gesehen("VStBer"));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("U022")), 2.0);   // the later line wins
    EXPECT_FALSE(vb::IsTicked(Get("UHabeIE")));
    EXPECT_TRUE(modDaten::DatenGeaendert());
    // Unknown codes are passed over without a message box.
    EXPECT_EQ(prompts_.count("MsgBox"), 0);
}

// The annual VAT values as the import writes them: the table of typed texts as the amount of
// code 022, between a good line and the end, through the import button; what the rule reads
// is written, the rest refused naming the line, the code and the text, with nothing written.
class U1Betrag : public ImportTest, public ::testing::WithParamInterface<betragstexte::Zeile> {};

TEST_P(U1Betrag, IsWrittenAsTheAmountBoxTakesIt)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    prompts_.AnswerFile(Datei("01.01.2014-31.12.2014\r\n011;100,00\r\n022;" + text.toUtf8() + "\r\n"));
    // The caption selects the U1 import.
    modImport::cmdImport_Click("Import U30-Jahreswerte");
    if (z.ergebnis == betragstexte::Ergebnis::Betrag) {
        EXPECT_EQ(prompts_.count("MsgBox"), 0) << Meldung().toStdString();
        EXPECT_DOUBLE_EQ(vb::CDbl(Get("U011")), 100.0);
        // A zero amount leaves the field empty, as with 001 above.
        if (z.wert == 0)
            EXPECT_TRUE(vb::TextOf(Get("U022")).isEmpty());
        else
            EXPECT_EQ(vb::CDbl(Get("U022")), z.wert);
        return;
    }
    EXPECT_TRUE(Meldung().contains(QStringLiteral("Zeile 3, Kennzahl 022: „"))) << Meldung().toStdString();
    EXPECT_TRUE(Meldung().contains(z.ergebnis == betragstexte::Ergebnis::ZuGross ? QStringLiteral("ist zu groß")
                                                                                : kKeinBetrag))
        << Meldung().toStdString();
    EXPECT_FALSE(vb::IsTicked(Get("HabeU1")));
    EXPECT_TRUE(vb::TextOf(Get("U011")).isEmpty());
    EXPECT_TRUE(vb::TextOf(Get("U022")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texte, U1Betrag, ::testing::ValuesIn(betragstexte::kZeilen));

// A file with nothing to write leaves the annual return switched off and says so: it used to
// switch it and its masks on, show the empty mask and say nothing.
TEST_F(ImportTest, AU1FileWithNothingToWriteChangesNothingAndSaysSo)
{
    const struct {
        const char* name;
        const char* inhalt;
    } faelle[] = {
        {"the period alone", "01.01.2014-31.12.2014\r\n"},
        {"the period and blank lines", "01.01.2014-31.12.2014\r\n\r\n\t\r\n"},
        {"unknown codes only", "01.01.2014-31.12.2014\r\n1;7\r\nabc;5\r\n\r\n999;\t12,50\r\n"},
        {"known codes with 0 only", "01.01.2014-31.12.2014\r\n011;0\r\n065;0,00\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Prompts are cleared per case, so Meldung shows only this case's message.
        prompts_.clear();
        prompts_.AnswerFile(Datei(f.inhalt));
        // True means the caption was handled (see the Lohnzettel case below), not that anything
        // was imported.
        EXPECT_TRUE(modImport::cmdImport_Click("Import U30-Jahreswerte"));
        // Known codes whose amounts are all 0 count as nothing to write.
        EXPECT_EQ(Meldung(), kKeineU1Kennzahl);
        EXPECT_FALSE(vb::IsTicked(Get("HabeU1")));
        EXPECT_FALSE(modDaten::MaskenBaum().Exists("U1"));
        EXPECT_FALSE(vb::IsTicked(Get("UHabeUStFr")));
        EXPECT_FALSE(Gesehen("VStBer"));
        EXPECT_FALSE(modDaten::DatenGeaendert());
    }
}

// As people type a file by hand: blank lines between groups of codes, tabs around codes and
// amounts.
TEST_F(ImportTest, AU1FileWithBlankLinesAndTabsImports)
{
    // Tabs around code, ";" and amount are trimmed, and "1.234,56" becomes 1234.56.
    prompts_.AnswerFile(Datei("01.01.2014-31.12.2014\r\n\r\n011;\t100,00\r\n\t\r\n\t022\t;\t1.234,56\t\r\n\r\n\r\n"));
    EXPECT_TRUE(modImport::cmdImport_Click("Import U30-Jahreswerte"));
    EXPECT_EQ(prompts_.count("MsgBox"), 0) << Meldung().toStdString();
    EXPECT_TRUE(vb::IsTicked(Get("HabeU1")));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists("U1"));
    EXPECT_TRUE(vb::IsTicked(Get("UHabeUStFr")));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("U011")), 100.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("U022")), 1234.56);
}

TEST_F(ImportTest, AU1FileWithABadLineChangesNothing)
{
    const QString fehler = QStringLiteral("Fehler beim Importieren der U30-Jahreswerte.");
    const struct {
        const char* text;
        QString meldung;
    } faelle[] = {
        {"01.01.2014-31.12.2014\r\n011;100,00\r\n022;zwölf\r\n",
         fehler + "\n\nZeile 3, Kennzahl 022: „zwölf“ " + kKeinBetrag + "." + kNichtsImportiert},
        {"01.01.2014-31.12.2014\r\n011;100,00\r\n\r\n022;1E+17\r\n",
         fehler + "\n\nZeile 4, Kennzahl 022: „1E+17“ " + kKeinBetrag + "." + kNichtsImportiert},
        {"01.01.2014-31.12.2014\r\n011;100,00\r\n022;99.999.999.999.999.999,99\r\n",
         fehler + "\n\nZeile 3, Kennzahl 022: „99.999.999.999.999.999,99“ ist zu groß (höchstens 9.999.999.999.999,99)."
             + kNichtsImportiert},
        {"01.01.2014-31.12.2014\r\n011;100,00\r\n022 1\r\n",
         fehler + "\n\nZeile 3: „022 1“ – zwischen Kennzahl und Betrag fehlt das „;“." + kNichtsImportiert},
        {"", fehler},
        {"2014-01-01-2014-12-31\r\n011;100,00\r\n", kKeineDatei},
    };
    for (const auto& f : faelle) {
        prompts_.clear();
        EXPECT_FALSE(modImport::ImportU1(f.text, "u1.txt"));
        EXPECT_EQ(Meldung(), f.meldung) << f.text;
        EXPECT_FALSE(vb::IsTicked(Get("HabeU1")));
        EXPECT_FALSE(vb::IsTicked(Get("UHabeUStFr")));
        EXPECT_TRUE(vb::TextOf(Get("U011")).isEmpty());
        EXPECT_FALSE(modDaten::MaskenBaum().Exists("U1"));
        EXPECT_FALSE(modDaten::DatenGeaendert());
    }
}

TEST_F(ImportTest, TheImportButtonReadsTheChosenFileAndRefusesABinaryOne)
{
    // The explicit length of 30 bytes keeps the NUL and the CR after it; a NUL-terminated
    // constructor would stop before the NUL. The file is then refused as not an import file.
    prompts_.AnswerFile(Datei(QByteArray("01.01.2014-31.12.2014\r\n011;1\0\r\n", 30)));
    EXPECT_TRUE(modImport::cmdImport_Click("Import U30-Jahreswerte"));
    EXPECT_EQ(Meldung(), kKeineDatei);
    EXPECT_FALSE(vb::IsTicked(Get("HabeU1")));
    // The first prompt is the file dialog with its filter text.
    EXPECT_EQ(prompts_.asked().first().kind, "OpenFile");
    EXPECT_EQ(prompts_.asked().first().text, "Textdatei (*.txt)|*.txt");

    prompts_.clear();
    prompts_.AnswerFile(Datei("01.01.2014-31.12.2014\r\n011;1,5\r\n"));
    EXPECT_TRUE(modImport::cmdImport_Click("Import U30-Jahreswerte"));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("U011")), 1.5);

    // Cancelled: nothing; and a caption of another import is not served here.
    prompts_.AnswerFile(QString());
    EXPECT_TRUE(modImport::cmdImport_Click("Import E1a"));
    EXPECT_FALSE(modImport::cmdImport_Click("Import Lohnzettel"));
    EXPECT_FALSE(modImport::cmdImport_Click("Import"));
}

// A business whose profit codes KZ9040 and BetriebKZ9021 are enabled, visible and on masks of its
// own; KZ9230 is enabled but hidden.
class E1aTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        modMaske::EnsureInstance(QStringLiteral("Betrieb"), {1});
        for (const char* feld : {"KZ9040", "BetriebKZ9021", "KZ9230", "SUBGEW_1"}) {
            // Items are keyed "field|1" for business 1, each marked enabled and visible.
            modDaten::FelderAktiv.SetItem(QString::fromLatin1(feld) + "|1", vb::Variant("1"));
            modDaten::FeldEVisible.SetItem(QString::fromLatin1(feld) + "|1", vb::Variant("1"));
        }
        // KZ9230 stays enabled but is hidden, to show a hidden field gets no value.
        modDaten::FeldEVisible.SetItem("KZ9230|1", vb::Variant("0"));
        for (const char* feld : {"KZ9040", "BetriebKZ9021", "KZ9230", "SUBGEW_1"}) {
            // Creates the node of each field's mask for business 1 when it is missing.
            const QString knoten = modMaske::GetMaskeZuFeld(QString::fromLatin1(feld)) + "|1";
            if (!modDaten::MaskenBaum().Exists(knoten))
                modMaske::MacheSichtbarKnoten(knoten);
        }
        // Selects business 1 in the tree, the business the import is expected to fill.
        modDaten::MaskenBaum().Select("Betrieb|1");
        // Setting up fields changes data, so the flag is cleared after it.
        modDaten::SetzeDatenGeaendert(false);
    }
    void Flag(const char* feld) { Let(QString::fromLatin1(feld), vb::Variant("1"), "|1"); }
};

TEST_F(E1aTest, ThePeriodMustFitTheWayOfProfitDetermination)
{
    const QString b43 = QStringLiteral(
        "Bei der gewählten Gewinnermittlungsart müssen Beginn und Ende des zu \n"
        "importierenden Zeitraumes innerhalb des Kalenderjahres 2014 liegen.\n\nDie ausgewählte Datei kann nicht "
        "importiert werden, bitte überprüfen Sie Ihre Auswahl.");
    const QString b5 = QStringLiteral(
        "Bei der gewählten Gewinnermittlungsart muß das Ende des zu importierenden \n"
        "Zeitraumes innerhalb des Kalenderjahres 2014 liegen.\n\nDie ausgewählte Datei kann nicht importiert "
        "werden, bitte überprüfen Sie Ihre Auswahl.");
    const struct {
        const char* flag;   // nullptr: none
        const char* periode;
        bool passt;
    } faelle[] = {
        {nullptr, "01.03.2012-28.02.2013", true},
        {"BetriebGewinnB43", "01.01.2014-31.12.2014", true},
        {"BetriebGewinnB43", "01.12.2013-30.11.2014", false},
        {"BetriebGewinnB41", "01.02.2014-31.01.2015", false},
        {"BetriebGewinnB5", "01.07.2013-30.06.2014", true},   // 11 months
        {"BetriebGewinnB5", "01.12.2013-31.12.2014", true},   // 12 months, though 13 are covered
        {"BetriebGewinnB5", "01.01.2013-31.12.2014", false},  // 23 months
        {"BetriebGewinnB5", "01.07.2014-30.06.2015", false},  // ends in 2015
    };
    for (const auto& f : faelle) {
        // All three method flags are cleared per case, so only the case's flag is set.
        for (const char* g : {"BetriebGewinnB41", "BetriebGewinnB43", "BetriebGewinnB5"})
            Let(QString::fromLatin1(g), vb::Variant("0"), "|1");
        if (f.flag != nullptr)
            Flag(f.flag);
        // Empty before each import, so success shows 5.0, failure shows empty, and no overwrite
        // question appears.
        Let("KZ9040", vb::Variant(), "|1");
        prompts_.clear();
        const bool ok = modImport::ImportE1A(QString::fromLatin1(f.periode) + "\r\n9040;5,00\r\n", "e1a.txt");
        EXPECT_EQ(ok, f.passt) << f.periode;
        if (f.passt) {
            EXPECT_EQ(Meldung(), "E1a-Import erfolgreich.");
            EXPECT_DOUBLE_EQ(vb::CDbl(Get("KZ9040", "|1")), 5.0);
        } else {
            // Methods other than B5 share the message for a period inside the calendar year.
            EXPECT_EQ(Meldung(), QString(f.flag == QLatin1String("BetriebGewinnB5") ? b5 : b43)) << f.periode;
            EXPECT_TRUE(vb::TextOf(Get("KZ9040", "|1")).isEmpty());
        }
    }
}

TEST_F(E1aTest, TheOverwriteQuestionListsFilledTargetsAndOnlyTheGatesLetValuesIn)
{
    // A stored 0 counts as filled and is listed.
    Let("KZ9040", vb::Variant(0.0), "|1");        // a stored 0 is a value
    // SUBGEW_1 is the field code 9289G fills, and it is listed as 9289G.
    Let("SUBGEW_1", vb::Variant(7.0), "|1");      // its code is listed under its real field
    // Empty targets such as 9021 are not listed, and unknown codes such as 1234 and KZ are passed
    // over.
    Let("BetriebKZ9021", vb::Variant(), "|1");
    const QString text = "01.01.2014-31.12.2014\r\n9040;100,00\r\n\r\n9289G;3\r\n9021;4\r\n9230;9\r\n"
                         "1234;1\r\nKZ;2\r\n";
    prompts_.AnswerMsgBox(prompt::vbNo);
    // Answering No writes nothing, not even the unlisted 9021.
    EXPECT_FALSE(modImport::ImportE1A(text, "e1a.txt"));
    EXPECT_EQ(prompts_.asked().last().text,
              "Bei folgenden Kennzahlen wurden schon Werte eingetragen:\n\n- 9040\n- 9289G\n\n"
              "Sollen diese Werte überschrieben werden?");
    EXPECT_EQ(prompts_.asked().last().style, prompt::vbYesNo | prompt::vbQuestion);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("SUBGEW_1", "|1")), 7.0);
    EXPECT_TRUE(vb::TextOf(Get("BetriebKZ9021", "|1")).isEmpty());

    prompts_.AnswerMsgBox(prompt::vbYes);
    EXPECT_TRUE(modImport::ImportE1A(text, "e1a.txt"));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("KZ9040", "|1")), 100.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("SUBGEW_1", "|1")), 3.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("BetriebKZ9021", "|1")), 4.0);
    // Enabled but hidden, so the import leaves it empty.
    EXPECT_TRUE(vb::TextOf(Get("KZ9230", "|1")).isEmpty());   // hidden
    EXPECT_TRUE(modDaten::DatenGeaendert());
}

// Codes padded with blanks and lines ended by LF CR import like plain ones; a file none of whose
// codes reaches a field says so instead of "erfolgreich"; a file longer than any export is
// refused before a line is taken.
TEST_F(E1aTest, PaddedCodesImportAndOnlyAnImportSaysItSucceeded)
{
    const struct {
        const char* name;
        QString text;
        bool ok;
        const char* meldung;
    } faelle[] = {
        {"padded", "01.01.2014-31.12.2014\r\n 9040 ;5,00\r\n\t9021\t; 4 \r\n", true, "E1a-Import erfolgreich."},
        {"LF CR", "01.01.2014-31.12.2014\n\r9040;5,00\n\r9021;4\n\r", true, "E1a-Import erfolgreich."},
        {"no code reaches a field", "01.01.2014-31.12.2014\r\n1234;5,00\r\nKZ;4\r\n", false,
         "In der Datei wurde keine Kennzahl gefunden, die in diesen Betrieb importiert werden kann. Es wurde nichts "
         "importiert."},
        {"too many lines",
         "01.01.2014-31.12.2014\r\n" + QStringLiteral("9040;1\r\n").repeated(modImport::kMaxBetragsZeilen), false,
         "Fehler beim Importieren\n\nDie Datei hat mehr als 5000 Zeilen.\nEs wurde nichts importiert."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Fields and flag are reset per case, so each case's outcome stands alone.
        Let("KZ9040", vb::Variant(), "|1");
        Let("BetriebKZ9021", vb::Variant(), "|1");
        modDaten::SetzeDatenGeaendert(false);
        prompts_.clear();
        EXPECT_EQ(modImport::ImportE1A(f.text, "e1a.txt"), f.ok);
        EXPECT_EQ(Meldung(), QString::fromUtf8(f.meldung));
        // The changed flag is set only when the import succeeds.
        EXPECT_EQ(modDaten::DatenGeaendert(), f.ok);
        if (f.ok) {
            EXPECT_DOUBLE_EQ(vb::CDbl(Get("KZ9040", "|1")), 5.0);
            EXPECT_DOUBLE_EQ(vb::CDbl(Get("BetriebKZ9021", "|1")), 4.0);
        } else {
            EXPECT_TRUE(vb::TextOf(Get("KZ9040", "|1")).isEmpty());
        }
    }
}

TEST_F(E1aTest, AFileWithABadLineChangesNothing)
{
    EXPECT_FALSE(modImport::ImportE1A("01.01.2014-31.12.2014\r\n9040;1\r\n9021;vier\r\n", "e1a.txt"));
    EXPECT_EQ(Meldung(), "Fehler beim Importieren\n\nZeile 3, Kennzahl 9021: „vier“ " + kKeinBetrag + "." + kNichtsImportiert);
    EXPECT_FALSE(modImport::ImportE1A("01.01.2014-31.12.2014\r\n9040;1\r\n9021\r\n", "e1a.txt"));
    // Without a period line the file is not taken as an import file.
    EXPECT_FALSE(modImport::ImportE1A("9040;1\r\n", "e1a.txt"));
    EXPECT_EQ(Meldung(), kKeineDatei);
    EXPECT_TRUE(vb::TextOf(Get("KZ9040", "|1")).isEmpty());
    EXPECT_FALSE(modDaten::DatenGeaendert());
}

// An amount the box would not take refuses the whole file, read from disk as the button reads
// it: the good lines before it are not written either, and the message names the line.
TEST_F(E1aTest, AnAmountTheBoxWouldRefuseRefusesTheFileWhole)
{
    const struct {
        const char* betrag;
        const char* grund;
    } faelle[] = {
        {"1e308", "ist kein gültiger Betrag"},   {"31.02.2014", "ist kein gültiger Betrag"},
        {"&H10", "ist kein gültiger Betrag"},    {"(5)", "ist kein gültiger Betrag"},
        {"1.2.3", "ist kein gültiger Betrag"},   {"99.999.999.999.999.999,99", "ist zu groß"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.betrag);
        prompts_.clear();
        prompts_.AnswerFile(Datei("01.01.2014-31.12.2014\r\n9021;\t4,00\r\n\r\n9040;" + QByteArray(f.betrag) + "\r\n"));
        EXPECT_TRUE(modImport::cmdImport_Click("Import E1a"));
        EXPECT_TRUE(Meldung().startsWith("Fehler beim Importieren\n\nZeile 4, Kennzahl 9040: „" + QString::fromUtf8(f.betrag)
                                         + "“ " + QString::fromUtf8(f.grund)))
            << Meldung().toStdString();
        EXPECT_TRUE(Meldung().endsWith(kNichtsImportiert));
        EXPECT_TRUE(vb::TextOf(Get("BetriebKZ9021", "|1")).isEmpty());
        EXPECT_TRUE(vb::TextOf(Get("KZ9040", "|1")).isEmpty());
        EXPECT_FALSE(modDaten::DatenGeaendert());
    }
    // The message as a whole, for the probe's file.
    prompts_.AnswerFile(Datei("01.01.2014-31.12.2014\r\n9040;1e308\r\n"));
    EXPECT_TRUE(modImport::cmdImport_Click("Import E1a"));
    EXPECT_EQ(Meldung(), "Fehler beim Importieren\n\nZeile 2, Kennzahl 9040: „1e308“ " + kKeinBetrag + "." + kNichtsImportiert);
}

}  // namespace
