// The wage-slip import on the shipped masks: the downloaded files read whole first, then the
// slips entered into employer instances, the benefit file into its fields; a bad file changes
// nothing.

#include "ClientFileFixture.h"
#include "Betragsregel.h"
#include "Betragstexte.h"
#include "Conversion.h"
#include "ImportFelder.h"
#include "ImportLohnzettel.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "MaskLimits.h"
#include "MaskTree.h"
#include "modImport.h"
#include "modMandant.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads a field through the registry's by-name dispatch under the "ZZZ_" prefix. An instance
// suffix such as "|1" goes in as the key argument; an empty suffix passes no argument and reads
// the single-mask field.
vb::Variant Get(const QString& field, const QString& suffix = QString())
{
    // Built even when unused, so the address handed to the call stays valid for the whole call.
    const vb::Variant k(suffix);
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbGet,
                                 QStringLiteral("test"), suffix.isEmpty() ? nullptr : &k);
}

class LohnzettelTest : public ClientProgram {
protected:
    // Each test starts from a new client whose employer instance 1 exists and is selected, with
    // the change flag cleared.
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::Mandant_Neu(false);
        modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {1});
        // The selected employer is the shown slip that the import asks about overwriting once it
        // holds data (see the pension case).
        modDaten::MaskenBaum().Select("Arbeitsgeber|1");
        // Cleared after setup, so a set flag afterwards can only come from the import, and a
        // refused import must leave it false.
        modDaten::SetzeDatenGeaendert(false);
    }
    // Writes the bytes as given, with no text conversion, so a Windows-1252 byte reaches the
    // import unchanged. A failing ASSERT here only leaves this helper, not the calling test.
    void Datei(const QString& name, const QByteArray& inhalt)
    {
        QFile f(QDir(dir_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The last question's text, or empty when none was asked; the import's final success or error
    // message is what the cases compare.
    QString Meldung() const { return prompts_.asked().isEmpty() ? QString() : prompts_.asked().last().text; }
    // A fresh folder for each test; the empty-download case relies on it holding no file.
    QTemporaryDir dir_;
};

// "&amp;lt;" gives "&lt;" and not "<", so a decoded result is not decoded again. "&nbsp;", a bare
// "&" and "&amp" without its semicolon stay as written.
TEST(DecodeXmlEntities, DecodesInOnePass)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"Firma &amp; Co", "Firma & Co"}, {"&amp;lt;", "&lt;"},   {"&lt;&gt;&quot;", "<>\""},
        {"&circ;&tilde;", "^~"},          {"5 &euro;", "5 €"},     {"&nbsp; & &amp", "&nbsp; & &amp"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(modImport::DecodeXmlEntities(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

TEST_F(LohnzettelTest, TwoSlipsAndABenefitFileFillInstancesOneAndTwo)
{
    // The first line is name;place;period. Amounts use a decimal comma and thousands dots:
    // "30.000,00" is 30000 and "4.000,50" is 4000.5. Code 260 lands in ZZ3Lohnsteuer.
    Datei("LZ1.txt", "Firma &amp; Co;Wien;01.01.-31.12.\r\n210;30.000,00\r\n245;120\r\n999;5\r\n260;4.000,50\r\n");
    // Windows-1252, and the last line without its line break.
    Datei("LZ2.txt", "B\xe4" "ckerei;Graz;01.03.-30.06.\r\n210;1.000\r\n260;99");
    // The benefit file: a period line, then "Tage" and "Betrag" rows read into ArbeitslosUntTag
    // and ArbeitslosUntH.
    Datei("AMS-2014.txt", "01.07.2014-31.12.2014\r\nTage;30\r\nBetrag;1.234,56\r\n");
    ASSERT_TRUE(modImport::LohnzettelEinlesen(dir_.path()));
    // Name and place are joined by ", ", and "&amp;" in the name is decoded.
    EXPECT_EQ(vb::TextOf(Get("EinkNsaAg", "|1")), "Firma & Co, Wien");
    // "01.01.-31.12." has day and month only; the dates take the tax year 2014.
    EXPECT_EQ(vb::TextOf(Get("EinkNsaVon", "|1")), "01.01.2014");
    EXPECT_EQ(vb::TextOf(Get("EinkNsaBis", "|1")), "31.12.2014");
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("EinkNsa210", "|1")), 30000.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("ZZ3Lohnsteuer", "|1")), 4000.5);
    // The Windows-1252 byte of LZ2 is read as "ä".
    EXPECT_EQ(vb::TextOf(Get("EinkNsaAg", "|2")), "Bäckerei, Graz");
    EXPECT_EQ(vb::TextOf(Get("EinkNsaVon", "|2")), "01.03.2014");
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("ZZ3Lohnsteuer", "|2")), 99.0);
    // Only the instances the slips fill: no spare one.
    EXPECT_TRUE(modDaten::MaskenBaum().Exists("Arbeitsgeber|2"));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists("Arbeitsgeber|3"));
    // The benefit file also ticks these two boxes.
    EXPECT_TRUE(vb::IsTicked(Get("CheckSonstSEEK")));
    EXPECT_TRUE(vb::IsTicked(Get("ArbeitslosUnt")));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("ArbeitslosUntTag")), 30.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("ArbeitslosUntH")), 1234.56);
    EXPECT_EQ(Meldung(), "Lohnzettel-Import erfolgreich.");
    EXPECT_TRUE(modDaten::DatenGeaendert());
}

// A code the portal lists without an amount writes nothing and keeps what the box held; the
// rest of the slip and of the benefit file is imported.
TEST_F(LohnzettelTest, ACodeWithoutAnAmountIsLeftOut)
{
    // Code 226 is given a value before the import; the slip's empty 226 must leave it.
    modImport::intern::Lass("EinkNsa226", "|1", vb::Variant("7"), "test");
    // "260; " counts as no amount once trimmed, so ZZ3Lohnsteuer stays empty.
    Datei("LZ1.txt", "Firma;Wien;01.01.-31.12.\r\n210;100\r\n226;\r\n260; \r\n");
    // "Tage;" without a number writes no day count; the amount is still taken.
    Datei("AMS-2014.txt", "01.07.2014-31.12.2014\r\nTage;\r\nBetrag;50\r\n");
    // Yes lets the slip go into instance 1, which already holds a value; 210 is checked there.
    prompts_.AnswerMsgBox(prompt::vbYes);
    ASSERT_TRUE(modImport::LohnzettelEinlesen(dir_.path()));
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("EinkNsa210", "|1")), 100.0);
    EXPECT_EQ(vb::TextOf(Get("EinkNsa226", "|1")), "7");
    EXPECT_TRUE(vb::TextOf(Get("ZZ3Lohnsteuer", "|1")).isEmpty());
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("ArbeitslosUntH")), 50.0);
    EXPECT_EQ(Meldung(), "Lohnzettel-Import erfolgreich.");
}

TEST_F(LohnzettelTest, APensionSetsItsSwitchAndNoPutsTheSlipIntoANewInstance)
{
    // A filled employer name makes the import ask before overwriting the shown slip.
    modImport::intern::Lass("EinkNsaAg", "|1", vb::Variant("Alt"), "test");
    Datei("LZ1.txt", "Pensionsversicherungsanstalt;Wien;01.01.-31.12.\r\n210;1\r\n");
    // No keeps "Alt" in instance 1 and places the slip in a new instance 2.
    prompts_.AnswerMsgBox(prompt::vbNo);
    ASSERT_TRUE(modImport::LohnzettelEinlesen(dir_.path()));
    EXPECT_EQ(prompts_.asked().first().text, "Soll der angezeigte Lohnzettel überschrieben werden?");
    EXPECT_EQ(vb::TextOf(Get("EinkNsaAg", "|1")), "Alt");
    EXPECT_EQ(vb::TextOf(Get("EinkNsaAg", "|2")), "Pensionsversicherungsanstalt, Wien");
    // The pension switch is set to "1" for this employer name.
    EXPECT_EQ(vb::TextOf(Get("ZZ6Pension", "|2")), "1");
}

TEST_F(LohnzettelTest, AFolderWithABadFileChangesNothing)
{
    const QString fehler = QStringLiteral("Fehler beim Importieren der Lohnzetteldaten.\n\n");
    const QString keinBetrag = QStringLiteral(
        "ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen Dreiergruppen, "
        "Vorzeichen nur vorne, zum Beispiel 1.234,56 oder 60.000,-).\n"
        "Es wurde nichts importiert.");
    const struct {
        const char* name;
        const char* inhalt;
        QString meldung;
    } faelle[] = {
        {"LZ2.txt", "Firma;Wien;01.01.-31.12.\r\n210;zehn\r\n", fehler + "Datei „LZ2.txt“, Zeile 2, Kennzahl 210: „zehn“ " + keinBetrag},
        // What the general number reading takes but no amount box would: an exponent stored 1E+17.
        {"LZ2.txt", "Firma;Wien;01.01.-31.12.\r\n210;1.000,00\r\n260;1E+17\r\n",
         fehler + "Datei „LZ2.txt“, Zeile 3, Kennzahl 260: „1E+17“ " + keinBetrag},
        {"AMS-2014.txt", "01.07.2014-31.12.2014\r\nTage;30\r\nBetrag;(5)\r\n",
         fehler + "Datei „AMS-2014.txt“, Zeile 3, Kennzahl Betrag: „(5)“ " + keinBetrag},
        {"LZ2.txt", "Firma;Wien;01.01.-31.12.\r\n210;99.999.999.999.999.999,99\r\n",
         fehler + "Datei „LZ2.txt“, Zeile 2, Kennzahl 210: „99.999.999.999.999.999,99“ ist zu groß (höchstens "
                  "9.999.999.999.999,99).\nEs wurde nichts importiert."},
        {"LZ2.txt", "Firma;Wien\r\n210;1\r\n",
         QStringLiteral("Hierbei handelt es sich um keine gültige Import-Datei für den Quandor.\nBitte kontrollieren Sie Ihre "
                        "Finanz-Online Daten und starten Sie den Import erneut.")},
        {"LZ2.txt", "Firma;Wien;01.01.31.12.\r\n210;1\r\n",
         QStringLiteral("Hierbei handelt es sich um keine gültige Import-Datei für den Quandor.\nBitte kontrollieren Sie Ihre "
                        "Finanz-Online Daten und starten Sie den Import erneut.")},
    };
    // In each case LZ1 is valid and the second file is bad, yet nothing of LZ1 is entered: every
    // file is read and checked before any field is written.
    for (const auto& f : faelle) {
        prompts_.clear();
        // Written again each round, so the valid slip is always present beside the bad file.
        Datei("LZ1.txt", "Firma;Wien;01.01.-31.12.\r\n210;1\r\n");
        Datei(f.name, f.inhalt);
        EXPECT_FALSE(modImport::LohnzettelEinlesen(dir_.path()));
        EXPECT_EQ(Meldung(), f.meldung) << f.inhalt;
        EXPECT_FALSE(vb::IsTicked(Get("ArbeitslosUnt")));
        EXPECT_TRUE(vb::TextOf(Get("EinkNsaAg", "|1")).isEmpty());
        EXPECT_FALSE(modDaten::MaskenBaum().Exists("Arbeitsgeber|2"));
        EXPECT_FALSE(modDaten::DatenGeaendert());
        // The bad file goes, so the next case sees only its own.
        QFile::remove(QDir(dir_.path()).filePath(f.name));
    }
}

// A wage slip's amount is read by the amount boxes' rule: the table of typed texts as the amount
// of code 210, stored as the rule reads it, or the whole import refused naming the file, the line,
// the code and the text.
class LohnzettelBetrag : public LohnzettelTest, public ::testing::WithParamInterface<betragstexte::Zeile> {};

TEST_P(LohnzettelBetrag, IsTakenAsTheAmountBoxTakesIt)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    // A blank amount is a code left out, not a refusal (see ACodeWithoutAnAmountIsLeftOut), so
    // this row has nothing to check here.
    if (text.trimmed().isEmpty())
        GTEST_SKIP() << "a code without an amount is left out";
    // A second code follows, so the slip stays non-empty while 210 carries the tested text.
    Datei("LZ1.txt", "Firma;Wien;01.01.-31.12.\r\n210;" + text.toUtf8() + "\r\n260;1\r\n");
    const bool ok = modImport::LohnzettelEinlesen(dir_.path());
    if (z.ergebnis == betragstexte::Ergebnis::Betrag) {
        ASSERT_TRUE(ok) << Meldung().toStdString();
        // An exact comparison: the import must store the same double as the amount box's rule.
        EXPECT_EQ(vb::CDbl(Get("EinkNsa210", "|1")), z.wert);
        return;
    }
    EXPECT_FALSE(ok);
    // The expected text is built by the amount rule's refusal, with the text trimmed and cut to 60
    // characters, and "too large" told apart from "no amount".
    EXPECT_EQ(Meldung(), QStringLiteral("Fehler beim Importieren der Lohnzetteldaten.\n\nDatei „LZ1.txt“, Zeile 2, ")
                             + betrag::Ablehnung(QStringLiteral("Kennzahl 210"), text.trimmed().left(60),
                                                 z.ergebnis == betragstexte::Ergebnis::ZuGross ? betrag::Fehler::ZuGross
                                                                                            : betrag::Fehler::KeinBetrag)
                             + QStringLiteral(".\nEs wurde nichts importiert."));
    // On refusal the field stays empty.
    EXPECT_TRUE(vb::TextOf(Get("EinkNsa210", "|1")).isEmpty());
}

// One test per row of the shared table of typed amount texts.
INSTANTIATE_TEST_SUITE_P(Texte, LohnzettelBetrag, ::testing::ValuesIn(betragstexte::kZeilen));

// An employer per slip, up to the mask's limit of 99: one slip more is refused with the add
// command's message before the first employer is made, and the client stays as it was.
TEST_F(LohnzettelTest, MoreSlipsThanEmployersMayBeChangeNothing)
{
    // Files LZ001 to LZ100, each one slip: one more than the 99 employers the mask may hold.
    for (int i = 1; i <= 100; ++i)
        Datei(QStringLiteral("LZ%1.txt").arg(i, 3, 10, QLatin1Char('0')),
              "Firma " + QByteArray::number(i) + ";Wien;01.01.-31.12.\r\n210;1\r\n");
    // Refused as a whole: employer 1 stays empty and no instance 2 is made.
    EXPECT_FALSE(modImport::LohnzettelEinlesen(dir_.path()));
    EXPECT_EQ(Meldung(), modMaske::MultipleMaxText(QStringLiteral("Arbeitsgeber")));
    EXPECT_TRUE(vb::TextOf(Get("EinkNsaAg", "|1")).isEmpty());
    EXPECT_FALSE(modDaten::MaskenBaum().Exists("Arbeitsgeber|2"));
    EXPECT_FALSE(modDaten::DatenGeaendert());

    // With 99 slips left, instance 1 and 98 new instances hold them all, the last in "|99".
    QFile::remove(QDir(dir_.path()).filePath(QStringLiteral("LZ100.txt")));
    prompts_.clear();
    EXPECT_TRUE(modImport::LohnzettelEinlesen(dir_.path()));
    EXPECT_EQ(Meldung(), QStringLiteral("Lohnzettel-Import erfolgreich."));
    EXPECT_EQ(vb::TextOf(Get("EinkNsaAg", "|99")), QStringLiteral("Firma 99, Wien"));
}

// The period as the portal's pages show it (full dates) stands; day and month alone are of the
// tax year.
TEST_F(LohnzettelTest, BothPeriodFormsGiveTheDates)
{
    // Day and month alone take the tax year; a full date keeps its own year, even 2013; a mixed
    // period and spaces around the dates are accepted.
    const struct {
        const char* periode;
        const char* von;
        const char* bis;
    } faelle[] = {
        {"01.01.-31.12.", "01.01.2014", "31.12.2014"},
        {"01.03.2014-30.06.2014", "01.03.2014", "30.06.2014"},
        {"15.02.-31.03.2014", "15.02.2014", "31.03.2014"},
        {" 01.01.2013 - 31.12.2013 ", "01.01.2013", "31.12.2013"},
    };
    for (const auto& f : faelle) {
        prompts_.clear();
        // The folder is emptied and made again, so only this case's LZ.txt is read.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        prompts_.AnswerMsgBox(prompt::vbYes);   // the first case's employer is overwritten
        Datei("LZ.txt", QByteArray("Firma;Wien;") + f.periode + "\r\n210;1\r\n");
        ASSERT_TRUE(modImport::LohnzettelEinlesen(dir_.path())) << f.periode;
        EXPECT_EQ(vb::TextOf(Get("EinkNsaVon", "|1")), QString::fromUtf8(f.von)) << f.periode;
        EXPECT_EQ(vb::TextOf(Get("EinkNsaBis", "|1")), QString::fromUtf8(f.bis)) << f.periode;
    }
}

TEST_F(LohnzettelTest, AnEmptyDownloadSaysSoWithTheTaxYear)
{
    // The folder is empty: the import fails and names the tax year.
    EXPECT_FALSE(modImport::LohnzettelEinlesen(dir_.path()));
    EXPECT_EQ(Meldung(), "Es wurden keine Lohnzetteldaten für das Jahr 2014 gefunden.");
}

// A download that writes one slip, and remembers what it was asked for.
class Abruf : public modImport::LohnzettelAbruf {
public:
    // Records the folder and year the command passed, for the test to check.
    QString ordner;
    int jahr = 0;
    bool Abrufen(const QString& o, int j) override
    {
        ordner = o;
        jahr = j;
        // Writes into the folder it was given, like a real download.
        QFile f(o + "/LZ.txt");
        f.open(QIODevice::WriteOnly);
        f.write("Firma;Linz;01.01.-31.12.\r\n210;5\r\n");
        return true;
    }
};

TEST_F(LohnzettelTest, TheButtonDownloadsIntoAPrivateFolderImportsAndDeletesTheFiles)
{
    // The per-user data folder of the tests, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // With no download set, the command does nothing and reports false.
    EXPECT_FALSE(modImport::cmdImport_Click("Import Lohnzettel"));   // no download installed
    Abruf abruf;
    modImport::SetLohnzettelAbruf(&abruf);
    // A file placed in the folder beforehand; the empty folder at the end shows it was removed
    // along with the download.
    QFile alt(modImport::LohnzettelOrdner() + "/alt.txt");
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    EXPECT_TRUE(modImport::cmdImport_Click("Import Lohnzettel"));
    // Reset before the local object goes out of scope.
    modImport::SetLohnzettelAbruf(nullptr);
    EXPECT_EQ(abruf.jahr, 2014);
    EXPECT_EQ(vb::TextOf(Get("EinkNsaAg", "|1")), "Firma, Linz");
    EXPECT_TRUE(QDir(abruf.ordner).entryList(QDir::Files).isEmpty());
    // The folder must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(abruf.ordner) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

}  // namespace
