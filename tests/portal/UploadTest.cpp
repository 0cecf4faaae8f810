// Sending a return through the portal's web service, against the fake portal on 127.0.0.1.

#include "FakePortal.h"
#include "HttpsVerbindung.h"
#include "PortalAdressen.h"
#include "Settings.h"
#include "SoapPortalClient.h"
#include "Webservice.h"
#include "modDaten.h"
#include "modMain.h"
#include "PortalSoap.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Runs whole uploads through portal::Uebermitteln and a SoapPortalClient against a local fake
// portal, then checks the result text, the angefragt flag and which SOAP operations the fake
// recorded. Dienste points a client at the fake by keeping only the paths of the default
// addresses. Senden writes a small ISO-8859-1 file and applies a CA and time limits, and Sende
// spins the event loop until the completion callback has run. Operationen and GesendeteDaten read
// back the fake's request log. Several tests write or delete the [Portal] section of the shared
// settings file and leave it deleted. The access data below are the values the tests search for in
// logs and requests.
const portal::Zugang kZugang{"123456789012", "BENUTZER01", "Geheim1234"};

// Filled only by the completion callback, so fertig still false after the wait means the callback
// never ran.
struct Lauf {
    portal::Gesendet gesendet;
    bool fertig = false;
};

// The fake portal's services where the program finds the real ones: the paths of the addresses
// it uses when nothing is set.
portal::SoapPortalClient::Einstellung Dienste(const FakePortal& fake)
{
    // The section is deleted first so that PortalEinstellungen returns its defaults rather than
    // what an earlier test saved. Only the paths are kept and joined to the fake's own host and
    // port.
    vb::DeleteSetting(modMain::kAppName, "Portal");
    const netz::PortalAdressen vorgabe = netz::PortalEinstellungen();
    portal::SoapPortalClient::Einstellung e;
    e.session = fake.Adresse(QUrl(vorgabe.session).path());
    e.upload = fake.Adresse(QUrl(vorgabe.upload).path());
    // Set directly because the defaults carry no maker's id, as the settings tests at the end
    // expect.
    e.herstellerId = QStringLiteral("ATU12345678");
    // Trusting the fake's CA is what lets the TLS handshake succeed.
    // UntrustedCertificateSendsNothing overrides it with an empty path.
    e.caDatei = FakePortal::Ca();
    return e;
}

// One upload of the file through a client of these services, waited for to its end.
Lauf Sende(const portal::SoapPortalClient::Einstellung& dienste, const QString& datei, long formular, const QString& modus)
{
    // The client lives only in this frame, so the wait below must end before returning. The
    // callback captures lauf by reference for the same reason.
    portal::SoapPortalClient client(dienste);
    Lauf lauf;
    portal::Uebermitteln(client, {kZugang, formular, modus, datei}, [&lauf](const portal::Gesendet& g) {
        lauf.gesendet = g;
        lauf.fertig = true;
    });
    // qWaitFor spins the event loop, which is where the client's replies and the callback run.
    // After 20 seconds it records a failure and lauf comes back with fertig false.
    EXPECT_TRUE(QTest::qWaitFor([&lauf] { return lauf.fertig; }, 20'000));
    return lauf;
}

// Sends an existing file with the default client settings, in mode "T" unless told otherwise.
Lauf SendeDatei(const FakePortal& fake, const QString& datei, long formular, const QString& modus = "T")
{
    return Sende(Dienste(fake), datei, formular, modus);
}

// Writes a fixed upload file into a temporary directory and sends it with the given CA,
// per-transfer limit zeitMs and overall limit gesamtMs. The directory is removed only after Sende
// has waited for the end.
Lauf Senden(const FakePortal& fake, long formular, const QString& modus, const QString& ca = FakePortal::Ca(),
            int zeitMs = 10'000, int gesamtMs = 20'000)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("u30.xml"));
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    // Declared ISO-8859-1 with the byte 0xE4, which that encoding reads as ä. Since the file
    // really is what it declares, the encoding check lets it through, and KindModeAndSession
    // expects the ä inside the upload.
    f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>");
    f.close();
    portal::SoapPortalClient::Einstellung e = Dienste(fake);
    e.caDatei = ca;
    e.zeitMs = zeitMs;
    e.gesamtMs = gesamtMs;
    return Sende(e, datei, formular, modus);
}

// Names each recorded request after the first of loginRequest, logoutRequest and fileuploadRequest
// found in its body, tried in that order. A request matching none is named by its path, so a stray
// request still shows up in the list.
QStringList Operationen(const FakePortal& fake)
{
    QStringList ops;
    for (const QJsonObject& a : fake.Anfragen()) {
        const QString body = a["body"].toString();
        ops << (body.contains("loginRequest") ? "login" : body.contains("logoutRequest") ? "logout" : body.contains("fileuploadRequest") ? "upload" : a["path"].toString());
    }
    return ops;
}

// Each row sets how the fake answers the upload and the login. A refused or session-less login
// stops after the login, while every upload outcome, failures included, is still followed by a
// logout.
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
        {"ok-ohne-msg", "ok", true, "", {"login", "upload", "logout"}},
        {"ok", "falsch", false, "Die Zugangsdaten sind ungültig.", {"login"}},
        // Answered "OK" without a session: our text, never the portal's "OK" under a failure.
        {"ok", "ohne-id", false, "Das Portal hat die Anmeldung ohne Sitzung beantwortet.", {"login"}},
        // A failure stays one when its message comes first; the session still ends.
        {"fehler", "ok", false, "Die Datei entspricht nicht dem Schema.", {"login", "upload", "logout"}},
        {"ohne-rc", "ok", false, "Bearbeitet.", {"login", "upload", "logout"}},
        {"fault", "ok", false, "Das Portal hat die Anfrage abgewiesen: Interner Fehler im Dienst", {"login", "upload", "logout"}},
        {"http500", "ok", false, "Das Portal hat mit dem HTTP-Status 500 geantwortet: Internal Server Error",
         {"login", "upload", "logout"}},
        {"html", "ok", false,
         "Das Portal hat statt einer Antwort eine Webseite gesendet; es ist vermutlich gerade nicht erreichbar.",
         {"login", "upload", "logout"}},
        {"leer", "ok", false, "Das Portal hat eine leere Antwort gesendet.", {"login", "upload", "logout"}},
        {"kaputt", "ok", false, "Die Antwort des Portals konnte nicht gelesen werden.", {"login", "upload", "logout"}},
    };
    // Whatever the portal answers, the access data reach neither the error log nor Qt's messages.
    static QStringList meldungen;
    meldungen.clear();
    // qInstallMessageHandler takes a plain function pointer, so the lambda captures nothing and
    // writes into the static list. The previous handler is put back after the loop.
    const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        meldungen << m;
    });
    // Cleared once, before all rows, so each row's check also sees the entries of every earlier
    // row.
    modDaten::ErrorLog.Clear();
    for (const auto& f : faelle) {
        FakePortal fake({"--upload", f.upload, "--login", f.login});
        // If the fake did not start, the test stops here instead of waiting out the time limit on
        // every row.
        ASSERT_TRUE(fake.Laeuft());
        const Lauf lauf = Senden(fake, 20, "T");
        // Each of the three access fields is searched for separately as a substring.
        for (const QString& zeile : modDaten::ErrorLog.Entries() + meldungen) {
            EXPECT_FALSE(zeile.contains(kZugang.pin) || zeile.contains(kZugang.tid) || zeile.contains(kZugang.benid))
                << zeile.toStdString();
        }
        EXPECT_EQ(lauf.gesendet.ergebnis.ok, f.ok) << f.upload << f.login;
        EXPECT_EQ(lauf.gesendet.ergebnis.Text(), QString::fromUtf8(f.text)) << f.upload << f.login;
        // Every row here expects angefragt, even the refused logins. The timeout and cancel cases
        // below expect it false even though requests were sent.
        EXPECT_TRUE(lauf.gesendet.angefragt) << f.upload << f.login;
        EXPECT_EQ(Operationen(fake), f.ops) << f.upload << f.login;
    }
    qInstallMessageHandler(vorher);
}

// The form number decides both the art element and the form name, and these can differ: row 21
// sends SB but reports U31. Each row checks login, upload and logout in their order.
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
        // Exactly login, upload and logout, read below as indices 0, 1 and 2.
        ASSERT_EQ(anfragen.size(), 3);
        const QString login = anfragen[0]["body"].toString();
        EXPECT_TRUE(login.contains("<ns:pin>Geheim1234</ns:pin>"));
        EXPECT_TRUE(login.contains("<ns:herstellerid>ATU12345678</ns:herstellerid>"));
        // The SOAPAction value is expected with its double quotes.
        EXPECT_EQ(anfragen[0]["headers"].toObject()["SOAPAction"].toString(), "\"login\"");
        const QString upload = anfragen[1]["body"].toString();
        EXPECT_TRUE(upload.contains(QStringLiteral("<ns:art>%1</ns:art>").arg(f.art))) << f.formular;
        EXPECT_TRUE(upload.contains(QStringLiteral("<ns:uebermittlung>%1</ns:uebermittlung>").arg(f.modus)));
        // Q7x-41 is not set anywhere in this test, so it comes from the fake's login answer. The
        // upload and the logout must both repeat it.
        EXPECT_TRUE(upload.contains("<ns:id>Q7x-41</ns:id>"));
        // The file travels as escaped text, not as nested elements. The ä arrives as a character,
        // so the Latin-1 byte was decoded before sending.
        EXPECT_TRUE(upload.contains("&lt;ERKLAERUNGS_UEBERMITTLUNG&gt;ä&lt;/ERKLAERUNGS_UEBERMITTLUNG&gt;")) << upload.toStdString();
        // The PIN goes only into the login.
        EXPECT_FALSE(upload.contains("Geheim1234"));
        EXPECT_TRUE(anfragen[2]["body"].toString().contains("<ns:id>Q7x-41</ns:id>"));
        // No request may carry the PIN in its query or path either.
        for (const QJsonObject& a : anfragen)
            EXPECT_FALSE(a["query"].toString().contains("Geheim") || a["path"].toString().contains("Geheim"));
    }
}

// Forms 22 and 26 are refused by the client before any connection, so the fake records nothing and
// angefragt stays false.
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

// With an empty CA path the client does not trust the fake's certificate. The connection fails
// before any request is written, and the TLS error text follows the fixed prefix.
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
        // The fake did receive the upload, but no answer came back in time, and angefragt is
        // expected false.
        const Lauf lauf = Senden(fake, 20, "P", FakePortal::Ca(), zeitMs, gesamtMs);
        EXPECT_FALSE(lauf.gesendet.ergebnis.ok);
        EXPECT_FALSE(lauf.gesendet.angefragt);
        EXPECT_EQ(lauf.gesendet.ergebnis.Text(), "Das Portal hat nicht rechtzeitig geantwortet.");
        // The session is logged out even after the timeout, so all three operations are recorded.
        EXPECT_EQ(Operationen(fake), (QStringList{"login", "upload", "logout"}));
    }
}

TEST(Upload, CancelSendsNothingMore)
{
    FakePortal fake({"--upload", "langsam"});
    portal::SoapPortalClient client(Dienste(fake));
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
    // Two recorded requests mean the login was answered and the slow upload is in flight.
    // Cancelling earlier would hit the login instead.
    ASSERT_TRUE(QTest::qWaitFor([&fake] { return fake.Anfragen().size() == 2; }, 10'000));
    client.Abbrechen();
    // Abbrechen runs the completion callback before it returns, so fertig is checked without
    // waiting.
    ASSERT_TRUE(fertig);
    EXPECT_FALSE(gesendet.angefragt);
    EXPECT_EQ(gesendet.ergebnis.Text(), "Die Übertragung wurde abgebrochen.");
    // Gives a late logout 300 ms to arrive. The list must still end at the upload, because a
    // cancel sends no logout.
    QTest::qWait(300);
    EXPECT_EQ(Operationen(fake), (QStringList{"login", "upload"}));
}

// What the user reads where the maker's id is missing: what it is and the line to write in the
// settings file, named with its path.
QString HerstellerFehlt()
{
    // Takes the path from vb::SettingsDatei, so the expected text matches whatever settings file
    // the test environment uses.
    return QStringLiteral("Die Hersteller-ID, die FinanzOnline für dieses Programm vergeben hat, ist nicht "
                          "eingestellt. Ohne sie nimmt das Portal keine Übermittlung an.\n\n"
                          "Tragen Sie die Hersteller-ID in der Datei „%1“ im Abschnitt „[Portal]“ als Zeile "
                          "„HerstellerID=…“ ein.")
        .arg(vb::SettingsDatei(modMain::kAppName));
}

// Rows with fehlt null expect a client and an empty text. An empty Session, an http Upload and an
// unparsable Upload each count as not set and name their key. An empty maker's id gets the longer
// HerstellerFehlt text instead.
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
        // SaveSetting writes to the shared settings file, which is why the section is deleted
        // after the loop.
        vb::SaveSetting(modMain::kAppName, "Portal", "Session", f.session);
        vb::SaveSetting(modMain::kAppName, "Portal", "Upload", f.upload);
        vb::SaveSetting(modMain::kAppName, "Portal", "HerstellerID", f.hersteller);
        QString text;
        const auto client = portal::ClientAusEinstellungen(text);
        EXPECT_EQ(client == nullptr, f.fehlt != nullptr) << f.session << f.upload << f.hersteller;
        // Only the HerstellerID row uses HerstellerFehlt. The address rows fill their key into the
        // fixed sentence.
        const QString erwartet = !f.fehlt                                   ? QString()
                                 : QLatin1String(f.fehlt) == u"HerstellerID" ? HerstellerFehlt()
                                                                             : meldung.arg(f.fehlt);
        EXPECT_EQ(text, erwartet) << f.session << f.upload << f.hersteller;
    }
    vb::DeleteSetting(modMain::kAppName, "Portal");
    // Never written: the portal's own addresses, and no maker's id, so nothing is sent.
    const netz::PortalAdressen vorgabe = netz::PortalEinstellungen();
    EXPECT_EQ(vorgabe.session, "https://finanzonline.bmf.gv.at/fonws/ws/session");
    EXPECT_EQ(vorgabe.upload, "https://finanzonline.bmf.gv.at/fon/ws/fileupload");
    EXPECT_EQ(vorgabe.webseiten, "https://finanzonline.bmf.gv.at");
    QString text;
    // With the section gone, the defaults still lack a maker's id, so no client is made.
    EXPECT_EQ(portal::ClientAusEinstellungen(text), nullptr);
    EXPECT_EQ(text, HerstellerFehlt());
}

// A fresh install has no maker's id: the message names it, not an address, and the line it tells
// the user to write, in the file it names, is what the send then finds.
TEST(Upload, TheMissingMakersIdIsNamedWithTheLineThatSetsIt)
{
    vb::DeleteSetting(modMain::kAppName, "Portal");
    QString text;
    ASSERT_EQ(portal::ClientAusEinstellungen(text), nullptr);
    EXPECT_FALSE(text.contains(QStringLiteral("Adresse"))) << text.toStdString();
    // The marker Datei „ is seven characters long, so anfang points at the path's first character,
    // and the closing quote found from there ends it.
    const qsizetype anfang = text.indexOf(QStringLiteral("Datei „")) + 7;
    const QString datei = text.mid(anfang, text.indexOf(QStringLiteral("“"), anfang) - anfang);
    ASSERT_TRUE(datei.endsWith(QStringLiteral("/Pelnor15/Pelnor15.ini"))) << text.toStdString();

    // As a user does it: the section and the line appended to the file in an editor.
    vb::SaveSetting(modMain::kAppName, "Settings", "Statuszeile_Typ", "1");
    // The line is appended by hand rather than through SaveSetting. This shows that the reader the
    // send uses finds text written exactly as the message tells the user to write it.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text)) << datei.toStdString();
    f.write("\n[Portal]\nHerstellerID=ATU12345678\n");
    f.close();
    // The hand-written value must come back through PortalEinstellungen, and then a client is made
    // with no message.
    EXPECT_EQ(netz::PortalEinstellungen().herstellerId, "ATU12345678");
    text.clear();
    EXPECT_NE(portal::ClientAusEinstellungen(text), nullptr);
    EXPECT_EQ(text, QString());
    // Both entries are removed so that later tests start without a maker's id and without the
    // extra setting.
    vb::DeleteSetting(modMain::kAppName, "Portal");
    vb::DeleteSetting(modMain::kAppName, "Settings", "Statuszeile_Typ");
}

// The `data` of the upload as the portal reads it: the text of the fileuploadRequest's child.
QString GesendeteDaten(const FakePortal& fake)
{
    // Walks each recorded body with a streaming reader and returns the text of the first data
    // element in the upload namespace. readElementText undoes the XML escaping, so the result is
    // the file's text as the portal reads it.
    for (const QJsonObject& a : fake.Anfragen()) {
        QXmlStreamReader r(a["body"].toString());
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"data"
                && r.namespaceUri() == u"https://finanzonline.bmf.gv.at/fon/ws/fileupload")
                return r.readElementText();
        }
    }
    // A marker that no expected content equals, so a missing upload fails the comparison with a
    // readable value.
    return QStringLiteral("(kein Upload)");
}

// The files the exports write reach the portal as they are: the ISO-8859-1 L1 (umlauts and a
// character reference in it) and the UTF-8 files, with their CR LF line ends.
class UploadDaten : public ::testing::TestWithParam<std::tuple<const char*, long, const char*>> {};

TEST_P(UploadDaten, ArriveUnchanged)
{
    const auto& [name, formular, kodierung] = GetParam();
    QFile f(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/xmlexport/data/") + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Guards that the sample still has CR LF line ends, since otherwise the test could not show
    // that they survive.
    ASSERT_TRUE(bytes.contains("\r\n"));
    FakePortal fake;
    ASSERT_TRUE(fake.Laeuft());
    const Lauf lauf = SendeDatei(fake, f.fileName(), formular);
    EXPECT_TRUE(lauf.gesendet.ergebnis.ok) << lauf.gesendet.ergebnis.Text().toStdString();
    const QString daten = GesendeteDaten(fake);
    // Re-encodes the received text in the file's own encoding, so equality with the raw bytes
    // means no byte changed. XML parsing turns a literal CR LF into LF, so equality also requires
    // the carriage returns to travel escaped.
    const QByteArray angekommen = qstrcmp(kodierung, "ISO-8859-1") == 0 ? daten.toLatin1() : daten.toUtf8();
    EXPECT_EQ(angekommen, bytes) << daten.toStdString();
    if (qstrcmp(kodierung, "ISO-8859-1") == 0) {
        // The Latin-1 sample must contain at least one of ä, ü or ö (U+00E4, U+00FC, U+00F6), or
        // the round trip would not test an umlaut.
        EXPECT_TRUE(daten.contains(QChar(0xe4)) || daten.contains(QChar(0xfc)) || daten.contains(QChar(0xf6)));
    }
}

// Each row gives a file under the export test data, the form number it is sent as, and the
// encoding its declaration names.
INSTANTIATE_TEST_SUITE_P(Exportdateien, UploadDaten,
                         ::testing::Values(std::make_tuple("l1-umlaute.xml", 1L, "ISO-8859-1"),
                                           std::make_tuple("u30.xml", 20L, "UTF-8"),
                                           std::make_tuple("anhang-u1.xml", 18L, "UTF-8")));

// A file that is not written as its declaration says (or, without one, not in UTF-8) is refused
// with its name before any traffic: sent as it was, its umlauts would reach the portal changed.
// Files that are what they say go out (the last rows).
struct Kodierungsfall {
    // Becomes the test's name through the name generator below, so it may hold only letters,
    // digits and underscores.
    const char* name;
    // Written byte for byte to u30.xml.
    QByteArray bytes;
    const char* meldung;   // nullptr: sent
};

class UploadKodierung : public ::testing::TestWithParam<Kodierungsfall> {};

TEST_P(UploadKodierung, RefusedUnlessReadableAsDeclared)
{
    const Kodierungsfall& k = GetParam();
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("u30.xml"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(k.bytes);
    f.close();
    FakePortal fake;
    ASSERT_TRUE(fake.Laeuft());
    // Sent as form 20 in mode "T".
    const Lauf lauf = SendeDatei(fake, datei, 20);
    if (!k.meldung) {
        EXPECT_TRUE(lauf.gesendet.ergebnis.ok) << lauf.gesendet.ergebnis.Text().toStdString();
        // Both accepted rows hold the umlaut, so whichever encoding the file used, the sent data
        // must contain it as the character ä.
        EXPECT_TRUE(GesendeteDaten(fake).contains(QStringLiteral("<ERKLAERUNGS_UEBERMITTLUNG>ä</ERKLAERUNGS_UEBERMITTLUNG>")))
            << GesendeteDaten(fake).toStdString();
        return;
    }
    EXPECT_FALSE(lauf.gesendet.ergebnis.ok);
    EXPECT_FALSE(lauf.gesendet.angefragt);
    // %1 is filled with the temporary file's full path, which the refusal must name.
    EXPECT_EQ(lauf.gesendet.ergebnis.Text(), QString::fromUtf8(k.meldung).arg(datei));
    EXPECT_TRUE(fake.Anfragen().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, UploadKodierung,
    ::testing::Values(
        Kodierungsfall{"latin1_without_declaration",
                       QByteArray("<ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>"),
                       "Die Datei „%1“ hat keine XML-Deklaration mit ihrer Kodierung und ist nicht in UTF-8 geschrieben."},
        Kodierungsfall{"latin1_declared_utf8",
                       QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>"),
                       "Die Datei „%1“ ist nicht in der Kodierung „UTF-8“ geschrieben, die ihre XML-Deklaration nennt."},
        Kodierungsfall{"unknown_encoding",
                       QByteArray("<?xml version=\"1.0\" encoding=\"X-PELLINOR\"?><ERKLAERUNGS_UEBERMITTLUNG/>"),
                       "Die Datei „%1“ nennt die Kodierung „X-PELLINOR“, die das Programm nicht lesen kann."},
        Kodierungsfall{"utf8_without_declaration",
                       QByteArray("<ERKLAERUNGS_UEBERMITTLUNG>\xc3\xa4</ERKLAERUNGS_UEBERMITTLUNG>"), nullptr},
        Kodierungsfall{"latin1_declared",
                       QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>"),
                       nullptr}),
    [](const ::testing::TestParamInfo<Kodierungsfall>& i) { return std::string(i.param.name); });

// The fake portal takes only what the portal's services take: a request of another shape gets a
// SOAP fault (an address the portal has not, nothing), so that the tests above hold the program
// to the real shapes.
TEST(FakePortal, RefusesRequestsOfAnotherShape)
{
    FakePortal fake;
    ASSERT_TRUE(fake.Laeuft());
    const QString ns = QStringLiteral("https://finanzonline.bmf.gv.at/fon/ws/fileupload");
    const QString sessionNs = QStringLiteral("https://finanzonline.bmf.gv.at/fon/ws/session");
    const QList<QPair<QString, QString>> upload = {{"tid", "123456789012"}, {"benid", "BENUTZER01"}, {"id", "Q7x-41"},
                                                   {"art", "U30"}, {"uebermittlung", "T"}, {"data", "<a/>"}};
    // Copies the valid upload fields without one named field, to build a request that lacks a
    // child.
    const auto ohne = [&upload](const char* feld) {
        QList<QPair<QString, QString>> f = upload;
        f.removeIf([feld](const auto& p) { return p.first == QLatin1String(feld); });
        return f;
    };
    // Operation receives constData pointers into these arrays, so they must outlive every
    // Operation built below.
    QByteArray nsTexte[2] = {ns.toUtf8(), sessionNs.toUtf8()};
    const auto op = [&nsTexte](const char* element, const char* aktion, bool session = false) {
        // Builds an upload-service Operation with the given request element and SOAPAction, in the
        // upload namespace or, when session is true, the session one.
        return portal::Operation{"x", portal::Dienst::Upload, nsTexte[session ? 1 : 0].constData(), aktion, element};
    };
    // The same upload, but its children have no prefix and so sit in no namespace, which the fake
    // must refuse.
    const QByteArray unqualifiziert =
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
        "<ns:fileuploadRequest xmlns:ns=\"https://finanzonline.bmf.gv.at/fon/ws/fileupload\"><tid>123456789012</tid>"
        "<benid>BENUTZER01</benid><id>Q7x-41</id><art>U30</art><uebermittlung>T</uebermittlung><data>x</data>"
        "</ns:fileuploadRequest></soapenv:Body></soapenv:Envelope>";
    const struct {
        const char* fall;
        const char* pfad;
        QByteArray body;
        QByteArray aktion;
        int status;   // 200: answered as the service answers; 500: a SOAP fault; 404: no service
    } faelle[] = {
        {"the upload the portal takes", "/fon/ws/fileupload", portal::Anfrage(op("fileuploadRequest", "upload"), upload), "\"upload\"", 200},
        {"the element named after the operation", "/fon/ws/fileupload", portal::Anfrage(op("upload", "upload"), upload), "\"upload\"", 500},
        {"the session's namespace", "/fon/ws/fileupload", portal::Anfrage(op("fileuploadRequest", "upload", true), upload), "\"upload\"", 500},
        {"another SOAPAction", "/fon/ws/fileupload", portal::Anfrage(op("fileuploadRequest", "fileupload"), upload), "\"fileupload\"", 500},
        {"no SOAPAction", "/fon/ws/fileupload", portal::Anfrage(op("fileuploadRequest", "upload"), upload), "", 500},
        {"a child missing", "/fon/ws/fileupload", portal::Anfrage(op("fileuploadRequest", "upload"), ohne("uebermittlung")), "\"upload\"", 500},
        {"children unqualified", "/fon/ws/fileupload", unqualifiziert, "\"upload\"", 500},
        {"the session's address", "/fonws/ws/session", portal::Anfrage(op("fileuploadRequest", "upload"), upload), "\"upload\"", 500},
        {"an address the portal has not", "/fonws/ws/fileupload", portal::Anfrage(op("fileuploadRequest", "upload"), upload), "\"upload\"", 404},
        {"a login under the logout's action", "/fonws/ws/session",
         portal::Anfrage(op("loginRequest", "logout", true), {{"tid", "123456789012"}, {"benid", "BENUTZER01"}, {"pin", "Geheim1234"}, {"herstellerid", "ATU1"}}),
         "\"logout\"", 500},
        {"the login the portal takes", "/fonws/ws/session",
         portal::Anfrage(op("loginRequest", "login", true), {{"tid", "123456789012"}, {"benid", "BENUTZER01"}, {"pin", "Geheim1234"}, {"herstellerid", "ATU1"}}),
         "\"login\"", 200},
    };
    for (const auto& f : faelle) {
        // A fresh connection per row, trusting the fake's CA.
        netz::HttpsVerbindung verbindung(FakePortal::Ca());
        QList<QPair<QByteArray, QByteArray>> kopf;
        // An empty action leaves the header out entirely, which tests a missing SOAPAction rather
        // than an empty one.
        if (!f.aktion.isEmpty())
            kopf.append({"SOAPAction", f.aktion});
        QNetworkReply* reply = verbindung.Sende(fake.Adresse(QLatin1String(f.pfad)), f.body, "text/xml; charset=utf-8", 10'000, kopf);
        ASSERT_NE(reply, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10'000)) << f.fall;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The body goes through the client's own answer reader, so a refused shape must also come
        // out as a failed result.
        const portal::Ergebnis e = portal::AntwortLesen(reply->readAll(), status);
        delete reply;
        EXPECT_EQ(status, f.status) << f.fall;
        // Only 200 yields ok. The 404 row fails too, but the refusal prefix is required only for
        // the 500 rows.
        EXPECT_EQ(e.ok, f.status == 200) << f.fall << " " << e.Text().toStdString();
        if (f.status == 500) {
            EXPECT_TRUE(e.Text().startsWith("Das Portal hat die Anfrage abgewiesen: ")) << f.fall << " " << e.Text().toStdString();
        }
    }
}

TEST(HttpsVerbindung, FollowsARedirectOnlyToHttpsOnTheSameOrigin)
{
    FakePortal fake;
    ASSERT_TRUE(fake.Laeuft());
    // The absolute targets vary the scheme, the host name and the port one at a time against this
    // same-origin base.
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
        // The fake's /umleiten answers with a redirect to the target given in nach,
        // percent-encoded here.
        url.setQuery(QStringLiteral("nach=") + QString::fromLatin1(QUrl::toPercentEncoding(f.nach)));
        const netz::Antwort a = verbindung.Hole("GET", url, 5'000);
        EXPECT_EQ(a.ok, f.ok) << f.nach.toStdString();
        // Only a followed redirect reaches the start page, whose body carries the service's name.
        EXPECT_EQ(a.daten.contains("FinanzOnline"), f.ok) << f.nach.toStdString();
        EXPECT_EQ(a.fehlertext.startsWith("Der Server leitet an eine andere Adresse weiter: "), !f.ok)
            << a.fehlertext.toStdString();
    }
    // Only the first request of each reached the fake portal where the redirect leaves it.
    int startseite = 0;
    for (const QJsonObject& a : fake.Anfragen())
        startseite += a["path"].toString() == "/";
    // Two rows are followed to "/": the relative one and the same-origin https one. The three
    // refused rows never request it, so the count is exactly 2.
    EXPECT_EQ(startseite, 2);
}

}  // namespace
