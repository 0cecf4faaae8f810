/*
 * Checks the field registry in two layers. The static table is tallied by kind, its member names
 * are matched to accessor names that may be spelled differently, and every field is looked up by
 * name and by accessor. A registry from the fixture then shows which stores raise Changed and
 * which leave it as it was, and that computed fields ignore stores. It also shows that names match
 * in any letter case, that a key of digits stays a key, and that a fresh registry starts with
 * nothing stored.
 */
#include "RegistryFixture.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using vb::Variant;

namespace {

// Tallies the rows of RegistryFields() by their kind text; a kind absent from the table reads as 0
// through QHash::value in the test below.
QHash<QString, int> KindCounts()
{
    QHash<QString, int> counts;
    for (const RegistryField& f : RegistryFields())
        ++counts[QString::fromLatin1(f.kind)];
    return counts;
}

TEST(RegistryTable, HoldsEveryFieldOfEachKind)
{
    const auto counts = KindCounts();
    EXPECT_EQ(counts.value(QStringLiteral("plain")), 834);
    EXPECT_EQ(counts.value(QStringLiteral("check")), 212);
    EXPECT_EQ(counts.value(QStringLiteral("repeat")), 498);
    EXPECT_EQ(counts.value(QStringLiteral("simple")), 95);
    EXPECT_EQ(counts.value(QStringLiteral("multi")), 43);
    // The five counts must also add up to 1682, which is 834 + 212 + 498 + 95 + 43.
    EXPECT_EQ(counts.value(QStringLiteral("plain")) + counts.value(QStringLiteral("check"))
                  + counts.value(QStringLiteral("repeat")) + counts.value(QStringLiteral("simple"))
                  + counts.value(QStringLiteral("multi")),
              1682);
}

TEST(RegistryTable, AccessorsSpelledApartFromTheirMember)
{
    const struct {
        const char* member;
        const char* accessor;
    } cases[] = {
        {"GrundFB", "ZZZ_GRUNDFB"}, {"Pendlerpauschmonate", "ZZZ_PendlerPauschMonate"}, {"pa", "ZZZ_PA"},
        {"StNr", "ZZZ_Stnr"},       {"stb", "ZZZ_StB"},   {"kmg05", "ZZZ_kmg05"},
    };
    // For each member, the table row of that name must carry the listed accessor, and a lookup by
    // the accessor must return an entry named by the accessor itself, not by the member.
    for (const auto& c : cases) {
        const auto& fields = RegistryFields();
        const auto it = std::find_if(fields.begin(), fields.end(),
                                     [&](const RegistryField& f) { return qstrcmp(f.name, c.member) == 0; });
        ASSERT_NE(it, fields.end()) << c.member;
        EXPECT_STREQ(it->accessor, c.accessor);
        ASSERT_NE(RegistryTable().Find(QString::fromLatin1(c.accessor)), nullptr);
        EXPECT_EQ(RegistryTable().Find(QString::fromLatin1(c.accessor))->name,
                  QString::fromLatin1(c.accessor));
    }
    // The flat-rate profit of annex E1c carries its name without the prefix, and no member.
    ASSERT_NE(RegistryTable().Find(u"E1cSumme"), nullptr);
    EXPECT_EQ(RegistryTable().Find(u"ZZZ_E1cSumme"), nullptr);
}

TEST(RegistryTable, EveryFieldIsReachableByItsNameAndItsAccessor)
{
    for (const RegistryField& f : RegistryFields()) {
        const QString kind = QString::fromLatin1(f.kind);
        // Fields of the accessor kind are not looked up by their name, and a field whose accessor
        // is "-" has no accessor to look up.
        if (kind != QLatin1String("accessor")) {
            EXPECT_NE(RegistryTable().Find(QString::fromLatin1(f.name)), nullptr) << f.name;
        }
        if (qstrcmp(f.accessor, "-") != 0) {
            EXPECT_NE(RegistryTable().Find(QString::fromLatin1(f.accessor)), nullptr) << f.accessor;
        }
    }
}

// Runs on the RegistryTest fixture, which supplies reg together with the Set, Get and Log helpers
// used below.
class RegistryCore : public RegistryTest {};

TEST_F(RegistryCore, ANewRegistryIsEmptyAndNamesItsValueObjects)
{
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(reg->Namestpfl, Variant());
    EXPECT_FALSE(reg->FBStPfl);
    EXPECT_EQ(reg->NameKind.ObjectName, QStringLiteral("NameKind"));
    // Object names follow the accessor's spelling rather than the member's, so GrundFB names
    // itself GRUNDFB and Pendlerpauschmonate PendlerPauschMonate.
    EXPECT_EQ(reg->GrundFB.ObjectName, QStringLiteral("GRUNDFB"));
    EXPECT_EQ(reg->Pendlerpauschmonate.ObjectName, QStringLiteral("PendlerPauschMonate"));
    EXPECT_EQ(reg->USumVSt_1.ObjectName, QStringLiteral("USumVSt_1"));
    EXPECT_EQ(reg->EinkNsa245.ObjectName, QStringLiteral("EinkNsa245"));
}

TEST_F(RegistryCore, StoringThroughTheAccessorSetsChangedButTheMemberDoesNot)
{
    // Assigning the members directly leaves Changed false; only the store by name that follows
    // sets it, although it writes the value already held.
    reg->Namestpfl = Variant("Huber");
    reg->FBStPfl = true;
    EXPECT_FALSE(reg->Changed);
    Set(QStringLiteral("Namestpfl"), Variant("Huber"));   // the same value again
    EXPECT_TRUE(reg->Changed);

    // A plain field, a check box and StNr, whose accessor is spelled ZZZ_Stnr, each set the flag
    // when stored by name.
    for (const char* field : {"FBStPfl", "Namestpfl", "StNr"}) {
        reg->Changed = false;
        Set(QString::fromLatin1(field), Variant(1));
        EXPECT_TRUE(reg->Changed) << field;
    }
    reg->Changed = false;
    // For a repeatable field the instance key comes before the value.
    Set(QStringLiteral("NameKind"), QStringLiteral("|1"), Variant("Anna"));
    EXPECT_TRUE(reg->Changed);
    EXPECT_EQ(reg->NameKind.item(Variant(QStringLiteral("|1"))), Variant("Anna"));

    // Writing the member by its own name stores without the flag.
    reg->Changed = false;
    Variant v("Maier");
    modMain::MyCallByName(reg.get(), Variant("Namestpfl"), byname::VbLet, QStringLiteral("T 1"), &v);
    EXPECT_EQ(reg->Namestpfl, Variant("Maier"));
    EXPECT_FALSE(reg->Changed);
}

TEST_F(RegistryCore, TheEnginesOwnValuesAreStoredWithoutTheFlag)
{
    // These four keep the flag as it was when stored by name.
    for (const char* field : {"BerechJahr", "AnzKinderFamBeih", "AuftKindFreibetrag", "KindBetrKosten"}) {
        Set(QString::fromLatin1(field), Variant(3));
        // The value still reads back, so the store itself took place even though the flag stayed
        // false.
        EXPECT_EQ(Get(QString::fromLatin1(field)), Variant(3)) << field;
        EXPECT_FALSE(reg->Changed) << field;
    }
}

TEST_F(RegistryCore, ComputedFieldsIgnoreStores)
{
    // U30KZ037 is stored before Changed is reset, so any flag seen afterwards could only come from
    // the two stores into computed fields, which must neither set it nor add a log line.
    Set(QStringLiteral("U30KZ037"), Variant(1000));
    reg->Changed = false;
    Set(QStringLiteral("U3019P"), Variant(5));
    Set(QStringLiteral("EinkNsa245"), QStringLiteral("|1"), Variant(5));
    EXPECT_FALSE(reg->Changed);
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RegistryCore, NamesMatchWithoutRegardToCase)
{
    const Variant key(QStringLiteral("|1"));
    Variant v(100);
    // The accessor written in lower case still reaches GrundFB, with the key passed before the
    // value.
    modMain::MyCallByName(reg.get(), Variant("zzz_grundfb"), byname::VbLet, QStringLiteral("T 1"), &key, &v);
    EXPECT_EQ(reg->GrundFB.item(key), Variant(100));
    Set(QStringLiteral("StNr"), Variant("12 345/6789"));   // the member's spelling reaches ZZZ_Stnr
    EXPECT_EQ(reg->StNr, Variant("12 345/6789"));
    EXPECT_EQ(Get(QStringLiteral("stnr")), Variant("12 345/6789"));
}

TEST_F(RegistryCore, ARepeatableKeyOfDigitsIsAKeyNotAPosition)
{
    // Key "5" is stored first and key "3" second, so reading key "3" must give the value stored
    // under that key, not the third instance.
    reg->NameKind.SetValue(Variant("erstes"), Variant(QStringLiteral("5")));
    reg->NameKind.SetValue(Variant("drittes"), Variant(QStringLiteral("3")));
    EXPECT_EQ(Get(QStringLiteral("NameKind"), QStringLiteral("3")), Variant("drittes"));
}

TEST_F(RegistryCore, ReadingAMemberByItsNameGivesTheStoredValueOrTheValueObject)
{
    Set(QStringLiteral("Namestpfl"), Variant("Huber"));
    // VbGet by the member's own name must give what Get by the accessor gives, while GetByName on
    // the repeatable field returns the value object itself.
    const Variant byMember =
        modMain::MyCallByName(reg.get(), Variant("Namestpfl"), byname::VbGet, QStringLiteral("T 1"));
    EXPECT_EQ(byMember, Get(QStringLiteral("Namestpfl")));
    const Variant object = reg->GetByName(u"NameKind", {});
    ASSERT_TRUE(object.isObject());
    EXPECT_EQ(object.objectValue(), &reg->NameKind);
}

TEST_F(RegistryCore, AFreshRegistryForANewClientHoldsNothingOfTheOld)
{
    Set(QStringLiteral("Namestpfl"), Variant("Huber"));
    Set(QStringLiteral("NameKind"), QStringLiteral("|1"), Variant("Anna"));
    // The old registry is replaced and modDaten::Eingabefelder is pointed at the new one before
    // anything is read back.
    reg = std::make_unique<clsEingabefelder>();
    modDaten::Eingabefelder = reg.get();
    EXPECT_EQ(Get(QStringLiteral("Namestpfl")), Variant());
    EXPECT_EQ(reg->NameKind.StoredCount(), 0);
    EXPECT_FALSE(reg->Changed);
}

}  // namespace
