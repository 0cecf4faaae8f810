// The applications AS30, AS31 and AS32: their writers' entries and checks, their documents
// against the schemas, and their drivers over the boxes of the shown form.

#include "Berater.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "ScriptedPrompt.h"
#include "Steuernummer.h"
#include "XsdPruefung.h"
#include "clsAS30XML.h"
#include "clsAS31XML.h"
#include "clsAS32XML.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Eintraege = std::vector<std::pair<QString, QString>>;

// Collects list 1 of a check result as (field, text) pairs, in list order. Items are fetched
// 1-based, up to GetMsgListCount(1). The tests compare whole vectors, so both the order and the
// exact wording of every message count.
Eintraege Fehler(const XmlPruefergebnis& w)
{
    Eintraege e;
    for (int i = 1; i <= w.GetMsgListCount(1); ++i) {
        QString feld, text;
        w.GetMsgListItems(feld, text, static_cast<std::int16_t>(i), 1);
        e.emplace_back(feld, text);
    }
    return e;
}

// Keeps only the field names from Fehler. Tests use this when they care which fields report, and
// in what order, but not about the wording.
QStringList Felder(const XmlPruefergebnis& w)
{
    QStringList f;
    for (const auto& [feld, text] : Fehler(w))
        f << feld;
    return f;
}

// The one text every period rejected for its form gets, whatever the fault: wrong length, a dot,
// month 13, a bad quarter span, or a year out of bounds. The empty period has its own text
// instead.
const QString kFormat = QStringLiteral(
    "Der Zeitraum für eine Abgabenart muss in folgendem Format erfasst werden: MMJJJJ (für ein Monat, zB 032014 für "
    "März 2014) oder MMMMJJJJ (für ein Quartal oder Jahr, zB 04062014 für 2. Quartal 2014).");

// ---- AS30 ----

struct ZeitraumFall {
    const char* eingabe;
    const char* von;
    const char* bis;
    // Picks the expected text: "leer" gives the empty-period message, any other non-empty value
    // gives kFormat.
    const char* meldung;   // "" none, "format", "leer"
};

class AS30Zeitraum : public ::testing::TestWithParam<ZeitraumFall> {};

// Each case adds one line with tax type "U" and amount "1,00", so only the period varies. The type
// reads back as code "00" and the comma amount as "1.00" in every case. A rejected period reads
// back as empty bounds.
TEST_P(AS30Zeitraum, ReadsMonthsAndQuarters)
{
    const ZeitraumFall& f = GetParam();
    clsAS30XML w;
    w.AddVerrechnungsweisungen(QStringLiteral("U"), QStringLiteral("1,00"), QString::fromLatin1(f.eingabe));
    QString aa, betrag, von, bis;
    w.GetVerrechnungsweisungen(1, aa, betrag, von, bis);
    EXPECT_EQ(aa, QStringLiteral("00"));
    EXPECT_EQ(betrag, QStringLiteral("1.00"));
    EXPECT_EQ(von, QString::fromLatin1(f.von));
    EXPECT_EQ(bis, QString::fromLatin1(f.bis));
    const QString meldung = QLatin1String(f.meldung);
    if (meldung.isEmpty()) {
        EXPECT_EQ(w.GetMsgListCount(1), 0);
        return;
    }
    // Exactly one message, on the first line's period field ("Zeitraum 1"), since only one line
    // was added.
    ASSERT_EQ(w.GetMsgListCount(1), 1);
    EXPECT_EQ(Fehler(w)[0].first, QStringLiteral("Abgabenart Zeitraum 1"));
    EXPECT_EQ(Fehler(w)[0].second,
              meldung == QLatin1String("leer")
                  ? QStringLiteral("Der Zeitraum für eine gewählte Abgabenart darf nicht leer sein.")
                  : kFormat);
    // A period message also marks the writer as failed.
    EXPECT_TRUE(w.IsErr);
}

// "032014" is one month, so both bounds are 2014-03. "04062014" spans months 04 to 06. 2099 is
// accepted as an upper year and 1901 as a lower one, while 1900 and 2100 are refused for a quarter
// and 1900 for a month. "01122014" spans twelve months and is refused like month 13.
INSTANTIATE_TEST_SUITE_P(Faelle, AS30Zeitraum,
                         ::testing::Values(ZeitraumFall{"032014", "2014-03", "2014-03", ""},
                                           ZeitraumFall{"04062014", "2014-04", "2014-06", ""},
                                           ZeitraumFall{"10122099", "2099-10", "2099-12", ""},
                                           // The year of a quarter has the bounds of a month's.
                                           ZeitraumFall{"01031901", "1901-01", "1901-03", ""},
                                           ZeitraumFall{"04061900", "", "", "format"},
                                           ZeitraumFall{"04062100", "", "", "format"},
                                           ZeitraumFall{"01122014", "", "", "format"},
                                           ZeitraumFall{"131999", "", "", "format"},
                                           ZeitraumFall{"011900", "", "", "format"},
                                           ZeitraumFall{"0314", "", "", "format"},
                                           ZeitraumFall{"03.2014", "", "", "format"},
                                           ZeitraumFall{"", "", "", "leer"}));

// The setters take year and month apart. Leading zeros are dropped and one-digit months padded, so
// "02014"/"003" and "2014"/"3" both store 2014-03. An empty, non-digit, 1900 or 13 value stores
// nothing and raises only the flag of its own part.
TEST(AS30, PeriodSettersCheckYearAndMonth)
{
    struct Fall {
        const char* jahr;
        const char* monat;
        const char* gespeichert;
        bool errJahr, errMonat;
    };
    // With both parts empty, only ErrJahr is expected and ErrMonatInvalid stays false.
    const Fall faelle[] = {{"02014", "003", "2014-03", false, false}, {"2014", "3", "2014-03", false, false},
                           {"", "", "", true, false},                 {"2014", "", "", false, true},
                           {"20x4", "03", "", true, false},           {"2014", "0a", "", false, true},
                           {"1900", "03", "", true, false},           {"2014", "13", "", false, true}};
    for (const Fall& f : faelle) {
        clsAS30XML w;
        w.UVAZRVON_set(QString::fromLatin1(f.jahr), QString::fromLatin1(f.monat));
        w.UVAZRBIS_set(QString::fromLatin1(f.jahr), QString::fromLatin1(f.monat));
        EXPECT_EQ(w.UVAZRVON(), QString::fromLatin1(f.gespeichert)) << f.jahr << " " << f.monat;
        EXPECT_EQ(w.UVAZRBIS(), QString::fromLatin1(f.gespeichert));
        EXPECT_EQ(w.ErrJahr, f.errJahr) << f.jahr << " " << f.monat;
        EXPECT_EQ(w.ErrMonatInvalid, f.errMonat) << f.jahr << " " << f.monat;
    }
}

// The valid first line reports nothing. The second line reports type, amount and period in that
// order, each on its own number 2. Lower-case "ko" is refused when added, but GetAbgabenartCode
// finds "KO" in upper case.
TEST(AS30, ALineReportsTaxTypeAmountAndPeriodOnItsNumber)
{
    clsAS30XML w;
    w.AddVerrechnungsweisungen(QStringLiteral("U"), QStringLiteral("5,00"), QStringLiteral("032014"));
    w.AddVerrechnungsweisungen(QStringLiteral("ko"), QString(), QString());
    EXPECT_EQ(Fehler(w), (Eintraege{
                             {QStringLiteral("Abgabenart 2"), QStringLiteral("ko ist keine gültige Abgabenart.")},
                             {QStringLiteral("Abgabenart Betrag 2"),
                              QStringLiteral("Der Betrag für eine gewählte Abgabenart darf nicht leer sein.")},
                             {QStringLiteral("Abgabenart Zeitraum 2"),
                              QStringLiteral("Der Zeitraum für eine gewählte Abgabenart darf nicht leer sein.")},
                         }));
    QString code;
    EXPECT_TRUE(clsAS30XML::GetAbgabenartCode(QStringLiteral("KO"), code));
    EXPECT_EQ(code, QStringLiteral("466"));
    EXPECT_TRUE(clsAS30XML::GetAbgabenartCode(QStringLiteral("IE"), code));
    EXPECT_EQ(code, QStringLiteral("113"));
}

// A non-numeric amount gives no message when added; it only puts its field into ErrKZnotnum.
// check() then turns that key into the "muss numerisch sein" message ending in CRLF. The period is
// set first so that check adds nothing else.
TEST(AS30, CheckTurnsABadAmountAndAnEmptyApplicationIntoErrors)
{
    clsAS30XML w;
    w.AddVerrechnungsweisungen(QStringLiteral("U"), QStringLiteral("abc"), QStringLiteral("032014"));
    EXPECT_EQ(w.GetMsgListCount(1), 0) << "the key list only";
    EXPECT_EQ(w.ErrKZnotnum.getItem(1), QStringLiteral("Abgabenart Betrag 1"));
    w.UVAZRVON_set(QStringLiteral("2014"), QStringLiteral("03"));
    w.UVAZRBIS_set(QStringLiteral("2014"), QStringLiteral("03"));
    w.check();
    EXPECT_EQ(Fehler(w), (Eintraege{{QStringLiteral("Abgabenart Betrag 1"),
                                     QStringLiteral("Abgabenart Betrag 1 muss numerisch sein.\r\n")}}));

    clsAS30XML leer;
    // With ErrZeitraumEmpty set, the invalid month does not add its own "Monat" message. Only the
    // joint "Monat oder Vierteljahr" entry appears, followed by the empty-application entry, and
    // lists 2 and 3 stay empty.
    leer.ErrZeitraumEmpty = leer.ErrMonatInvalid = true;
    leer.check();
    EXPECT_EQ(Felder(leer), (QStringList{QStringLiteral("Monat oder Vierteljahr"), QStringLiteral("Abgabenart")}));
    EXPECT_EQ(Fehler(leer)[1].second, QStringLiteral("Es wurde kein Eintrag erfasst."));
    EXPECT_EQ(leer.GetMsgListCount(2) + leer.GetMsgListCount(3), 0);

    clsAS30XML monat;
    // Without ErrZeitraumEmpty, each flag reports on its own field in the order month, quarter,
    // year. The valid line means no "Abgabenart" entry is added.
    monat.ErrMonatInvalid = monat.ErrVierteljahrInvalid = monat.ErrJahr = true;
    monat.AddVerrechnungsweisungen(QStringLiteral("U"), QStringLiteral("1"), QStringLiteral("032014"));
    monat.check();
    EXPECT_EQ(Fehler(monat),
              (Eintraege{{QStringLiteral("Monat"),
                          QStringLiteral("Fehler im Feld Kalendermonat - gültige Werte '01', '02', ..., '12'.\r\n")},
                         {QStringLiteral("Vierteljahr"),
                          QStringLiteral("Fehler im Feld Kalendervierteljahr oder Kalendervierteljahr bis - gültige "
                                         "Werte '01-03', ..., '10-12\r\n")},
                         {QStringLiteral("Jahr"),
                          QStringLiteral("Fehler im Feld Jahr - Wert muss zwischen 1900 und 2099 liegen.\r\n")}}));
}

// ---- AS31 ----

TEST(AS31, TheReceivingAccountReportsOnItsEntry)
{
    // The number is split as the form's two boxes hold it, first three characters and then the
    // rest.
    const QString gueltig = GueltigeSteuernummer();
    clsAS31XML w;
    w.AddErklaerungen(QStringLiteral("1"), QStringLiteral("FA 09"), gueltig.left(3) + QLatin1Char('/') + gueltig.mid(3),
                      QStringLiteral("100"));
    w.AddErklaerungen(QStringLiteral("2"), QStringLiteral("7"), gueltig, QStringLiteral("1.234,5"));
    w.AddErklaerungen(QStringLiteral("x"), QStringLiteral("09"), QStringLiteral("123456"), QStringLiteral("abc"));
    EXPECT_EQ(Fehler(w), (Eintraege{{QStringLiteral("Übertragung 2: Finanzamt"),
                                     QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) "
                                                    "beginnen.\r\n")},
                                    {QStringLiteral("Übertragung 3: Steuernummer"),
                                     QStringLiteral("Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, "
                                                    "eventuell getrennt mit '/' oder '-'.\r\n")}}));
    EXPECT_FALSE(w.ErrFA);
    EXPECT_FALSE(w.ErrStNr);
    EXPECT_EQ(w.ErrKZnotnum.getItem(1), QStringLiteral("Übertragung 3: Betrag"));
    QString satz, zu, betrag;
    w.GetErklaerungen(1, satz, zu, betrag);
    EXPECT_EQ(zu, QStringLiteral("09") + gueltig);
    w.GetErklaerungen(2, satz, zu, betrag);
    EXPECT_EQ(zu, QString());
    // A partial amount is completed to two decimals with a point, so "1.234,5" becomes "1234.50".
    // The receiving field is still empty because the office was refused.
    EXPECT_EQ(betrag, QStringLiteral("1234.50"));
    w.GetErklaerungen(3, satz, zu, betrag);
    // The record number is not validated; "x" is kept as given.
    EXPECT_EQ(satz, QStringLiteral("x")) << "written as given";
    EXPECT_EQ(betrag, QString());

    // 09/1234567 fits (check digit 7), 12/1234567 does not (it would need 1).
    clsAS31XML fa12;
    // Office and number are judged together here, so the mismatch is one message on the combined
    // field and the receiving value stays empty.
    fa12.AddErklaerungen(QStringLiteral("1"), QStringLiteral("FA 12"), QStringLiteral("123/4567"), QStringLiteral("1"));
    fa12.AddErklaerungen(QStringLiteral("2"), QStringLiteral("FA 09"), QStringLiteral("123/4567"), QStringLiteral("1"));
    fa12.GetErklaerungen(1, satz, zu, betrag);
    EXPECT_EQ(zu, QString());
    fa12.GetErklaerungen(2, satz, zu, betrag);
    EXPECT_EQ(zu, QStringLiteral("091234567"));
    EXPECT_EQ(Felder(fa12), QStringList{QStringLiteral("Übertragung 1: Finanzamt und Steuernummer")});
}

TEST(AS31, TheReceivingNumberAsTypedWithItsOffice)
{
    clsAS31XML w;
    w.AddErklaerungen(QStringLiteral("1"), QStringLiteral("FA 03 Wien"), QStringLiteral("03 345/6781"), QStringLiteral("1"));
    w.AddErklaerungen(QStringLiteral("2"), QStringLiteral("FA 03 Wien"), QStringLiteral("12 345/6781"), QStringLiteral("1"));
    w.AddErklaerungen(QStringLiteral("3"), QString(), QStringLiteral("345/67"), QStringLiteral("1"));
    QString satz, zu, betrag;
    w.GetErklaerungen(1, satz, zu, betrag);
    EXPECT_EQ(zu, QStringLiteral("033456781"));
    w.GetErklaerungen(2, satz, zu, betrag);
    EXPECT_EQ(zu, QString());
    // Office and number each say what is wrong with them, at once.
    EXPECT_EQ(Fehler(w),
              (Eintraege{{QStringLiteral("Übertragung 2: Steuernummer"),
                          QStringLiteral("Das Finanzamt 12 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt 03 "
                                         "überein.\r\n")},
                         {QStringLiteral("Übertragung 3: Finanzamt"),
                          QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen.\r\n")},
                         {QStringLiteral("Übertragung 3: Steuernummer"),
                          QStringLiteral("Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getrennt mit "
                                         "'/' oder '-'.\r\n")}}));
}

// ---- AS32 ----

TEST(AS32, TheCountryGivesTheKindOfRefund)
{
    // Every spelling of Austria gets "I", regardless of case or surrounding blanks, and so does an
    // empty country. Any other country gets "A".
    const char* inland[] = {"at", "aut", "ö", "", " A ", "ÖST"};
    for (const char* l : inland)
        EXPECT_EQ(clsAS32XML::ArtRueckzahlung(QString::fromUtf8(l)), QStringLiteral("I")) << l;
    const char* ausland[] = {"DE", "Deutschland", "CH"};
    for (const char* l : ausland)
        EXPECT_EQ(clsAS32XML::ArtRueckzahlung(QString::fromUtf8(l)), QStringLiteral("A")) << l;
}

// The bool chooses payment to an account (true) or to an address (false). Entry 1, paid to an
// account, lacks name, amount, IBAN and BIC, reported in that order. Entry 2, paid to an address,
// has city and postcode but lacks its last address value, so it reports "Adresse".
TEST(AS32, MissingValuesInTheirOrderOnlyTheAmountFails)
{
    clsAS32XML w;
    w.AddErklaerungen(QStringLiteral("1"), true, QString(), QString(), QStringLiteral("DE"), QString(), QString(),
                      QString(), QStringLiteral("Ort"), QString(), QString());
    w.AddErklaerungen(QStringLiteral("2"), false, QStringLiteral("Name"), QStringLiteral("1.234,5"), QString(),
                      QStringLiteral("AT12"), QString(), QString(), QStringLiteral("Wien"), QStringLiteral("1010"),
                      QString());
    EXPECT_EQ(Felder(w), (QStringList{QStringLiteral("Empfänger 1: Name"), QStringLiteral("Empfänger 1: Betrag"),
                                      QStringLiteral("Empfänger 1: IBAN"), QStringLiteral("Empfänger 1: BIC"),
                                      QStringLiteral("Empfänger 2: Adresse")}));
    EXPECT_EQ(Fehler(w)[0].second, QStringLiteral("Der Name bzw. die Bezeichnung des Zahlungsempfängers ist anzugeben"));
    EXPECT_TRUE(w.IsErr);
    QString f[11];
    w.GetErklaerungen(2, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
    // Entry 2's empty country counts as inland ("I"), and its IBAN "AT12" is not written because
    // the payment goes to the address.
    EXPECT_EQ(f[1], QStringLiteral("I"));
    EXPECT_EQ(f[3], QStringLiteral("1234.50"));
    EXPECT_EQ(f[5], QString()) << "no account for a payment to the address";
    EXPECT_EQ(f[8], QStringLiteral("Wien"));

    clsAS32XML nurName;
    nurName.AddErklaerungen(QStringLiteral("1"), true, QString(), QStringLiteral("1"), QString(), QStringLiteral("AT"),
                            QStringLiteral("BIC"), QString(), QString(), QString(), QString());
    // A missing name still produces a message, but that message alone leaves IsErr false.
    EXPECT_FALSE(nurName.IsErr) << "a missing name does not mark the writer";

    clsAS32XML abc;
    abc.AddErklaerungen(QStringLiteral("1"), true, QStringLiteral("N"), QStringLiteral("abc"), QString(),
                        QStringLiteral("AT"), QStringLiteral("B"), QString(), QString(), QString(), QString());
    // As with AS30, a non-numeric amount waits in ErrKZnotnum until check() turns it into a
    // message.
    EXPECT_EQ(abc.GetMsgListCount(1), 0);
    EXPECT_EQ(abc.ErrKZnotnum.getItem(1), QStringLiteral("Empfänger 1: Betrag"));
    abc.check();
    EXPECT_EQ(Fehler(abc), (Eintraege{{QStringLiteral("Empfänger 1: Betrag"),
                                       QStringLiteral("Empfänger 1: Betrag muss numerisch sein.\r\n")}}));
}

TEST(AS32, ACharacterTheFileCannotHoldIsAnErrorOnItsField)
{
    clsAS32XML w;
    // A control character (0x07) in the name is caught by check() on that field only; the address
    // values around it pass.
    w.AddErklaerungen(QStringLiteral("1"), false, QStringLiteral("A") + QChar(0x07), QStringLiteral("1"), QString(),
                      QString(), QString(), QString(), QStringLiteral("Wien"), QStringLiteral("1010"), QStringLiteral("G 1"));
    w.check();
    EXPECT_EQ(Felder(w), QStringList{QStringLiteral("Empfänger 1: Name")});
}

// ---- the drivers over the form's boxes ----

struct BeraterFake : BeraterQuelle {
    QString IsStb() const override { return {}; }
    StbDaten GetStbData() const override { return {}; }
};

// Stands in for the error window. It records which application showed its errors and returns
// !trotzdem. Per the tests, true stops the driver without writing, and false lets the file be
// written despite errors.
class Antwort : public modPlausible::Fehlerfenster {
public:
    Antwort(QStringList& gezeigt, bool trotzdem) : gezeigt_(gezeigt), trotzdem_(trotzdem) {}
    bool Execute(bool, bool) override { return false; }
    bool executeAS30(const XmlPruefergebnis&) override { return Zeige(QStringLiteral("AS30")); }
    bool executeAS31(const XmlPruefergebnis&) override { return Zeige(QStringLiteral("AS31")); }
    bool executeAS32(const XmlPruefergebnis&) override { return Zeige(QStringLiteral("AS32")); }

private:
    bool Zeige(const QString& code)
    {
        gezeigt_ << code;
        return !trotzdem_;
    }
    QStringList& gezeigt_;
    bool trotzdem_;
};

class Treiber : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        prompt::Install(&prompts);
        modDaten::SetzeBerater(std::make_shared<BeraterFake>());
        // The factory reads trotzdem each time it builds a window, so a test can set trotzdem
        // after SetUp has run.
        modPlausible::SetzeFehlerfensterFabrik([this] { return std::make_unique<Antwort>(gezeigt, trotzdem); });
        // Records each confirmation as "file name and form number", for example "as30.xml 22".
        frmXMLok::SetzeAnzeige([this](const QString& f, long n, const QString&) {
            fertig << QStringLiteral("%1 %2").arg(QFileInfo(f).fileName()).arg(n);
        });
        // A fixed clock keeps every written document the same from run to run.
        xmlschreiber::SetzeUhr([] { return QDateTime(QDate(2015, 3, 20), QTime(9, 7, 2)); });
        stNr = GueltigeSteuernummer();
    }
    // Clears the hooks installed in SetUp, since the lambdas capture this and must not outlive the
    // fixture, and then resets the data.
    void TearDown() override
    {
        xmlschreiber::SetzeUhr({});
        frmXMLok::SetzeAnzeige({});
        modPlausible::SetzeFehlerfensterFabrik({});
        modDaten::SetzeBerater(nullptr);
        prompt::Install(nullptr);
        modDaten::Reset();
    }
    // The header boxes of an application: office 09 and a tax number that fits.
    void Kopf(clsTaxFormSpecific& f, const char* erste)
    {
        f.AddKeyValue(QStringLiteral("UFA"), QStringLiteral("09"));
        f.AddKeyValue(QString::fromLatin1(erste), stNr.left(3));
        f.AddKeyValue(QStringLiteral("UStNr"), stNr.mid(3));
    }
    // Makes a form number the shown form; the drivers read the boxes of that form, and the same
    // number later appears in the confirmation.
    void Zeige(long nummer) { q.GenericTaxFromClick(nummer, 0, false); }
    QString Pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray Datei(const char* name) const
    {
        QFile f(Pfad(name));
        // A missing file gives an empty array, so Gueltig fails with the schema's reason instead
        // of stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Validates the written file against program folder/xmlexport/<schema>.xsd and reports the
    // validator's reason on failure.
    bool Gueltig(const char* name, const char* schema) const
    {
        QString grund;
        const bool ok = XsdPruefung::PruefeDatei(
            Datei(name), QStringLiteral(PELLINOR_PROGRAM_DIR "/xmlexport/") + QLatin1String(schema) + QStringLiteral(".xsd"),
            grund);
        EXPECT_TRUE(ok) << grund.toStdString();
        return ok;
    }

    prompt::ScriptedPrompt prompts;
    QStringList gezeigt, fertig;
    bool trotzdem = false;
    QString stNr;
    clsTaxFormsContent inhalt;
    // Must be declared after inhalt, because members are initialised in declaration order and q
    // keeps a reference to inhalt.
    InhaltsFormularquelle q{inhalt};
    QTemporaryDir dir;
};

struct PeriodenFall {
    const char* monat;
    const char* quartal;
    const char* von;
    const char* bis;
    const char* flagge;   // the period flag the driver set
};

class AS30Treiber : public Treiber, public ::testing::WithParamInterface<PeriodenFall> {};

// Every case adds a valid line with the month "032014", so any flag raised comes from the period
// boxes alone.
TEST_P(AS30Treiber, JudgesThePeriodBoxes)
{
    const PeriodenFall& f = GetParam();
    Kopf(inhalt.AS30, "UStNr1");
    inhalt.AS30.AddKeyValue(QStringLiteral("U30ZeitrMonat"), QString::fromLatin1(f.monat));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30ZeitrQuartal"), QString::fromLatin1(f.quartal));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstAbg1"), QStringLiteral("U"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstZeit1"), QStringLiteral("032014"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstBetrag1"), QStringLiteral("1,00"));
    Zeige(22);
    const xmlexport::Treiberergebnis e = modXML::XMLExportAS30(Pfad("as30.xml"), q);
    auto* w = dynamic_cast<clsAS30XML*>(e.Schreiber.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->UVAZRVON(), QString::fromLatin1(f.von));
    EXPECT_EQ(w->UVAZRBIS(), QString::fromLatin1(f.bis));
    const QString flagge = QLatin1String(f.flagge);
    EXPECT_EQ(w->ErrMonatInvalid, flagge == QLatin1String("monat"));
    EXPECT_EQ(w->ErrVierteljahrInvalid, flagge == QLatin1String("quartal"));
    EXPECT_EQ(w->ErrZeitraumEmpty, flagge == QLatin1String("leer"));
    EXPECT_EQ(w->SatzNr(), QStringLiteral("1"));
}

// A month of 13 raises the month flag, and its valid quarter is then not used. The five-character
// month "03201" is passed over without a flag, and the quarter supplies the bounds. A twelve-month
// quarter raises the quarter flag, and two empty boxes raise "leer".
INSTANTIATE_TEST_SUITE_P(Faelle, AS30Treiber,
                         ::testing::Values(PeriodenFall{"032014", "", "2014-03", "2014-03", ""},
                                           PeriodenFall{"132014", "04062014", "", "", "monat"},
                                           PeriodenFall{"03201", "04062014", "2014-04", "2014-06", ""},
                                           PeriodenFall{"", "01122014", "", "", "quartal"},
                                           PeriodenFall{"", "", "", "", "leer"}));

TEST_F(Treiber, AS30OnlyLineThreeReachesTheWriterWithItsBlanks)
{
    Kopf(inhalt.AS30, "UStNr1");
    inhalt.AS30.AddKeyValue(QStringLiteral("U30ZeitrMonat"), QStringLiteral("032014"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstAbg2"), QStringLiteral("   "));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstAbg3"), QStringLiteral(" U"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstZeit3"), QStringLiteral("032014"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstBetrag3"), QStringLiteral("10,00"));
    Zeige(22);
    const xmlexport::Treiberergebnis e = modXML::XMLExportAS30(Pfad("as30.xml"), q);
    auto* w = dynamic_cast<clsAS30XML*>(e.Schreiber.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->AnzahlVerrechnungsweisungen(), 1);
    EXPECT_EQ(Fehler(*w), (Eintraege{{QStringLiteral("Abgabenart 1"), QStringLiteral(" U ist keine gültige Abgabenart.")}}));
    EXPECT_TRUE(e.Meldungen);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("AS30")});
}

TEST_F(Treiber, CleanApplicationsAreWrittenValidAndConfirmed)
{
    Kopf(inhalt.AS30, "UStNr1");
    inhalt.AS30.AddKeyValue(QStringLiteral("U30ZeitrQuartal"), QStringLiteral("04062014"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstAbg1"), QStringLiteral("U"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstZeit1"), QStringLiteral("04062014"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstBetrag1"), QStringLiteral("1.234,5"));
    Zeige(22);
    EXPECT_TRUE(modXML::XMLExportAS30(Pfad("as30.xml"), q).Geschrieben);
    Gueltig("as30.xml", "AS30");

    // Only record 2 is filled; the blanks around " 50,00 " do not stop the file from being written
    // and passing the schema.
    Kopf(inhalt.AS31, "USNr.1");
    inhalt.AS31.AddKeyValue(QStringLiteral("U31UmbBetrag2"), QStringLiteral(" 50,00 "));
    inhalt.AS31.AddKeyValue(QStringLiteral("U31UmbFa2"), QStringLiteral("09"));
    inhalt.AS31.AddKeyValue(QStringLiteral("U31UmbStNr2a"), stNr.left(3));
    inhalt.AS31.AddKeyValue(QStringLiteral("U31UmbStNr2b"), stNr.mid(3));
    Zeige(23);
    const xmlexport::Treiberergebnis e31 = modXML::XMLExportAS31(Pfad("as31.xml"), q);
    EXPECT_TRUE(e31.Geschrieben);
    Gueltig("as31.xml", "AS31");
    auto* w31 = dynamic_cast<clsAS31XML*>(e31.Schreiber.get());
    ASSERT_NE(w31, nullptr);
    // Records are counted and numbered in the file as written, so form record 2 becomes SATZNR 1.
    EXPECT_EQ(w31->ANZAHL_ERKLAERUNGEN(), QStringLiteral("1")) << "the second record counts as the first";
    EXPECT_TRUE(Datei("as31.xml").contains("<SATZNR>1</SATZNR>"));

    Kopf(inhalt.AS32, "USNr.1");
    // Record 1 is marked with "X". Record 2 is marked with a lower-case "x" and so is left out
    // entirely, including its name.
    const std::pair<const char*, const char*> boxen[] = {
        {"U31Unbar1", "X"},          {"U31RZName1", "Huber & Söhne"}, {"U31RueBetrag", "1.234,5"},
        {"U31RZLand1", "DE"},        {"U31IBAN", "DE001234"},         {"U31BIC", "BICDE"},
        {"U31Bar2", "x"},            {"U31RZName2", "übersprungen"},  {"U31RueBetrag2", "5"}};
    for (const auto& [box, wert] : boxen)
        inhalt.AS32.AddKeyValue(QString::fromLatin1(box), QString::fromUtf8(wert));
    Zeige(24);
    EXPECT_TRUE(modXML::XMLExportAS32(Pfad("as32.xml"), q).Geschrieben);
    Gueltig("as32.xml", "AS32");
    const QByteArray as32 = Datei("as32.xml");
    // The ampersand is escaped, the amount is written with a point and two decimals, and a missing
    // bank becomes the empty element BANK.
    EXPECT_TRUE(as32.contains("<NAMEE>Huber &amp; Söhne</NAMEE>"));
    EXPECT_TRUE(as32.contains("<BETRAG type=\"kz\">1234.50</BETRAG>"));
    EXPECT_TRUE(as32.contains("<LKZ>DE</LKZ>"));
    EXPECT_TRUE(as32.contains("<BANK/>"));
    EXPECT_FALSE(as32.contains("<?xml")) << "no declaration";
    EXPECT_FALSE(as32.contains("übersprungen")) << "a lower-case mark does not count";
    // Each successful export is confirmed once, in order, with its form number, and no error
    // window appears.
    EXPECT_EQ(fertig, (QStringList{QStringLiteral("as30.xml 22"), QStringLiteral("as31.xml 23"),
                                   QStringLiteral("as32.xml 24")}));
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(Treiber, WrittenDespiteErrorsTheFileStillPassesItsSchema)
{
    // With trotzdem set, each window returns false, so every application is written even though it
    // has errors.
    trotzdem = true;
    // A one-digit office, a lower-case type, the amount "abc" and the period "13" all fail on
    // AS30. AS31 gets no boxes at all, and AS32 gets a cash mark with a non-numeric amount.
    inhalt.AS30.AddKeyValue(QStringLiteral("UFA"), QStringLiteral("9"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstAbg1"), QStringLiteral("ko"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstBetrag1"), QStringLiteral("abc"));
    inhalt.AS30.AddKeyValue(QStringLiteral("U30SelbstZeit1"), QStringLiteral("13"));
    Zeige(22);
    EXPECT_TRUE(modXML::XMLExportAS30(Pfad("as30.xml"), q).Geschrieben);
    Gueltig("as30.xml", "AS30");
    Zeige(23);
    EXPECT_TRUE(modXML::XMLExportAS31(Pfad("as31.xml"), q).Geschrieben);
    Gueltig("as31.xml", "AS31");
    inhalt.AS32.AddKeyValue(QStringLiteral("U31Bar1"), QStringLiteral("X"));
    inhalt.AS32.AddKeyValue(QStringLiteral("U31RueBetrag"), QStringLiteral("abc"));
    Zeige(24);
    EXPECT_TRUE(modXML::XMLExportAS32(Pfad("as32.xml"), q).Geschrieben);
    Gueltig("as32.xml", "AS32");
    // Each export showed its own error window exactly once, and all three files still pass their
    // schemas.
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("AS30"), QStringLiteral("AS31"), QStringLiteral("AS32")}));
}

}  // namespace
