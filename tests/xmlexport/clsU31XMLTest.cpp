// The U31 writer: the allocation lines with their tax types, amounts and periods, the referred
// period, the messages of check, and the file it writes.

#include "ScriptedPrompt.h"
#include "XmlSchreiber.h"
#include "XsdPruefung.h"
#include "clsU31XML.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Equality over both fields lets whole lists be compared with one EXPECT_EQ.
struct Meldung {
    QString feld, text;
    bool operator==(const Meldung& o) const { return feld == o.feld && text == o.text; }
};
// Lets gtest print a Meldung as "field: text" when a list comparison fails.
std::ostream& operator<<(std::ostream& os, const Meldung& m)
{
    return os << m.feld.toStdString() << ": " << m.text.toStdString();
}
// Collects every message of list art in order, from index 1 to the count. In these tests list 1
// holds errors, list 2 warnings and list 3 notes.
QList<Meldung> Meldungen(const clsU31XML& w, long art)
{
    QList<Meldung> m;
    for (std::int16_t i = 1; i <= w.GetMsgListCount(art); ++i) {
        Meldung x;
        w.GetMsgListItems(x.feld, x.text, i, art);
        m.append(x);
    }
    return m;
}

// One allocation line as GetVerrechnungsweisungen returns it.
struct Zeile {
    QString AA, BETRAG, ZRVON, ZRBIS;
};
// Reads line n, counted from 1 in the order of adding. For a line that does not exist, the fields
// keep their defaults, so they come back empty.
Zeile Lies(const clsU31XML& w, long n)
{
    Zeile z;
    w.GetVerrechnungsweisungen(n, z.AA, z.BETRAG, z.ZRVON, z.ZRBIS);
    return z;
}

// The full period-format error text. It is shared by the period table and by the line-order test.
const QString kFormat = QStringLiteral(
    "Der Zeitraum für eine Abgabenart muss in folgendem Format erfasst werden: MMJJJJ (für ein Monat, zB 032003 für "
    "März 2003) oder MMMMJJJJ (für ein Quartal oder Jahr, zB 04062003 für 2. Quartal 2003).");

// One line with a good amount and period: the tax type's code, its note, or its error.
struct ArtFall {
    // The tax type as entered. It is matched exactly, so case and surrounding spaces count.
    const char* text;
    const char* code;   // "" for a refused tax type
    // The expected number of notes in list 3.
    int hinweise;
};

class U31Abgabenart : public ::testing::TestWithParam<ArtFall> {};

// Amount 10 and period 032003 are valid, so any message here comes from the tax type alone. A
// refusal leaves AA empty and adds one list-1 entry named by the line number. A note is filed
// under "Abgabenart" with no line number.
TEST_P(U31Abgabenart, IsComparedExactly)
{
    const ArtFall& f = GetParam();
    clsU31XML w;
    w.AddVerrechnungsweisungen(QString::fromUtf8(f.text), QStringLiteral("10"), QStringLiteral("032003"));
    EXPECT_EQ(Lies(w, 1).AA, QLatin1String(f.code));
    EXPECT_EQ(w.GetMsgListCount(3), f.hinweise);
    EXPECT_EQ(w.EsGibtHinweise, f.hinweise > 0);
    if (f.hinweise > 0) {
        EXPECT_EQ(Meldungen(w, 3)[0].feld, QStringLiteral("Abgabenart")) << "the note names no line";
    }
    const bool refused = QLatin1String(f.code).isEmpty();
    EXPECT_EQ(w.IsErr, refused);
    if (refused) {
        EXPECT_EQ(Meldungen(w, 1),
                  (QList<Meldung>{{QStringLiteral("Abgabenart 1"),
                                   QString::fromUtf8(f.text) + QStringLiteral(" ist keine gültige Abgabenart.")}}));
    } else {
        EXPECT_EQ(w.GetMsgListCount(1), 0);
    }
}

// "KB" gives 11 and "KA" gives 15. The long "KA/KB - ..." form also gives 15, plus one note. "ka",
// " KA" and "KA " are refused, as are "SE" and the empty text. Long forms such as "L - Lohnsteuer"
// are accepted by their leading code.
INSTANTIATE_TEST_SUITE_P(Faelle, U31Abgabenart,
                         ::testing::Values(ArtFall{"KA/KB - Kapitalertragsteuer", "15", 1}, ArtFall{"KB", "11", 0},
                                           ArtFall{"KA", "15", 0}, ArtFall{"ka", "", 0}, ArtFall{" KA", "", 0},
                                           ArtFall{"KA ", "", 0}, ArtFall{"US - Umsatzsteuer-Sondervorauszahlung", "00", 0},
                                           ArtFall{"SA - Straßenbenützungsabgabe", "54", 0},
                                           ArtFall{"E - Zeitraum 1-12/JJ (Anzahlung ESt)", "13", 0},
                                           ArtFall{"L - Lohnsteuer", "12", 0}, ArtFall{"GEB", "400", 0},
                                           ArtFall{"KO", "466", 0},
                                           // Kinds of AS30 the allocation does not know.
                                           ArtFall{"SE", "", 0}, ArtFall{"", "", 0}));

// One line with a good tax type and period: the amount text, or where the amount went.
struct BetragFall {
    // The entered amount in the user's number format.
    const char* wert;
    // The expected stored text with a point and two places, or empty when the amount is refused.
    const char* betrag;
    const char* liste;   // "notnum", "toobig", "toosmall", "leer" or ""
    const char* log;     // the log line, "" for none
};

class U31Betrag : public ::testing::TestWithParam<BetragFall> {};

// Tax type "U" and period 032003 are valid. A refused amount goes at once to one limit list and
// one log line, but list 1 stays empty until check. The exception is an empty amount, which is
// reported in list 1 straight away and writes no log line.
TEST_P(U31Betrag, IsReadInTheUsersNumberFormat)
{
    const BetragFall& f = GetParam();
    clsU31XML w;
    w.AddVerrechnungsweisungen(QStringLiteral("U"), QString::fromUtf8(f.wert), QStringLiteral("032003"));
    EXPECT_EQ(Lies(w, 1).BETRAG, QLatin1String(f.betrag));
    const QString liste = QLatin1String(f.liste);
    EXPECT_EQ(w.ErrKZnotnum.Count(), liste == QLatin1String("notnum") ? 1 : 0);
    EXPECT_EQ(w.ErrKZtoobig.Count(), liste == QLatin1String("toobig") ? 1 : 0);
    EXPECT_EQ(w.ErrKZtoosmall.Count(), liste == QLatin1String("toosmall") ? 1 : 0);
    EXPECT_EQ(w.IsErr, !liste.isEmpty());
    EXPECT_EQ(w.Protokoll(), QLatin1String(f.log).isEmpty() ? QString() : QString::fromUtf8(f.log) + QStringLiteral("\r\n"));
    if (liste == QLatin1String("leer")) {
        EXPECT_EQ(Meldungen(w, 1), (QList<Meldung>{{QStringLiteral("Abgabenart Betrag 1"),
                                                     QStringLiteral("Der Betrag für eine gewählte Abgabenart darf nicht leer sein.")}}));
    } else {
        EXPECT_EQ(w.GetMsgListCount(1), 0) << "amounts are reported by check";
    }
}

// "12,996" rounds to 13.00, and "0,004" to 0.00, so a line's zero amount is still kept as text.
// "9999999999999,99" is the largest value accepted, and one more whole unit goes to toobig with
// its log line. A decimal point or a bracket counts as not numeric.
INSTANTIATE_TEST_SUITE_P(
    Faelle, U31Betrag,
    ::testing::Values(BetragFall{"1.234,5", "1234.50", "", ""}, BetragFall{"0", "0.00", "", ""},
                      BetragFall{"-12", "-12.00", "", ""}, BetragFall{"12,996", "13.00", "", ""},
                      BetragFall{"0,004", "0.00", "", ""},
                      BetragFall{"9999999999999,99", "9999999999999.99", "", ""},
                      BetragFall{"-9999999999999,99", "-9999999999999.99", "", ""},
                      BetragFall{"10000000000000", "", "toobig", "Abgabenart Betrag 1 zu groß: 10000000000000"},
                      BetragFall{"-10000000000000", "", "toosmall", "Abgabenart Betrag 1 zu klein: -10000000000000"},
                      BetragFall{"abc", "", "notnum", "Abgabenart Betrag 1 nicht numerisch!"},
                      // The amount rule of the masks: a decimal point or a bracket is no amount.
                      BetragFall{"1234.56", "", "notnum", "Abgabenart Betrag 1 nicht numerisch!"},
                      BetragFall{"(100)", "", "notnum", "Abgabenart Betrag 1 nicht numerisch!"},
                      BetragFall{"", "", "leer", ""}));

// One line with a good tax type and amount: the period it gives, or its message.
struct ZeitraumFall {
    // The period text as entered: MMJJJJ for one month, MMMMJJJJ for a run of months.
    const char* text;
    // The expected start and end as "JJJJ-MM", or empty when the period is refused.
    const char* von;
    const char* bis;
    const char* meldung;   // "format", "leer" or ""
};

class U31Zeitraum : public ::testing::TestWithParam<ZeitraumFall> {};

// A single month gives the same start and end. A run of months gives its first and last month. A
// refused text leaves both empty and adds the format message. An empty text gets a message of its
// own instead.
TEST_P(U31Zeitraum, IsAMonthOrARunOfMonths)
{
    const ZeitraumFall& f = GetParam();
    clsU31XML w;
    w.AddVerrechnungsweisungen(QStringLiteral("U"), QStringLiteral("10"), QString::fromUtf8(f.text));
    EXPECT_EQ(Lies(w, 1).ZRVON, QLatin1String(f.von));
    EXPECT_EQ(Lies(w, 1).ZRBIS, QLatin1String(f.bis));
    const QString meldung = QLatin1String(f.meldung);
    QList<Meldung> erwartet;
    if (meldung == QLatin1String("format"))
        erwartet << Meldung{QStringLiteral("Abgabenart Zeitraum 1"), kFormat};
    if (meldung == QLatin1String("leer"))
        erwartet << Meldung{QStringLiteral("Abgabenart Zeitraum 1"),
                            QStringLiteral("Der Zeitraum für eine gewählte Abgabenart darf nicht leer sein.")};
    EXPECT_EQ(Meldungen(w, 1), erwartet);
    EXPECT_EQ(w.IsErr, !meldung.isEmpty());
}

// "04062003" gives 2003-04 to 2003-06. "05052003" is one month given twice. "12012003" would end
// before it starts and is refused. Years run from 1901 to 2099, so 1900 and 2100 are refused.
// Month 00 or 13, a seventh digit, a letter or a separator are all refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, U31Zeitraum,
    ::testing::Values(ZeitraumFall{"032003", "2003-03", "2003-03", ""},
                      ZeitraumFall{"04062003", "2003-04", "2003-06", ""},
                      ZeitraumFall{"01122003", "2003-01", "2003-12", ""},
                      ZeitraumFall{"05052003", "2003-05", "2003-05", ""},
                      // A period that would end before it starts is refused, not written reversed.
                      ZeitraumFall{"12012003", "", "", "format"}, ZeitraumFall{"131999", "", "", "format"},
                      ZeitraumFall{"002003", "", "", "format"}, ZeitraumFall{"031900", "", "", "format"},
                      ZeitraumFall{"032100", "", "", "format"}, ZeitraumFall{"031901", "1901-03", "1901-03", ""},
                      ZeitraumFall{"032099", "2099-03", "2099-03", ""}, ZeitraumFall{"0320031", "", "", "format"},
                      ZeitraumFall{"03.2003", "", "", "format"}, ZeitraumFall{"0a2003", "", "", "format"},
                      ZeitraumFall{"03/2003", "", "", "format"}, ZeitraumFall{"", "", "", "leer"}));

TEST(U31Writer, LinesAreNumberedInTheOrderAddedAndKeptWhenEveryPartFails)
{
    clsU31XML w;
    w.AddVerrechnungsweisungen(QStringLiteral("U"), QStringLiteral("10"), QStringLiteral("032003"));
    w.AddVerrechnungsweisungen(QStringLiteral("X"), QStringLiteral("abc"), QStringLiteral("13"));
    ASSERT_EQ(w.AnzahlVerrechnungsweisungen(), 2);
    const Zeile z = Lies(w, 2);
    EXPECT_TRUE(z.AA.isEmpty() && z.BETRAG.isEmpty() && z.ZRVON.isEmpty() && z.ZRBIS.isEmpty());
    EXPECT_EQ(w.ErrKZnotnum.getItem(1), QStringLiteral("Abgabenart Betrag 2"));
    // The amount message is added only here, behind the two line messages that
    // AddVerrechnungsweisungen already filed.
    w.check();
    // Per line tax type, then period; the amount comes with check, after the line messages.
    EXPECT_EQ(Meldungen(w, 1),
              (QList<Meldung>{{QStringLiteral("Abgabenart 2"), QStringLiteral("X ist keine gültige Abgabenart.")},
                              {QStringLiteral("Abgabenart Zeitraum 2"), kFormat},
                              {QStringLiteral("Abgabenart Betrag 2"), QStringLiteral(" muss numerisch sein.\r\n")}}));
    // The out-parameters of a line that is not there stay as they were.
    Zeile x{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    w.GetVerrechnungsweisungen(3, x.AA, x.BETRAG, x.ZRVON, x.ZRBIS);
    EXPECT_EQ(x.AA + x.BETRAG + x.ZRVON + x.ZRBIS, QStringLiteral("abcd"));
}

// The referred period's setters: the first failing test, its flag and log line.
struct SetzerFall {
    // Year and month texts as passed to UVAZRBIS_set. Leading zeros are allowed: "02003" and "003"
    // give 2003-03.
    const char* jahr;
    const char* monat;
    const char* periode;
    const char* flagge;   // "jahr", "monat" or ""
    // The expected log line without its CRLF, or "" for none.
    const char* log;
};

class U31Bezugszeitraum : public ::testing::TestWithParam<SetzerFall> {};

// Only UVAZRBIS is set, and UVAZRVON must stay empty. Each refusal sets exactly one flag, sets
// IsErr, and adds one log line. When both texts are empty, the year is reported, not the month.
TEST_P(U31Bezugszeitraum, IsTestedWhenSet)
{
    const SetzerFall& f = GetParam();
    clsU31XML w;
    // QLatin1String converts implicitly to the QString arguments.
    w.UVAZRBIS_set(QLatin1String(f.jahr), QLatin1String(f.monat));
    EXPECT_EQ(w.UVAZRBIS(), QLatin1String(f.periode));
    EXPECT_TRUE(w.UVAZRVON().isEmpty());
    EXPECT_EQ(w.ErrJahr, QLatin1String(f.flagge) == QLatin1String("jahr"));
    EXPECT_EQ(w.ErrMonatInvalid, QLatin1String(f.flagge) == QLatin1String("monat"));
    EXPECT_EQ(w.IsErr, *f.flagge != '\0');
    EXPECT_EQ(w.Protokoll(), *f.log ? QLatin1String(f.log) + QStringLiteral("\r\n") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, U31Bezugszeitraum,
    ::testing::Values(SetzerFall{"2003", "3", "2003-03", "", ""}, SetzerFall{"02003", "003", "2003-03", "", ""},
                      SetzerFall{"2099", "12", "2099-12", "", ""},
                      SetzerFall{"1900", "1", "", "jahr", "UVAZRBIS => Jahr out of range: 1900"},
                      SetzerFall{"", "", "", "jahr", "UVAZRBIS => Len(Jahr) = 0"},
                      SetzerFall{"2003", "", "", "monat", "UVAZRBIS => Len(Monat) = 0"},
                      SetzerFall{"20a3", "1", "", "jahr", "UVAZRBIS => NonDigits in Jahr: 20a3"},
                      SetzerFall{"2003", "13", "", "monat", "UVAZRBIS => Monat out of range: 13"}));

// With every cause flag set at once, rows covered by a wider cause are left out. ErrFAStNr gets no
// row beside ErrFA, and the month and quarter rows give way to ErrZeitraumEmpty. Keys in the limit
// lists become rows named by their key. List 1 is not cleared between checks, so a second check
// appends the same five rows again. Lists 2 and 4 stay empty.
TEST(U31Writer, CheckReportsTheFlagsItsCausesDoNotCover)
{
    clsU31XML w;
    w.ErrFA = w.ErrFAStNr = true;
    w.ErrZeitraumEmpty = w.ErrMonatInvalid = w.ErrVierteljahrInvalid = true;
    w.ErrJahr = true;
    w.ErrKZtoobig.AddKeyToList(QStringLiteral("Abgabenart Betrag 1"));
    w.ErrKZtoosmall.AddKeyToList(QStringLiteral("Abgabenart Betrag 2"));
    w.check();
    const QList<Meldung> einmal{
        {QStringLiteral("Finanzamt"),
         QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen.\r\n")},
        {QStringLiteral("Monat oder Vierteljahr"),
         QStringLiteral("Fehler im Bezugszeitraum - Feld Kalendermonat oder Kalendervierteljahr muss ausgefüllt "
                        "werden.\r\n")},
        {QStringLiteral("Jahr"), QStringLiteral("Fehler im Feld Jahr - Wert muss zwischen 1900 und 2099 liegen.\r\n")},
        {QStringLiteral("Abgabenart Betrag 1"),
         QStringLiteral(" darf nicht größer als 9.999.999.999.999,99 sein.\r\n")},
        {QStringLiteral("Abgabenart Betrag 2"),
         QStringLiteral(" darf nicht kleiner als -9.999.999.999.999,99 sein.\r\n")}};
    EXPECT_EQ(Meldungen(w, 1), einmal);
    w.check();
    EXPECT_EQ(Meldungen(w, 1), einmal + einmal) << "each check records its messages again";
    EXPECT_EQ(w.GetMsgListCount(2), 0);
    EXPECT_EQ(w.GetMsgListCount(4), 0);
}

// Without ErrZeitraumEmpty, the month and quarter rows appear, each with its own text. ErrStNr
// gives the tax-number row, and the rows come in the order shown.
TEST(U31Writer, TheMonthAndQuarterMessagesNameTheFormsChoices)
{
    clsU31XML w;
    w.ErrStNr = w.ErrMonatInvalid = w.ErrVierteljahrInvalid = true;
    w.check();
    EXPECT_EQ(Meldungen(w, 1),
              (QList<Meldung>{
                  {QStringLiteral("Steuernummer"),
                   QStringLiteral("Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getrennt "
                                  "mit '/' oder '-'.\r\n")},
                  {QStringLiteral("Monat"),
                   QStringLiteral("Fehler im Feld Kalendermonat - gültige Werte 'Jänner', 'Februar', ..., "
                                  "'Dezember'.\r\n")},
                  {QStringLiteral("Vierteljahr"),
                   QStringLiteral("Fehler im Feld Kalendervierteljahr - gültige Werte '1. Quartarl', ..., '4. "
                                  "Quartal.\r\n")}}));
}

struct PeriodenTextFall {
    // The start and end as "JJJJ-MM", and the expected text.
    const char* von;
    const char* bis;
    const char* text;
};

class U31PeriodenText : public ::testing::TestWithParam<PeriodenTextFall> {};

// PeriodenText is static and needs no writer.
TEST_P(U31PeriodenText, NamesAMonthOrAQuarter)
{
    const PeriodenTextFall& f = GetParam();
    EXPECT_EQ(clsU31XML::PeriodenText(QLatin1String(f.von), QLatin1String(f.bis)), QString::fromUtf8(f.text));
}

// A single month gives the month name and year. A calendar quarter gives its number, for example
// 2003-04 to 2003-06 gives "2. Quartal 2003". A whole year, a missing end or empty input each give
// "".
INSTANTIATE_TEST_SUITE_P(Faelle, U31PeriodenText,
                         ::testing::Values(PeriodenTextFall{"2003-03", "2003-03", "März 2003"},
                                           PeriodenTextFall{"2015-01", "2015-01", "Jänner 2015"},
                                           PeriodenTextFall{"2003-04", "2003-06", "2. Quartal 2003"},
                                           PeriodenTextFall{"2003-10", "2003-12", "4. Quartal 2003"},
                                           PeriodenTextFall{"2003-01", "2003-12", ""},
                                           PeriodenTextFall{"2003-04", "", ""}, PeriodenTextFall{"", "", ""}));

class U31Datei : public ::testing::Test {
protected:
    // Resets the shared data, sets the program folder and fixes the clock so timestamps match the
    // reference file. It also routes the completion display into fertig as path, number and period
    // text.
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        xmlschreiber::SetzeUhr([] { return QDateTime(QDate(2015, 3, 20), QTime(9, 7, 2)); });
        frmXMLok::SetzeAnzeige([this](const QString& d, long n, const QString& p) { fertig << d << QString::number(n) << p; });
    }
    // Removes the three hooks in turn, so later tests get the defaults.
    void TearDown() override
    {
        frmXMLok::SetzeAnzeige({});
        xmlschreiber::SetzeUhr({});
        modMain::SetProgramFolder(QString());
    }
    // The header as the driver sets it, for office 09 and a tax number whose check digit fits.
    static void Kopf(clsU31XML& w, bool mitSatzNr = true)
    {
        // Date and time come from the clock fixed in SetUp.
        w.MakeDatumUhrzeit();
        // stnr is a named QString that is passed to both setters.
        QString stnr = QStringLiteral("123/4567");
        w.FASTNR_set(QStringLiteral("FA 09 Wien"), stnr);
        w.IDENTIFIKATIONSBEGRIFF_set(QStringLiteral("09"), stnr);
        // Leaving SatzNr unset makes WriteXML log "SATZNR not set!", but the file is still
        // written.
        if (mitSatzNr)
            w.SatzNr(QStringLiteral("1"));
        w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        w.PAKET_NR(QStringLiteral("1"));
    }
    // Writes into the temporary folder, records a failed write as a non-fatal failure, and returns
    // the written bytes. It returns an empty array when the file cannot be read.
    QByteArray Geschrieben(clsU31XML& w, const char* name)
    {
        const QString datei = ordner.filePath(QLatin1String(name));
        EXPECT_TRUE(w.WriteXML(datei));
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Checks the bytes against U31.xsd in the program directory. On failure the reason goes into
    // the message.
    static bool Gueltig(const QByteArray& bytes)
    {
        QString grund;
        // grund receives the validator's reason and is printed if the check fails.
        const bool ok = XsdPruefung::PruefeDatei(bytes, QStringLiteral(PELLINOR_PROGRAM_DIR "/xmlexport/U31.xsd"), grund);
        EXPECT_TRUE(ok) << grund.toStdString();
        return ok;
    }
    QTemporaryDir ordner;
    QStringList fertig;
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope{antworten};
};

// The header is followed by the April to June period and three lines. The first of them spans the
// quarter, and amount "1.234,5" is read as 1234.50. check must leave no errors and no notes. The
// file must equal u31.xml and pass the schema. The display must receive the path, "21" and "2.
// Quartal 2015", and the log must stay empty.
TEST_F(U31Datei, ThreeLinesGiveTheReviewedFile)
{
    clsU31XML w;
    Kopf(w);
    w.UVAZRVON_set(QStringLiteral("2015"), QStringLiteral("04"));
    w.UVAZRBIS_set(QStringLiteral("2015"), QStringLiteral("06"));
    w.AddVerrechnungsweisungen(QStringLiteral("US - Umsatzsteuer-Sondervorauszahlung"), QStringLiteral("1.234,5"),
                               QStringLiteral("04062015"));
    w.AddVerrechnungsweisungen(QStringLiteral("L"), QStringLiteral("800"), QStringLiteral("052015"));
    w.AddVerrechnungsweisungen(QStringLiteral("KO"), QStringLiteral("-12"), QStringLiteral("062015"));
    w.check();
    EXPECT_EQ(w.GetMsgListCount(1) + w.GetMsgListCount(3), 0);
    const QByteArray ist = Geschrieben(w, "u31.xml");
    QFile golden(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/xmlexport/data/u31.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(ist, golden.readAll()) << "written: " << ist.toStdString();
    Gueltig(ist);
    EXPECT_EQ(fertig, (QStringList{ordner.filePath(QStringLiteral("u31.xml")), QStringLiteral("21"),
                                   QStringLiteral("2. Quartal 2015")}));
    EXPECT_TRUE(w.Protokoll().isEmpty());
}

// There are no lines and only a start period is set. The VERRECHNUNGSWEISUNGEN element is then
// left out entirely, SATZNR is written as an empty element, and UVA_ZEITRAUM holds only UVAZRVON.
TEST_F(U31Datei, WithoutLinesAndPeriodTheFrameIsStillWritten)
{
    clsU31XML w;
    Kopf(w, false);
    w.UVAZRVON_set(QStringLiteral("2015"), QStringLiteral("3"));
    const QByteArray ist = Geschrieben(w, "leer.xml");
    EXPECT_FALSE(ist.contains("VERRECHNUNGSWEISUNGEN"));
    EXPECT_TRUE(ist.contains("\t\t\t<SATZNR/>\r\n\t\t\t<KUNDENINFO/>\r\n\t\t</ALLGEMEINE_DATEN>\r\n"
                             "\t\t<UVA_ZEITRAUM>\r\n\t\t\t<UVAZRVON type=\"jahrmonat\">2015-03</UVAZRVON>\r\n"
                             "\t\t</UVA_ZEITRAUM>\r\n"))
        << ist.toStdString();
    Gueltig(ist);
    // The missing values are noted before writing; the file is saved all the same.
    EXPECT_EQ(w.Protokoll(), QStringLiteral("SATZNR not set!\r\nUVAZRBIS not set!\r\n"));
    EXPECT_EQ(fertig.value(2), QString()) << "one month of two named";
}

// A line with a refused tax type and amount is written with empty AA and BETRAG elements. The
// unset period gives an empty UVA_ZEITRAUM, and the file still passes the schema. The log holds
// the amount refusal first, then the two unset periods.
TEST_F(U31Datei, ARefusedPartIsWrittenEmpty)
{
    clsU31XML w;
    Kopf(w);
    w.AddVerrechnungsweisungen(QStringLiteral("X"), QStringLiteral("abc"), QStringLiteral("032015"));
    const QByteArray ist = Geschrieben(w, "leer.xml");
    EXPECT_TRUE(ist.contains("\t\t\t<AA/>\r\n\t\t\t<BETRAG type=\"kz\"/>\r\n")) << ist.toStdString();
    EXPECT_TRUE(ist.contains("\t\t<UVA_ZEITRAUM/>\r\n"));
    Gueltig(ist);
    EXPECT_EQ(w.Protokoll(),
              QStringLiteral("Abgabenart Betrag 1 nicht numerisch!\r\nUVAZRVON not set!\r\nUVAZRBIS not set!\r\n"));
}

// Writing into a missing subfolder fails. WriteXML returns false, the display is not called, and
// exactly one critical OK-only prompt names U31XML.log. That log must not be readable by group or
// others.
TEST_F(U31Datei, AFolderThatCannotBeWrittenLeavesTheLogAndNoDialog)
{
    clsU31XML w;
    Kopf(w);
    EXPECT_FALSE(w.WriteXML(ordner.filePath(QStringLiteral("fehlt/u31.xml"))));
    EXPECT_TRUE(fertig.isEmpty());
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].text,
              QStringLiteral("Fehler beim Schreiben der XML Datei. Details finden Sie in U31XML.log"));
    EXPECT_EQ(antworten.asked()[0].style, prompt::vbOKOnly | prompt::vbCritical);
    QFile log(QDir(XmlSchreiberBasis::LogOrdner()).filePath(QStringLiteral("U31XML.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The unset-period lines are logged before the attempt, so they open the log.
    EXPECT_TRUE(text.startsWith("UVAZRVON not set!\r\nUVAZRBIS not set!\r\n")) << text.toStdString();
    EXPECT_GT(text.size(), QByteArray("UVAZRVON not set!\r\nUVAZRBIS not set!\r\n\r\n").size()) << "and the reason";
    EXPECT_EQ(log.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

}  // namespace
