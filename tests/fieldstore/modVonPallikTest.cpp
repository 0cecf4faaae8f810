// The path helpers, the INI reader and the Schilling/euro conversions.

#include "modVonPallik.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// AddBackslash appends "/" only when it is missing, and turns an empty text into "/". CutAtNul
// returns the text before the first NUL.
TEST(Pfade, AddBackslashJoinPathAndCutAtNul)
{
    EXPECT_EQ(modVonPallik::AddBackslash(QStringLiteral("/daten")), QStringLiteral("/daten/"));
    EXPECT_EQ(modVonPallik::AddBackslash(QStringLiteral("/daten/")), QStringLiteral("/daten/"));
    EXPECT_EQ(modVonPallik::AddBackslash(QString()), QStringLiteral("/"));
    EXPECT_EQ(modVonPallik::JoinPath(QStringLiteral("/prog"), QStringLiteral("start.html")),
              QStringLiteral("/prog/start.html"));
    EXPECT_EQ(modVonPallik::JoinPath(QStringLiteral("/prog/"), QStringLiteral("start.html")),
              QStringLiteral("/prog/start.html"));
    // Without any NUL the result is empty, not the whole text.
    EXPECT_EQ(modVonPallik::CutAtNul(QStringLiteral("ohne Ende")), QString());
    EXPECT_EQ(modVonPallik::CutAtNul(QStringLiteral("Service Pack 1") + QChar(0) + QStringLiteral("xyz")),
              QStringLiteral("Service Pack 1"));
}

// One conversion: its direction, the input value, the decimal places, and the expected result.
struct Umrechnung {
    bool inSchilling;
    double wert;
    int stellen;
    double erwartet;
};

class Umrechnungen : public ::testing::TestWithParam<Umrechnung> {};

// The rows follow a rate of 13.7603 Schilling per euro. For example, 1000 S / 13.7603 = 72.6728…
// rounds to 72.67 at 2 places.
TEST_P(Umrechnungen, RoundHalfToEvenByTheDecimalValue)
{
    const Umrechnung& u = GetParam();
    // true converts euro to Schilling; false converts Schilling to euro.
    const double r = u.inSchilling ? modVonPallik::EuroToSchilling(u.wert, u.stellen)
                                   : modVonPallik::SchillingToEuro(u.wert, u.stellen);
    EXPECT_DOUBLE_EQ(r, u.erwartet);
}

// 13.7603 S converts back to exactly 1 €, and a negative amount gives the negative of the positive
// result.
INSTANTIATE_TEST_SUITE_P(Tabelle, Umrechnungen,
                         ::testing::Values(Umrechnung{true, 100, 6, 1376.03}, Umrechnung{false, 1000, 2, 72.67},
                                           Umrechnung{false, 13.7603, 6, 1},
                                           Umrechnung{false, 1376.03, 6, 100},
                                           // 0,125 € are 1,7200375 S: the half goes up to the even 8
                                           Umrechnung{true, 0.125, 6, 1.720038},
                                           // 20,64045 S: the even 4 stays (away from zero would give 20,6405)
                                           Umrechnung{true, 1.5, 4, 20.6404},
                                           // 0,5 × 13,7603 = 6,88015: half to even at 4 places
                                           Umrechnung{true, 0.5, 4, 6.8802},
                                           Umrechnung{true, -100, 2, -1376.03}));

}  // namespace

// The INI reader: sections and keys without regard to case, both line ends, the 999-character cut.
TEST(IniDatei, ReadsAValueByTheProfileReadersRules)
{
    // The folder and the INI inside it are removed when the object goes out of scope.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("UPDATE.INI"));
    // Each call truncates and rewrites the file. The QFile closes when the lambda ends, so the
    // data is on disk before the next read.
    const auto schreibe = [&pfad](const QByteArray& daten) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    };
    // Section and key names match in any case. Blanks around names and values are trimmed, but the
    // quotes go and the blanks inside them stay. A line without "=" and a line starting with ";"
    // give no key. Only the first [UPDATE] section is searched.
    schreibe("; Kopf\r\n[Andere]\r\nURL=falsch\r\n[update]\r\n  Url = https://example.org/seiten/  \r\n"
             "leer=\r\nZitat=\"  mit Blanks  \"\r\nkeinGleich\r\n;URLFILE=auskommentiert\r\n"
             "[UPDATE]\r\nURLFILE=zweiter Abschnitt\r\n");
    const struct {
        const char* abschnitt;
        const char* key;
        const char* erwartet;
    } faelle[] = {
        {"UPDATE", "URL", "https://example.org/seiten/"},
        {"Update", "url", "https://example.org/seiten/"},
        {"UPDATE", "leer", ""},
        {"UPDATE", "Zitat", "  mit Blanks  "},
        {"UPDATE", "URLFILE", "vorgabe"},  // a comment, and only the first section of the name
        {"UPDATE", "keinGleich", "vorgabe"},
        {"Fehlt", "URL", "vorgabe"},
        {"Andere", "URL", "falsch"},
    };
    // The default is returned whenever the section or the key is not found.
    for (const auto& f : faelle)
        EXPECT_EQ(modVonPallik::ReadIniString(pfad, QLatin1String(f.abschnitt), QLatin1String(f.key),
                                              QStringLiteral("vorgabe")),
                  QString::fromUtf8(f.erwartet))
            << f.abschnitt << "/" << f.key;

    // LF-only line ends; the backslash in D1 is kept as written.
    schreibe("[Files]\nCOUNT=2\nU1=https://example.org/\nD1=html\\home.html\n");
    EXPECT_EQ(modVonPallik::ReadIniString(pfad, QStringLiteral("files"), QStringLiteral("count"), QString()),
              QStringLiteral("2"))
        << "LF line ends";
    EXPECT_EQ(modVonPallik::ReadIniString(pfad, QStringLiteral("Files"), QStringLiteral("D1"), QString()),
              QStringLiteral("html\\home.html"));

    // A value of 1000 characters is cut to 999, while one of exactly 999 stays whole.
    schreibe("[Files]\r\nS1=" + QByteArray(1000, 'a') + "\r\nS2=" + QByteArray(999, 'b') + "\r\n");
    EXPECT_EQ(modVonPallik::ReadIniString(pfad, QStringLiteral("Files"), QStringLiteral("S1"), QString()),
              QString(999, QLatin1Char('a')))
        << "1000 characters are read as their first 999";
    EXPECT_EQ(modVonPallik::ReadIniString(pfad, QStringLiteral("Files"), QStringLiteral("S2"), QString()).size(), 999);

    // Each byte is read as one character, so the two high bytes become ü and ß.
    schreibe("[Text]\r\nA=Gr\xfc\xdf" "e\r\n");
    EXPECT_EQ(modVonPallik::ReadIniString(pfad, QStringLiteral("Text"), QStringLiteral("A"), QString()),
              QStringLiteral("Grüße"))
        << "a single-byte file";
    // With the file gone, the default comes back without an error.
    QFile::remove(pfad);
    EXPECT_EQ(modVonPallik::ReadIniString(pfad, QStringLiteral("Files"), QStringLiteral("COUNT"), QStringLiteral("0")),
              QStringLiteral("0"))
        << "a missing file";
}
