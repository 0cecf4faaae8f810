// The shipped notice template against the engine: every name it reads is a member of the
// engine's by-name table, and on the family client every line evaluates without an error text
// and the figures are those of the result members.

#include "CalcFixture.h"
#include "CalcInput.h"
#include "CalcRun.h"
#include "Conversion.h"
#include "MaskData.h"
#include "Prompt.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class NoticeTemplate : public CalcProgram {
protected:
    // The client file of data/ stored and computed.
    static clsBerechnung& Compute(const char* name)
    {
        QFile file(QStringLiteral(CALC_DATA_DIR "/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const calc::ParsedInput input = calc::Parse(modMain::DecodeText(file.readAll()));
        EXPECT_TRUE(input.problems.empty());
        EXPECT_TRUE(calc::Store(input.assignments).empty());
        return calc::RunAssessment();
    }
    static QStringList RunFixture(const char* name) { return calc::NoticeLines(Compute(name)); }
};

// The words of the expression language that are not member names.
bool IsLanguageToken(const QString& t)
{
    static const QStringList ops = {"<", "<=", ">", ">=", "=", "<>", "NOT", "BOOL", "AND", "OR", "XOR", "+", "-",
                                    "/", "*", "&", "ROUND", "TRUE", "FALSE", "ABS", "SGN", "ISBLANK", "BLANK"};
    bool number = false;
    t.toDouble(&number);
    return number || ops.contains(t.toUpper());
}

TEST_F(NoticeTemplate, EveryNameTheRowsReadIsAnEngineMember)
{
    ASSERT_GT(modDaten::BescheidZeilenAnzahl, 50);
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    const auto& table = clsBerechnung::MemberTable();
    static const QRegularExpression placeholder(QStringLiteral("\\{([^}|]*)\\|[^}]*\\}"));
    int row = 0;
    for (const BescheidZeile& z : modDaten::BescheidZeilen) {
        ++row;
        if (z.Text == QLatin1String("---"))
            continue;
        QStringList expressions = {z.Spalte1, z.Spalte2, z.Spalte3, z.AnzeigenWenn};
        for (auto m = placeholder.globalMatch(z.Text); m.hasNext();)
            expressions.append(m.next().captured(1));
        for (const QString& e : expressions)
            for (const QString& token : e.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (IsLanguageToken(token))
                    continue;
                SCOPED_TRACE("row " + std::to_string(row) + ": " + z.Text.toStdString());
                const auto* entry = table.Find(token);
                ASSERT_NE(entry, nullptr) << token.toStdString() << " is no engine member";
                // Exact spelling, so that a reader of the data finds the member as declared.
                EXPECT_EQ(entry->name, token);
                // Nothing whose computation writes a member: the notice would be refused it.
                EXPECT_TRUE(modDaten::Berechnung->IsTemplateReadable(token)) << token.toStdString();
            }
    }
}

TEST_F(NoticeTemplate, FamilyClientGivesACompleteNoticeWithoutErrors)
{
    const QStringList lines = RunFixture("familie.txt");
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(QLatin1String("Fehler bei"))) << l.toStdString();

    // Label and amount on one line; the amounts are the result members of the run.
    struct Expected {
        const char* label;
        const char* amount;
    };
    const Expected expected[] = {
        {"Einkünfte aus nichtselbständiger Arbeit", "27.372,00"},
        {"Gesamtbetrag der Einkünfte", "46.846,50"},
        {"Sonderausgaben (§ 18 EStG):", "-728,60"},
        {"Kinderfreibetrag gem. § 106a EStG", "-264,00"},
        {"Einkommen", "44.653,90"},
        {"Steuer vor Abzug der Absetzbeträge", "13.603,29"},
        {"Alleinverdienerabsetzbetrag", "-669,00"},
        {"Steuer nach Abzug der Absetzbeträge", "12.533,29"},
        {"Einkommensteuer", "12.799,09"},
        {"Anrechenbare Lohnsteuer (260)", "-6.350,00"},
        {"Abgabennachforderung", "6.449,00"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.label);
        const QRegularExpression re(QStringLiteral("^\\s*") + QRegularExpression::escape(QString::fromUtf8(e.label))
                                    + QStringLiteral("\\s+") + QRegularExpression::escape(QString::fromUtf8(e.amount))
                                    + QStringLiteral("$"));
        EXPECT_EQ(lines.filter(re).size(), 1);
    }
    EXPECT_TRUE(lines.filter(QStringLiteral("Abgabengutschrift")).isEmpty()) << "a payable notice shows no refund";
}

// Every client fixture: the assessed income tax is the amount due plus every credit the amount
// due subtracts plus the section 11a re-taxation (which the amount due leaves to the final
// amount), within the half cent the assessed tax is rounded by. No tax may count twice in the
// one and nowhere in the other.
QStringList Fixtures()
{
    QStringList names;
    const QDir dir(QStringLiteral(CALC_DATA_DIR));
    for (const QString& f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (!f.startsWith(QLatin1String("fehler")))
            names.append(f);
    return names;
}

class AssessedTax : public NoticeTemplate, public ::testing::WithParamInterface<QString> {};

TEST_P(AssessedTax, IsTheAmountDuePlusTheCreditsAndTheReTaxation)
{
    clsBerechnung& b = Compute(GetParam().toUtf8().constData());
    const double gutschriften = b.KZ3260() + b.AnrechKZ375 + b.KZ3389() + b.AnrechAuslSt + b.KZ2274
                                + b.AnrechQuellenSt + b.KZ309() + b.KZ799() + b.Steuer_BetrKapitalInland + b.KZ2231;
    EXPECT_NEAR(b.ESt_Bescheid, b.SteuerNachzahlung + gutschriften + b.P11aNachversteuerungSum, 0.005);
}

// A fixture's name as a test name: "scenario-pensionist.txt" gives "scenario_pensionist".
std::string FixtureName(const ::testing::TestParamInfo<QString>& info)
{
    return info.param.chopped(4).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AssessedTax, ::testing::ValuesIn(Fixtures()), FixtureName);

// Every member of the engine, exactly: a double to its last bit.
std::vector<std::pair<QString, QString>> Mitglieder(clsBerechnung& engine)
{
    std::vector<std::pair<QString, QString>> werte;
    for (const auto& entry : clsBerechnung::MemberTable().Entries()) {
        if (entry.data != static_cast<int>(clsBerechnung::EntryKind::Member))
            continue;
        const vb::Variant v = entry.get(engine, entry, {});
        werte.emplace_back(entry.name, v.type() == vb::VarType::Double ? QString::number(v.doubleValue(), 'g', 17)
                                                                       : calc::ValueText(v));
    }
    return werte;
}

class NoticeOfAFinishedRun : public NoticeTemplate, public ::testing::WithParamInterface<QString> {
protected:
    clsBerechnung& Run() { return Compute(GetParam().toUtf8().constData()); }
};

// The notice reads a finished run: rendering it changes no member of the engine, stores nothing
// into the registry and logs nothing (every name it reads is one it may read).
TEST_P(NoticeOfAFinishedRun, LeavesEveryMemberAsItWas)
{
    clsBerechnung& engine = Run();
    const auto vorher = Mitglieder(engine);
    const bool geaendert = modDaten::AktuelleEingabefelder().Changed;
    const int logZeilen = modDaten::ErrorLog.Count();

    const QStringList lines = calc::NoticeLines(engine);
    EXPECT_GT(lines.size(), 10);
    EXPECT_EQ(Mitglieder(engine), vorher);
    EXPECT_EQ(modDaten::AktuelleEingabefelder().Changed, geaendert);
    EXPECT_EQ(modDaten::ErrorLog.Count(), logZeilen);
}

// What the notice may read beyond the members, the computed values marked readonly, writes no
// member either, whatever order they are read in.
TEST_P(NoticeOfAFinishedRun, ReadOnlyValuesWriteNoMember)
{
    clsBerechnung& engine = Run();
    const auto vorher = Mitglieder(engine);
    int gelesen = 0;
    for (const auto& entry : clsBerechnung::MemberTable().Entries()) {
        if (entry.data != static_cast<int>(clsBerechnung::EntryKind::PureAccessor))
            continue;
        ASSERT_TRUE(engine.IsTemplateReadable(entry.name));
        try {
            entry.get(engine, entry, {});
        } catch (const vb::VbError& e) {
            // The texts about a child with maintenance take the child's number.
            if (e.number() != 450)
                throw;
            const vb::Variant erstes(1);
            entry.get(engine, entry, byname::Args(&erstes, 1));
        }
        ++gelesen;
        ASSERT_EQ(Mitglieder(engine), vorher) << entry.name.toStdString() << " wrote a member";
    }
    EXPECT_GT(gelesen, 200);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, NoticeOfAFinishedRun, ::testing::ValuesIn(Fixtures()), FixtureName);

}  // namespace
