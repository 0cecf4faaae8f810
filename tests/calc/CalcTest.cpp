// pellinor-calc's input side on the shipped mask database: the parser, the checks of an
// assignment against the registry and the masks, and the instances created as the add command
// creates them.

#include "CalcFixture.h"
#include "CalcInput.h"
#include "CalcRun.h"
#include "Conversion.h"
#include "InstanceAdd.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "Prompt.h"
#include "TextfeldPruefung.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    const char* line;
    const char* field;   // nullptr: the line is a problem
    QList<int> numbers;
    const char* value;
    const char* reason;
};

TEST(CalcParse, LinesTable)
{
    const ParseCase cases[] = {
        {"StNr=12 345/6789", "StNr", {}, "12 345/6789", "plain field, value with blanks"},
        {"  KZ9040|1 = 1.234,56 ", "KZ9040", {1}, "1.234,56", "blanks around name and value are dropped"},
        {"BEAnschaffungskosten|2|3=100", "BEAnschaffungskosten", {2, 3}, "100", "nested instance"},
        {"Formel=a=b", "Formel", {}, "a=b", "only the first = splits"},
        {"Leer=", "Leer", {}, "", "empty value"},
        {"KZ9040|32767=1", "KZ9040", {32767}, "1", "highest instance number"},
        {"ohne Gleichheitszeichen", nullptr, {}, nullptr, "no ="},
        {"=5", nullptr, {}, nullptr, "no field name"},
        {"KZ9040|=1", nullptr, {}, nullptr, "bar without number"},
        {"KZ9040|0=1", nullptr, {}, nullptr, "instances count from 1"},
        {"KZ9040|01=1", nullptr, {}, nullptr, "leading zero is no key the program makes"},
        {"KZ9040|a=1", nullptr, {}, nullptr, "not a number"},
        {"KZ9040|32768=1", nullptr, {}, nullptr, "beyond the 16-bit instance numbers"},
        {"KZ9040|1|2|3=1", nullptr, {}, nullptr, "three levels do not exist"},
        {"KZ9040||1=1", nullptr, {}, nullptr, "empty level"},
        {"|1=1", nullptr, {}, nullptr, "suffix without a field"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " — " + c.reason);
        const calc::ParsedInput p = calc::Parse(QString::fromUtf8(c.line));
        if (c.field == nullptr) {
            ASSERT_EQ(p.problems.size(), 1u);
            EXPECT_EQ(p.problems[0].line, 1);
            EXPECT_TRUE(p.assignments.empty());
            continue;
        }
        ASSERT_TRUE(p.problems.empty()) << p.problems[0].Message().toStdString();
        ASSERT_EQ(p.assignments.size(), 1u);
        EXPECT_EQ(p.assignments[0].field, QString::fromUtf8(c.field));
        EXPECT_EQ(p.assignments[0].numbers, c.numbers);
        EXPECT_EQ(p.assignments[0].value, QString::fromUtf8(c.value));
    }
}

TEST(CalcParse, CommentsAndBlankLinesKeepTheLineNumbers)
{
    const calc::ParsedInput p =
        calc::Parse(QStringLiteral("# Kopf\r\n\r\n   \nStNr=1\r\n  # eingerückt\nkaputt\nSVNr=2"));
    ASSERT_EQ(p.assignments.size(), 2u);
    EXPECT_EQ(p.assignments[0].line, 4);
    EXPECT_EQ(p.assignments[0].value, QStringLiteral("1"));   // the "\r" of a Windows line end is gone
    EXPECT_EQ(p.assignments[1].line, 7);
    ASSERT_EQ(p.problems.size(), 1u);
    EXPECT_EQ(p.problems[0].line, 6);
    EXPECT_EQ(p.problems[0].Message().left(8), QStringLiteral("Zeile 6:"));
}

TEST(CalcValueText, NumbersBooleansTexts)
{
    EXPECT_EQ(calc::ValueText(vb::Variant(1234.5)), QStringLiteral("1234.5"));
    EXPECT_EQ(calc::ValueText(vb::Variant(-0.0)), QStringLiteral("0"));
    EXPECT_EQ(calc::ValueText(vb::Variant(0.1 + 0.2)), QStringLiteral("0.3"));   // 15 significant digits
    EXPECT_EQ(calc::ValueText(vb::Variant(1234567.891)), QStringLiteral("1234567.891"));
    EXPECT_EQ(calc::ValueText(vb::Variant::Integer(2014)), QStringLiteral("2014"));
    EXPECT_EQ(calc::ValueText(vb::Variant(true)), QStringLiteral("True"));
    EXPECT_EQ(calc::ValueText(vb::Variant(false)), QStringLiteral("False"));
    EXPECT_EQ(calc::ValueText(vb::Variant(QStringLiteral("End"))), QStringLiteral("End"));
}

// A value is typed as into the field's text box: one the box would refuse is refused with the
// box's message and the line number (it used to be stored and read as 0, or a date typed into an
// amount as millions); one it takes is stored as the box shows it after its check.
struct TypedCase {
    const char* line;
    const char* key;       // the field key whose stored text is checked
    const char* stored;    // nullptr: refused
    const char* message;   // the end of the refusal (or "" when taken)
};

class CalcStore : public CalcProgram {
protected:
    std::vector<calc::Problem> StoreText(const char* text)
    {
        const calc::ParsedInput p = calc::Parse(QString::fromUtf8(text));
        EXPECT_TRUE(p.problems.empty());
        return calc::Store(p.assignments);
    }
    // Each case on a fresh start: a refused line with its number and message, nothing stored and
    // no instance made; a taken one stored as the box stores it.
    template <std::size_t N>
    void PruefeFaelle(const TypedCase (&cases)[N])
    {
        for (const TypedCase& c : cases) {
            SCOPED_TRACE(c.line);
            TearDown();
            SetUp();
            const std::vector<calc::Problem> problems = StoreText(c.line);
            const QString key = QString::fromUtf8(c.key);
            QString name;
            QString suffix;
            modMaske::ZerlegeKey(key, name, suffix);
            vb::Variant member(QStringLiteral("ZZZ_") + name);
            vb::Variant argument(suffix);
            const vb::Variant stored = suffix.isEmpty()
                ? modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbGet, QStringLiteral("Test"))
                : modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbGet, QStringLiteral("Test"), &argument);
            if (c.stored == nullptr) {
                ASSERT_EQ(problems.size(), 1u);
                EXPECT_EQ(problems[0].line, 1);
                EXPECT_TRUE(problems[0].text.endsWith(QString::fromUtf8(c.message))) << problems[0].text.toStdString();
                EXPECT_TRUE(vb::TextOf(stored).isEmpty());
                EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|1")), -1);   // no instance made either
            } else {
                EXPECT_TRUE(problems.empty()) << problems.front().Message().toStdString();
                EXPECT_EQ(vb::TextOf(stored), QString::fromUtf8(c.stored));
            }
        }
    }
    static clsEingabefelder& Reg() { return modDaten::AktuelleEingabefelder(); }
    static vb::Variant Item(WWCol& col, const char* key) { return col.item(vb::Variant(QString::fromLatin1(key))); }
};

struct RefusedCase {
    const char* line;
    const char* reason;
};

TEST_F(CalcStore, RefusedAssignmentsTable)
{
    const RefusedCase cases[] = {
        {"GibtEsNicht=1", "unknown field"},
        {"StNr|1=1", "instance number on a field that does not repeat"},
        {"NameKind=Huber", "repeatable field without an instance"},
        {"NameKind|1|1=Huber", "too deep for a top-level repeatable mask"},
        {"BEAnschaffungskosten|1=100", "a mask repeated inside a business needs two numbers"},
        {"Eheg=ja", "a check box takes 1 or 0"},
        {"FBBezug|1=2", "a check box on an instance too"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " — " + c.reason);
        const std::vector<calc::Problem> problems = StoreText(c.line);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].line, 1);
    }
    // Nothing refused made an instance or stored a value.
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|1")), -1);
    EXPECT_TRUE(vb::TextOf(Reg().StNr).isEmpty());
}

TEST_F(CalcStore, ValuesAreTypedAsIntoTheTextBoxTable)
{
    const TypedCase cases[] = {
        // amount (5): no number is refused, a number is shown with two decimals
        {"UnbStpflEK1=NaN", "UnbStpflEK1", nullptr, "\"NaN\" wird für UnbStpflEK1 nicht angenommen: Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=inf", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=(5)", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},   // brackets are no sign of an amount
        {"UnbStpflEK1=1.234,5.6", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=1234,5", "UnbStpflEK1", "1.234,50", ""},
        {"UnbStpflEK1=-7", "UnbStpflEK1", "-7,00", ""},
        // thousands points only between groups of three, no exponent, no more than a form holds
        {"UnbStpflEK1=31.02.2014", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=1.5", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=1e308", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=1,5E3", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=&H10", "UnbStpflEK1", nullptr, "Dies ist keine gültige Zahl!"},
        {"UnbStpflEK1=10000000000000", "UnbStpflEK1", nullptr,
         "Der Betrag ist zu groß: Ein Formular nimmt höchstens 9.999.999.999.999,99 auf."},
        {"UnbStpflEK1=-9.999.999.999.999", "UnbStpflEK1", "-9.999.999.999.999,00", ""},
        {"UnbStpflEK1=1.234.567,5", "UnbStpflEK1", "1.234.567,50", ""},
        {"SoAuKirch=400,01", "SoAuKirch", nullptr, "Es dürfen maximal 400 EUR der Kirchenbeiträge geltend gemacht werden!"},
        {"SoAuKirch=400", "SoAuKirch", "400,00", ""},
        // date (9)
        {"famstandseit=31.02.2014", "famstandseit", nullptr, "Dies ist kein gültiges Datum!"},
        {"famstandseit=1998", "famstandseit", nullptr, "Dies ist kein gültiges Datum!"},
        {"famstandseit=1.3.2014", "famstandseit", "01.03.2014", ""},
        // whole number (3) with its limits 0 and 12
        {"FBStPflMonate=012", "FBStPflMonate", nullptr, "Dies ist keine gültige Ganzzahl!"},
        {"FBStPflMonate=1.000", "FBStPflMonate", nullptr, "Dies ist keine gültige Ganzzahl!"},
        {"FBStPflMonate=13", "FBStPflMonate", nullptr, "Dieser Wert darf nicht größer als 12 sein!"},
        {"FBStPflMonate=-1", "FBStPflMonate", nullptr, "Dieser Wert darf nicht kleiner als 0 sein!"},
        {"FBStPflMonate=12", "FBStPflMonate", "12", ""},
        {"FBStPflMonate=0", "FBStPflMonate", "0", ""},
        // a disabled child's months: the month's number, never a date
        {"AgBelKieFB|1=01.03.2014", "AgBelKieFB|1", nullptr, "Der Text ist länger als die 2 Zeichen, die das Feld aufnimmt."},
        {"AgBelKiPFlgBis_1|1=3.", "AgBelKiPFlgBis_1|1", nullptr, "Dies ist keine gültige Ganzzahl!"},
        {"AgBelKieFBBis|1=13", "AgBelKieFBBis|1", nullptr, "Dieser Wert darf nicht größer als 12 sein!"},
        {"AgBelKiPflG|1=0", "AgBelKiPflG|1", nullptr, "Dieser Wert darf nicht kleiner als 1 sein!"},
        {"AgBelKieFB|1=3", "AgBelKieFB|1", "3", ""},
        {"Pendlerpauschmonate|1=1,5", "Pendlerpauschmonate|1", nullptr,
         "\"1,5\" wird für Pendlerpauschmonate|1 nicht angenommen: Dies ist keine gültige Ganzzahl!"},
        // SV number (7): ten digits with their check digit, or the birth date alone
        {"SVNrEheg=12345", "SVNrEheg", nullptr, "Dies ist keine gültige SV-Nummer!"},
        {"SVNrEheg=1238010180", "SVNrEheg", nullptr, "Dies ist keine gültige SV-Nummer!"},
        {"SVNrEheg=1237010180", "SVNrEheg", "1237010180", ""},
        {"SVNrEheg=010180", "SVNrEheg", "010180", ""},
        // free text (12 and 0) up to the box's most characters, and the rules of single fields
        {"BetriebName|1=Werkstatt (5)", "BetriebName|1", "Werkstatt (5)", ""},
        {"HausNr=12a", "HausNr", "12a", ""},
        {"HausNr=1234567", "HausNr", nullptr, "Der Text ist länger als die 6 Zeichen, die das Feld aufnimmt."},
        {"KindECard|1=1234", "KindECard|1", nullptr, "Das ist keine gültige E-Card Kennnummer!"},
        {"KindECard|1=12345678901234567890", "KindECard|1", "12345678901234567890", ""},
        {"BranchenKZ|1=1a", "BranchenKZ|1", nullptr,
         "Die Branchenkennzahl muss dreistellig eingegeben werden! Die Branchenkennzahl darf nur als Zahlenwert "
         "eingegeben werden!"},
        {"BranchenKZ|1=1234", "BranchenKZ|1", nullptr, "Der Text ist länger als die 3 Zeichen, die das Feld aufnimmt."},
        {"BranchenKZ|1=123", "BranchenKZ|1", "123", ""},
    };
    PruefeFaelle(cases);
}

// A combo box takes what the user can choose or type there: a list-only box one of its list's
// texts as listed (the empty first entry included), an editable box any text its field holds.
TEST_F(CalcStore, ValuesAreChosenAsInTheComboBoxTable)
{
    const TypedCase cases[] = {
        // list-only: marital status, the months of a child's family allowance, the tax office
        {"famstand=Ledig", "famstand", "Ledig", ""},
        {"famstand=Verheiratet/Eingetragene Partnerschaft", "famstand", "Verheiratet/Eingetragene Partnerschaft", ""},
        {"famstand=", "famstand", "", ""},
        {"famstand=  Ledig  ", "famstand", "Ledig", ""},   // the line's blanks around the value are no part of it
        {"famstand=ledig", "famstand", nullptr,
         "\"ledig\" wird für famstand nicht angenommen: Dieser Wert steht nicht in der Auswahlliste des Feldes. "
         "Gemeint ist wohl \"Ledig\"."},
        {"famstand=Verheiratet/Eingetragene  Partnerschaft", "famstand", nullptr,
         "Gemeint ist wohl \"Verheiratet/Eingetragene Partnerschaft\"."},
        {"famstand=Verheiratet", "famstand", nullptr,
         "Dieser Wert steht nicht in der Auswahlliste des Feldes. Zur Wahl stehen: \"Ledig\", "
         "\"Verheiratet/Eingetragene Partnerschaft\", \"In Lebensgemeinschaft lebend\", \"Dauernd getrennt lebend\", "
         "\"Geschieden\", \"Verwitwet\"."},
        {"FBVon|1=März", "FBVon|1", "März", ""},
        {"FBVon|1=3", "FBVon|1", nullptr, "Zur Wahl stehen: \"Jänner\", \"Februar\", \"März\", \"April\", \"Mai\", "
                                         "\"Juni\", \"Juli\", \"August\", \"September\", \"Oktober\", "
                                         "\"November\", \"Dezember\"."},
        {"FA=04 - Wien 4/5/10", "FA", "04 - Wien 4/5/10", ""},
        {"FA=Wien", "FA", nullptr, "Dieser Wert steht nicht in der Auswahlliste des Feldes."},   // too many to name
        // editable: the building society of a home loan, any text
        {"DWohnrBank|1=Raiffeisen Bausparkasse", "DWohnrBank|1", "Raiffeisen Bausparkasse", ""},
        {"DWohnrBank|1=Bausparkasse", "DWohnrBank|1", "Bausparkasse", ""},
        {"DWohnrBank|1=bank 12,5", "DWohnrBank|1", "bank 12,5", ""},
    };
    PruefeFaelle(cases);
}

// The VAT rate of an asset is chosen from the mask's list and read as a number: the list offers
// the rates as numbers, so the VAT share follows (the list's "20%" used to read as no number and
// left every share empty).
TEST_F(CalcStore, TheVatRateChosenFromTheListGivesTheVatShare)
{
    ASSERT_TRUE(StoreText("BEAnschaffungskosten|1|1=1.200,00\nBEAnschaffungskostenUStProz|1|1=20").empty());
    vb::Variant member(QStringLiteral("ZZZ_BEAnschaffungskostenUSt"));
    vb::Variant key(QStringLiteral("|1|1"));
    EXPECT_EQ(vb::CDbl(modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbGet, QStringLiteral("Test"), &key)), 240.0);
    EXPECT_EQ(StoreText("BEAnschaffungskostenUStProz|1|2=20%").size(), 1u);
}

// Making instances as the add command makes them reaches every field it stores: the log gets no
// error line.
TEST_F(CalcStore, AddingChildrenAndWageSlipsWritesNoErrorLine)
{
    modDaten::ErrorLog.Clear();
    ASSERT_TRUE(StoreText("NameKind|1=Anna\nNameKind|3=Berta\nEinkNsaAg|2=Bau GmbH\nBEWirtschaftsgut|1|2=PC").empty());
    QStringList fehler;
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        if (zeile.contains(QLatin1String("Error in")))
            fehler.append(zeile);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The same for the first two instances of every repeatable mask of the shipped masks (and of a
// mask repeated inside one, in its first instance).
TEST_F(CalcStore, AddingAnInstanceOfAnyMaskWritesNoErrorLine)
{
    QStringList masken;
    for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i) {
        const QString& name = modDaten::Maskentabelle()[i].Name;
        if (modMaske::OwnerOf(name).mask == name)
            masken.append(name);
    }
    ASSERT_GT(masken.size(), 10);
    modDaten::ErrorLog.Clear();
    for (const QString& maske : masken) {
        const bool innen = modMaske::OwnerOf(maske).depth == 2;
        for (int n = 1; n <= 2; ++n)
            modMaske::EnsureInstance(maske, innen ? QList<int>{1, n} : QList<int>{n});
    }
    QStringList fehler;
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        if (zeile.contains(QLatin1String("Error in")))
            fehler.append(zeile);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The editable field holds what a box holds at all.
TEST_F(CalcStore, AnEditableComboTakesNoMoreThanItsFieldHolds)
{
    const QString zuLang = QStringLiteral("DWohnrBank|1=") + QString(32768, QLatin1Char('x'));
    const QString passt = QStringLiteral("DWohnrBank|1=") + QString(32767, QLatin1Char('x'));
    const std::vector<calc::Problem> problems = calc::Store(calc::Parse(zuLang).assignments);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].text.endsWith(QStringLiteral("Der Text ist länger als die 32767 Zeichen, die das Feld aufnimmt.")))
        << problems[0].text.toStdString();
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Darlehen|1")), -1);
    EXPECT_TRUE(calc::Store(calc::Parse(passt).assignments).empty());
}

// The combo box's own rule, shared by the window and the tools: a whole number in an editable box
// of type "3" is read as its validate handler reads it.
TEST(ComboPruefung, EditableWholeNumberTable)
{
    struct Fall {
        const char* text;
        bool abgelehnt;
    };
    const Fall faelle[] = {
        {"12", false}, {"-3", false}, {" 12 ", false}, {"", false},
        {"12,5", true}, {"1.000", true}, {"12a", true}, {"abc", true},
    };
    const MaskenControl editierbar{};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const modFeldValidierung::Textpruefung p =
            modFeldValidierung::PruefeCombo(QStringLiteral("3"), QString::fromUtf8(f.text), editierbar);
        EXPECT_EQ(p.abgelehnt, f.abgelehnt);
        if (f.abgelehnt) {
            EXPECT_EQ(p.Meldung(), QStringLiteral("Dies ist keine gültige Ganzzahl!"));
            EXPECT_TRUE(p.markieren);
        }
    }
    // Another type takes any text.
    EXPECT_FALSE(modFeldValidierung::PruefeCombo(QStringLiteral("12"), QStringLiteral("12,5"), editierbar).abgelehnt);
}

// Stored data no mask can produce comes in only when asked for: as a client file stores it,
// unchecked and unformatted.
TEST_F(CalcStore, StoredValuesAreTakenUncheckedOnlyWhenAskedFor)
{
    const calc::ParsedInput p = calc::Parse(QStringLiteral("UnbStpflEK1=NaN\nfamstandseit=1998\nFBStPflMonate=1234,5"));
    ASSERT_EQ(calc::Store(p.assignments).size(), 3u);
    ASSERT_TRUE(calc::Store(p.assignments, calc::Eingabe::Gespeichert).empty());
    EXPECT_EQ(vb::TextOf(Reg().UnbStpflEK1), QStringLiteral("NaN"));
    EXPECT_EQ(vb::TextOf(Reg().famstandseit), QStringLiteral("1998"));
    EXPECT_EQ(vb::TextOf(Reg().FBStPflMonate), QStringLiteral("1234,5"));
}

TEST_F(CalcStore, OneBadLineStoresNothing)
{
    const std::vector<calc::Problem> problems = StoreText("StNr=12 345/6789\nNameKind|1=Huber\nGibtEsNicht=1");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_TRUE(vb::TextOf(Reg().StNr).isEmpty());
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|1")), -1);
}

TEST_F(CalcStore, ValuesAreStoredAsTypedAndCheckBoxesAsNumbers)
{
    ASSERT_TRUE(StoreText("stnr=12 345/6789\nEheg=1\nVersPraem|1=1.450,00\nFBBezug|2=1").empty());
    EXPECT_EQ(vb::TextOf(Reg().StNr), QStringLiteral("12 345/6789"));   // letter case of the name ignored
    EXPECT_TRUE(Reg().Eheg);
    EXPECT_EQ(vb::TextOf(Item(Reg().VersPraem, "|1")), QStringLiteral("1.450,00"));
    const vb::Variant box = Item(Reg().FBBezug, "|2");
    EXPECT_TRUE(vb::IsNumeric(box));
    EXPECT_EQ(vb::CDbl(box), 1.0);
    EXPECT_EQ(vb::CDbl(Item(Reg().FBBezug, "|1")), 0.0);   // instance 1 made on the way: box reset to 0
}

TEST_F(CalcStore, InstancesAreMadeAsTheAddCommandMakesThem)
{
    ASSERT_TRUE(StoreText("NameKind|3=Huber\nKZ9040|1=100\nVermBez|2=Wohnung").empty());
    MaskTree& tree = modDaten::MaskenBaum();
    // The template node became instance 1, and the further instances follow it in order.
    EXPECT_FALSE(tree.Exists(QStringLiteral("Kind")));
    EXPECT_EQ(Reg().NameKind.GetMaskKeys().Items(), (QStringList{"|1", "|2", "|3"}));
    EXPECT_EQ(tree.Next(QStringLiteral("Kind|1")), QStringLiteral("Kind|2"));
    EXPECT_EQ(tree.Next(QStringLiteral("Kind|2")), QStringLiteral("Kind|3"));
    // The business's sub-mask records come with its instance, and the value is summed.
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("BetrEin|1")), 0);
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("BEAbschreib|1|")), 0);
    EXPECT_EQ(Reg().KZ9040.NumericMaskSum(), 100.0);
    // The add command's initial states of a business: Austria ticked, codes disabled.
    EXPECT_EQ(vb::TextOf(Item(Reg().BetriebStaatA, "|1")), QStringLiteral("1"));
    EXPECT_EQ(vb::TextOf(modDaten::FelderAktiv.Item(QStringLiteral("KZ9820|1"))), QStringLiteral("0"));
    // The rental's companion mask shows with each instance.
    EXPECT_TRUE(tree.Exists(QStringLiteral("VermAllg|1")));
    EXPECT_TRUE(tree.Exists(QStringLiteral("VermAllg|2")));
    EXPECT_EQ(vb::TextOf(Item(Reg().VermBez, "|2")), QStringLiteral("Wohnung"));
}

TEST_F(CalcStore, NestedInstancesMakeTheirOuterInstanceFirst)
{
    ASSERT_TRUE(StoreText("BEAnschaffungskosten|2|2=1.000,00").empty());
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("Betrieb|2")), 0);
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("BEAbschreib|2|1")), 0);
    EXPECT_GE(modMaske::ErmittleBKArrInd(QStringLiteral("BEAbschreib|2|2")), 0);
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("BEAbschreib|1|1")), -1);
    EXPECT_EQ(Reg().BEAnschaffungskosten.GetMaskKeys().Items(), (QStringList{"|2|1", "|2|2"}));
    EXPECT_EQ(vb::TextOf(Item(Reg().BEVerwendeBE, "|2|2")), QStringLiteral("1"));
}

TEST_F(CalcStore, LineOrderDoesNotChangeTheInstances)
{
    ASSERT_TRUE(StoreText("VornameKind|2=Paul\nVornameKind|1=Lena").empty());
    EXPECT_EQ(vb::TextOf(Item(Reg().VornameKind, "|1")), QStringLiteral("Lena"));
    EXPECT_EQ(vb::TextOf(Item(Reg().VornameKind, "|2")), QStringLiteral("Paul"));
    EXPECT_EQ(Reg().VornameKind.GetMaskKeys().Count(), 2);
}

TEST_F(CalcStore, SubMaskFieldsCountForTheEngine)
{
    ASSERT_TRUE(StoreText("EinkNsa210|1=30.000,00\nHabeWBK|1=1\nKZ916|1=28").empty());
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Pendlerpausc|1")));
    EXPECT_EQ(Reg().KZ916.NumericMaskSum(), 28.0);
}

TEST_F(CalcStore, ResultLinesAreTheWritableMembersInTableOrder)
{
    clsBerechnung& engine = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    const QStringList lines = calc::ResultLines(engine);
    ASSERT_EQ(lines.size(), 232);
    EXPECT_EQ(lines.first(), QStringLiteral("SteuerJahr=2014"));
    EXPECT_EQ(lines[1], QStringLiteral("Euro=False"));
    EXPECT_TRUE(lines.contains(QStringLiteral("SteuerNachzahlung=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("strOptKapEKBerechnung=")));
}

// Every run computes from the input and the masks as they are at its start, whatever happened
// between runs: stored amounts, new instances, members assigned directly, a deleted instance, a
// switch that takes masks out and one that brings them back. After each change, the run on the
// changed state (with the runs before it on the same registry and masks) computes exactly what a
// fresh start with the same input computes, and a second run on the same engine agrees.
TEST_F(CalcStore, RunsAfterChangesComputeWhatAFreshStartComputes)
{
    const QString basis = QStringLiteral(
        "EinkNsaAg|1=Muster GmbH\nEinkNsa210|1=38.000,00\nEinkNsa215|1=2.000,00\nEinkNsa220|1=5.500,00\n"
        "BetriebName|1=Büro\nBetriebSaCheck|1=1\nKZ9040|1=18.400,00\nKZ9100|1=1.200,00\n"
        "NameKind|1=Huber\nFBBezug|1=1\nFBVon|1=Jänner\nFBBis|1=Dezember\nKinderFreiBStpfl|1=1\n"
        "SoAuKirch=180,00\n");
    const QString pendler =
        QStringLiteral("HabeWBK|1=1\nMassenverkehrsmittel|1=0\nEntfernung20|1=1\nPendlerpauschmonate|1=12\n");
    const QString gewinn = QStringLiteral("KZ9040|1=25.000,00\n");
    const QString kind2 =
        QStringLiteral("NameKind|2=Huber\nFBBezug|2=1\nFBVon|2=Jänner\nFBBis|2=Dezember\nKinderFreiBStpfl|2=1\n");
    const QString betrieb2 = QStringLiteral("BetriebName|2=Zweitbüro\nBetriebSaCheck|2=1\nKZ9040|2=3.000,00\n");
    // Read by the engine itself, through a computed field, and as a check box.
    const QString direkt = QStringLiteral("SoAuKirch=400,00\nSumPosEink=900,00\nAEAB=1\n");
    const auto store = [this](const QString& text) { ASSERT_TRUE(StoreText(text.toUtf8().constData()).empty()); };
    // The result members as one text, so that a difference shows as text.
    const auto results = [](clsBerechnung& engine) {
        return calc::ResultLines(engine).join(QLatin1Char('\n')).toStdString();
    };

    const struct {
        const char* what;
        std::function<void()> change;
        QString input;   // the same input for a fresh start
        bool changesResults;
    } steps[] = {
        {"first run", [&] { store(basis + pendler); }, basis + pendler, true},
        {"stored amount, new child and new business", [&] { store(gewinn + kind2 + betrieb2); },
         basis + pendler + gewinn + kind2 + betrieb2, true},
        {"members assigned directly",
         [] {
             Reg().SoAuKirch = vb::Variant(QStringLiteral("400,00"));
             Reg().SumPosEink = vb::Variant(QStringLiteral("900,00"));
             Reg().AEAB = true;
         },
         basis + pendler + gewinn + kind2 + betrieb2 + direkt, true},
        {"child deleted", [] { modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|2")); },
         basis + pendler + gewinn + betrieb2 + direkt, true},
        {"commuter masks switched off with their data",
         [&] {
             store(QStringLiteral("HabeWBK|1=0"));
             modMaske::Maskensichtbarkeit(QStringLiteral("HabeWBK|1"), false);
         },
         basis + QStringLiteral("HabeWBK|1=0\n") + gewinn + betrieb2 + direkt, true},
        {"commuter masks switched on again, empty", [&] { store(QStringLiteral("HabeWBK|1=1")); },
         basis + QStringLiteral("HabeWBK|1=1\n") + gewinn + betrieb2 + direkt, false},
    };

    std::vector<std::string> afterChange;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        afterChange.push_back(results(calc::RunAssessment()));
        if (step.changesResults && afterChange.size() > 1)
            EXPECT_NE(afterChange.back(), afterChange[afterChange.size() - 2]);
        clsBerechnung& reused = *modDaten::Berechnung;
        reused.BerechnungHauptebene();
        EXPECT_EQ(results(reused), afterChange.back()) << "a second run on the same engine";
    }
    for (std::size_t i = 0; i < afterChange.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        TearDown();
        SetUp();
        store(steps[i].input);
        EXPECT_EQ(results(calc::RunAssessment()), afterChange[i]) << "a fresh start";
    }
}

}  // namespace
