// The test of a period's year and month that the VAT writers share.

#include "Zeitraumpruefung.h"

#include <gtest/gtest.h>

namespace {

using xmlexport::ZeitraumFehler;

struct Fall {
    const char* jahr;
    const char* monat;
    ZeitraumFehler fehler;
    const char* ergebnis;   // the period, or the log line
};

class ZeitraumTest : public ::testing::TestWithParam<Fall> {};

TEST_P(ZeitraumTest, TheFirstFailingTestDecides)
{
    const Fall& f = GetParam();
    // periode starts as "vorher" so that a refused case can show PruefeJahrMonat left it
    // untouched.
    QString periode = QStringLiteral("vorher");
    QString zeile;
    // The label passed first begins every log line, as in "ZRVON => Len(Jahr) = 0".
    EXPECT_EQ(xmlexport::PruefeJahrMonat(QStringLiteral("ZRVON"), QString::fromUtf8(f.jahr), QString::fromUtf8(f.monat),
                                         periode, zeile),
              f.fehler);
    if (f.fehler == ZeitraumFehler::Keiner) {
        EXPECT_EQ(periode, QString::fromUtf8(f.ergebnis));
        EXPECT_TRUE(zeile.isEmpty());
    } else {
        EXPECT_EQ(periode, QStringLiteral("vorher")) << "a refused period changes nothing";
        EXPECT_EQ(zeile, QString::fromUtf8(f.ergebnis));
    }
}

// The rows fix the order of the checks: a year fault is reported before any month fault ("20a7"
// with "x", "1900" with "13"). Leading zeros are accepted ("003" gives 03, "02014" gives 2014).
// Years 1901 to 2099 pass. A blank counts as a non-digit. A twenty-digit month is reported as out
// of range rather than as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeitraumTest,
    ::testing::Values(Fall{"2014", "3", ZeitraumFehler::Keiner, "2014-03"},
                      Fall{"2014", "003", ZeitraumFehler::Keiner, "2014-03"},
                      Fall{"02014", "12", ZeitraumFehler::Keiner, "2014-12"},
                      Fall{"2099", "12", ZeitraumFehler::Keiner, "2099-12"},
                      Fall{"1901", "01", ZeitraumFehler::Keiner, "1901-01"},
                      Fall{"", "", ZeitraumFehler::Jahr, "ZRVON => Len(Jahr) = 0"},
                      Fall{"2014", "", ZeitraumFehler::Monat, "ZRVON => Len(Monat) = 0"},
                      Fall{"20a7", "x", ZeitraumFehler::Jahr, "ZRVON => NonDigits in Jahr: 20a7"},
                      Fall{"2007", " 7", ZeitraumFehler::Monat, "ZRVON => NonDigits in Monat:  7"},
                      Fall{"1900", "13", ZeitraumFehler::Jahr, "ZRVON => Jahr out of range: 1900"},
                      Fall{"2100", "1", ZeitraumFehler::Jahr, "ZRVON => Jahr out of range: 2100"},
                      Fall{"2014", "0", ZeitraumFehler::Monat, "ZRVON => Monat out of range: 0"},
                      Fall{"2014", "13", ZeitraumFehler::Monat, "ZRVON => Monat out of range: 13"},
                      Fall{"2014", "99999999999999999999", ZeitraumFehler::Monat,
                           "ZRVON => Monat out of range: 99999999999999999999"}));

}  // namespace
