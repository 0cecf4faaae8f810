// The content model: boxes by name without regard to case, instance lists with their spare
// object, the form numbers and the navigation index.

#include "FormSektionen.h"
#include "VbError.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Box names are matched without regard to case. Writing "KZ245" after "kz245" replaces the value
// but keeps the first spelling and its place, so Count stays 2.
TEST(TaxFormSpecific, NameKeepsFirstSpellingAndPlace)
{
    clsTaxFormSpecific f;
    f.AddKeyValue(QStringLiteral("kz245"), QStringLiteral("1"));
    f.AddKeyValue(QStringLiteral("Beruf"), QStringLiteral("Lehrer"));
    f.AddKeyValue(QStringLiteral("KZ245"), QStringLiteral("2"));
    EXPECT_EQ(f.Count(), 2);
    QString k, v;
    f.GetByIndex(1, k, v);
    EXPECT_EQ(k, QStringLiteral("kz245"));
    EXPECT_EQ(v, QStringLiteral("2"));
    EXPECT_EQ(f.GetValueByKey(QStringLiteral("Kz245")), QStringLiteral("2"));
    f.GetByIndex(2, k, v);
    EXPECT_EQ(k, QStringLiteral("Beruf"));
    // Index 0 is accepted and yields empty key and value rather than an error.
    f.GetByIndex(0, k, v);
    EXPECT_EQ(k, QString());
    EXPECT_EQ(v, QString());

    // idx is preset to 77 to show that KeyExists writes the 1-based place only on a hit and leaves
    // idx untouched on a miss.
    long idx = 77;
    EXPECT_TRUE(f.KeyExists(QStringLiteral("BERUF"), idx));
    EXPECT_EQ(idx, 2);
    idx = 77;
    EXPECT_FALSE(f.KeyExists(QStringLiteral("KZ999"), idx));
    EXPECT_EQ(idx, 77);
}

// An empty box and a missing box both read as an empty QString through GetValueByKey, so only
// KeyExists can tell them apart.
TEST(TaxFormSpecific, MissingBoxReadsAsEmptyTextAndBadIndexFailsWithoutChange)
{
    clsTaxFormSpecific f;
    f.AddKeyValue(QStringLiteral("Leer"), QString());
    EXPECT_EQ(f.GetValueByKey(QStringLiteral("Leer")), QString());
    EXPECT_EQ(f.GetValueByKey(QStringLiteral("Nie")), QString());
    QString k = QStringLiteral("a"), v = QStringLiteral("b");
    // With one box, -1 and 2 (Count + 1) both raise the subscript error, and neither output is
    // changed.
    for (long bad : {-1L, 2L}) {
        try {
            f.GetByIndex(bad, k, v);
            FAIL() << bad;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::ErrSubscript);
        }
        EXPECT_EQ(k, QStringLiteral("a"));
        EXPECT_EQ(v, QStringLiteral("b"));
    }
}

// Clear empties the boxes, the appendix text and the UseAnhang flag together.
TEST(TaxFormSpecific, ClearEmptiesBoxesAppendixAndItsFlag)
{
    clsTaxFormSpecific f;
    f.AddKeyValue(QStringLiteral("KZ1"), QStringLiteral("x"));
    f.RTF().setPlainText(QStringLiteral("Erläuterungen"));
    f.UseAnhang = true;
    EXPECT_TRUE(f.HasRTFText());
    f.Clear();
    EXPECT_EQ(f.Count(), 0);
    EXPECT_TRUE(f.RTF().isEmpty());
    EXPECT_FALSE(f.UseAnhang);
    // The index goes with the list: the name may be written anew in another spelling.
    f.AddKeyValue(QStringLiteral("Kz1"), QStringLiteral("y"));
    QString k, v;
    f.GetByIndex(1, k, v);
    EXPECT_EQ(k, QStringLiteral("Kz1"));
}

// AddSubForm returns the new instance's 1-based index, with empty key and label. Keys may repeat,
// and GetIndexByKey returns the first match, so "|2" finds 2, not 3.
TEST(TaxFromMultiple, KeysLabelsAndTheSpareObject)
{
    clsTaxFromMultiple l;
    EXPECT_EQ(l.AddSubForm(), 1);
    EXPECT_EQ(l.GetLabelByIndex(1), QString());
    EXPECT_EQ(l.GetIndexByKey(QString()), 1);
    EXPECT_EQ(l.AddSubFormWithKeyAndLabel(QStringLiteral("|2"), QStringLiteral("Gewerbe - A")), 2);
    EXPECT_EQ(l.AddSubFormWithKeyAndLabel(QStringLiteral("|2"), QStringLiteral("Gewerbe - B")), 3);
    EXPECT_EQ(l.GetIndexByKey(QStringLiteral("|2")), 2);
    EXPECT_EQ(l.GetLabelByIndex(3), QStringLiteral("Gewerbe - B"));
    EXPECT_EQ(l.GetLabelByIndex(0), QString());
    // Count + 1 raises an error for a label, but GetSpecificObject at that index returns the spare
    // object.
    EXPECT_THROW(l.GetLabelByIndex(4), vb::VbError);

    // Writing by key goes to the first instance with that key, so instance 3, which shares "|2",
    // stays empty.
    l.AddKeyValueByObjectKey(QStringLiteral("|2"), QStringLiteral("Name"), QStringLiteral("x"));
    EXPECT_EQ(l.GetSpecificObject(2)->GetValueByKey(QStringLiteral("Name")), QStringLiteral("x"));
    EXPECT_EQ(l.GetSpecificObject(3)->Count(), 0);
    // An unknown key writes nowhere: neither any instance nor the spare object at 0 and 4 receives
    // "y".
    l.AddKeyValueByObjectKey(QStringLiteral("|9"), QStringLiteral("Name"), QStringLiteral("y"));
    for (int i = 0; i <= 4; ++i)
        EXPECT_NE(l.GetSpecificObject(i)->GetValueByKey(QStringLiteral("Name")), QStringLiteral("y")) << i;

    EXPECT_EQ(l.GetSpecificObjectByKey(QStringLiteral("|9")), nullptr);
    // Index 0 and Count + 1 both return the one spare object, which is distinct from every
    // instance.
    EXPECT_EQ(l.GetSpecificObject(0), l.GetSpecificObject(4));
    EXPECT_NE(l.GetSpecificObject(0), l.GetSpecificObject(1));
}

// Form 8's spare object keeps its boxes through the container's Clear. After Clear, any index past
// the zero count, here 5, reaches it, and instances restart at 1.
TEST(TaxFormsContent, SpareObjectOfAListSurvivesClear)
{
    clsTaxFormsContent c;
    c.E1a.AddSubForm();
    clsTaxFormSpecific* spare = c.GetSpecificFormObject(8, 0);
    EXPECT_EQ(spare, c.GetSpecificFormObject(8, c.E1a.Count() + 1));
    spare->AddKeyValue(QStringLiteral("Staat"), QStringLiteral("DE"));
    c.Clear();
    EXPECT_EQ(c.E1a.Count(), 0);
    EXPECT_EQ(c.GetSpecificFormObject(8, 5)->GetValueByKey(QStringLiteral("staat")), QStringLiteral("DE"));
    EXPECT_EQ(c.E1a.AddSubFormWithKeyAndLabel(QStringLiteral("k"), QStringLiteral("l")), 1);
}

// Numbers without a content object give nullptr for every instance. A single form ignores the
// instance, so (7, 3) is E1.
TEST(TaxFormsContent, FormNumbersWithAndWithoutContent)
{
    clsTaxFormsContent c;
    for (long n : {0L, 4L, 5L, 6L, 14L, 17L, 19L, 25L, 46L, 52L})
        for (int i : {0, 1, 7})
            EXPECT_EQ(c.GetSpecificFormObject(n, i), nullptr) << n;
    EXPECT_EQ(c.GetSpecificFormObject(7, 3), &c.E1);
    EXPECT_EQ(c.GetSpecificFormObject(12, 0), &c.E1f);
    EXPECT_EQ(c.GetSpecificFormObject(34, 0), &c.E6bNr01);
    EXPECT_EQ(c.GetSpecificFormObject(43, 0), &c.E6bNr10);
    EXPECT_EQ(c.GetSpecificFormObject(51, 0), &c.K1g);
    // Of the 43 registry entries, 38 are single, which leaves 5 repeated forms. Number and name
    // map both ways.
    EXPECT_EQ(Formulare().size(), 43U);
    int einfach = 0;
    for (const FormularEintrag& f : Formulare()) {
        einfach += f.Mehrfach ? 0 : 1;
        EXPECT_EQ(FormularNummer(QString::fromLatin1(f.Name)), f.Nummer);
        EXPECT_EQ(FormularName(f.Nummer), QString::fromLatin1(f.Name));
    }
    EXPECT_EQ(einfach, 38);
    // A lowercase name is not found and yields 0, which is also a number without an object.
    EXPECT_EQ(FormularNummer(QStringLiteral("e1")), 0);
}

// The case holds a form number, an instance number and the expected 1-based navigation position.
struct IndexFall {
    long form;
    int sub;
    int erwartet;
};
class NavigationIndex : public ::testing::TestWithParam<IndexFall> {};

// 2 E1a, 0 E1b, 1 E1c, 3 E11 and 2 L1k instances.
TEST_P(NavigationIndex, CountsTheInstancesBeforeTheList)
{
    clsTaxFormsContent c;
    for (int i = 0; i < 2; ++i)
        c.E1a.AddSubForm();
    c.E1c.AddSubForm();
    for (int i = 0; i < 3; ++i)
        c.E11.AddSubForm();
    for (int i = 0; i < 2; ++i)
        c.L1k.AddSubForm();
    // The 8 instances added raise the empty container's 51 to 59.
    EXPECT_EQ(c.CountAll(), 59);
    EXPECT_EQ(c.GetFormDataIndex(GetParam().form, GetParam().sub), GetParam().erwartet);
}
// A listed instance's position is 51, plus the instances of the lists before it, plus its own
// number. The lists come in the order E1a, E1b, E1c, E11, L1k. For example, E11 instance 3 is 51 +
// 2 + 0 + 1 + 3 = 57. E1a instance 0 gives 51, and form 7 stays at 7.
INSTANTIATE_TEST_SUITE_P(Faelle, NavigationIndex,
                         ::testing::Values(IndexFall{10, 1, 54}, IndexFall{11, 3, 57}, IndexFall{3, 2, 59},
                                           IndexFall{7, 5, 7}, IndexFall{8, 0, 51}, IndexFall{8, 2, 53},
                                           IndexFall{9, 1, 54}));

TEST(TaxFormsContent, IndexBeyondSixteenBitsOverflows)
{
    clsTaxFormsContent c;
    // 51 + 32716 = 32767, the largest 16-bit value. One instance more raises the overflow error
    // instead of wrapping.
    EXPECT_EQ(c.GetFormDataIndex(8, 32767 - 51), 32767);
    try {
        c.GetFormDataIndex(8, 32767 - 50);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrOverflow);
    }
}

// Every form gets a box, an appendix and the flag. Repeated forms get them on a new instance 1,
// since index 0 would reach the spare object.
TEST(TaxFormsContent, ClearEmptiesEveryFormAndList)
{
    clsTaxFormsContent c;
    for (const FormularEintrag& f : Formulare()) {
        clsTaxFormSpecific* o = c.GetSpecificFormObject(f.Nummer, 0);
        if (f.Mehrfach) {
            c.ListeDerNummer(f.Nummer)->AddSubForm();
            o = c.GetSpecificFormObject(f.Nummer, 1);
        }
        o->AddKeyValue(QStringLiteral("Box"), QStringLiteral("x"));
        o->RTF().setPlainText(QStringLiteral("Anhang"));
        o->UseAnhang = true;
    }
    c.Clear();
    // Clear drops all listed instances, so the count returns to the empty container's 51.
    EXPECT_EQ(c.CountAll(), 51);
    for (const FormularEintrag& f : Formulare()) {
        if (f.Mehrfach)
            continue;
        clsTaxFormSpecific* o = c.GetSpecificFormObject(f.Nummer, 0);
        EXPECT_EQ(o->Count(), 0) << f.Name;
        EXPECT_FALSE(o->HasRTFText()) << f.Name;
        EXPECT_FALSE(o->UseAnhang) << f.Name;
    }
}

// A thousandth instance would take the ids of the next form number.
TEST(TaxFormsContent, AtMost999InstancesOfARepeatedForm)
{
    // All 999 instances are accepted. The thousandth raises an error with its message and is not
    // added.
    clsTaxFromMultiple l;
    for (int i = 0; i < 999; ++i)
        formsektionen::NeueInstanz(l, "L1k", QString::number(i + 1), QString());
    try {
        formsektionen::NeueInstanz(l, "L1k", QStringLiteral("1000"), QString());
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Zu viele Instanzen von L1k: höchstens 999."));
    }
    EXPECT_EQ(l.Count(), 999);
}

TEST(TaxFormsContent, ResetGivesAFreshContainer)
{
    // Reset leaves a new, empty container in place rather than a null pointer.
    modDaten::NeueTaxFormsContent().E1.AddKeyValue(QStringLiteral("KZ1"), QStringLiteral("1"));
    modDaten::Reset();
    ASSERT_TRUE(modDaten::TaxFormsContent);
    EXPECT_EQ(modDaten::TaxFormsContent->E1.Count(), 0);
}

}  // namespace
