// The context-help map: statements in, pages and help numbers out.

#include "VbError.h"
#include "clsKontextHilfe.h"

#include <gtest/gtest.h>


namespace {

TEST(clsKontextHilfeTest, AStatementAddsItsNumberAndPageInLowerCase)
{
    const char* statements[] = {"SetCsh(0,\"Start\",1000,\"Start.htm\");", "SetCsh(0,\"Start\",1000,\"Start.htm\");\r"};
    for (const char* s : statements) {
        clsKontextHilfe map;
        map.AddLine(QString::fromLatin1(s));
        EXPECT_EQ(map.Anzahl(), 1);
        EXPECT_EQ(map.GetHelpFile(QStringLiteral("1000")), QStringLiteral("start.htm"));
        EXPECT_EQ(map.GetHelpID(QStringLiteral("START.HTM")), QStringLiteral("1000"));
    }
}

TEST(clsKontextHilfeTest, TheFirstStatementOfANumberWinsAndAPageKeepsItsFirstNumber)
{
    clsKontextHilfe map;
    map.AddLine(QStringLiteral("SetCsh(0,\"Start\",1000,\"Start.htm\");"));
    map.AddLine(QStringLiteral("SetCsh(1,\"Andere\",1000,\"Andere.htm\");"));
    map.AddLine(QStringLiteral("SetCsh(2,\"Zweite\",1001,\"Start.htm\");"));
    map.AddLine(QStringLiteral("SetCsh(3,\"Feld\",1002,\"Maske_PersDaten.htm#h1002\");"));
    EXPECT_EQ(map.GetHelpFile(QStringLiteral("1000")), QStringLiteral("start.htm"));
    EXPECT_EQ(map.GetHelpFile(QStringLiteral("1001")), QStringLiteral("start.htm"));
    EXPECT_EQ(map.GetHelpID(QStringLiteral("start.htm")), QStringLiteral("1000"));
    EXPECT_EQ(map.GetHelpFile(QStringLiteral("1002")), QStringLiteral("maske_persdaten.htm#h1002"));
    EXPECT_EQ(map.GetHelpFile(QStringLiteral("4711")), QString());
    EXPECT_EQ(map.GetHelpID(QStringLiteral("fehlt.htm")), QString());
}

TEST(clsKontextHilfeTest, StatementsOfAnotherFormRaiseAndAddNothing)
{
    const char* falsch[] = {
        "SetCsh(0,\"Start\",1000,\"Start.htm\",\"Fenster\");",  // a fifth argument
        "SetCsh(0, \"Start\", 1000, \"Start.htm\");",          // blanks after the commas
        "SetCsh(0,\"Start\",",                                  // cut off
    };
    for (const char* s : falsch) {
        clsKontextHilfe map;
        map.AddLine(QStringLiteral("SetCsh(0,\"Davor\",1,\"davor.htm\");"));
        EXPECT_THROW(map.AddLine(QString::fromLatin1(s)), vb::VbError) << s;
        EXPECT_EQ(map.Anzahl(), 1) << s;
        EXPECT_EQ(map.GetHelpFile(QStringLiteral("1")), QStringLiteral("davor.htm"));
    }
}

// The cuts of other statement forms, as the loader of the window hands them over: a view of the
// file's text from "SetCsh(" through ";" (and the CR of the line after it).
TEST(clsKontextHilfeTest, OtherFormsAreCutAsTheStatementsAre)
{
    const struct {
        const char* zeile;
        const char* nummer;
        const char* seite;
    } faelle[] = {
        {"S17,\"x,\"Seite.htm\");", "17", "seite.htm"},             // no quote before a comma
        {"SetCsh(5,\"Feld\",77,\"Se\"i\rte.htm\");\r", "77", "seite.htm"},  // quotes and CR go
        {"SetCsh(6,\"Feld\",78,\"A.htm\");,\"B", "78", "a.htm"},  // the piece ends at the next pair
        {"SetCsh(7,\"Feld\",79,\"ÜBERSICHT.htm\");", "79", "übersicht.htm"},  // beyond ASCII
        {"SetCsh(8,\"Feld\",X80,\"b.htm\");", "x80", "b.htm"},
    };
    for (const auto& f : faelle) {
        const QString zeile = QString::fromUtf8(f.zeile);
        const QString text = QStringLiteral("vorher ") + zeile + QStringLiteral(" nachher");
        clsKontextHilfe map;
        map.Reservieren(3);
        map.AddLine(QStringView(text).sliced(7, zeile.size()));
        EXPECT_EQ(map.Anzahl(), 1) << f.zeile;
        EXPECT_EQ(map.GetHelpFile(QString::fromUtf8(f.nummer)), QString::fromUtf8(f.seite)) << f.zeile;
        EXPECT_EQ(map.GetHelpID(QString::fromUtf8(f.seite).toUpper()), QString::fromUtf8(f.nummer)) << f.zeile;
    }
}

}  // namespace
