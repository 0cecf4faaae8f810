#include "RegistryFixture.h"
#include "Conversion.h"
#include "MaskDirectory.h"
#include "ShownMask.h"

#include <algorithm>
#include <functional>
#include <random>

using vb::Variant;

namespace {

class WWColTest : public RegistryTest {
protected:
    WWCol& kinder() { return reg->NameKind; }
    static Variant K(const char* key) { return Variant(QString::fromLatin1(key)); }
};

TEST_F(WWColTest, NullRemovesEmptyTextIsStored)
{
    kinder().SetValue(Variant("Anna"), K("|1"));
    kinder().SetValue(Variant::Null(), K("|1"));
    EXPECT_EQ(kinder().StoredCount(), 0);
    kinder().SetValue(Variant(QString()), K("|1"));
    EXPECT_EQ(kinder().StoredCount(), 1);
    EXPECT_EQ(kinder().item(K("|1")), Variant(QString()));
}

TEST_F(WWColTest, ARestoredValueMovesToTheEnd)
{
    kinder().SetValue(Variant("a"), K("|1"));
    kinder().SetValue(Variant("b"), K("|2"));
    kinder().SetValue(Variant("c"), K("|1"));
    EXPECT_EQ(kinder().Index2Key(0), QString());
    EXPECT_EQ(kinder().Index2Key(1), QStringLiteral("|2"));
    EXPECT_EQ(kinder().Index2Key(2), QStringLiteral("|1"));
    EXPECT_EQ(kinder().item(Variant(1)), Variant("b"));   // a number is a position
    EXPECT_THROW(kinder().Index2Key(3), vb::VbError);
    // Keys match without regard to case; an Add of a stored key is ignored.
    kinder().Add(Variant("x"), K("|2"));
    EXPECT_EQ(kinder().item(K("|2")), Variant("b"));
}

// Positions, keys and order as the collection of the original platform keeps them, also for a
// field of many instances whose keys are found through an index, after values were stored again
// and removed in between.
TEST_F(WWColTest, ManyValuesKeepTheirPositionsThroughChanges)
{
    struct Case {
        const char* what;
        int instances;
    };
    for (const Case& c : {Case{"a few", 5}, Case{"many", 60}}) {
        SCOPED_TRACE(c.what);
        WWCol col;
        QStringList erwartet;   // the keys in position order
        for (int i = 1; i <= c.instances; ++i) {
            col.SetValue(Variant(QString::number(i)), Variant(QStringLiteral("|%1").arg(i)));
            erwartet.append(QStringLiteral("|%1").arg(i));
        }
        // Stored again: to the end. Removed by key in another letter case, by position and by
        // Null.
        col.SetValue(Variant("zwei"), K("|2"));
        erwartet.removeOne(QStringLiteral("|2"));
        erwartet.append(QStringLiteral("|2"));
        col.SetValue(Variant("x"), K("|Xa"));
        erwartet.append(QStringLiteral("|Xa"));
        col.Remove(K("|xA"));
        erwartet.removeOne(QStringLiteral("|Xa"));
        col.Remove(Variant(1));
        erwartet.removeFirst();
        col.SetValue(Variant::Null(), K("|3"));
        erwartet.removeOne(QStringLiteral("|3"));
        col.Add(Variant("neu"), K("|4"));   // stored already: left alone

        ASSERT_EQ(col.StoredCount(), erwartet.size());
        for (int p = 1; p <= erwartet.size(); ++p)
            EXPECT_EQ(col.Index2Key(p), erwartet[p - 1]) << p;
        EXPECT_EQ(col.item(K("|2")), Variant("zwei"));
        EXPECT_EQ(col.item(K("|4")), Variant("4"));
        EXPECT_EQ(col.item(Variant(static_cast<double>(erwartet.size()))), Variant("zwei"));
        EXPECT_EQ(col.Stored(QStringLiteral("|1")), nullptr);
        EXPECT_EQ(col.Stored(QStringLiteral("|3")), nullptr);
        EXPECT_THROW(col.Index2Key(erwartet.size() + 1), vb::VbError);
        // Everything stored again gives the order of the stores.
        for (const QString& k : QStringList(erwartet))
            col.SetValue(Variant(k), Variant(k));
        for (int p = 1; p <= erwartet.size(); ++p)
            EXPECT_EQ(col.Index2Key(p), erwartet[p - 1]) << p;
    }
}

// The values against a plain list of {key, value} kept as the collection keeps its values: long
// runs of stores, stores again, removals by key, by position and by Null, in every letter case,
// so that removed values leave dead slots and are compacted many times.
TEST_F(WWColTest, ManyChangesGiveWhatAPlainListGives)
{
    struct Wert {
        QString key;
        QString value;
    };
    const auto gleich = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    for (const int schluessel : {6, 40, 300}) {
        SCOPED_TRACE(schluessel);
        WWCol col;
        std::vector<Wert> liste;
        const auto finde = [&](const QString& k) {
            return std::find_if(liste.begin(), liste.end(), [&](const Wert& w) { return gleich(w.key, k); });
        };
        std::mt19937 zufall(4711u + static_cast<unsigned>(schluessel));
        for (int schritt = 0; schritt < 6000; ++schritt) {
            QString k = QStringLiteral("|%1x").arg(zufall() % static_cast<unsigned>(schluessel));
            if (zufall() % 2 == 0)
                k = k.toUpper();
            const QString v = QString::number(schritt);
            switch (zufall() % 6) {
            case 0:
            case 1:
            case 2: {   // stored (again): to the end, under the key as given
                col.SetValue(Variant(v), Variant(k));
                const auto it = finde(k);
                if (it != liste.end())
                    liste.erase(it);
                liste.push_back({k, v});
                break;
            }
            case 3: {   // Null takes it out
                col.SetValue(Variant::Null(), Variant(k));
                const auto it = finde(k);
                if (it != liste.end())
                    liste.erase(it);
                break;
            }
            case 4:   // an Add of a stored key is ignored
                col.Add(Variant(v), Variant(k));
                if (finde(k) == liste.end())
                    liste.push_back({k, v});
                break;
            default:
                if (!liste.empty() && zufall() % 2 == 0) {
                    const int p = 1 + static_cast<int>(zufall() % liste.size());
                    col.Remove(Variant(p));
                    liste.erase(liste.begin() + (p - 1));
                } else {
                    col.Remove(Variant(k));
                    const auto it = finde(k);
                    if (it != liste.end())
                        liste.erase(it);
                }
                break;
            }
            const QString probe = QStringLiteral("|%1X").arg(zufall() % static_cast<unsigned>(schluessel));
            const auto it = finde(probe);
            const vb::Variant* gelesen = col.Stored(probe);
            ASSERT_EQ(gelesen != nullptr, it != liste.end()) << schritt;
            if (gelesen != nullptr)
                ASSERT_EQ(*gelesen, Variant(it->value)) << schritt;
        }
        ASSERT_EQ(col.StoredCount(), static_cast<int>(liste.size()));
        for (int p = 1; p <= static_cast<int>(liste.size()); ++p) {
            EXPECT_EQ(col.Index2Key(p), liste[static_cast<std::size_t>(p - 1)].key) << p;
            EXPECT_EQ(col.item(Variant(liste[static_cast<std::size_t>(p - 1)].key.toLower())),
                      Variant(liste[static_cast<std::size_t>(p - 1)].value));
        }
    }
}

TEST_F(WWColTest, SetValueSetsTheCurrentRegistrysFlagEvenWhenNothingIsStored)
{
    kinder().SetValue(Variant::Null(), K("|9"));
    EXPECT_TRUE(reg->Changed);
}

TEST_F(WWColTest, MissingKeysAreLoggedExceptForPensionSlips)
{
    EXPECT_EQ(kinder().item(K("|7")), Variant());   // nothing stored at all: silent
    EXPECT_EQ(kinder().item(Variant(QString())), Variant());
    EXPECT_TRUE(Log().isEmpty());

    kinder().SetValue(Variant("Anna"), K("|1"));
    EXPECT_EQ(kinder().item(K("|7")), Variant());
    ASSERT_EQ(Log().size(), 1);
    EXPECT_TRUE(Log()[0].contains(QStringLiteral("--> Error in WWCol.Item: NameKind - 5 - ")));

    reg->ZZ6Pension.SetValue(Variant(1), K("|1"));
    EXPECT_EQ(reg->ZZ6Pension.item(K("|7")), Variant());
    EXPECT_EQ(Log().size(), 1);
}

TEST_F(WWColTest, InstancesFollowTheTree)
{
    AddRepeatableMask(QStringLiteral("Kind"), {QStringLiteral("NameKind")}, 2);
    masks.records.append({QStringLiteral("Kinder|1"), false, {}});
    masks.tree.append(QStringLiteral("Kinder|1"));
    EXPECT_EQ(kinder().GetMaskKeys().Items(), (QStringList{QStringLiteral("|1"), QStringLiteral("|2")}));
    EXPECT_EQ(kinder().Count(), 2);

    // Stored values of an instance that is not in the tree do not count.
    reg->GebJahrKind.SetValue(Variant(QStringLiteral("1.234,50")), K("|1"));
    reg->GebJahrKind.SetValue(Variant(QStringLiteral("abc")), K("|2"));
    reg->GebJahrKind.SetValue(Variant(99), K("|3"));
    masks.records[1].controls.append({QStringLiteral("GebJahrKind"), ControlType::TextBox});
    EXPECT_DOUBLE_EQ(reg->GebJahrKind.NumericMaskSum(), 1234.5);

    // A field that is on no mask has no instances, and the masks are searched again next time.
    EXPECT_EQ(reg->AlimBezahlt.Count(), 0);
    masks.records[1].controls.append({QStringLiteral("AlimBezahlt"), ControlType::TextBox});
    EXPECT_EQ(reg->AlimBezahlt.Count(), 2);
}

// The instances follow every change of the records and nodes at once, whether a change keeps
// the counts (a renamed instance) or not.
TEST_F(WWColTest, InstancesFollowEveryChangeOfTheMasks)
{
    AddRepeatableMask(QStringLiteral("Kind"), {QStringLiteral("NameKind")}, 2);
    EXPECT_EQ(kinder().Count(), 2);
    masks.records.append({QStringLiteral("Kind|3"), false, {{QStringLiteral("NameKind|3"), ControlType::TextBox}}});
    masks.tree.append(QStringLiteral("Kind|3"));
    EXPECT_EQ(kinder().GetMaskKeys().Items(),
              (QStringList{QStringLiteral("|1"), QStringLiteral("|2"), QStringLiteral("|3")}));
    // A field on no mask has no instances until a mask binds it.
    EXPECT_EQ(reg->AlimBezahlt.Count(), 0);

    masks.records.last().name = QStringLiteral("Kind|7");
    masks.tree.last() = QStringLiteral("Kind|7");
    masks.records[1].controls.append({QStringLiteral("AlimBezahlt"), ControlType::TextBox});
    EXPECT_EQ(kinder().GetMaskKeys().Items(),
              (QStringList{QStringLiteral("|1"), QStringLiteral("|2"), QStringLiteral("|7")}));
    EXPECT_EQ(reg->AlimBezahlt.Count(), 3);

    masks.tree.removeAll(QStringLiteral("Kind|1"));
    EXPECT_EQ(kinder().GetMaskKeys().Items(), (QStringList{QStringLiteral("|2"), QStringLiteral("|7")}));
}

// The instance keys follow every change of the records and the tree at the next read, also for
// another field of the mask and for the field of a new registry.
TEST_F(WWColTest, InstanceKeysFollowEveryChange)
{
    AddRepeatableMask(QStringLiteral("Kind"), {QStringLiteral("NameKind"), QStringLiteral("VornameKind")},
                      2);   // records Kind, Kind|1, Kind|2
    const QString one = QStringLiteral("|1"), two = QStringLiteral("|2"), three = QStringLiteral("|3");
    FakeMasks other;
    const struct {
        const char* change;
        std::function<void()> apply;
        QStringList expected;
    } cases[] = {
        {"none", [] {}, {one, two}},
        {"a record renamed in place", [this] { masks.records[2].name = QStringLiteral("Kind|9"); }, {one}},
        {"the record named back", [this] { masks.records[2].name = QStringLiteral("Kind|2"); }, {one, two}},
        {"a record turned into a definition", [this] { masks.records[1].multipleTemplate = true; }, {two}},
        {"the record an instance again", [this] { masks.records[1].multipleTemplate = false; }, {one, two}},
        {"the last record removed", [this] { masks.records.removeLast(); }, {one}},
        {"an instance added with its node",
         [this] {
             masks.records.append({QStringLiteral("Kind|3"), false, {{QStringLiteral("NameKind|3"), ControlType::TextBox}}});
             masks.tree.append(QStringLiteral("Kind|3"));
         },
         {one, three}},
        {"masks of another directory", [&other] { modDaten::Masken = &other; }, {}},
        {"the masks back", [this] { modDaten::Masken = &masks; }, {one, three}},
    };
    for (const auto& c : cases) {
        c.apply();
        for (int read = 1; read <= 2; ++read) {
            EXPECT_EQ(kinder().GetMaskKeys().Items(), c.expected) << c.change << ", read " << read;
            EXPECT_EQ(reg->VornameKind.GetMaskKeys().Items(), c.expected) << c.change << ", read " << read;
            WWCol neu;
            neu.ObjectName = QStringLiteral("VornameKind");
            EXPECT_EQ(neu.GetMaskKeys().Items(), c.expected) << c.change << ", new object, read " << read;
        }
    }
}

TEST_F(WWColTest, V2D)
{
    const std::pair<Variant, double> cases[] = {
        {Variant(true), -1.0},         {Variant(QString()), 0.0}, {Variant(), 0.0},
        {Variant::Null(), 0.0},        {Variant("12,5"), 12.5},   {Variant("zwölf"), 0.0},
        {Variant(false), 0.0},         {Variant(7), 7.0},         {Variant(-2.25), -2.25},
        {vb::CDate(Variant("01.01.1900")), 2.0},
    };
    for (const auto& [v, d] : cases)
        EXPECT_EQ(WWCol::V2D(v), d) << vb::DebugText(v).toStdString();
    EXPECT_TRUE(Log().isEmpty());
}

class FakeTextBoxes : public ShownMaskTextBoxes {
public:
    QStringList tags, texts;
    int Count() const override { return static_cast<int>(tags.size()); }
    QString Tag(int i) const override { return tags[i]; }
    void SetText(int i, const QString& t) override { texts[i] = t; }
};

TEST_F(WWColTest, ShowWritesEveryTextBoxOfTheField)
{
    FakeTextBoxes boxes;
    boxes.tags = {QStringLiteral("NameKind|2"), QStringLiteral("GebJahrKind|2"), QStringLiteral("NameKind")};
    boxes.texts = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    modDaten::ATextbox = &boxes;
    kinder().SetValue(Variant(2014), K("|2"));
    kinder().Show(QStringLiteral("|2"));
    EXPECT_EQ(boxes.texts, (QStringList{QStringLiteral("2014"), QStringLiteral("-"), QStringLiteral("2014")}));
}

}  // namespace
