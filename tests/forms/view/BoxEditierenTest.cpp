// Editing boxes without a window: keys and clicks on tick, option and minus boxes, the amount
// format, the format check, the minus pair and the children lock's message.

#include "FormularModell.h"
#include "ScriptedPrompt.h"
#include "TestFormular.h"

#include <gtest/gtest.h>

namespace {

using namespace testformular;

class BoxEditieren : public ::testing::Test {
protected:
    void SetUp() override { prompt::Install(&prompt_); }
    void TearDown() override { prompt::Install(nullptr); }

    static int B(const FormularModell& m, const char* name)
    {
        int id = -1;
        m.GetBoxID(QString::fromLatin1(name), id);
        return id;
    }
    static QString& T(FormularModell& m, const char* name) { return m.Box[static_cast<size_t>(B(m, name))].Text; }

    prompt::ScriptedPrompt prompt_;
};

TEST_F(BoxEditieren, KeysToggleMarksAndNeverTypeIntoThem)
{
    FormularModell m = Modell({{QStringLiteral("Haken"), QStringLiteral("Checkbox"), QString()},
                               {QStringLiteral("Betrag")}});
    struct Fall {
        int key;
        const char* danach;
    };
    // Arrow, letter, space, Enter and Delete toggle; F2, Escape and "," (188) do not.
    const Fall faelle[] = {{40, "X"}, {65, ""}, {32, "X"}, {13, ""}, {46, "X"}, {113, "X"}, {27, "X"}, {188, "X"}};
    for (const Fall& f : faelle) {
        EXPECT_TRUE(m.BoxTaste(B(m, "Haken"), f.key, false)) << f.key;
        EXPECT_EQ(T(m, "Haken"), QString::fromLatin1(f.danach)) << f.key;
    }
    // An ordinary box leaves the key to the edit.
    EXPECT_FALSE(m.BoxTaste(B(m, "Betrag"), 65, false));
}

TEST_F(BoxEditieren, OptionGroupsAndComputedMarks)
{
    FormularModell m = Modell({{QStringLiteral("O1"), QStringLiteral("Optionbox"), QString(), QString(), QStringLiteral("G")},
                               {QStringLiteral("O2"), QStringLiteral("Optionbox"), QString(), QString(), QStringLiteral("G")},
                               {QStringLiteral("R"), QStringLiteral("Checkbox"), QString(), QStringLiteral("IsPositive ( O1 )")}});
    m.BoxKlick(B(m, "O1"));
    m.BoxKlick(B(m, "O2"));
    EXPECT_EQ(T(m, "O1"), "");
    EXPECT_EQ(T(m, "O2"), "X");
    m.BoxKlick(B(m, "O2"));   // a set option box clears itself
    EXPECT_EQ(T(m, "O2"), "");
    m.Optionsgruppen = false;
    m.BoxKlick(B(m, "O1"));
    m.BoxKlick(B(m, "O2"));
    EXPECT_EQ(T(m, "O1"), "X");
    EXPECT_EQ(T(m, "O2"), "X");
    m.Wertformel = true;
    m.BoxKlick(B(m, "R"));
    EXPECT_EQ(T(m, "R"), "");
    m.Wertformel = false;
    m.BoxKlick(B(m, "R"));
    EXPECT_EQ(T(m, "R"), "X");
}

TEST_F(BoxEditieren, AmountFormatAndFormatCheck)
{
    FormularModell m = Modell({{QStringLiteral("G")},
                               {QStringLiteral("Z"), QStringLiteral("Textbox"), QStringLiteral("ganze Zahl")},
                               {QStringLiteral("D"), QStringLiteral("Textbox"), QStringLiteral("Datum")}});
    T(m, "G") = QStringLiteral("1234,5");
    m.BoxVerlassen(B(m, "G"));
    EXPECT_EQ(T(m, "G"), "1.234,50");
    m.Tausender = false;
    T(m, "G") = QStringLiteral("1234,5");
    m.BoxVerlassen(B(m, "G"));
    EXPECT_EQ(T(m, "G"), "1234,5");
    m.Tausender = true;
    // A text that is no amount is refused as the masks refuse it: the message names the box and
    // the text, which stays as typed (the window keeps the focus in the box).
    T(m, "G") = QStringLiteral("abc");
    EXPECT_FALSE(m.BoxVerlassen(B(m, "G")));
    EXPECT_EQ(T(m, "G"), "abc");
    ASSERT_EQ(prompt_.count(QStringLiteral("MsgBox")), 1);
    EXPECT_TRUE(prompt_.asked()[0].text.startsWith(QStringLiteral("Dieses Feld muss numerisch sein.\nG: „abc“ ist kein gültiger Betrag")))
        << prompt_.asked()[0].text.toStdString();
    // Whole euros with the thousands option off: kept, but written so that the formulas, which
    // read the box by the general number reading, read the same amount.
    prompt_.clear();
    m.Tausender = false;
    T(m, "G") = QStringLiteral("60.000,-");
    EXPECT_TRUE(m.BoxVerlassen(B(m, "G")));
    EXPECT_EQ(T(m, "G"), "60000");
    m.Tausender = true;
    EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 0);

    struct Fall {
        const char* box;
        const char* text;
        bool ungueltig;
    };
    const Fall faelle[] = {{"Z", "12,5", true}, {"Z", "12,0", false}, {"Z", "-3", false}, {"Z", "", false},
                           {"G", "x", true},    {"G", "1.234,50", false}, {"D", "31.12.2014", false},
                           {"D", "32.12.2014", true}, {"D", "", false}};
    for (const Fall& f : faelle) {
        prompt_.clear();
        T(m, f.box) = QString::fromUtf8(f.text);
        EXPECT_EQ(m.ValidateBox(B(m, f.box)), f.ungueltig) << f.box << " " << f.text;
        EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), f.ungueltig ? 1 : 0);
    }
}

TEST_F(BoxEditieren, TheMinusPair)
{
    FormularModell m = Modell({{QStringLiteral("KZ063Anzeige")},
                               {QStringLiteral("KZ063Minus"), QStringLiteral("Checkbox"), QString()},
                               {QStringLiteral("KZ063")}});
    T(m, "KZ063Anzeige") = QStringLiteral("-50");
    m.BoxVerlassen(B(m, "KZ063Anzeige"));
    EXPECT_EQ(T(m, "KZ063Anzeige"), "50,00");
    EXPECT_EQ(T(m, "KZ063Minus"), "-");
    EXPECT_EQ(T(m, "KZ063"), "-50,00");
    T(m, "KZ063Anzeige") = QStringLiteral("80");
    m.BoxVerlassen(B(m, "KZ063Anzeige"));
    EXPECT_EQ(T(m, "KZ063"), "-80,00");
    EXPECT_EQ(T(m, "KZ063Minus"), "-");

    m.BoxKlick(B(m, "KZ063Minus"));
    EXPECT_EQ(T(m, "KZ063Minus"), "");
    EXPECT_EQ(T(m, "KZ063"), "80,00");
    m.BoxKlick(B(m, "KZ063Minus"));
    EXPECT_EQ(T(m, "KZ063"), "-80,00");

    // An invalid entry empties the three boxes, with the message.
    T(m, "KZ063Anzeige") = QStringLiteral("abc");
    m.BoxVerlassen(B(m, "KZ063Anzeige"));
    EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 1);
    EXPECT_TRUE(prompt_.asked()[0].text.startsWith(QStringLiteral("Dieses Feld muss numerisch sein.\nKZ063Anzeige: „abc“")));
    EXPECT_EQ(T(m, "KZ063Anzeige"), "");
    EXPECT_EQ(T(m, "KZ063"), "");
    EXPECT_EQ(T(m, "KZ063Minus"), "");
    // With an empty amount the minus click takes nothing.
    m.BoxKlick(B(m, "KZ063Minus"));
    EXPECT_EQ(T(m, "KZ063Minus"), "");
    // An amount that is no number keeps its text and the minus box its state.
    T(m, "KZ063") = QStringLiteral("abc");
    m.BoxKlick(B(m, "KZ063Minus"));
    EXPECT_EQ(T(m, "KZ063"), "abc");
    EXPECT_EQ(T(m, "KZ063Minus"), "");
}

TEST_F(BoxEditieren, ALockedChildrenBoxShowsItsMessageForEveryKey)
{
    FormularModell m = Modell({{QStringLiteral("AuBelKind1Grad"), QStringLiteral("Textbox"), QStringLiteral("Text")},
                               {QStringLiteral("Anderes"), QStringLiteral("Textbox"), QStringLiteral("Text")}});
    m.Box[1].Gesperrt = true;
    m.Box[1].Text = QStringLiteral("50");
    EXPECT_TRUE(m.BoxTaste(1, 65, false));
    EXPECT_TRUE(m.BoxTaste(1, 113, false));
    m.BoxKlick(1);
    EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 3);
    EXPECT_TRUE(prompt_.asked()[0].text.startsWith(QStringLiteral("Die Daten der Kinder mit Behinderung")));
    EXPECT_EQ(m.Box[1].Text, "50");
    EXPECT_FALSE(m.BoxTaste(1, 16, true));   // shift alone does nothing at all
    EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 3);
    // Only the children's boxes of the lock list bring the message.
    m.Box[2].Gesperrt = true;
    EXPECT_TRUE(m.BoxTaste(2, 65, false));
    EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 3);
    for (const char* name : {"AuBelKind3Pflegebis", "AuBelKind2FBvon", "KZ771", "KZ829", "AuBelKind1Berufvon"})
        EXPECT_TRUE(FormularModell::IstKinderSperrName(QString::fromLatin1(name))) << name;
    for (const char* name : {"AuBelKind4Grad", "KZ430", "aubelkind1grad"})
        EXPECT_FALSE(FormularModell::IstKinderSperrName(QString::fromLatin1(name))) << name;
}

}  // namespace
