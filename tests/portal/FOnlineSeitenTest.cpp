// The portal's pages read by their markers, and the record files made of them.

#include "FOnlineDateien.h"
#include "FOnlineSeiten.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fixture page as the portal sends it: with CR LF line ends.
QString Seite(const char* name)
{
    // The macro gives the fixture folder as a string literal, and the file name is joined to it.
    QFile f(QStringLiteral(PORTAL_SEITEN "/") + QLatin1String(name));
    // A missing fixture marks the test as failed, but the helper goes on and returns an empty
    // page. The caller's checks then fail as well.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture missing: " << name;
    // The fixtures are stored with LF line ends. Turning each LF into CR LF makes the readers
    // parse the line ends that the portal itself sends.
    return QString::fromUtf8(f.readAll()).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

QString Text(const QByteArray& bytes)
{
    // The file's bytes go back through the program's own decoder. The expected text is then
    // compared with what the program would read.
    return modMain::DecodeText(bytes);
}

TEST(FOnlineSeiten, LoginAndSearchPages)
{
    // The login page gives its session parameter. A refused login and a page without any session
    // are told apart: the second gives no value at all.
    EXPECT_EQ(FOnlineSeiten::Sitzungsparameter(Seite("anmeldung.html")), QStringLiteral("Q7x-41"));
    EXPECT_FALSE(FOnlineSeiten::AnmeldungAbgelehnt(Seite("anmeldung.html")));
    EXPECT_TRUE(FOnlineSeiten::AnmeldungAbgelehnt(Seite("anmeldung_abgelehnt.html")));
    EXPECT_EQ(FOnlineSeiten::Sitzungsparameter(Seite("anmeldung_ohne_sitzung.html")), std::nullopt);
    // A parameter that the page ends without "&" is no session.
    EXPECT_EQ(FOnlineSeiten::Sitzungsparameter(QStringLiteral("<A href=\"x?reqkey=abc\">")), std::nullopt);
    // The search page gives the name of its search object, and the maintenance page gives none.
    EXPECT_EQ(FOnlineSeiten::Suchobjekt(Seite("suche.html")), QStringLiteral("Veranlagung Einkommensteuer"));
    EXPECT_EQ(FOnlineSeiten::Suchobjekt(Seite("wartung.html")), std::nullopt);
}

TEST(FOnlineSeiten, ListPages)
{
    // Every non-empty list fixture links to this same detail address, so one expected value serves
    // all the cases.
    const QString detail = QStringLiteral("/fon/Veranlagungsakt1?TARGET=Detail&rd=1&id=4711");
    const struct {
        const char* seite;
        bool leer;
        bool lohnzettel;
    } faelle[] = {
        {"liste_ein_lohnzettel.html", false, true},
        {"liste_gemischt.html", false, true},
        {"liste_bescheide.html", false, false},
        {"liste_leer.html", true, true},
    };
    for (const auto& f : faelle) {
        // ListeLesen gives a value even for an empty list. Only the page without its page start
        // gives nothing, as the check after the loop shows.
        const auto liste = FOnlineSeiten::ListeLesen(Seite(f.seite));
        ASSERT_TRUE(liste) << f.seite;
        EXPECT_EQ(liste->leer, f.leer) << f.seite;
        // For an empty list, neither the kind nor the detail address is checked.
        if (!f.leer) {
            EXPECT_EQ(liste->istLohnzettel, f.lohnzettel) << f.seite;
            EXPECT_EQ(liste->detailAdresse, detail) << f.seite;
        }
    }
    EXPECT_EQ(FOnlineSeiten::ListeLesen(Seite("liste_ohne_seitenanfang.html")), std::nullopt);
}

TEST(FOnlineSeiten, CellRules)
{
    // One row of label and value cells. It holds entities and padding in a value, an amount cell
    // with a different class, and a period written as "from bis to".
    const QString t = QStringLiteral("<TD>Name</TD><TD CLASS=\"w\"> A &amp; B&#x20AC; </TD>"
                                     "<TD>210</TD><TD CLASS=\"erlaeut\"> 1.234,50 </TD>"
                                     "<TD>Zeitraum:</TD><TD CLASS=\"w\"> 01.02.2014 bis 28.02.2014 </TD>");
    // Zellwert takes the cell after the label cell, trims it and decodes its entities.
    EXPECT_EQ(FOnlineSeiten::Zellwert(t, QStringLiteral(">Name<")), QStringLiteral("A & B€"));
    EXPECT_EQ(FOnlineSeiten::Betrag(t, QStringLiteral(">210<")), QStringLiteral("1.234,50"));
    // Zeitraum joins the two dates around "bis" with a single hyphen and drops the spaces.
    EXPECT_EQ(FOnlineSeiten::Zeitraum(t), QStringLiteral("01.02.2014-28.02.2014"));
    EXPECT_EQ(FOnlineSeiten::Zellwert(t, QStringLiteral(">Adresse<")), std::nullopt);
    // Given ">Name<", Betrag passes over the value cell right after it and returns the later
    // amount cell. A marker with no cell after it gives no value.
    EXPECT_EQ(FOnlineSeiten::Betrag(t, QStringLiteral(">Name<")), QStringLiteral("1.234,50"));
    EXPECT_EQ(FOnlineSeiten::Betrag(QStringLiteral(">210<</TD>"), QStringLiteral(">210<")), std::nullopt);
    // Only the order of the two bracketed markers decides: L1 before M1 counts as a wage slip.
    // Bare text without the angle brackets matches nothing.
    EXPECT_TRUE(FOnlineSeiten::IstLohnzettel(QStringLiteral(">L1< >M1<")));
    EXPECT_FALSE(FOnlineSeiten::IstLohnzettel(QStringLiteral(">M1< >L1<")));
    EXPECT_FALSE(FOnlineSeiten::IstLohnzettel(QStringLiteral("L1")));
    // Entities are decoded in one pass. "&amp;lt;" becomes "&lt;" and not "<", and an unknown
    // entity stays as written.
    EXPECT_EQ(FOnlineSeiten::Entschluesseln(QStringLiteral("&auml;&nbsp;&#228;&lt;&amp;lt;&x;")),
              QStringLiteral("ää<&lt;&x;"));
}

// The files a detail page gives: name and lines.
struct Erwartet {
    const char* name;
    const char* zeilen;   // lines joined by "|"
};

TEST(FOnlineSeiten, DetailPagesBecomeRecordFiles)
{
    // The first line holds employer, address and period, separated by semicolons. Each further
    // line holds a marker and its amount.
    const char* ein = "Muster & Söhne GmbH;Hauptstraße 1, 1010 Wien;01.01.2014-31.12.2014|210;32.150,00|215;4.900,00|"
                      "220;2.811,40|225;1.750,00|226;312,00|230;0,00|240;5.987,22|243;0,00|260;4.102,77";
    const struct {
        const char* seite;
        bool lohnzettel;
        std::vector<Erwartet> dateien;
    } faelle[] = {
        {"detail_ein_lohnzettel.html", true, {{"Muster & Söhne GmbH-01.01.2014-31.12.2014.txt", ein}}},
        // Page order; a slip's empty 226 cell stays empty.
        {"detail_gemischt.html",
         true,
         {{"Muster & Söhne GmbH-01.01.2014-30.06.2014.txt",
           "Muster & Söhne GmbH;Hauptstraße 1, 1010 Wien;01.01.2014-30.06.2014|210;32.150,00|215;4.900,00|"
           "220;2.811,40|225;1.750,00|226;312,00|230;0,00|240;5.987,22|243;0,00|260;4.102,77"},
          {"AMS-01.07.2014-30.09.2014.txt", "01.07.2014-30.09.2014|Tage;92|Betrag;2.944,00"},
          {"Pensionsversicherungsanstalt-01.10.2014-31.12.2014.txt",
           "Pensionsversicherungsanstalt;Friedrich-Hillegeist-Straße 1, 1021 Wien;01.10.2014-31.12.2014|"
           "210;32.150,00|215;4.900,00|220;2.811,40|225;1.750,00|226;|230;0,00|240;5.987,22|243;0,00|260;4.102,77"}}},
        // Notices alone: one file each; one without its days counts none.
        {"detail_bescheide.html",
         false,
         {{"AMS-01.01.2014-31.03.2014.txt", "01.01.2014-31.03.2014|Tage;90|Betrag;2.700,00"},
          {"AMS-01.10.2014-31.12.2014.txt", "01.10.2014-31.12.2014|Tage;0|Betrag;1.840,50"}}},
        {"detail_doppelt.html",
         true,
         {{"Baufirma Huber-01.01.2014-31.12.2014.txt", nullptr}, {"Baufirma Huber-01.01.2014-31.12.2014-2.txt", nullptr}}},
        {"detail_schraeg.html", true, {{"A_B_ C-01.01.2014-31.12.2014.txt", nullptr}}},
    };
    for (const auto& f : faelle) {
        QString fehlt;
        // DetailLesen takes the kind as the list page judged it. When it gives up, it writes the
        // missing marker into `fehlt`, which the assertion prints.
        const auto saetze = FOnlineSeiten::DetailLesen(Seite(f.seite), f.lohnzettel, fehlt);
        ASSERT_TRUE(saetze) << f.seite << " " << fehlt.toStdString();
        const auto dateien = FOnlineDateien::Dateien(*saetze);
        // A name of nullptr lines means only the file name and the final CR LF are checked for
        // that file.
        ASSERT_EQ(dateien.size(), f.dateien.size()) << f.seite;
        for (size_t i = 0; i < dateien.size(); ++i) {
            EXPECT_EQ(dateien[i].name, QString::fromUtf8(f.dateien[i].name)) << f.seite;
            EXPECT_TRUE(dateien[i].inhalt.endsWith("\r\n")) << f.seite;
            if (f.dateien[i].zeilen != nullptr) {
                // The expected lines are joined with CR LF and get a last CR LF, which is the
                // layout of every record file.
                EXPECT_EQ(Text(dateien[i].inhalt),
                          QString::fromUtf8(f.dateien[i].zeilen).replace(u'|', QLatin1String("\r\n")) + QLatin1String("\r\n"))
                    << f.seite;
            }
        }
    }
    QString fehlt;
    // Without the "Bezugs" marker the page gives no records at all. The marker's name comes back
    // in `fehlt`.
    EXPECT_EQ(FOnlineSeiten::DetailLesen(Seite("detail_ohne_marke.html"), true, fehlt), std::nullopt);
    EXPECT_EQ(fehlt, QStringLiteral("Bezugs"));
}

TEST(FOnlineDateien, NamesAndCodePage)
{
    // These pairs show the rules. Separators and characters not allowed in file names become
    // underscores. Leading dots and spaces are dropped, and a tab is removed. Non-ASCII letters
    // stay. A name left empty becomes "Arbeitgeber".
    const std::pair<const char*, const char*> namen[] = {
        {"A/B: C", "A_B_ C"}, {"..\\x", "_x"}, {"  .hidden", "hidden"}, {"Tab\tHalt", "TabHalt"},
        {"...", "Arbeitgeber"}, {"Ärzte <Wien>", "Ärzte _Wien_"},
    };
    for (const auto& [ein, aus] : namen)
        EXPECT_EQ(FOnlineDateien::SichererName(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
    // Long names are cut to 80 characters.
    EXPECT_EQ(FOnlineDateien::SichererName(QString(200, u'x')).size(), 80);

    FOnlineSeiten::Datensatz d;
    d.arbeitgeber = QStringLiteral("Bäckerei €");
    d.zeitraum = QStringLiteral("01.01.2014-31.12.2014");
    // Nine amounts, one for each amount line of a wage-slip record.
    d.betraege = QStringList(9, QStringLiteral("0,00"));
    // Windows-1252 while the code page holds every character, else UTF-8.
    EXPECT_TRUE(FOnlineDateien::Dateien({d})[0].inhalt.startsWith("B\xe4" "ckerei \x80;"));
    d.arbeitgeber = QStringLiteral("Dvořák");
    EXPECT_TRUE(FOnlineDateien::Dateien({d})[0].inhalt.startsWith("Dvo\xc5\x99\xc3\xa1k;"));
}

TEST(FOnlineDateien, WritesAllOrNothing)
{
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("Lohnzettel"));
    QString fehler;
    // The target folder does not exist yet, so Schreiben creates it.
    ASSERT_TRUE(FOnlineDateien::Schreiben(ordner, {{"a.txt", "1\r\n"}, {"b.txt", "2\r\n"}}, fehler));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), (QStringList{"a.txt", "b.txt"}));
    // A name no file may have: nothing of this run arrives, and no temporary folder stays.
    EXPECT_FALSE(FOnlineDateien::Schreiben(ordner, {{"c.txt", "3\r\n"}, {"x/y.txt", "4\r\n"}}, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Lohnzetteldatei „x/y.txt“ konnte nicht geschrieben werden."));
    // The earlier run's files are still there: a failed run neither adds nor removes files in the
    // target.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Lohnzettel"});
}

}  // namespace
