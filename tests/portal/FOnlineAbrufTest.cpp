// The wage-slip download against the fake portal's pages on 127.0.0.1: the files each scenario
// leaves, the message of each fault, and what the portal saw of the access data and the session.

#include "FOnlineAbruf.h"
#include "FakePortal.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The access data for every run. Later tests search the fake portal's recorded requests for these
// strings.
const portal::Zugang kZugang{"123456789012", "BENUTZER01", "Geheim1234"};
// %1 takes the step's name and %2 the reason.
const QString kSchritt = QStringLiteral("Der Abruf der Lohnzettel ist im Schritt „%1“ gescheitert: %2");

struct Lauf {
    portal::FOnlineAbruf::Ergebnis ergebnis;
    bool fertig = false;
    QStringList imOrdner;
    QStringList nebenan;   // what the run left beside the caller's folder
    QHash<QString, QByteArray> inhalt;
};

// Points the download at the fake portal and its CA file, with no pause between pages. The two
// limits are the per-page time and the whole run's deadline, in milliseconds.
portal::FOnlineAbruf::Einstellung Einstellung(const FakePortal& fake, int seitenZeitMs = 1'500, int gesamtMs = 20'000)
{
    portal::FOnlineAbruf::Einstellung e;
    e.basis = fake.Adresse();
    e.caDatei = FakePortal::Ca();
    e.pauseMs = 0;
    e.seitenZeitMs = seitenZeitMs;
    e.gesamtMs = gesamtMs;
    return e;
}

Lauf Abrufen(const portal::FOnlineAbruf::Einstellung& einstellung, const portal::Zugang& zugang = kZugang,
             const std::function<void(portal::FOnlineAbruf&)>& waehrend = nullptr)
{
    // The target folder Lohnzettel does not exist before the run. It lies inside a temporary
    // directory that is removed when Abrufen returns, so everything is read into Lauf first.
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("Lohnzettel"));
    portal::FOnlineAbruf abruf(einstellung);
    Lauf lauf;
    // The year is 2014, and the callback only records the result. waehrend runs after Starten
    // returns, while the download is under way.
    abruf.Starten(zugang, 2014, ordner, [&lauf](const portal::FOnlineAbruf::Ergebnis& e) {
        lauf.ergebnis = e;
        lauf.fertig = true;
    });
    if (waehrend)
        waehrend(abruf);
    // qWaitFor processes events for up to 30 s; the download only advances while events are
    // processed.
    EXPECT_TRUE(QTest::qWaitFor([&lauf] { return lauf.fertig; }, 30'000));
    const QDir d(ordner);
    lauf.imOrdner = d.entryList(QDir::Files);
    for (const QString& name : lauf.imOrdner) {
        QFile f(d.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        lauf.inhalt.insert(name, f.readAll());
    }
    // Lists every entry of the temporary directory except Lohnzettel. A non-empty list means the
    // run left files or folders outside the target folder.
    lauf.nebenan = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    lauf.nebenan.removeAll(QStringLiteral("Lohnzettel"));
    return lauf;
}

// A line of a written file, read back as the code page it was written in.
QString Zeile(const Lauf& lauf, const QString& datei, int nr)
{
    // Lines are split at CRLF. value(nr) gives an empty string for a missing file or line instead
    // of failing the lookup.
    return QString::fromLatin1(lauf.inhalt.value(datei)).split(QStringLiteral("\r\n")).value(nr);
}

TEST(FOnlineAbruf, ScenariosOfThePortalsPages)
{
    const QString muster = QStringLiteral("Muster & Söhne GmbH-01.01.2014-31.12.2014.txt");
    const struct {
        const char* seiten;
        QStringList dateien;   // in record order
        QString meldung;
        int seitenZeitMs = 1'500;
        int gesamtMs = 20'000;
    } faelle[] = {
        {"ein", {muster}, ""},
        // Page order, slips and notices mixed.
        {"gemischt",
         {"Muster & Söhne GmbH-01.01.2014-30.06.2014.txt", "AMS-01.07.2014-30.09.2014.txt",
          "Pensionsversicherungsanstalt-01.10.2014-31.12.2014.txt"},
         ""},
        // Every notice of the list, not only the first.
        {"bescheide", {"AMS-01.01.2014-31.03.2014.txt", "AMS-01.10.2014-31.12.2014.txt"}, ""},
        // The same employer and period twice: both records stay.
        {"doppelt", {"Baufirma Huber-01.01.2014-31.12.2014.txt", "Baufirma Huber-01.01.2014-31.12.2014-2.txt"}, ""},
        {"schraeg", {"A_B_ C-01.01.2014-31.12.2014.txt"}, ""},
        {"leer", {}, ""},
        {"ohne-suchob", {},
         "Die Homepage des BRZ kann im Moment nicht erreicht werden.\nBitte wiederholen Sie den Vorgang zu einem "
         "späteren Zeitpunkt bzw.\nrufen Sie die FA-Online Homepage auf um zu überprüfen,\nwann diese wieder "
         "verfügbar ist."},
        {"ohne-sitzung", {}, kSchritt.arg("Anmeldung", "die Antwort auf die Anmeldung nennt keine Sitzung.")},
        {"ohne-seitenanfang", {}, kSchritt.arg("Liste", "die Liste führt zu keiner Seite mit den Einzelheiten.")},
        {"ohne-marke", {}, kSchritt.arg("Details", "der Seite fehlt die Angabe „Bezugs“.")},
        {"fremder-host", {}, kSchritt.arg("Liste", "die Liste verweist auf eine fremde Adresse (fremd.example.net).")},
        // A page that never ends: the page's time limit, and the whole run's deadline.
        {"endlos", {}, kSchritt.arg("Details", "das Portal hat nicht rechtzeitig geantwortet."), 1'000, 20'000},
        {"endlos", {}, kSchritt.arg("Details", "der Abruf hat länger als 2 Sekunden gedauert."), 20'000, 2'000},
    };
    // Each case starts its own fake portal serving the named set of pages.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.seiten);
        FakePortal fake({"--seiten", f.seiten});
        ASSERT_TRUE(fake.Laeuft());
        const Lauf lauf = Abrufen(Einstellung(fake, f.seitenZeitMs, f.gesamtMs));
        EXPECT_EQ(lauf.ergebnis.meldung, f.meldung);
        EXPECT_EQ(lauf.ergebnis.dateien, f.dateien);
        // ergebnis.dateien keeps record order, while the folder listing is expected in name order,
        // so the expected names are sorted for that comparison.
        QStringList sortiert = f.dateien;
        sortiert.sort();
        EXPECT_EQ(lauf.imOrdner, sortiert);
        EXPECT_TRUE(lauf.nebenan.isEmpty()) << lauf.nebenan.join(u' ').toStdString();
        EXPECT_FALSE(lauf.ergebnis.abgebrochen);
        EXPECT_FALSE(lauf.ergebnis.anmeldungAbgelehnt);
    }
}

TEST(FOnlineAbruf, FilesHoldTheRecordsLinesInTheAnsiCodePage)
{
    FakePortal fake({"--seiten", "gemischt"});
    const Lauf gemischt = Abrufen(Einstellung(fake));
    // The bytes are compared raw: the expected text holds single-byte characters rather than
    // UTF-8, and every line ends in CRLF, including the last.
    EXPECT_EQ(gemischt.inhalt.value("Muster & Söhne GmbH-01.01.2014-30.06.2014.txt"),
              QByteArray("Muster & S\xf6hne GmbH;Hauptstra\xdf" "e 1, 1010 Wien;01.01.2014-30.06.2014\r\n"
                         "210;32.150,00\r\n215;4.900,00\r\n220;2.811,40\r\n225;1.750,00\r\n226;312,00\r\n230;0,00\r\n"
                         "240;5.987,22\r\n243;0,00\r\n260;4.102,77\r\n"));
    EXPECT_EQ(gemischt.inhalt.value("AMS-01.07.2014-30.09.2014.txt"),
              QByteArray("01.07.2014-30.09.2014\r\nTage;92\r\nBetrag;2.944,00\r\n"));
    // A code shown with an empty cell keeps its empty amount.
    EXPECT_EQ(Zeile(gemischt, "Pensionsversicherungsanstalt-01.10.2014-31.12.2014.txt", 5), "226;");

    FakePortal bescheide({"--seiten", "bescheide"});
    const Lauf b = Abrufen(Einstellung(bescheide));
    // A notice that does not show its days.
    EXPECT_EQ(Zeile(b, "AMS-01.10.2014-31.12.2014.txt", 1), "Tage;0");
    EXPECT_EQ(Zeile(b, "AMS-01.10.2014-31.12.2014.txt", 2), "Betrag;1.840,50");

    FakePortal doppelt({"--seiten", "doppelt"});
    const Lauf d = Abrufen(Einstellung(doppelt));
    // The two files for the same employer and period hold different values for code 226, so both
    // records were written and neither overwrote the other.
    EXPECT_EQ(Zeile(d, "Baufirma Huber-01.01.2014-31.12.2014.txt", 5), "226;0,00");
    EXPECT_EQ(Zeile(d, "Baufirma Huber-01.01.2014-31.12.2014-2.txt", 5), "226;10,00");
}

TEST(FOnlineAbruf, AccessDataOnlyInTheLoginBodyAndTheSessionOnEveryPageAfterIt)
{
    FakePortal fake({"--seiten", "ein"});
    const Lauf lauf = Abrufen(Einstellung(fake));
    ASSERT_EQ(lauf.imOrdner.size(), 1);
    const auto anfragen = fake.Anfragen();
    QStringList wege;
    for (const QJsonObject& a : anfragen) {
        wege << a["method"].toString() + " " + a["path"].toString();
        const QString kopf = QString::fromUtf8(QJsonDocument(a["headers"].toObject()).toJson());
        // The access data must appear in no path, query or header of any request, and the PIN in
        // no request body except the login's.
        for (const QString& teil : {a["path"].toString(), a["query"].toString(), kopf})
            EXPECT_FALSE(teil.contains("Geheim1234") || teil.contains("BENUTZER01")) << teil.toStdString();
        if (a["path"].toString() != "/fon/login.do") {
            EXPECT_FALSE(a["body"].toString().contains("Geheim1234"));
        }
    }
    // Exactly five requests in this order. ASSERT is used because the checks below read indices 1
    // to 4.
    ASSERT_EQ(wege, (QStringList{"GET /", "POST /fon/login.do", "GET /fon/Dispatcher", "GET /fon/Veranlagungsakt1",
                                 "GET /fon/Veranlagungsakt1"}));
    EXPECT_EQ(anfragen[1]["body"].toString(),
              "tid=123456789012&benid=BENUTZER01&pin=Geheim1234&res=&js=&browser=&os=&submit=Login");
    EXPECT_EQ(anfragen[1]["headers"].toObject()["Content-Type"].toString(), "application/x-www-form-urlencoded");
    // The session's cookie and parameter on every page after the login.
    for (qsizetype i = 2; i < anfragen.size(); ++i) {
        EXPECT_EQ(anfragen[i]["headers"].toObject()["Cookie"].toString(), "FONSESSION=k7f3a") << i;
        EXPECT_TRUE(anfragen[i]["query"].toString().endsWith("reqkey=Q7x-41")) << i;
    }
    EXPECT_EQ(anfragen[2]["query"].toString(), "TARGET=Veranlagungsakt1&rd=1&reqkey=Q7x-41");
    EXPECT_EQ(anfragen[3]["query"].toString(), "rd=1&SUCHOB=Veranlagung%20Einkommensteuer&SUCHJAHR=2014&reqkey=Q7x-41");
    EXPECT_EQ(anfragen[4]["query"].toString(), "TARGET=Detail&rd=1&id=4711&reqkey=Q7x-41");
}

TEST(FOnlineAbruf, WrongAccessDataWriteNothing)
{
    FakePortal fake({"--seiten", "ein"});
    portal::Zugang falsch = kZugang;
    falsch.pin = QStringLiteral("falsch");
    const Lauf lauf = Abrufen(Einstellung(fake), falsch);
    EXPECT_TRUE(lauf.ergebnis.anmeldungAbgelehnt);
    EXPECT_EQ(lauf.ergebnis.meldung, "Mit den eingegebenen Zugangsdaten ist die Anmeldung im FA-Online nicht möglich.\n\n"
                                     "Bitte überprüfen Sie Ihre Zugangsdaten.");
    EXPECT_TRUE(lauf.imOrdner.isEmpty());
    EXPECT_TRUE(lauf.nebenan.isEmpty());
    // After a refused login, only the start page and the login were requested.
    EXPECT_EQ(fake.Anfragen().size(), 2);
}

TEST(FOnlineAbruf, CancelSendsNoFurtherRequest)
{
    // Cancelled while the detail page hangs, and in the pause before it.
    for (const char* seiten : {"endlos", "ein"}) {
        SCOPED_TRACE(seiten);
        FakePortal fake({"--seiten", seiten});
        auto einstellung = Einstellung(fake, 20'000);
        const bool haengt = QLatin1String(seiten) == QLatin1String("endlos");
        // For "endlos" the detail page hangs, so no pause is needed. For "ein" a 1 s pause holds
        // the run just before the detail request.
        einstellung.pauseMs = haengt ? 0 : 1'000;
        qsizetype vorher = -1;
        // vorher and nachher start unequal, so the final check fails if the callback never reached
        // them.
        qsizetype nachher = -2;
        const Lauf lauf = Abrufen(einstellung, kZugang, [&](portal::FOnlineAbruf& abruf) {
            // Cancel comes while the run is in step Details: after 5 requests once the hanging
            // detail page has been asked for, or after 4 while still in the pause before it.
            const qsizetype bis = haengt ? 5 : 4;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return fake.Anfragen().size() == bis && abruf.AktSchritt() == portal::FOnlineAbruf::Details; },
                10'000));
            vorher = fake.Anfragen().size();
            abruf.Abbrechen();
            // Past the pause, the run still in memory: nothing more leaves.
            QTest::qWait(1'500);
            nachher = fake.Anfragen().size();
        });
        EXPECT_TRUE(lauf.ergebnis.abgebrochen);
        EXPECT_TRUE(lauf.ergebnis.meldung.isEmpty());
        EXPECT_TRUE(lauf.imOrdner.isEmpty());
        EXPECT_EQ(nachher, vorher);
    }
}

TEST(FOnlineAbruf, UntrustedCertificateSendsNothing)
{
    FakePortal fake({"--seiten", "ein"});
    auto einstellung = Einstellung(fake);
    // Without the CA file, the fake portal's certificate is not accepted. The run must report the
    // connection message before any request reaches the portal.
    einstellung.caDatei.clear();
    const Lauf lauf = Abrufen(einstellung);
    EXPECT_TRUE(lauf.ergebnis.meldung.startsWith("Die Verbindung zum Portal ist nicht sicher: "))
        << lauf.ergebnis.meldung.toStdString();
    EXPECT_TRUE(lauf.imOrdner.isEmpty());
    EXPECT_TRUE(fake.Anfragen().isEmpty());
}

TEST(FOnlineAbruf, OneRunToItsEndForCallersWithoutAWindow)
{
    FakePortal fake({"--seiten", "gemischt"});
    QTemporaryDir dir;
    netz::PortalAdressen adressen;
    adressen.webseiten = fake.Adresse().toString();
    // Returns its result directly, with no callback, after the whole run; the same fake portal
    // serves three files.
    const auto ergebnis = portal::LohnzettelAbrufen(adressen, FakePortal::Ca(), kZugang, 2014, dir.path());
    EXPECT_TRUE(ergebnis.meldung.isEmpty()) << ergebnis.meldung.toStdString();
    EXPECT_EQ(ergebnis.dateien.size(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    // An address that is not set, or not https, sends nothing.
    for (const QString& falsch : {QString(), fake.Adresse().toString().replace("https:", "http:")}) {
        adressen.webseiten = falsch;
        const auto e = portal::LohnzettelAbrufen(adressen, FakePortal::Ca(), kZugang, 2014, dir.path());
        EXPECT_EQ(e.meldung, "Die Adresse des Portals ist nicht eingestellt (Einstellung „[Portal] Webseiten“).");
    }
    // Five requests in all, every one from the first run; the two refused addresses added none.
    EXPECT_EQ(fake.Anfragen().size(), 5);
}

}  // namespace
