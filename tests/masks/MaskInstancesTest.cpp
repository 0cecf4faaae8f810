// Creating instances of repeatable masks: records, sub-masks, nested templates, rule rows,
// dictionary entries and initial values.

#include "Instances.h"
#include "MaskFixture.h"
#include "MaskKeys.h"
#include "InstanceRemoval.h"
#include "RuleTables.h"

#include <array>

namespace {

using vb::Variant;

// Throws rather than indexing the table with -1 when the name has no record.
const BaumKnoten& Record(const QString& name)
{
    const int i = modMaske::ErmittleBKArrInd(name);
    if (i < 0)
        throw std::runtime_error("no record " + name.toStdString());
    return modDaten::Maskentabelle()[i];
}

// Renders each row as the text of the chosen columns joined by single spaces, in the order the
// columns are given.
QStringList Rows(const XArrayDB& t, std::initializer_list<int> columns)
{
    QStringList rows;
    for (int r = 0; r < t.Count(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells.append(vb::TextOf(t.Value(r, c)));
        rows.append(cells.join(QLatin1Char(' ')));
    }
    return rows;
}

// Matches on the first rendered cell, so the key column must come first in the column list.
QStringList RowsOf(const XArrayDB& t, const QString& key, std::initializer_list<int> columns)
{
    QStringList rows;
    for (const QString& row : Rows(t, columns))
        if (row.section(QLatin1Char(' '), 0, 0) == key)
            rows.append(row);
    return rows;
}

// The seven dictionaries an instance writes, as the creation adds their entries: each control's,
// record by record in creation order, each entry added unless its key is there.
std::array<StringDictionary*, 7> InstanzWoerterbuecher()
{
    // The order fixes the indexes that EintraegeEinzeln and EintraegeEntfernt use: 0 FelderAktiv,
    // 1 BetriebFelderAktiv, 2 FeldEVisible, 3 VariableMultiple, 4 VariableValidationType, 5
    // VariableControlType, 6 BezeichnungZuVariable.
    return {&modDaten::FelderAktiv,      &modDaten::BetriebFelderAktiv,     &modDaten::FeldEVisible,
            &modDaten::VariableMultiple, &modDaten::VariableValidationType, &modDaten::VariableControlType,
            &modDaten::BezeichnungZuVariable};
}

// Models the entries one record adds. Each control's name gets 1 in indexes 0 and 1 and its
// EVisible flag as 0 or 1 in index 2, and only controls with a field add the field-keyed entries
// and the name-to-field entry. Because each add skips a present key, the first control wins on
// duplicates; for example, the second NameKind control leaves index 6 mapping NameKind to
// NameKind.
void EintraegeEinzeln(const BaumKnoten& r, std::array<StringDictionary, 7>& d)
{
    const Variant eins = Variant::Integer(1);
    for (int j = 0; j < r.ControlCount(); ++j) {
        const MaskenControl& c = r.Controls[static_cast<std::size_t>(j)];
        d[0].AddIfMissing(c.Bezeichnung, eins);
        d[1].AddIfMissing(c.Bezeichnung, eins);
        d[2].AddIfMissing(c.Bezeichnung, Variant::Integer(c.EVisible ? 1 : 0));
        if (!c.Variable.isEmpty()) {
            d[3].AddIfMissing(c.Variable, eins);
            d[4].AddIfMissing(c.Variable, Variant::Integer(c.ValidationType));
            d[5].AddIfMissing(c.Variable, Variant::Integer(static_cast<std::int16_t>(c.ControlType)));
            d[6].AddIfMissing(c.Bezeichnung, Variant(c.Variable));
        }
    }
}

// The inverse of EintraegeEinzeln: removes the name keys from indexes 0, 1, 2 and 6, and the field
// keys from 3, 4 and 5.
void EintraegeEntfernt(const BaumKnoten& r, std::array<StringDictionary, 7>& d)
{
    for (int j = 0; j < r.ControlCount(); ++j) {
        const MaskenControl& c = r.Controls[static_cast<std::size_t>(j)];
        for (int w : {0, 1, 2, 6})
            d[static_cast<std::size_t>(w)].Remove(c.Bezeichnung);
        if (!c.Variable.isEmpty())
            for (int w : {3, 4, 5})
                d[static_cast<std::size_t>(w)].Remove(c.Variable);
    }
}

// Builds a control from its name, field, type, EVisible flag and validation type.
MaskenControl Ctl(const char* bezeichnung, const char* variable, ControlType typ, bool eVisible, int validation)
{
    MaskenControl c;
    c.Bezeichnung = QString::fromUtf8(bezeichnung);
    c.Variable = QString::fromUtf8(variable);
    c.ControlType = typ;
    c.EVisible = eVisible;
    c.ValidationType = static_cast<std::int16_t>(validation);
    return c;
}

class MaskInstanzEintraegeTest : public MaskFixture {};

// A mask whose sub-mask has a control of the same name and field, a control named twice, a
// label without a field, a nested repeatable mask; an entry that a rule set before its instance
// was made; an instance deleted and made again.
TEST_F(MaskInstanzEintraegeTest, AreEachControlsEntriesAddedUnlessThere)
{
    // The records make the awkward cases: NameKind named twice with different fields, a label
    // without a field, KindCheck sharing KindArt's field, a sub-mask repeating KindArt, and a
    // nested repeatable mask. Each list ends with an empty control.
    BaumKnoten kind = Rec(QStringLiteral("Kind"), "M");
    kind.Controls = {Ctl("NameKind", "NameKind", ControlType::TextBox, true, 1),
                     Ctl("KindArt", "KindArt", ControlType::ComboBox, false, 2),
                     Ctl("lblKind", "", ControlType::InfoLabel, true, 0),
                     Ctl("NameKind", "NameKindZwei", ControlType::TextBox, false, 5),
                     Ctl("KindCheck", "KindArt", ControlType::CheckBox, true, 3), MaskenControl{}};
    BaumKnoten sub = Rec(QStringLiteral("KindSub"), "K", QStringLiteral("Kind"));
    sub.Controls = {Ctl("KindArt", "KindArt", ControlType::ComboBox, true, 4),
                    Ctl("SubFeld", "SubFeld", ControlType::TextBox, true, 0), MaskenControl{}};
    BaumKnoten inner = Rec(QStringLiteral("Inner"), "N", QStringLiteral("Kind"));
    inner.Controls = {Ctl("InnerFeld", "InnerFeld", ControlType::TextBox, false, 0),
                      Ctl("NameKind", "InnerName", ControlType::TextBox, false, 0), MaskenControl{}};
    SetRecords({kind, sub, inner});
    const auto d = InstanzWoerterbuecher();
    // These entries exist before any instance is made, so the creation must keep "0" and "Anders"
    // rather than overwrite them.
    modDaten::FelderAktiv.SetItem(QStringLiteral("KindArt|2"), Variant(QStringLiteral("0")));
    modDaten::BezeichnungZuVariable.Add(QStringLiteral("SubFeld|1"), Variant(QStringLiteral("Anders")));

    // The model starts as a copy of the live dictionaries, including the two entries set above.
    std::array<StringDictionary, 7> ref;
    for (std::size_t w = 0; w < 7; ++w)
        ref[w] = *d[w];
    // Applies the model to every record appended since index `vorher`, in table order; this relies
    // on the creation appending its records at the end of the table.
    const auto neue = [&](int vorher) {
        for (int i = vorher; i < modDaten::Maskentabelle().Count(); ++i)
            EintraegeEinzeln(modDaten::Maskentabelle()[i], ref);
    };
    // Compares key order as well as contents, since the creation's order of adding is part of what
    // is checked.
    const auto vergleichen = [&](const char* wann) {
        SCOPED_TRACE(wann);
        for (std::size_t w = 0; w < 7; ++w) {
            EXPECT_EQ(d[w]->Keys(), ref[w].Keys()) << w;
            EXPECT_TRUE(*d[w] == ref[w]) << w;
        }
    };

    int vorher = modDaten::Maskentabelle().Count();
    modMaske::MyBaumKnotenNewEntry(QStringLiteral("Kind"), QStringLiteral("Kind|1"));
    modMaske::MyBaumKnotenNewEntry(QStringLiteral("Kind"), QStringLiteral("Kind|2"));
    // The nested instance is made from the template copy "Inner|1|" under Kind|1.
    modMaske::MyBaumKnotenNewEntry(QStringLiteral("Inner|1|"), QStringLiteral("Inner|1|1"), QStringLiteral("Kind|1"));
    neue(vorher);
    vergleichen("made");
    EXPECT_EQ(modDaten::FelderAktiv.Item(QStringLiteral("KindArt|2")), Variant(QStringLiteral("0")));
    EXPECT_EQ(modDaten::BezeichnungZuVariable.Item(QStringLiteral("NameKind|1|1")),
              Variant(QStringLiteral("InnerName|1|1")));

    // The model drops the entries of every record that belongs to Kind|1, in step with
    // LoescheAlleDatenZuMaske below.
    for (const char* key : {"Kind|1", "KindSub|1", "Inner|1|", "Inner|1|1"})
        EintraegeEntfernt(modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(QString::fromUtf8(key))], ref);
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Kind|1"));
    vergleichen("deleted");

    // A rule sets an entry of the deleted instance before it is made again.
    modDaten::FeldEVisible.SetItem(QStringLiteral("SubFeld|1"), Variant::Integer(7));
    ref[2].SetItem(QStringLiteral("SubFeld|1"), Variant::Integer(7));
    vorher = modDaten::Maskentabelle().Count();
    modMaske::MyBaumKnotenNewEntry(QStringLiteral("Kind"), QStringLiteral("Kind|1"));
    neue(vorher);
    vergleichen("made again");
}

// Every test here starts from the loaded test masks.
class MaskInstancesTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        Load();
    }
    QStringList NewRecords(int before) const
    {
        return RecordNames().mid(before);
    }
    // The number of records in the loaded mask table, so NewRecords lists exactly what a test
    // created.
    const int loaded = 19;
};

TEST_F(MaskInstancesTest, FirstInstanceOfATemplateWithItsSubMasks)
{
    EXPECT_EQ(AddInstance(QStringLiteral("Kind")), QStringLiteral("Kind|1"));
    // One instance brings its sub-mask, the copy of the nested template, and that copy's own
    // sub-mask, in this order.
    EXPECT_EQ(NewRecords(loaded), (QStringList{"Kind|1", "KindSub|1", "Inner|1|", "InnerSub|1|"}));

    const BaumKnoten& kind = Record(QStringLiteral("Kind|1"));
    const BaumKnoten& vorlage = Record(QStringLiteral("Kind"));
    EXPECT_EQ(kind.Parent, QString());
    // The count caption joins the caption with the instance suffix, giving "Kinder|1".
    EXPECT_EQ(kind.MultipleCountCaption, QStringLiteral("Kinder|1"));
    EXPECT_EQ(kind.Caption, vorlage.Caption);
    EXPECT_EQ(kind.Reihenfolge, vorlage.Reihenfolge);
    ASSERT_EQ(kind.ControlCount(), vorlage.ControlCount());
    struct Expected {
        const char* bezeichnung;
        const char* variable;
        const char* container;
    };
    // Names, fields and containers all take the suffix, so a label inside a frame points at the
    // frame's copy; controls without a field keep an empty field.
    const Expected controls[] = {{"NameKind|1", "NameKind|1", ""},     {"KindArt|1", "KindArt|1", ""},
                                 {"KindCheck|1", "KindCheck|1", ""},   {"KindBetreut|1", "KindBetreut|1", ""},
                                 {"lblKind|1", "", "fraKind|1"},       {"fraKind|1", "", ""},
                                 {"KindGeburt|1", "KindGeburt|1", "fraKind|1"}};
    for (int j = 0; j < kind.ControlCount(); ++j) {
        SCOPED_TRACE(j);
        const MaskenControl& c = kind.Controls[static_cast<std::size_t>(j)];
        EXPECT_EQ(c.Bezeichnung, QString::fromUtf8(controls[j].bezeichnung));
        EXPECT_EQ(c.Variable, QString::fromUtf8(controls[j].variable));
        EXPECT_EQ(c.Container, QString::fromUtf8(controls[j].container));
        EXPECT_EQ(c.ControlLabel, vorlage.Controls[static_cast<std::size_t>(j)].ControlLabel);
    }
    EXPECT_EQ(Record(QStringLiteral("KindSub|1")).Parent, QStringLiteral("Kind|1"));
    EXPECT_EQ(Record(QStringLiteral("Inner|1|")).Parent, QStringLiteral("Kind|1"));
    EXPECT_EQ(Record(QStringLiteral("InnerSub|1|")).Parent, QStringLiteral("Inner|1|"));
    // The copy of a nested template is itself still a template, ready to make Inner|1|1 from.
    EXPECT_TRUE(modMaske::IstMultipleVorlage(modMaske::ErmittleBKArrInd(QStringLiteral("Inner|1|"))));
    // The template itself is unchanged.
    EXPECT_EQ(vorlage.Controls[0].Bezeichnung, QStringLiteral("NameKind"));
}

TEST_F(MaskInstancesTest, InitialValuesByControlKind)
{
    AddInstance(QStringLiteral("Kind"));
    // The order matters because QList equality compares position by position. Controls without a
    // field write nothing.
    const QList<FieldRegistry::Let> expected{
        {"ZZZ_NameKind", "|1", Variant()},                        // text box: the empty value
        {"ZZZ_KindArt", "|1", Variant(QStringLiteral("leiblich"))},   // combo box: its default
        {"ZZZ_KindCheck", "|1", Variant(QStringLiteral("0"))},        // check box
        {"ZZZ_KindBetreut", "|1", Variant(QStringLiteral("0"))},
        {"ZZZ_KindGeburt", "|1", Variant()},
        {"ZZZ_KindUnterhalt", "|1", Variant()},                    // the sub-mask KindSub|1
        {"ZZZ_KZ9840", "|1", Variant()},
        // Inner|1| is a template: no values; its sub-mask's copy gets the template's suffix.
        {"ZZZ_BetreuungGanz", "|1|", Variant(QStringLiteral("0"))},
    };
    EXPECT_EQ(registry.lets, expected);
    EXPECT_TRUE(LogLines().isEmpty()) << LogLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MaskInstancesTest, DictionaryEntriesOfTheInstanceFields)
{
    AddInstance(QStringLiteral("Kind"));
    struct Case {
        const StringDictionary* dict;
        const char* key;
        Variant value;
    };
    const Variant eins = Variant::Integer(1);
    // The lookup keys are the suffixed names or fields. A missing key reads as an empty Variant,
    // which is how the last three cases check that no entry was made.
    const Case cases[] = {
        {&modDaten::FelderAktiv, "NameKind|1", eins},
        {&modDaten::BetriebFelderAktiv, "lblKind|1", eins},
        {&modDaten::FeldEVisible, "KindBetreut|1", Variant::Integer(0)},
        {&modDaten::FeldEVisible, "KindCheck|1", eins},
        {&modDaten::VariableMultiple, "KindUnterhalt|1", eins},
        {&modDaten::VariableValidationType, "KindGeburt|1", Variant::Integer(7)},
        {&modDaten::VariableControlType, "KindArt|1", Variant::Integer(2)},
        {&modDaten::BezeichnungZuVariable, "KindArt|1", Variant(QStringLiteral("KindArt|1"))},
        {&modDaten::VariableZuBezeichnung, "KindArt|1", Variant()},   // no entries for instance fields
        {&modDaten::VariableVorgabe, "KindArt|1", Variant()},
        {&modDaten::VariableControlType, "lblKind|1", Variant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.dict->Item(QString::fromUtf8(c.key)), c.value);
    }
}

TEST_F(MaskInstancesTest, RuleRowsAreCopiedForEachKindOfMask)
{
    AddInstance(QStringLiteral("Kind"));
    // The nested instance is made from the template copy under Kind|1, giving Inner|1|1.
    AddInstance(QStringLiteral("Inner|1|"), QStringLiteral("Kind|1"));
    const XArrayDB& m = modDaten::XA_MaskeSichtbar;
    using namespace masks;
    // The top-level instance keeps its template's switch; a sub-mask's switch is on the
    // instance; a nested mask's switch is on its parent instance.
    EXPECT_EQ(RowsOf(m, QStringLiteral("Kind|1"), {MName, MNameChkbox, ChkboxName}),
              QStringList{QStringLiteral("Kind|1 PersDaten HabeKinder")});
    EXPECT_EQ(RowsOf(m, QStringLiteral("KindSub|1"), {MName, MNameChkbox, ChkboxName}),
              QStringList{QStringLiteral("KindSub|1 Kind|1 KindCheck|1")});
    EXPECT_EQ(RowsOf(m, QStringLiteral("Inner|1|"), {MName, MNameChkbox, ChkboxName}),
              QStringList{QStringLiteral("Inner|1| Kind|1 KindBetreut|1")});
    EXPECT_EQ(RowsOf(m, QStringLiteral("Inner|1|1"), {MName, MNameChkbox, ChkboxName}),
              QStringList{QStringLiteral("Inner|1|1 Kind|1 KindBetreut|1")});
    // The four copied switch rows listed above, on top of eight others.
    EXPECT_EQ(m.Count(), 8 + 4);

    const XArrayDB& f = modDaten::XA_FelderAktivSichtbar;
    EXPECT_EQ(RowsOf(f, QStringLiteral("Kind|1"), {AufMaske, IstFeld, AktivSichtbar, WennAufMaske, DasFeld, Wert, OderID}),
              (QStringList{"Kind|1 KindArt|1 1 Kind|1 KindCheck|1 0 3", "Kind|1 NameKind|1 1 Kind|1 KindCheck|1 1 1"}));
    // Sorting an already sorted copy changes nothing, so this checks that the copied field rules
    // were inserted in the loader's order.
    XArrayDB sorted = f;
    masks::SortiereFelderAktivSichtbar(sorted);
    EXPECT_EQ(sorted, f);
}

// Rule rows after adds and removals in turn: each instance has its own rows once, a removed
// one none, and the field rules stay in the loader's order, also when the table was put out of
// that order in between.
TEST_F(MaskInstancesTest, RuleRowsFollowAddsAndRemovalsInTurn)
{
    using namespace masks;
    // Counts the field rules whose mask is the key; RowsOf matches on the AufMaske column.
    const auto felder = [](const QString& key) {
        return RowsOf(modDaten::XA_FelderAktivSichtbar, key, {AufMaske, IstFeld}).size();
    };
    const auto schalter = [](const QString& key) { return RowsOf(modDaten::XA_MaskeSichtbar, key, {MName}).size(); };
    const auto inOrdnung = [] {
        XArrayDB sorted = modDaten::XA_FelderAktivSichtbar;
        masks::SortiereFelderAktivSichtbar(sorted);
        return sorted == modDaten::XA_FelderAktivSichtbar;
    };
    // Removes instance 2's field rules, switch rows and record in turn. With Kind|3 still present,
    // the next add must number 4, not reuse the freed 2.
    const QString k1 = AddInstance(QStringLiteral("Kind"));
    const QString k2 = AddInstance(k1);
    const QString k3 = AddInstance(k2);
    modFormeln::LoescheXA_FelderAktivSichtbar(k2);
    modFormeln::LoescheXA_MaskeSichtbar(k2);
    modFormeln::LoescheMyBaumKnotenEintrag(k2);
    const QString k4 = AddInstance(k3);
    EXPECT_EQ(k4, QStringLiteral("Kind|4"));
    for (const QString& k : {k1, k3, k4}) {
        EXPECT_EQ(felder(k), 2) << k.toStdString();
        EXPECT_EQ(schalter(k), 1) << k.toStdString();
    }
    EXPECT_EQ(felder(k2), 0);
    EXPECT_EQ(schalter(k2), 0);
    EXPECT_TRUE(inOrdnung());

    // Out of order: the next instance puts the whole table in order again.
    XArrayDB& f = modDaten::XA_FelderAktivSichtbar;
    ASSERT_GE(f.Count(), 2);
    // Swaps the first and last rows column by column to break the sort order, and the assertion
    // after the loop confirms that it did.
    for (int c = 0; c < f.Columns(); ++c) {
        const Variant oben = f.Value(0, c);
        f.SetValue(0, c, f.Value(f.Count() - 1, c));
        f.SetValue(f.Count() - 1, c, oben);
    }
    ASSERT_FALSE(inOrdnung());
    const QString k5 = AddInstance(k4);
    EXPECT_TRUE(inOrdnung());
    EXPECT_EQ(felder(k5), 2);
    EXPECT_EQ(schalter(k5), 1);
}

// A removed record leaves the look-ups right: each record is found where it now stands, the
// removed one not at all, and the next instance number counts without it.
TEST_F(MaskInstancesTest, LookUpsFollowARemovedRecord)
{
    const QString k1 = AddInstance(QStringLiteral("Kind"));
    const QString k2 = AddInstance(k1);
    const QString k3 = AddInstance(k2);
    // The instance's records with it: Kind|n, KindSub|n, Inner|n|, InnerSub|n|.
    for (const QString& nummer : {QStringLiteral("2"), QStringLiteral("3")}) {
        // RecordNames() is evaluated once, before the inner loop, so removing records does not
        // disturb the loop. Section 1 of a name is its first number, so "Inner|2|" and
        // "InnerSub|2|" go with Kind|2.
        for (const QString& weg : RecordNames()) {
            if (weg.section(QLatin1Char('|'), 1, 1) != nummer)
                continue;
            SCOPED_TRACE(weg.toStdString());
            modFormeln::LoescheMyBaumKnotenEintrag(weg);
            EXPECT_EQ(modMaske::ErmittleBKArrInd(weg), -1);
            // After each removal every remaining record must be found at its new index, so no
            // lookup keeps a stale position.
            for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i)
                EXPECT_EQ(modMaske::ErmittleBKArrInd(modDaten::Maskentabelle()[i].Name), i);
        }
    }
    EXPECT_EQ(modMaske::ErmittleBKArrInd(k3), -1);
    // With instances 2 and 3 gone, the next number after Kind|1 is 2 again.
    EXPECT_EQ(modMaske::NeuerMultipleKey(k1), QStringLiteral("|2"));
    EXPECT_EQ(AddInstance(k1), QStringLiteral("Kind|2"));
}

TEST_F(MaskInstancesTest, NestedInstancesKeepTheirParentsNumber)
{
    const QString kind1 = AddInstance(QStringLiteral("Kind"));
    const QString kind2 = AddInstance(kind1);
    EXPECT_EQ(kind2, QStringLiteral("Kind|2"));
    // Each outer instance has its own template copy, and its nested instances number within that
    // outer instance's suffix.
    EXPECT_EQ(AddInstance(QStringLiteral("Inner|2|"), kind2), QStringLiteral("Inner|2|1"));
    EXPECT_EQ(AddInstance(QStringLiteral("Inner|2|1"), kind2), QStringLiteral("Inner|2|2"));
    EXPECT_EQ(AddInstance(QStringLiteral("Inner|1|"), kind1), QStringLiteral("Inner|1|1"));
    EXPECT_EQ(NewRecords(loaded),
              (QStringList{"Kind|1", "KindSub|1", "Inner|1|", "InnerSub|1|", "Kind|2", "KindSub|2", "Inner|2|",
                           "InnerSub|2|", "Inner|2|1", "InnerSub|2|1", "Inner|2|2", "InnerSub|2|2", "Inner|1|1",
                           "InnerSub|1|1"}));
    const BaumKnoten& inner = Record(QStringLiteral("Inner|2|2"));
    EXPECT_EQ(inner.Parent, kind2);
    EXPECT_EQ(inner.Controls[0].Variable, QStringLiteral("BetreuungKosten|2|2"));
    EXPECT_EQ(Record(QStringLiteral("InnerSub|2|2")).Parent, QStringLiteral("Inner|2|2"));
    EXPECT_EQ(Record(QStringLiteral("InnerSub|2|2")).Controls[0].Variable, QStringLiteral("BetreuungGanz|2|2"));
    EXPECT_TRUE(registry.lets.contains({QStringLiteral("ZZZ_BetreuungKosten"), QStringLiteral("|2|2"), Variant()}));
    // With Inner|2|1 and Inner|2|2 present, the next nested number inside Kind|2 is 3.
    EXPECT_EQ(modMaske::NeuerMultipleKey(QStringLiteral("Inner|2|1")), QStringLiteral("|2|3"));
}

TEST_F(MaskInstancesTest, KeepValuesWritesNoValueOfTheRecordButCreatesTheRest)
{
    // The last argument keeps the values, so the instance's own fields write nothing. Its sub-mask
    // and nested copies are new records and still write theirs, while dictionary entries and rule
    // rows are still made.
    modMaske::MyBaumKnotenNewEntry(QStringLiteral("Kind"), QStringLiteral("Kind|4"), QString(), true);
    QStringList written;
    for (const FieldRegistry::Let& let : registry.lets)
        written.append(let.member);
    // The sub-mask's copy is a new record of its own and gets its values.
    EXPECT_EQ(written, (QStringList{"ZZZ_KindUnterhalt", "ZZZ_KZ9840", "ZZZ_BetreuungGanz"}));
    EXPECT_EQ(NewRecords(loaded), (QStringList{"Kind|4", "KindSub|4", "Inner|4|", "InnerSub|4|"}));
    EXPECT_TRUE(modDaten::FelderAktiv.Exists(QStringLiteral("NameKind|4")));
    EXPECT_EQ(RowsOf(modDaten::XA_MaskeSichtbar, QStringLiteral("Kind|4"), {0}).size(), 1);
}

TEST_F(MaskInstancesTest, ACreationThatCannotBeDoneChangesNothing)
{
    AddInstance(QStringLiteral("Kind"));
    // A stale record that a new sub-mask would collide with.
    BaumKnoten stale = Record(QStringLiteral("KindSub"));
    stale.Name = QStringLiteral("KindSub|7");
    modDaten::Maskentabelle().Anhaengen(stale);
    registry.lets.clear();
    // The snapshot is taken after the stale record was added, so each case must leave the table
    // exactly as it stands here.
    const MaskState before = MaskState::Now();

    struct Case {
        const char* what;
        const char* templateKey;
        const char* newKey;
        int number;
    };
    // Both collisions carry the same error number, 457. An unknown template gives the subscript
    // error, and a new key without '|' is an invalid call.
    const Case cases[] = {
        {"the instance exists", "Kind", "Kind|1", 457},
        {"a sub-mask record exists", "Kind", "Kind|7", 457},
        {"no such template", "Kinder", "Kinder|1", vb::ErrSubscript},
        {"not an instance key", "Kind", "Kind1", vb::ErrInvalidCall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            modMaske::MyBaumKnotenNewEntry(QString::fromUtf8(c.templateKey), QString::fromUtf8(c.newKey));
            ADD_FAILURE() << "created";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
        // Checked after every case: a creation that fails leaves neither a partial record nor a
        // let behind.
        EXPECT_EQ(MaskState::Now(), before);
        EXPECT_TRUE(registry.lets.isEmpty());
    }
}

}  // namespace
