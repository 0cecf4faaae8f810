// Every input field of the shipped masks takes a value on a fresh start, as the program starts:
// a store that needs the engine or the masks finds them there.

#include "CalcFixture.h"
#include "CalcInput.h"
#include "Conversion.h"
#include "InstanceAdd.h"
#include "Instances.h"
#include "MaskKeys.h"
#include "MaskData.h"
#include "TextfeldPruefung.h"
#include "clsEingabefelder.h"

#include <gtest/gtest.h>

namespace {

// What a user types into the control: a ticked box, a list entry, or the first of a user's usual
// entries for the box's validation type that the box takes with its limits and the rules of
// single fields (a percentage up to 100, a ten-digit SV number, a three-digit industry code).
QString TypedValue(const MaskenControl& c, const QString& key)
{
    if (c.ControlType == ControlType::CheckBox)
        return QStringLiteral("1");
    if (c.ControlType == ControlType::ComboBox) {
        for (const ComboEintrag& e : modDaten::ComboListe)
            if (e.ID == c.Combo && !e.Text.isEmpty())
                return e.Text;
        return QStringLiteral("Text");
    }
    QStringList usual;
    switch (c.ValidationType) {
    case 3:
        usual = {QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("1")};
        break;
    case 5:
    case 15:
        usual = {QStringLiteral("1.234,50"), QStringLiteral("50,00")};
        break;
    case 7:
        usual = {QStringLiteral("1237010180")};
        break;
    case 9:
    case 14:
        usual = {QStringLiteral("01.03.2014")};
        break;
    default:
        usual = {QStringLiteral("Text"), QStringLiteral("123"), QStringLiteral("12345678901234567890")};
    }
    for (const QString& text : usual)
        if (!modFeldValidierung::PruefeTextfeld(key, QString::number(c.ValidationType), text, &c).abgelehnt)
            return text;
    return usual.first();   // refused by the store, which the test reports
}

// Per mask, one line per field the masks let the user enter: the definitions' controls bound to
// a field, without the locked boxes that show a computed value; instance 1 where the mask repeats.
std::vector<QStringList> InputLines()
{
    std::vector<QStringList> masks;
    for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i) {
        QStringList& lines = masks.emplace_back();
        const BaumKnoten& r = modDaten::Maskentabelle()[i];
        const int depth = modMaske::OwnerOf(r.Name).depth;
        const QString suffix = depth == 0 ? QString() : depth == 1 ? QStringLiteral("|1") : QStringLiteral("|1|1");
        for (int c = 0; c < r.ControlCount(); ++c) {
            const MaskenControl& control = r.Controls[static_cast<std::size_t>(c)];
            if (control.Variable.isEmpty() || control.WertFormel)
                continue;
            lines.append(control.Variable + suffix + QLatin1Char('=') + TypedValue(control, control.Variable + suffix));
        }
    }
    return masks;
}

class CalcInputFields : public CalcProgram {};

TEST_F(CalcInputFields, EveryInputFieldOfTheShippedMasksStoresOnAFreshStart)
{
    const std::vector<QStringList> masks = InputLines();
    qsizetype fields = 0;
    for (const QStringList& lines : masks) {
        // Each mask on a fresh start; its fields one after the other, as a user fills it.
        TearDown();
        SetUp();
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            const calc::ParsedInput input = calc::Parse(line);
            ASSERT_EQ(input.assignments.size(), 1u);
            const std::vector<calc::Problem> problems = calc::Store(input.assignments);
            EXPECT_TRUE(problems.empty()) << problems.front().Message().toStdString();
            ++fields;
        }
    }
    EXPECT_GT(fields, 1400);
}

// The let of the basic-allowance code asks the engine for the automatic allowance; before the
// shared start the tool had none yet and refused the line.
TEST_F(CalcInputFields, TheBasicAllowanceCodeOfABusinessStores)
{
    const calc::ParsedInput input = calc::Parse(QStringLiteral("KZ9221|1=0"));
    ASSERT_TRUE(calc::Store(input.assignments).empty());
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().KZ9221.item(vb::Variant(QStringLiteral("|1")))),
              QStringLiteral("0,00"));   // as the amount box shows it
}

// An instance number far beyond what the mask may hold is refused before a single instance is
// made; it used to make all 32767 wage slips one by one, each rescanning the mask table.
TEST_F(CalcInputFields, AnInstanceBeyondTheMasksLimitIsRefusedAtOnce)
{
    const calc::ParsedInput input = calc::Parse(QStringLiteral("EinkNsaVon|32767=01.01.2014"));
    ASSERT_TRUE(input.problems.empty());
    const int before = modDaten::Maskentabelle().Count();
    const std::vector<calc::Problem> problems = calc::Store(input.assignments);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Message(),
              QStringLiteral("Zeile 1: Instanz |32767 nicht angelegt: Von der Maske \"Lohnzettel\" können höchstens "
                             "99 Einträge angelegt werden."));
    EXPECT_EQ(modDaten::Maskentabelle().Count(), before);
}

// A family with 21 children, a worker with 31 wage slips and a trader with 11 businesses are
// entered whole; the limit lies where no real return goes, and its message stays.
TEST_F(CalcInputFields, LargeFamiliesAndManyEmployersFitTheMasks)
{
    const calc::ParsedInput input
        = calc::Parse(QStringLiteral("NameKind|21=Anna\nEinkNsaAg|31=Werkstatt\nBetriebName|11=Laden\nNameKind|99=Max"));
    ASSERT_TRUE(input.problems.empty());
    ASSERT_TRUE(calc::Store(input.assignments).empty());
    const clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    EXPECT_EQ(ef.NameKind.Count(), 99);
    EXPECT_EQ(ef.EinkNsaAg.Count(), 31);
    EXPECT_EQ(ef.BetriebName.Count(), 11);
    const std::vector<calc::Problem> problems = calc::Store(calc::Parse(QStringLiteral("NameKind|100=Zu viel")).assignments);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Message(), QStringLiteral("Zeile 1: Instanz |100 nicht angelegt: Von der Maske \"Kind\" können "
                                                    "höchstens 99 Einträge angelegt werden."));
}

// The benchmark's client (bench/InstanceBench.cpp), with the masks' limits lifted as there: 200
// children and 200 wage slips are all made, each with the next number.
TEST_F(CalcInputFields, TwoHundredChildrenAndWageSlips)
{
    for (const QString mask : {QStringLiteral("Kind"), QStringLiteral("Arbeitsgeber")})
        modDaten::Maskentabelle().Aendern(modMaske::ErmittleBKArrInd(mask), [](BaumKnoten& r) { r.MultipleMax = 0; });
    const calc::ParsedInput input = calc::Parse(QStringLiteral("NameKind|200=Anna\nEinkNsaAg|200=Werkstatt"));
    ASSERT_TRUE(calc::Store(input.assignments).empty());
    const clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    EXPECT_EQ(ef.NameKind.Count(), 200);
    EXPECT_EQ(ef.EinkNsaAg.Count(), 200);
    EXPECT_EQ(modMaske::NeuerMultipleKey(QStringLiteral("Kind|17")), QStringLiteral("|201"));
    EXPECT_EQ(modMaske::NeuerMultipleKey(QStringLiteral("Arbeitsgeber")), QStringLiteral("|201"));
}

}  // namespace
