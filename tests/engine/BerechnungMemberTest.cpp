// The engine object: its creation, its members read and written by name as the notice
// templates do, the conversion V2D, and the interface the registry's computed fields use.

#include "BerechnungTestBasis.h"
#include "Conversion.h"
#include "FieldEngine.h"
#include "modKonstante.h"
#include "modMain.h"
#include "clsEingabefelder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <limits>
#include <ostream>

using vb::Variant;

namespace {

struct Zeile {
    QString name;
    QString typ;
    QString anfang;
};

// The member table the engine is generated from.
QList<Zeile> Mitglieder()
{
    QList<Zeile> zeilen;
    // The path comes from the PELLINOR_ENGINE_MEMBER_TABLE macro; if the file cannot be opened the
    // list comes back empty, so the test using it fails on its count of 232 rows rather than on a
    // read.
    QFile f(QStringLiteral(PELLINOR_ENGINE_MEMBER_TABLE));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return zeilen;
    QTextStream in(&f);
    bool kopf = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank lines and lines starting with '#' are dropped before the header check, so comment
        // lines above the header do not use up the one skipped header line.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (kopf) {
            kopf = false;
            continue;
        }
        // Each data line must hold at least three tab-separated columns, since at(2) is read
        // without a size check.
        const QStringList c = line.split(u'\t');
        zeilen.append({c.at(0), c.at(1), c.at(2)});
    }
    return zeilen;
}

class MitgliederTest : public BerechnungTestBasis {};

TEST_F(MitgliederTest, NeueMaschine)
{
    // The year index and rounding are first set to other values, so the checks below show that
    // NeueBerechnung itself sets them: year 2014, index 13 in both modules, 3 rounding places.
    modKonstante::ParameterJahrIndex = 0;
    modKonstante::RundungsStellen = -2;
    modDaten::JahrIndex = 0;
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    EXPECT_EQ(b.SteuerJahr, 2014);
    EXPECT_FALSE(b.Euro);
    EXPECT_EQ(modDaten::JahrIndex, 13);
    EXPECT_EQ(modKonstante::ParameterJahrIndex, 13);
    EXPECT_EQ(modKonstante::RundungsStellen, 3);
}

TEST_F(MitgliederTest, JedesMitgliedIstPerNamenLesbarUndSchreibbar)
{
    const QList<Zeile> zeilen = Mitglieder();
    ASSERT_EQ(zeilen.size(), 232);
    std::size_t datenMitglieder = 0;
    for (const auto& e : clsBerechnung::MemberTable().Entries())
        datenMitglieder += e.data == 0 ? 1 : 0;
    EXPECT_EQ(datenMitglieder, 232u);

    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name.toStdString());
        // The initial value, read in other letter case.
        const Variant anfang = b.GetByName(z.name.toLower(), {});
        if (z.typ == u"double") {
            EXPECT_EQ(anfang.type(), vb::VarType::Double);
            EXPECT_DOUBLE_EQ(anfang.doubleValue(), 0.0);
            // The text is parsed in the Austrian format, with '.' grouping and ',' as the decimal
            // mark: "1.234,5" becomes 1234.5.
            const Variant neu[] = {Variant("1.234,5")};
            b.LetByName(z.name.toUpper(), neu);
            EXPECT_DOUBLE_EQ(b.GetByName(z.name, {}).doubleValue(), 1234.5);
        } else if (z.typ == u"bool") {
            EXPECT_EQ(anfang.type(), vb::VarType::Boolean);
            EXPECT_FALSE(anfang.boolValue());
            const Variant neu[] = {Variant(true)};
            b.LetByName(z.name.toUpper(), neu);
            EXPECT_TRUE(b.GetByName(z.name, {}).boolValue());
        } else if (z.typ == u"text") {
            EXPECT_EQ(anfang.type(), vb::VarType::String);
            EXPECT_TRUE(vb::TextOf(anfang).isEmpty());
            const Variant neu[] = {Variant("End")};
            b.LetByName(z.name.toUpper(), neu);
            EXPECT_EQ(vb::TextOf(b.GetByName(z.name, {})), QStringLiteral("End"));
        } else {
            // Any type word other than the three above must be int16; ASSERT stops the test on an
            // unknown type instead of checking it as a whole number.
            ASSERT_EQ(z.typ, QStringLiteral("int16"));
            EXPECT_EQ(anfang.type(), vb::VarType::Integer);
            // Only int16 members have a table initial value that can differ from zero; it is
            // compared as text with the third column.
            EXPECT_EQ(vb::TextOf(anfang), z.anfang);
            const Variant neu[] = {Variant(7)};
            b.LetByName(z.name.toUpper(), neu);
            EXPECT_EQ(vb::CInt(b.GetByName(z.name, {})), 7);
        }
    }
    // The typed members see what was written by name.
    EXPECT_DOUBLE_EQ(b.Abgabenschuld, 1234.5);
    EXPECT_TRUE(b.PendlerZuschlag);
    EXPECT_EQ(b.MehrbelProz, 7);
}

TEST_F(MitgliederTest, FalscheNamenUndWerteWerdenAbgelehnt)
{
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    struct Fall {
        const char* name;
        Variant wert;
        int fehler;
        const char* grund;
    };
    const Fall faelle[] = {
        {"GibtEsNicht", Variant(1.0), vb::ErrNoSuchMember, "no such member"},
        {"BerechnungHauptebene", Variant(1.0), vb::ErrNoSuchMember, "a procedure is no member to write"},
        {"SteuerNachzahlung", Variant("viel"), vb::ErrTypeMismatch, "a text that is no number"},
        {"MehrbelProz", Variant(40000.0), vb::ErrOverflow, "beyond a 16-bit whole number"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        const Variant args[] = {f.wert};
        try {
            b.LetByName(QString::fromLatin1(f.name), args);
            // ADD_FAILURE records the failure and lets the loop go on to the other cases.
            ADD_FAILURE() << "accepted";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), f.fehler);
        }
    }
    // A member read takes no argument.
    const Variant eins[] = {Variant(1.0)};
    try {
        b.GetByName(u"Abgabenschuld", eins);
        ADD_FAILURE() << "accepted";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrWrongArgCount);
    }
}

TEST_F(MitgliederTest, BerechneteWerteSindPerNamenNurLesbar)
{
    // An employee with one wage slip of 1.500 and two children with family allowance all year.
    Lohnzettelmaske(1);
    // Code 210 on wage slip 1 is what KZ245 reads back, asked for in lower case.
    Setze(QStringLiteral("EinkNsa210"), 1, Variant(1500.0));
    Maske(QStringLiteral("Kind"), {"NameKind", "FBVon", "FBBis"}, 2);
    for (int kind = 1; kind <= 2; ++kind) {
        // With allowance from January to December on both child instances, KinderFB_6 counts 2 and
        // returns it as an Integer.
        Setze(QStringLiteral("FBVon"), kind, Variant(QStringLiteral("Jänner")));
        Setze(QStringLiteral("FBBis"), kind, Variant(QStringLiteral("Dezember")));
    }
    auto& b = Neu();
    EXPECT_DOUBLE_EQ(b.GetByName(u"kz245", {}).doubleValue(), 1500);
    EXPECT_TRUE(b.GetByName(u"ARBEITNEHMER", {}).boolValue());
    const Variant kinder = b.GetByName(u"KinderFB_6", {});
    EXPECT_EQ(kinder.type(), vb::VarType::Integer);
    EXPECT_EQ(vb::CInt(kinder), 2);
    const Variant args[] = {Variant(1.0)};
    try {
        // Writing a computed value fails with the same error as an unknown name.
        b.LetByName(u"KZ245", args);
        ADD_FAILURE() << "a computed value was written";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrNoSuchMember);
    }
}

// The notice templates reach the results and the read-only values, and nothing that runs or
// changes the computation.
TEST_F(MitgliederTest, VorlagenLesenNurErgebnisse)
{
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    b.ESt_Bescheid = 1234.5;
    EXPECT_TRUE(b.IsTemplateReadable(u"ESt_Bescheid"));
    EXPECT_TRUE(b.IsTemplateReadable(u"est_bescheid"));
    // KZ245 is a computed value and is readable, but the procedures below it are not.
    EXPECT_TRUE(b.IsTemplateReadable(u"KZ245"));
    EXPECT_FALSE(b.IsTemplateReadable(u"BerechnungHauptebene"));
    EXPECT_FALSE(b.IsTemplateReadable(u"BerechneAfA"));
    // Computed values that keep a part in a member: read after the run they would change it.
    EXPECT_FALSE(b.IsTemplateReadable(u"AlleinverdienerAbsetzbetrag"));
    EXPECT_FALSE(b.IsTemplateReadable(u"Berechne_KinderbetrKosten"));
    EXPECT_FALSE(b.IsTemplateReadable(u"KZ2466"));
    EXPECT_TRUE(b.IsTemplateReadable(u"EinkuenfteLF"));   // the member the run keeps
    // The format #,##0.00 prints 1234.5 with Austrian separators as 1.234,50.
    EXPECT_EQ(modAusgabeTexte::ExpandPlaceholders(QStringLiteral("Einkommensteuer {ESt_Bescheid|#,##0.00} Euro"), &b),
              QStringLiteral("Einkommensteuer 1.234,50 Euro"));
}

TEST_F(MitgliederTest, ZugriffUeberMyCallByName)
{
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    b.SteuerNachzahlung = -123.5;
    // MyCallByName with VbGet reads a member by a name in any letter case.
    EXPECT_DOUBLE_EQ(modMain::MyCallByName(&b, Variant("steuernachzahlung"), byname::VbGet, QStringLiteral("Test 1"))
                         .doubleValue(),
                     -123.5);
    // The log is cleared first, so the single entry checked below comes from the failing call.
    modDaten::ErrorLog.Clear();
    // An unknown name does not throw here: the call returns an empty Variant and writes one line
    // to ErrorLog.
    EXPECT_TRUE(modMain::MyCallByName(&b, Variant("KeinMitglied"), byname::VbGet, QStringLiteral("Test 2")).isEmpty());
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().front().contains(QStringLiteral("Error in MyCallByName with Property")));
}

TEST(V2DTest, EingabewerteAlsZahl)
{
    struct Fall {
        Variant wert;
        double zahl;
        const char* grund;
    };
    // Empty, Null, empty text, non-numeric text and a number too large for a double all give 0;
    // True gives -1, the whole-number value of True in this Variant model.
    const Fall faelle[] = {
        {Variant(), 0, "Empty"},
        {Variant(""), 0, "empty text"},
        {Variant::Null(), 0, "Null"},
        {Variant("abc"), 0, "a text that is no number"},
        {Variant("1.234,56"), 1234.56, "Austrian number format"},
        {Variant("-5"), -5, "negative"},
        {Variant(true), -1, "True"},
        {Variant(false), 0, "False"},
        {Variant(12.5), 12.5, "a number"},
        {Variant("1E999"), 0, "overflow"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        EXPECT_DOUBLE_EQ(clsBerechnung::V2D(f.wert), f.zahl);
    }
}

class FieldEngineAdapterTest : public BerechnungTestBasis {};

TEST_F(FieldEngineAdapterTest, DieFelderErreichenDieMaschineVonModDaten)
{
    auto& b = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    b.SteuerNachzahlung = 42;
    b.BAOnichtfestsetzbar = 7;
    b.Mehrkindzuschlag = 240;
    // EngineForFields gives the FieldEngine interface of the engine modDaten holds, so the members
    // set just above can be read through it.
    FieldEngine& f = modDaten::EngineForFields();
    EXPECT_DOUBLE_EQ(f.SteuerNachzahlung(), 42);
    EXPECT_DOUBLE_EQ(f.BAOnichtfestsetzbar(), 7);
    EXPECT_DOUBLE_EQ(f.Mehrkindzuschlag(), 240);

    // A replaced engine is the one the fields see: the new one has no run behind it, and both
    // compute from the registry.
    auto& c = Neu();
    // Neu puts a new engine in modDaten's place, and the fields from then on reach that engine's
    // own interface; its members start at 0.
    EXPECT_EQ(&c.FeldSchnittstelle(), &modDaten::EngineForFields());
    EXPECT_DOUBLE_EQ(modDaten::EngineForFields().SteuerNachzahlung(), 0);
    EXPECT_DOUBLE_EQ(modDaten::EngineForFields().Mehrkindzuschlag(), 0);
    // Half a year's depreciation of 1.000 over five years: 100.
    EXPECT_DOUBLE_EQ(modDaten::EngineForFields().BerechneAfA(Variant(1000.0), Variant("01.07.2014"), Variant(5)), 100);

    // After Reset modDaten holds no engine, and EngineForFields throws ErrObjectNotSet instead of
    // returning an interface.
    modDaten::Reset();
    try {
        modDaten::EngineForFields();
        FAIL() << "no engine";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrObjectNotSet);
    }
}

}  // namespace
