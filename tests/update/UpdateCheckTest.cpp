// When the check runs and what it does with an update it finds, against the local HTTPS server.

#include "Argumente.h"
#include "Beenden.h"
#include "Installation.h"
#include "Paket.h"
#include "Programmordner.h"
#include "ScriptedPrompt.h"
#include "Pruefung.h"
#include "Testpaket.h"
#include "Testserver.h"
#include "Updatepruefung.h"
#include "Versionen.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// One minute past midnight, so a check at 23:59 the day before is only two minutes back yet lies
// on an earlier calendar day.
const QDateTime kJetzt(QDate(2015, 3, 2), QTime(0, 1, 0));

// Table-driven check of modUpdate::Faellig(manual, intTage, last check, now). A manual request is
// always due; a null or zero interval is due on every start. Otherwise the case is due once the
// day distance reaches the interval: 29 of 30 is not due, 30 of 30 is, and a date 3 days ahead
// with interval 2 is due by that distance.
TEST(UpdateCheck, IsDueByTheUsersSchedule)
{
    const QDateTime gestern(QDate(2015, 3, 1), QTime(23, 59, 0));
    const struct {
        const char* fall;
        bool manual;
        QVariant intTage;
        QDateTime letzte;
        bool faellig;
    } faelle[] = {
        {"asked for by the user", true, 30, kJetzt, true},
        {"intTage Null: every start", false, QVariant(), kJetzt, true},
        {"intTage 0: every start", false, 0, kJetzt, true},
        {"23:59 yesterday, now 00:01, interval 1: one day boundary crossed", false, 1, gestern, true},
        {"same day, interval 1", false, 1, kJetzt.addSecs(-30), false},
        {"29 days of 30", false, 30, kJetzt.addDays(-29), false},
        {"30 days of 30", false, 30, kJetzt.addDays(-30), true},
        {"a date in the future counts by its distance", false, 2, kJetzt.addDays(3), true},
        {"no date file yet", false, 30, QDateTime(), true},
    };
    // Each failing case is reported under its fall text.
    for (const auto& f : faelle)
        EXPECT_EQ(modUpdate::Faellig(f.manual, f.intTage, f.letzte, kJetzt), f.faellig) << f.fall;
}

// The date file lives at "d" in the program folder and holds one line.
TEST(UpdateCheck, DateFileHoldsOneLineAndReadsBackOrGivesNow)
{
    Programmordner ordner;
    const QString d = modUpdate::DatumsDatei();
    EXPECT_EQ(d, ordner.Pfad(QStringLiteral("d")));
    ASSERT_TRUE(modUpdate::PutString(d, modUpdate::DatumText(kJetzt)));
    // The written form is day.month.year hours:minutes:seconds ending in CRLF, and it reads back
    // to exactly kJetzt.
    EXPECT_EQ(LiesDatei(d), QByteArray("02.03.2015 00:01:00\r\n"));
    EXPECT_EQ(modUpdate::DatumAusText(modUpdate::ReadLastCheckDate(d)), kJetzt);
    ordner.Schreibe(QStringLiteral("d"), "kein Datum\r\n");
    // A line that is not a date reads back as the current time, allowed to differ from now by up
    // to two seconds.
    EXPECT_LE(qAbs(modUpdate::DatumAusText(modUpdate::ReadLastCheckDate(d)).secsTo(QDateTime::currentDateTime())), 2);
    EXPECT_TRUE(QFileInfo(modUpdate::GetTempFolder()).isDir());
    // The temporary folder must exist and be readable by neither group nor others.
    EXPECT_EQ(QFileInfo(modUpdate::GetTempFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

// A server with signed definitions that offer "SP3" (15.0.3.0, newsid 30) and its package.
struct Angebot {
    // Declared first, so the server is running before the constructor puts files into its folder.
    Testserver server;
    // 5000 bytes that are not an archive; the check only uses their hash and size.
    QByteArray paket = QByteArray(5000, 'p');
    QByteArray definitionen;
    explicit Angebot(const QByteArray& signatur = QByteArray(), const QByteArray& text = QByteArray())
    {
        // Unless text replaces them, the definitions offer SP3 with newsid 30 and carry the
        // SHA-256 and size of paket, so a download matched against them would pass.
        definitionen = text.isEmpty()
                           ? QByteArray("<Updates><Pellinor2015><SP3 newsid=\"30\" sha256=\"") +
                                 updater::Sha256(paket).toLatin1() + "\" groesse=\"" + QByteArray::number(paket.size()) +
                                 "\"><Datei name=\"Pelnor15\" version=\"15.0.3.0\" regpath=\"HKEY_LOCAL_MACHINE\\S\" "
                                 "regkey=\"Pfad\"/></SP3></Pellinor2015></Updates>"
                           : text;
        server.Lege(QStringLiteral("updates.xml"), definitionen);
        // Signed with the test private key unless a signature is given; a given one, such as 64
        // 'x' bytes, does not verify.
        server.Lege(QStringLiteral("updates.xml.sig"),
                    signatur.isEmpty() ? updater::Signieren(definitionen, TestPrivat()) : signatur);
        server.Lege(QStringLiteral("newsid-30"), paket);
        // Points the check at this server's definitions and download page through the stored
        // settings.
        vb::SaveSetting(modMain::kAppName, update::kUpdateSection, QStringLiteral("Definitionen"),
                        server.Adresse(QStringLiteral("updates.xml")));
        vb::SaveSetting(modMain::kAppName, update::kUpdateSection, QStringLiteral("Downloadseite"),
                        server.Adresse(QStringLiteral("dl.asp")));
    }
};

// The environment for one check: the test CA and public key, always online, and downloads recorded
// in downloads instead of being carried out.
struct Lauf {
    QList<modUpdate::DownloadAuftrag> downloads;
    modUpdate::Pruefumgebung umgebung;
    Lauf()
    {
        umgebung.caDatei = TestCa();
        umgebung.schluessel = TestOeffentlich();
        umgebung.offline = [] { return false; };
        // The lambda captures this, so a Lauf must stay where it was built while umgebung is in
        // use.
        umgebung.herunterladen = [this](const modUpdate::DownloadAuftrag& a) { downloads << a; };
    }
};

// The texts of all prompts shown so far, in the order they were asked.
QStringList Texte(const prompt::ScriptedPrompt& p)
{
    QStringList t;
    for (const auto& a : p.asked())
        t << a.text;
    return t;
}

// The folder is shared across the cases, so the row written by the third case is the only one
// present. No case may prompt, write the date file or send any request.
TEST(UpdateCheck, WithoutARowOrSwitchedOffNothingHappens)
{
    Programmordner ordner;
    Angebot angebot;
    const struct {
        const char* fall;
        bool zeile;
        QVariant intTage;
        bool bolAuto;
        bool manual;
    } faelle[] = {
        {"no row, automatic", false, 0, false, false},
        {"no row, asked for by the user", false, 0, false, true},
        {"switched off, automatic", true, 0, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        if (f.zeile)
            ordner.Einstellung(f.intTage, f.bolAuto);
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        Lauf lauf;
        modUpdate::RunUpdateCheck(f.manual, lauf.umgebung);
        EXPECT_TRUE(antworten.asked().empty());
        EXPECT_FALSE(QFileInfo::exists(ordner.Pfad(QStringLiteral("d"))));
    }
    // Checked after every case has run: not a single request reached the server.
    EXPECT_TRUE(angebot.server.Anfragen().isEmpty());
}

TEST(UpdateCheck, FindsTheUpdateAsksAndHandsTheCheckedDefinitionsToTheDownload)
{
    Programmordner ordner;
    Angebot angebot;
    // Switched off, but the user asks: a missing date file does not matter then.
    ordner.Einstellung(30, false);
    // No first, then Yes, each with fresh prompts and a fresh Lauf. After the No the date file
    // exists, so Yes also shows the check is manual.
    for (const int antwort : {prompt::vbNo, prompt::vbYes}) {
        SCOPED_TRACE(antwort);
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        antworten.AnswerMsgBox(antwort);
        Lauf lauf;
        modUpdate::RunUpdateCheck(true, lauf.umgebung);
        EXPECT_EQ(Texte(antworten),
                  QStringList{QStringLiteral("Es wurden Updates gefunden.\n\nWollen Sie diese Updates nun herunterladen?")});
        // Exactly one download order for Yes and none for No.
        ASSERT_EQ(lauf.downloads.size(), antwort == prompt::vbYes ? 1 : 0);
        // "Nein" downloads nothing, but the check counts.
        EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("d"))));
        if (antwort == prompt::vbYes) {
            const modUpdate::DownloadAuftrag& a = lauf.downloads[0];
            // The order URL is the download page with an empty code, newsID 30 from the
            // definitions, and mode new.
            EXPECT_EQ(a.url, angebot.server.Adresse(QStringLiteral("dl.asp?code=&newsID=30&mode=new")));
            EXPECT_EQ(a.ziel, QDir(ordner.Pfad(QStringLiteral("Updates/ToDo"))).filePath(QStringLiteral("Pelnor_SP3.tar.gz")));
            EXPECT_EQ(a.paket.groesse, angebot.paket.size());
            // The definitions are handed over byte for byte together with a signature that
            // verifies against the test key, so the downloaded package can be checked against them
            // later.
            EXPECT_EQ(a.definitionen, angebot.definitionen);
            EXPECT_TRUE(updater::SignaturGueltig(a.definitionen, a.signatur, TestOeffentlich()));
        }
    }
}

// Automatic check with a 30-day interval and no date file yet.
TEST(UpdateCheck, AutomaticCheckWithoutDateFileIsDueAndWritesIt)
{
    Programmordner ordner;
    Angebot angebot;
    ordner.Einstellung(30, true);
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    antworten.AnswerMsgBox(prompt::vbNo);
    Lauf lauf;
    modUpdate::RunUpdateCheck(false, lauf.umgebung);
    EXPECT_EQ(antworten.asked().size(), 1);
    ASSERT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("d"))));
    // The next start within the interval asks nothing and sends nothing.
    const int anfragen = int(angebot.server.Anfragen().size());
    // The same Lauf, with the date file just written: not due, so no prompt and the server's
    // request log does not grow.
    modUpdate::RunUpdateCheck(false, lauf.umgebung);
    EXPECT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(angebot.server.Anfragen().size(), anfragen);
}

// A package in Updates was installed here, even when the installed versions do not say so (a
// package of the time before packages carried their versions): it stays there and is not offered
// again. One that waits in Updates/ToDo is left waiting.
TEST(UpdateCheck, APackageInstalledBeforeIsNotOfferedAgainAndOneWaitingIsLeft)
{
    Programmordner ordner;
    Angebot angebot;
    // A null interval makes every start due.
    ordner.Einstellung(QVariant(), true);
    // The files in Updates hold "alt", not a real package; only their presence is used.
    for (const char* name : {"Pelnor_SP3.tar.gz", "Pelnor_SP3.xml", "Pelnor_SP3.xml.sig"})
        ordner.Schreibe(QStringLiteral("Updates/") + QString::fromLatin1(name), "alt");
    // An empty queue folder, so the second step can show nothing gets moved into it.
    QDir().mkpath(ordner.Pfad(QStringLiteral("Updates/ToDo")));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    Lauf lauf;
    modUpdate::RunUpdateCheck(false, lauf.umgebung);
    EXPECT_EQ(Texte(antworten), QStringList{QStringLiteral("Es wurden keine verfügbaren Updates gefunden.")});
    EXPECT_TRUE(lauf.downloads.isEmpty());
    for (const char* name : {"Pelnor_SP3.tar.gz", "Pelnor_SP3.xml", "Pelnor_SP3.xml.sig"}) {
        EXPECT_FALSE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates/ToDo/") + QString::fromLatin1(name)))) << name;
        EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates/") + QString::fromLatin1(name)))) << name;
    }
    // Waiting: no question, no download.
    QDir(ordner.Pfad(QStringLiteral("Updates"))).removeRecursively();
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"), "wartet");
    prompt::ScriptedPrompt zweite;
    prompt::ScopedPrompt scope2(zweite);
    // Same Lauf as before, so downloads still holds nothing from the first step.
    modUpdate::RunUpdateCheck(false, lauf.umgebung);
    EXPECT_TRUE(zweite.asked().empty());
    EXPECT_TRUE(lauf.downloads.isEmpty());
}

// The whole round: the maker's package offered by the server, waiting in the queue, installed
// by the starter; the next check finds nothing new, and closing the program offers nothing.
TEST(UpdateCheck, AnInstalledUpdateIsNotOfferedAgain)
{
    Programmordner ordner;
    const QByteArray paket = testpaket::Packe(
        {updater::VersionsDatei({QStringLiteral("Pellinor2015"), {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.3.0")}}}),
         {QStringLiteral("html/home.html"), false, false, "neu"}});
    // These definitions match this package's hash and size, so the starter accepts it.
    const QByteArray definitionen = "<Updates><Pellinor2015><SP3 newsid=\"30\" sha256=\"" + updater::Sha256(paket).toLatin1() +
                                    "\" groesse=\"" + QByteArray::number(paket.size()) +
                                    "\"><Datei name=\"Pelnor15\" version=\"15.0.3.0\" regpath=\"HKEY_LOCAL_MACHINE\\S\" "
                                    "regkey=\"Pfad\"/></SP3></Pellinor2015></Updates>";
    Angebot angebot(QByteArray(), definitionen);
    // Interval 0 would make an automatic check due; the check below is manual anyway.
    ordner.Einstellung(0, true);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"), paket);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml"), definitionen);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml.sig"), updater::Signieren(definitionen, TestPrivat()));
    // The starter installs from the queue, using the signed definitions placed beside the package.
    const updater::Installationsergebnis e =
        updater::Installieren(ordner.Ordner(), ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz")), TestOeffentlich());
    ASSERT_TRUE(e.ok) << e.grund.toStdString();
    // Removes the folder the install leaves the replaced files in, which the check does not need.
    QDir(updater::AlterOrdner(ordner.Ordner())).removeRecursively();
    ASSERT_EQ(LiesDatei(ordner.Pfad(QStringLiteral("html/home.html"))), QByteArray("neu"));

    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    Lauf lauf;
    // Check first, then the hook on closing the program; between them only the "none found"
    // message may appear.
    modUpdate::RunUpdateCheck(true, lauf.umgebung);
    modUpdate::UpdateBeimBeenden(ordner.Ordner());
    EXPECT_EQ(Texte(antworten), QStringList{QStringLiteral("Es wurden keine verfügbaren Updates gefunden.")});
    EXPECT_TRUE(lauf.downloads.isEmpty());
    // The queue is empty and the package stays in Updates, where the check treats it as installed.
    EXPECT_TRUE(updater::WartendePakete(ordner.Pfad(QStringLiteral("Updates/ToDo"))).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates/Pelnor_SP3.tar.gz"))));
}

// A package that reached the queue damaged is refused by the starter and leaves the queue; the
// next check offers the update again and fetches a sound copy into the queue.
TEST(UpdateCheck, APackageRefusedAsDamagedIsFetchedAgain)
{
    Programmordner ordner;
    Angebot angebot;
    ordner.Einstellung(0, true);
    // The offered package, one byte changed on the way.
    QByteArray beschaedigt = angebot.paket;
    // Changing byte 100 keeps the size but breaks the SHA-256 the signed definitions carry.
    beschaedigt[100] = 'q';
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz"), beschaedigt);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml"), angebot.definitionen);
    ordner.Schreibe(QStringLiteral("Updates/ToDo/Pelnor_SP3.xml.sig"), updater::Signieren(angebot.definitionen, TestPrivat()));
    const updater::Installationsergebnis e =
        updater::Installieren(ordner.Ordner(), ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz")), TestOeffentlich());
    // Refused, not merely failed: the package is moved to Updates/Abgelehnt, which clears the
    // queue.
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.abgelehnt);
    EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates/Abgelehnt/Pelnor_SP3.tar.gz"))));

    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    // The Yes is for the check below; closing the program must not ask anything.
    antworten.AnswerMsgBox(prompt::vbYes);
    modUpdate::UpdateBeimBeenden(ordner.Ordner());
    Lauf lauf;
    // Interval 0 makes this automatic check due, and SP3 is offered again because nothing for it
    // remains in the queue or in Updates.
    modUpdate::RunUpdateCheck(false, lauf.umgebung);
    EXPECT_EQ(Texte(antworten), QStringList{QStringLiteral("Es wurden Updates gefunden.\n\nWollen Sie diese Updates nun "
                                                           "herunterladen?")});
    ASSERT_EQ(lauf.downloads.size(), 1);
    // The new copy goes back into the queue under the same name.
    EXPECT_EQ(lauf.downloads[0].ziel, ordner.Pfad(QStringLiteral("Updates/ToDo/Pelnor_SP3.tar.gz")));
}

// Each failure shows its messages in order, starts no download, creates no Updates folder and
// still writes the date file.
TEST(UpdateCheck, WhatGoesWrongIsToldAndNothingIsKept)
{
    const QByteArray keinXml = "das ist kein XML";
    const struct {
        const char* fall;
        QByteArray signatur, text;
        // platzhalter deletes the whole update section, so the server addresses are unset; offline
        // makes the environment report no connection.
        bool platzhalter, offline;
        QStringList meldungen;
    } faelle[] = {
        {"bad signature", QByteArray(64, 'x'), QByteArray(), false, false,
         {QStringLiteral("Die Update-Definitionen konnten nicht geprüft werden."),
          QStringLiteral("Es wurden keine verfügbaren Updates gefunden.")}},
        {"no XML", QByteArray(), keinXml, false, false,
         {QStringLiteral("Fehler beim Laden des XML-Files."), QStringLiteral("Es wurden keine verfügbaren Updates gefunden.")}},
        {"no product", QByteArray(), "<Updates><Anderes/></Updates>", false, false,
         {QStringLiteral("Es wurden keine verfügbaren Updates gefunden.")}},
        {"placeholder address", QByteArray(), QByteArray(), true, false,
         {QStringLiteral("Die Adresse des Update-Servers ist nicht eingestellt.")}},
        {"offline", QByteArray(), QByteArray(), false, true,
         {QStringLiteral("Es besteht keine Internetverbindung.\n\nBitte stellen Sie eine Verbindung her und starten "
                         "Sie das Update nochmals.")}},
    };
    // Each case gets its own folder and server.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Programmordner ordner;
        Angebot angebot(f.signatur, f.text);
        if (f.platzhalter)
            vb::DeleteSetting(modMain::kAppName, update::kUpdateSection);
        ordner.Einstellung(0, true);
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        Lauf lauf;
        // Captures f by reference; the lambda is used only within this iteration.
        lauf.umgebung.offline = [&f] { return f.offline; };
        modUpdate::RunUpdateCheck(false, lauf.umgebung);
        EXPECT_EQ(Texte(antworten), f.meldungen);
        EXPECT_TRUE(lauf.downloads.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Updates"))));
        // These two stop before any request; the other cases do reach the server.
        if (f.platzhalter || f.offline)
            EXPECT_TRUE(angebot.server.Anfragen().isEmpty());
        // The date file counts the check that failed.
        EXPECT_TRUE(QFileInfo::exists(ordner.Pfad(QStringLiteral("d"))));
    }
}

// Removing bts.dll from the program folder makes even a manual check stop at one error prompt,
// which has that title and names the web address.
TEST(UpdateCheck, AMissingDatabaseSaysTheUpdateIsNotInstalledProperly)
{
    Programmordner ordner;
    QFile::remove(ordner.Pfad(QStringLiteral("bts.dll")));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    Lauf lauf;
    modUpdate::RunUpdateCheck(true, lauf.umgebung);
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_TRUE(antworten.asked()[0].text.startsWith(QStringLiteral("Der Update-Manager ist nicht ordnungsgemäß installiert.")));
    EXPECT_TRUE(antworten.asked()[0].text.contains(QStringLiteral("www.pellinor.invalid")));
    EXPECT_EQ(antworten.asked()[0].title, QStringLiteral("Fehler beim Update"));
}

}  // namespace
