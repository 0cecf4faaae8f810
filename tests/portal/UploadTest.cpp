// Sending a return through the portal's web service, against the fake portal on 127.0.0.1.

#include "FakePortal.h"
#include "HttpsVerbindung.h"
#include "PortalAdressen.h"
#include "Settings.h"
#include "SoapPortalClient.h"
#include "Webservice.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const portal::Zugang kZugang{"123456789012", "BENUTZER01", "Geheim1234"};

struct Lauf {
    portal::Gesendet gesendet;
    bool fertig = false;
};

Lauf Senden(const FakePortal& fake, long formular, const QString& modus, const QString& ca = FakePortal::Ca(),
            int zeitMs = 10'000, int gesamtMs = 20'000)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("u30.xml"));
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>");
    f.close();
    portal::SoapPortalClient::Einstellung e;
    e.session = fake.Adresse(QStringLiteral("/fonws/ws/session"));
    e.upload = fake.Adresse(QStringLiteral("/fonws/ws/fileupload"));
    e.herstellerId = QStringLiteral("ATU12345678");
    e.caDatei = ca;
    e.zeitMs = zeitMs;
    e.gesamtMs = gesamtMs;
    portal::SoapPortalClient client(e);
    Lauf lauf;
    portal::Uebermitteln(client, {kZugang, formular, modus, datei}, [&lauf](const portal::Gesendet& g) {
        lauf.gesendet = g;
        lauf.fertig = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&lauf] { return lauf.fertig; }, 20'000));
    return lauf;
}

QStringList Operationen(const FakePortal& fake)
{
    QStringList ops;
    for (const QJsonObject& a : fake.Anfragen()) {
        const QString body = a["body"].toString();
        ops << (body.contains("loginRequest") ? "login" : body.contains("logoutRequest") ? "logout" : body.contains(":upload") ? "upload" : a["path"].toString());
    }
    return ops;
}

TEST(Upload, AnswersOfThePortal)
{
    const struct {
        const char* upload;
        const char* login;
        bool ok;
        const char* text;
        QStringList ops;
    } faelle[] = {
        {"ok", "ok", true, "Die Datei wurde übernommen.", {"login", "upload", "logout"}},
        {"ok", "falsch", false, "Die Zugangsdaten sind ungültig.", {"login"}},
        {"ok", "ohne-id", false, "Das Portal hat die Anmeldung ohne Sitzung beantwortet.", {"login"}},
        // A failure stays one when its message comes first; the session still ends.
        {"fehler", "ok", false, "Die Datei entspricht nicht dem Schema.", {"login", "upload", "logout"}},
        {"ohne-rc", "ok", false, "Bearbeitet.", {"login", "upload", "logout"}},
        {"fault", "ok", false, "Das Portal hat die Anfrage abgewiesen: Interner Fehler im Dienst", {"login", "upload", "logout"}},
        {"http500", "ok", false, "Die Antwort des Portals konnte nicht gelesen werden.", {"login", "upload", "logout"}},
        {"html", "ok", false,
         "Das Portal hat statt einer Antwort eine Webseite gesendet; es ist vermutlich gerade nicht erreichbar.",
         {"login", "upload", "logout"}},
        {"leer", "ok", false, "Das Portal hat eine leere Antwort gesendet.", {"login", "upload", "logout"}},
        {"kaputt", "ok", false, "Die Antwort des Portals konnte nicht gelesen werden.", {"login", "upload", "logout"}},
    };
    for (const auto& f : faelle) {
        FakePortal fake({"--upload", f.upload, "--login", f.login});
        ASSERT_TRUE(fake.Laeuft());
        const Lauf lauf = Senden(fake, 20, "T");
        EXPECT_EQ(lauf.gesendet.ergebnis.ok, f.ok) << f.upload << f.login;
        EXPECT_EQ(lauf.gesendet.ergebnis.Text(), QString::fromUtf8(f.text)) << f.upload << f.login;
        EXPECT_TRUE(lauf.gesendet.angefragt) << f.upload << f.login;
        EXPECT_EQ(Operationen(fake), f.ops) << f.upload << f.login;
    }
}

TEST(Upload, KindModeAndSession)
{
    const struct {
        long formular;
        const char* modus;
        const char* art;
        const char* formName;
    } faelle[] = {
        {1, "T", "L1", "L1"}, {7, "P", "JAHR_ERKL", "JAHR_ERKL"}, {20, "P", "U30", "U30"}, {21, "T", "SB", "U31"},
    };
    for (const auto& f : faelle) {
        FakePortal fake;
        const Lauf lauf = Senden(fake, f.formular, f.modus);
        EXPECT_TRUE(lauf.gesendet.ergebnis.ok) << f.formular;
        EXPECT_EQ(lauf.gesendet.formName, QString::fromUtf8(f.formName));
        const auto anfragen = fake.Anfragen();
        ASSERT_EQ(anfragen.size(), 3);
        const QString login = anfragen[0]["body"].toString();
        EXPECT_TRUE(login.contains("<ns:pin>Geheim1234</ns:pin>"));
        EXPECT_TRUE(login.contains("<ns:herstellerid>ATU12345678</ns:herstellerid>"));
        EXPECT_EQ(anfragen[0]["headers"].toObject()["SOAPAction"].toString(), "\"login\"");
        const QString upload = anfragen[1]["body"].toString();
        EXPECT_TRUE(upload.contains(QStringLiteral("<ns:art>%1</ns:art>").arg(f.art))) << f.formular;
        EXPECT_TRUE(upload.contains(QStringLiteral("<ns:uebermittlung>%1</ns:uebermittlung>").arg(f.modus)));
        EXPECT_TRUE(upload.contains("<ns:id>Q7x-41</ns:id>"));
        EXPECT_TRUE(upload.contains("&lt;ERKLAERUNGS_UEBERMITTLUNG&gt;ä&lt;/ERKLAERUNGS_UEBERMITTLUNG&gt;")) << upload.toStdString();
        EXPECT_FALSE(upload.contains("Geheim1234"));
        EXPECT_TRUE(anfragen[2]["body"].toString().contains("<ns:id>Q7x-41</ns:id>"));
        for (const QJsonObject& a : anfragen)
            EXPECT_FALSE(a["query"].toString().contains("Geheim") || a["path"].toString().contains("Geheim"));
    }
}

TEST(Upload, RefusedBeforeAnyTraffic)
{
    for (long formular : {22L, 26L}) {
        FakePortal fake;
        const Lauf lauf = Senden(fake, formular, "P");
        EXPECT_FALSE(lauf.gesendet.ergebnis.ok);
        EXPECT_FALSE(lauf.gesendet.angefragt);
        EXPECT_EQ(lauf.gesendet.ergebnis.Text(), "Diese Datei kann nicht über den Webservice übermittelt werden.");
        EXPECT_TRUE(fake.Anfragen().isEmpty());
    }
}

TEST(Upload, UntrustedCertificateSendsNothing)
{
    FakePortal fake;
    const Lauf lauf = Senden(fake, 20, "P", QString());
    EXPECT_FALSE(lauf.gesendet.angefragt);
    EXPECT_TRUE(lauf.gesendet.ergebnis.Text().startsWith("Die Verbindung zum Portal ist nicht sicher: "))
        << lauf.gesendet.ergebnis.Text().toStdString();
    EXPECT_TRUE(fake.Anfragen().isEmpty());
}

TEST(Upload, ASlowServerRunsIntoTheTimeLimits)
{
    // A transfer that stands still, and a call that outlasts its deadline.
    for (const auto& [zeitMs, gesamtMs] : {std::pair{500, 20'000}, std::pair{10'000, 500}}) {
        FakePortal fake({"--upload", "langsam"});
        const Lauf lauf = Senden(fake, 20, "P", FakePortal::Ca(), zeitMs, gesamtMs);
        EXPECT_FALSE(lauf.gesendet.ergebnis.ok);
        EXPECT_FALSE(lauf.gesendet.angefragt);
        EXPECT_EQ(lauf.gesendet.ergebnis.Text(), "Das Portal hat nicht rechtzeitig geantwortet.");
        EXPECT_EQ(Operationen(fake), (QStringList{"login", "upload", "logout"}));
    }
}

TEST(Upload, CancelSendsNothingMore)
{
    FakePortal fake({"--upload", "langsam"});
    portal::SoapPortalClient::Einstellung e;
    e.session = fake.Adresse(QStringLiteral("/fonws/ws/session"));
    e.upload = fake.Adresse(QStringLiteral("/fonws/ws/fileupload"));
    e.herstellerId = QStringLiteral("ATU12345678");
    e.caDatei = FakePortal::Ca();
    portal::SoapPortalClient client(e);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("l1.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><L1/>");
    f.close();
    bool fertig = false;
    portal::Gesendet gesendet;
    portal::Uebermitteln(client, {kZugang, 1, "P", f.fileName()}, [&](const portal::Gesendet& g) {
        gesendet = g;
        fertig = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&fake] { return fake.Anfragen().size() == 2; }, 10'000));
    client.Abbrechen();
    ASSERT_TRUE(fertig);
    EXPECT_FALSE(gesendet.angefragt);
    EXPECT_EQ(gesendet.ergebnis.Text(), "Die Übertragung wurde abgebrochen.");
    QTest::qWait(300);
    EXPECT_EQ(Operationen(fake), (QStringList{"login", "upload"}));
}

TEST(Upload, AddressesAndMakersIdFromTheSettings)
{
    const QString meldung = QStringLiteral("Die Adresse des Portals ist nicht eingestellt (Einstellung „[Portal] %1“).");
    const struct {
        const char* session;
        const char* upload;
        const char* hersteller;
        const char* fehlt;   // nullptr: a client is made
    } faelle[] = {
        {"https://127.0.0.1:9/s", "https://127.0.0.1:9/u", "ATU1", nullptr},
        {"", "https://127.0.0.1:9/u", "ATU1", "Session"},
        {"https://127.0.0.1:9/s", "http://127.0.0.1:9/u", "ATU1", "Upload"},
        {"https://127.0.0.1:9/s", "kein Ort", "ATU1", "Upload"},
        {"https://127.0.0.1:9/s", "https://127.0.0.1:9/u", "", "HerstellerID"},
    };
    for (const auto& f : faelle) {
        vb::SaveSetting(modMain::kAppName, "Portal", "Session", f.session);
        vb::SaveSetting(modMain::kAppName, "Portal", "Upload", f.upload);
        vb::SaveSetting(modMain::kAppName, "Portal", "HerstellerID", f.hersteller);
        QString text;
        const auto client = portal::ClientAusEinstellungen(text);
        EXPECT_EQ(client == nullptr, f.fehlt != nullptr) << f.session << f.upload << f.hersteller;
        EXPECT_EQ(text, f.fehlt ? meldung.arg(f.fehlt) : QString()) << f.session << f.upload << f.hersteller;
    }
    vb::DeleteSetting(modMain::kAppName, "Portal");
    // Never written: the portal's own addresses, and no maker's id, so nothing is sent.
    const netz::PortalAdressen vorgabe = netz::PortalEinstellungen();
    EXPECT_EQ(vorgabe.session, "https://finanzonline.bmf.gv.at/fonws/ws/session");
    EXPECT_EQ(vorgabe.upload, "https://finanzonline.bmf.gv.at/fonws/ws/fileupload");
    EXPECT_EQ(vorgabe.webseiten, "https://finanzonline.bmf.gv.at");
    QString text;
    EXPECT_EQ(portal::ClientAusEinstellungen(text), nullptr);
    EXPECT_EQ(text, meldung.arg("HerstellerID"));
}

TEST(HttpsVerbindung, FollowsARedirectOnlyToHttpsOnTheSameOrigin)
{
    FakePortal fake;
    ASSERT_TRUE(fake.Laeuft());
    const QString port = QString::number(fake.Adresse().port());
    const struct {
        QString nach;
        bool ok;
    } faelle[] = {
        {"/", true},
        {"https://127.0.0.1:" + port + "/", true},
        {"http://127.0.0.1:" + port + "/", false},
        {"https://localhost:" + port + "/", false},
        {"https://127.0.0.1:1/", false},
    };
    for (const auto& f : faelle) {
        netz::HttpsVerbindung verbindung(FakePortal::Ca());
        QUrl url = fake.Adresse(QStringLiteral("/umleiten"));
        url.setQuery(QStringLiteral("nach=") + QString::fromLatin1(QUrl::toPercentEncoding(f.nach)));
        const netz::Antwort a = verbindung.Hole("GET", url, 5'000);
        EXPECT_EQ(a.ok, f.ok) << f.nach.toStdString();
        EXPECT_EQ(a.daten.contains("FinanzOnline"), f.ok) << f.nach.toStdString();
        EXPECT_EQ(a.fehlertext.startsWith("Der Server leitet an eine andere Adresse weiter: "), !f.ok)
            << a.fehlertext.toStdString();
    }
    // Only the first request of each reached the fake portal where the redirect leaves it.
    int startseite = 0;
    for (const QJsonObject& a : fake.Anfragen())
        startseite += a["path"].toString() == "/";
    EXPECT_EQ(startseite, 2);
}

}  // namespace
