// The field dictionaries with an instance's entries added as one block: whatever happens to the
// dictionary afterwards, it answers as a plain list of keys in add order does, to which each
// entry of the block was added unless its key was there.

#include "StringDictionary.h"
#include "VbError.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using vb::Variant;

// The reference: the keys in add order with their values.
class Liste {
public:
    int Stelle(const QString& key) const
    {
        for (std::size_t i = 0; i < eintraege.size(); ++i)
            if (eintraege[i].first == key)
                return static_cast<int>(i);
        return -1;
    }
    bool AddIfMissing(const QString& key, const Variant& value)
    {
        if (Stelle(key) >= 0)
            return false;
        eintraege.emplace_back(key, value);
        return true;
    }
    void SetItem(const QString& key, const Variant& value)
    {
        const int i = Stelle(key);
        if (i >= 0)
            eintraege[static_cast<std::size_t>(i)].second = value;
        else
            eintraege.emplace_back(key, value);
    }
    void Remove(const QString& key)
    {
        const int i = Stelle(key);
        if (i >= 0)
            eintraege.erase(eintraege.begin() + i);
    }
    QStringList Keys() const
    {
        QStringList keys;
        for (const auto& e : eintraege)
            keys.append(e.first);
        return keys;
    }

    std::vector<std::pair<QString, Variant>> eintraege;
};

struct BlockArt {
    std::vector<std::pair<QString, Variant>> eintraege;
    bool werteMitSuffix = false;
};

// Blocks whose names meet: two masks share "B", one names a control twice, one maps names to
// names (its values take the suffix), one holds a name with a bar, one is empty.
const std::vector<BlockArt>& Arten()
{
    static const std::vector<BlockArt> arten{
        {{{"A", Variant::Integer(1)}, {"B", Variant::Integer(2)}, {"C", Variant::Integer(3)}}, false},
        {{{"B", Variant::Integer(7)}, {"D", Variant::Integer(4)}, {"D", Variant::Integer(5)}}, false},
        {{{"A", Variant(QStringLiteral("VA"))}, {"E", Variant(QStringLiteral("VE"))}, {"C", Variant::Integer(0)}}, true},
        {{{"F", Variant::Integer(1)}, {"G|x", Variant::Integer(2)}}, false},
        {{}, false},
    };
    return arten;
}

const QStringList& Suffixe()
{
    // "x" has no bar: such a block cannot be told by its suffix and goes entry by entry.
    static const QStringList suffixe{"|1", "|2", "|1|3", "|2|", "x"};
    return suffixe;
}

// Every key the steps use, and a few that none adds.
const QStringList& Schluessel()
{
    static const QStringList keys = [] {
        QStringList k{"A", "B", "Z", "|1", "B|"};
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G|x", "Z", ""})
            for (const QString& s : Suffixe())
                k.append(QString::fromLatin1(name) + s);
        return k;
    }();
    return keys;
}

Variant MitSuffix(const Variant& v, bool werteMitSuffix, const QString& suffix)
{
    return werteMitSuffix && v.isString() ? Variant(v.stringValue() + suffix) : v;
}

void Vergleichen(const StringDictionary& d, const Liste& ref)
{
    ASSERT_EQ(d.Keys(), ref.Keys());
    ASSERT_EQ(d.Count(), static_cast<int>(ref.eintraege.size()));
    for (const QString& key : Schluessel()) {
        const int i = ref.Stelle(key);
        const Variant erwartet = i >= 0 ? ref.eintraege[static_cast<std::size_t>(i)].second : Variant();
        ASSERT_EQ(d.Exists(key), i >= 0) << key.toStdString();
        ASSERT_EQ(d.Item(key), erwartet) << key.toStdString();
        const Variant* v = d.Find(key);
        ASSERT_EQ(v != nullptr, i >= 0) << key.toStdString();
        if (v != nullptr) {
            ASSERT_EQ(*v, erwartet) << key.toStdString();
        }
    }
}

StringDictionary Gefuellt(const Liste& ref)
{
    StringDictionary d;
    for (const auto& [key, value] : ref.eintraege)
        d.Add(key, value);
    return d;
}

struct Lauf {
    const char* start;     // the keys of the frozen entries the dictionary starts from
    unsigned seed;
};

class MaskDictionaryBlockTest : public ::testing::TestWithParam<Lauf> {};

TEST_P(MaskDictionaryBlockTest, AnswersAsAListOfKeysInAddOrder)
{
    const Lauf lauf = GetParam();
    std::mt19937 zufall(lauf.seed);
    const auto wahl = [&](std::size_t n) { return static_cast<std::size_t>(zufall() % n); };

    std::vector<StringDictionary::Block> bloecke;
    for (const BlockArt& a : Arten())
        bloecke.push_back(StringDictionary::Block::Bauen(a.eintraege, a.werteMitSuffix));

    Liste ref;
    StringDictionary d;
    const QStringList start = QString::fromLatin1(lauf.start).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < start.size(); ++i)
        ref.AddIfMissing(start[i], Variant::Integer(static_cast<std::int16_t>(100 + i)));
    const StringDictionary::Vorlage vorlage = Gefuellt(ref).Einfrieren();
    d.Setzen(vorlage);
    const Liste anfang = ref;

    for (int schritt = 0; schritt < 400; ++schritt) {
        const QString key = Schluessel()[static_cast<qsizetype>(wahl(static_cast<std::size_t>(Schluessel().size())))];
        const Variant wert = wahl(4) == 0 ? Variant(QStringLiteral("w%1").arg(schritt))
                                          : Variant::Integer(static_cast<std::int16_t>(schritt));
        const std::size_t op = wahl(100);
        std::string was;
        if (op < 30) {
            const std::size_t a = wahl(Arten().size());
            const QString& suffix = Suffixe()[static_cast<qsizetype>(wahl(static_cast<std::size_t>(Suffixe().size())))];
            was = "AddBlock " + std::to_string(a) + " " + suffix.toStdString();
            d.AddBlock(bloecke[a], suffix);
            for (const auto& [name, value] : Arten()[a].eintraege)
                ref.AddIfMissing(name + suffix, MitSuffix(value, Arten()[a].werteMitSuffix, suffix));
        } else if (op < 42) {
            was = "AddIfMissing " + key.toStdString();
            d.AddIfMissing(key, wert);
            ref.AddIfMissing(key, wert);
        } else if (op < 52) {
            was = "Add " + key.toStdString();
            const bool da = ref.Stelle(key) >= 0;
            try {
                d.Add(key, wert);
                EXPECT_FALSE(da) << "an existing key added again";
            } catch (const vb::VbError& e) {
                EXPECT_TRUE(da);
                EXPECT_EQ(e.number(), 457);
            }
            ref.AddIfMissing(key, wert);
        } else if (op < 70) {
            was = "SetItem " + key.toStdString();
            d.SetItem(key, wert);
            ref.SetItem(key, wert);
        } else if (op < 94) {
            // Mostly a key that is there, as deleting an instance removes its entries.
            const QString weg = !ref.eintraege.empty() && wahl(3) != 0 ? ref.eintraege[wahl(ref.eintraege.size())].first : key;
            was = "Remove " + weg.toStdString();
            d.Remove(weg);
            ref.Remove(weg);
        } else if (op < 96) {
            was = "RemoveAll";
            d.RemoveAll();
            ref = Liste();
        } else if (op < 97) {
            was = "Setzen";
            d.Setzen(vorlage);
            ref = anfang;
        } else if (op < 98) {
            was = "Setzen on its own frozen entries";
            d.Setzen(d.Einfrieren());
        } else {
            was = "copied";
            const StringDictionary kopie = d;
            d = kopie;
        }
        SCOPED_TRACE("step " + std::to_string(schritt) + ": " + was);
        Vergleichen(d, ref);
        if (schritt % 10 == 0) {
            const StringDictionary plain = Gefuellt(ref);
            EXPECT_TRUE(d == plain);
            EXPECT_TRUE(plain == d);
        }
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Laeufe, MaskDictionaryBlockTest,
                         ::testing::Values(Lauf{"", 1}, Lauf{"", 2}, Lauf{"", 3}, Lauf{"A B Z", 4}, Lauf{"A B Z", 5},
                                           // frozen keys with a bar stand in a block's way
                                           Lauf{"A B|1 C|2 D|1|3", 6}, Lauf{"A B|1 C|2 D|1|3", 7},
                                           Lauf{"B|1 E|2|", 8}));

// The add command and the delete command, again and again: the dictionary keeps answering, and
// the entries of the other instances keep their place.
TEST(MaskDictionaryBlocks, AnInstanceAddedAndDeletedAgainAndAgain)
{
    const StringDictionary::Block block = StringDictionary::Block::Bauen(
        {{QStringLiteral("A"), Variant::Integer(1)}, {QStringLiteral("B"), Variant::Integer(2)}}, false);
    StringDictionary d;
    d.AddBlock(block, QStringLiteral("|1"));
    d.Add(QStringLiteral("X"), Variant::Integer(9));
    for (int i = 2; i < 300; ++i) {
        const QString suffix = QStringLiteral("|%1").arg(i);
        d.AddBlock(block, suffix);
        ASSERT_EQ(d.Item(QStringLiteral("B") + suffix), Variant::Integer(2));
        // The last one stays, partly removed: a new block of the same instance adds only what went.
        d.Remove(QStringLiteral("A") + suffix);
        if (i + 1 < 300)
            d.Remove(QStringLiteral("B") + suffix);
    }
    d.AddBlock(block, QStringLiteral("|299"));
    EXPECT_EQ(d.Keys(), (QStringList{"A|1", "B|1", "X", "B|299", "A|299"}));
    EXPECT_EQ(d.Count(), 5);
    EXPECT_FALSE(d.Exists(QStringLiteral("A|150")));
}

}  // namespace
