// The update starter on a scratch program folder: the install by switching folders, the window's
// buttons, and the restart of a stand-in program that records its arguments.

#include "Argumente.h"
#include "Beenden.h"
#include "Definitionen.h"
#include "Installation.h"
#include "Instanzsperre.h"
#include "Paket.h"
#include "ScriptedPrompt.h"
#include "Pruefung.h"
#include "Testpaket.h"
#include "Starter.h"
#include "Testserver.h"
#include "Versionen.h"
#include "frmUpdates.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLockFile>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Every file below a folder with its content's hash: two folders are the same when these are.
QStringList Abbild(const QString& ordner)
{
    QStringList zeilen;
    // Hidden entries are included, so a file whose name starts with a dot also counts; the walk
    // goes into every subfolder.
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // Each line is the relative path, a space, and "/" for a folder or the file's SHA-256 hex
        // for a file, e.g. "html/home.html" followed by its digest.
        zeilen << QDir(ordner).relativeFilePath(p) + QLatin1Char(' ') +
                      (it.fileInfo().isDir() ? QStringLiteral("/") : updater::Sha256Datei(p));
    }
    // Sorting makes the list independent of the walk's order, so two snapshots can be compared
    // with ==.
    zeilen.sort();
    return zeilen;
}

void Schreibe(const QString& pfad, const QByteArray& daten)
{
    // Creates any missing parent folders first, e.g. "html" for ".../html/home.html".
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // Inside a void helper ASSERT_TRUE leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    // A missing or unreadable file gives an empty array, which differs from every non-empty
    // content the tests expect.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder "Programm" in a scratch folder, with a stand-in program that records its
// arguments, a database and a date file that must come along.
class Starter : public ::testing::Test {
protected:
    // Scratch root: P lies inside it, and the restart record "gestartet" is written beside P, so
    // everything goes when the fixture goes.
    QTemporaryDir aussen;
    QString P;
    QString ToDo;
    void SetUp() override
    {
        P = aussen.filePath(QStringLiteral("Programm"));
        ToDo = P + QStringLiteral("/Updates/ToDo");
        // The script writes each argument on its own line into "gestartet" in the folder above its
        // own, i.e. beside P, where Gestartet reads it.
        Schreibe(P + QStringLiteral("/Pelnor15"),
                 "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/../gestartet\"\n");
        // Without the owner's execute bit the restart could not run the script; the install test
        // checks the bit survives the switch.
        QFile::setPermissions(P + QStringLiteral("/Pelnor15"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Schreibe(P + QStringLiteral("/bts.dll"), "datenbank");
        Schreibe(P + QStringLiteral("/komponenten.tsv"), "name\tversion\nPelnor15\t15.0.2.7\nUpdate\t15.0.2.7\n");
        // The date file ends in CRLF; the install test compares it byte for byte after the switch.
        Schreibe(P + QStringLiteral("/d"), "01.03.2015 10:00:00\r\n");
        // "alt" is the old start page that the packages overwrite and that the checks compare
        // against.
        Schreibe(P + QStringLiteral("/html/home.html"), "alt");
    }
    // A package "Pelnor_<name>.tar.gz" that installs the program at version, with its signed
    // definitions in Updates/ToDo, which vouch for it below the product element produkt.
    void Paket(const QString& name, QList<updater::PaketEintragDatei> dateien, bool hashFalsch = false,
               const QString& version = QStringLiteral("15.0.3.0"),
               const updater::PaketVersionen* versionen = nullptr,
               const QByteArray& produkt = "Pellinor2015")
    {
        // Default versions file: product Pellinor2015 with Pelnor15 at the offered version,
        // matching the definitions unless versionen supplies another.
        const updater::PaketVersionen eigene{QStringLiteral("Pellinor2015"), {{QStringLiteral("Pelnor15"), version}}};
        // The versions file goes first in the archive, ahead of the caller's entries.
        dateien.prepend(updater::VersionsDatei(versionen ? *versionen : eigene));
        Lege(name, testpaket::Packe(dateien), hashFalsch, version, produkt);
    }
    // The package bytes paket as "Pelnor_<name>.tar.gz" in Updates/ToDo, with signed definitions
    // that offer version and vouch for paket (or, with hashFalsch, for other bytes).
    void Lege(const QString& name, const QByteArray& paket, bool hashFalsch = false,
              const QString& version = QStringLiteral("15.0.3.0"), const QByteArray& produkt = "Pellinor2015")
    {
        // The name comes from updater::PaketName, e.g. "Pelnor_SP3.tar.gz" for "SP3".
        Schreibe(ToDo + QLatin1Char('/') + updater::PaketName(name), paket);
        // The definitions nest an element named after the package, carrying the package's digest
        // and byte size, inside the product element; its Datei child names Pelnor15 at the offered
        // version.
        const QByteArray definitionen =
            "<Updates><" + produkt + "><" + name.toUtf8() + " newsid=\"1\" beschreibung=\"Neue Startseite\" sha256=\"" +
            (hashFalsch ? QByteArray(64, '0') : updater::Sha256(paket).toLatin1()) + "\" groesse=\"" +
            QByteArray::number(paket.size()) + "\"><Datei name=\"Pelnor15\" version=\"" + version.toUtf8() +
            "\" regpath=\"HKEY_LOCAL_MACHINE\\S\" regkey=\"P\"/></" + name.toUtf8() + "></" + produkt + "></Updates>";
        Schreibe(ToDo + QLatin1Char('/') + updater::DefinitionenName(name), definitionen);
        // Signed with the test's private key, so these exact bytes verify under TestOeffentlich,
        // the key every test hands to the installer.
        Schreibe(ToDo + QLatin1Char('/') + updater::SignaturName(name), updater::Signieren(definitionen, TestPrivat()));
    }
    QByteArray Gestartet()
    {
        QElapsedTimer uhr;
        uhr.start();
        const QString pfad = aussen.filePath(QStringLiteral("gestartet"));
        // The restarted program runs on its own, so this polls every 20 ms for up to 10 s until
        // its record appears.
        while (!QFileInfo::exists(pfad) && uhr.elapsed() < 10000)
            QThread::msleep(20);
        // The file may exist before the script has finished writing, so a short pause keeps a
        // half-written record from being read.
        QThread::msleep(50);
        // If nothing was started within the time, this returns an empty array.
        return Lies(pfad);
    }
};

TEST_F(Starter, InstallSwitchesInACopyThatKeepsTheFolderAndMovesThePackage)
{
    // The second entry's true flag makes it a folder, as the isDir check below shows.
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "neu"},
                                  {QStringLiteral("html/neu"), true, false, ""}});
    // Snapshot of the folder before the install, later compared with the old folder kept beside
    // the new one.
    const QStringList vorher = Abbild(P);
    const updater::Installationsergebnis e =
        updater::Installieren(P, ToDo + QStringLiteral("/Pelnor_SP3.tar.gz"), TestOeffentlich());
    // On failure the installer's reason is printed.
    ASSERT_TRUE(e.ok) << e.grund.toStdString();
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "neu");
    EXPECT_TRUE(QFileInfo(P + QStringLiteral("/html/neu")).isDir());
    // The database, the date file and the program came along.
    EXPECT_EQ(Lies(P + QStringLiteral("/bts.dll")), "datenbank");
    EXPECT_EQ(Lies(P + QStringLiteral("/d")), "01.03.2015 10:00:00\r\n");
    EXPECT_TRUE(QFileInfo(P + QStringLiteral("/Pelnor15")).isExecutable());
    // The versions it installed are recorded beside the others; they are no file of the folder.
    EXPECT_EQ(Lies(P + QStringLiteral("/komponenten.tsv")), "name\tversion\nPelnor15\t15.0.3.0\nUpdate\t15.0.2.7\n");
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("/paket.tsv")));
    // Package, definitions and signature have all left the queue for Updates.
    for (const char* datei : {"Pelnor_SP3.tar.gz", "Pelnor_SP3.xml", "Pelnor_SP3.xml.sig"}) {
        EXPECT_TRUE(QFileInfo::exists(P + QStringLiteral("/Updates/") + QLatin1String(datei))) << datei;
        EXPECT_FALSE(QFileInfo::exists(ToDo + QLatin1Char('/') + QLatin1String(datei))) << datei;
    }
    // Going back is one switch: the old program lies beside it, whole.
    EXPECT_EQ(Abbild(updater::AlterOrdner(P)), vorher);
    // No ".neu" folder is left beside the program folder after the switch.
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral(".neu")));
}

// What lies in Updates (the queue, the installed and the refused packages) and the rest.
QStringList OhneUpdates(const QStringList& abbild)
{
    QStringList rest;
    for (const QString& zeile : abbild)
        if (!zeile.startsWith(QLatin1String("Updates")))
            rest << zeile;
    return rest;
}

// A refused package has left the queue for Updates/Abgelehnt with its definitions and the reason.
void Abgelehnt(const QString& P, const QString& name, const QString& grund)
{
    const QString ToDo = P + QStringLiteral("/Updates/ToDo/");
    const QString weg = P + QStringLiteral("/Updates/Abgelehnt/");
    for (const QString& datei : {updater::PaketName(name), updater::DefinitionenName(name), updater::SignaturName(name)}) {
        EXPECT_FALSE(QFileInfo::exists(ToDo + datei)) << datei.toStdString();
        EXPECT_TRUE(QFileInfo::exists(weg + datei)) << datei.toStdString();
    }
    // The reason file is checked for containing the message, not for equality.
    const QString text = QString::fromUtf8(Lies(weg + updater::AblehnungName(name)));
    EXPECT_TRUE(text.contains(grund)) << text.toStdString();
}

TEST_F(Starter, ARefusedPackageLeavesTheQueueAndTheFolderIsByteIdentical)
{
    // Each case breaks the package in one way: its digest, its signature, or a link entry inside a
    // correctly hashed and signed archive.
    const struct {
        const char* fall;
        bool hashFalsch, signaturFalsch, link;
        QString meldung;
    } faelle[] = {
        {"wrong hash", true, false, false, QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
        {"bad signature", false, true, false, QStringLiteral("Die Update-Definitionen konnten nicht geprüft werden.")},
        {"a link in the package", false, false, true, QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Empties the queue, so each case starts with only its own package.
        QDir(ToDo).removeRecursively();
        if (f.link) {
            // '2' is the tar type flag of a symbolic link, given to the archive's only entry; no
            // versions file is prepended here.
            const QByteArray paket = testpaket::Packe({{QStringLiteral("html/x"), false, false, ""}}, {'2'});
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz"), paket);
            // Minimal definitions with a matching digest and size, correctly signed, so only the
            // archive's contents can cause the refusal.
            const QByteArray def = "<U><Pellinor2015><SP3 sha256=\"" + updater::Sha256(paket).toLatin1() +
                                   "\" groesse=\"" + QByteArray::number(paket.size()) + "\"/></Pellinor2015></U>";
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.xml"), def);
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.xml.sig"), updater::Signieren(def, TestPrivat()));
        } else {
            Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "neu"}}, f.hashFalsch);
        }
        if (f.signaturFalsch)
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.xml.sig"), QByteArray(64, 's'));
        const QStringList vorher = Abbild(P);
        // Every message the form would show is recorded in antworten instead, for as long as scope
        // lives.
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
        // Runs the install directly, without a click on the window's buttons.
        fenster.InstallUpdates(true);
        // Exactly one message: the refusal; nothing asks or reports beyond it.
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_TRUE(antworten.asked()[0].text.startsWith(f.meldung));
        EXPECT_TRUE(antworten.asked()[0].text.endsWith(QStringLiteral("Es liegt nun im Ordner \"Updates/Abgelehnt\".")));
        EXPECT_EQ(antworten.asked()[0].title, QStringLiteral("Achtung"));
        // Everything outside Updates is byte for byte as before.
        EXPECT_EQ(OhneUpdates(Abbild(P)), OhneUpdates(vorher));
        Abgelehnt(P, QStringLiteral("SP3"), f.meldung);
        EXPECT_TRUE(updater::WartendePakete(ToDo).isEmpty());
        // No old folder exists, so the refusal came before any folder switch.
        EXPECT_FALSE(QFileInfo::exists(updater::AlterOrdner(P)));
        EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral(".neu")));
    }
}

TEST_F(Starter, AutomaticInstallsTwoPackagesInOrderAndRestartsWithTheDate)
{
    // SP3 and SP4 both write home.html: "vier" at the end shows SP4 went in after SP3, and "3" in
    // nur3.html shows SP3 was not skipped.
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "drei"},
                                  {QStringLiteral("html/nur3.html"), false, false, "3"}});
    Paket(QStringLiteral("SP4"), {{QStringLiteral("html/home.html"), false, false, "vier"}}, false,
          QStringLiteral("15.0.4.0"));
    // A package of SP4's name was installed before: the new one takes its place in Updates, and
    // none stays in the queue, where it would be offered at every close.
    Schreibe(P + QStringLiteral("/Updates/Pelnor_SP4.tar.gz"), "alt");
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // A click on cmdDownload installs everything without a single question, as the empty record
    // shows.
    QTest::mouseClick(fenster.cmdDownload(), Qt::LeftButton);
    EXPECT_TRUE(antworten.asked().empty());
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "vier");
    EXPECT_EQ(Lies(P + QStringLiteral("/html/nur3.html")), "3");
    EXPECT_TRUE(QFileInfo::exists(P + QStringLiteral("/Updates/Pelnor_SP3.tar.gz")));
    EXPECT_NE(Lies(P + QStringLiteral("/Updates/Pelnor_SP4.tar.gz")), "alt");
    EXPECT_TRUE(updater::WartendePakete(ToDo).isEmpty());
    EXPECT_TRUE(Lies(P + QStringLiteral("/komponenten.tsv")).contains("Pelnor15\t15.0.4.0\n"));
    // After the install the window is gone and the program is started again.
    EXPECT_FALSE(fenster.isVisible());
    const QByteArray argumente = Gestartet();
    // The restart gets one argument: "-" and a date and time, e.g. "-01.03.2015 10:00:00", one
    // line ending in a newline.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\n$"))
                    .match(QString::fromUtf8(argumente))
                    .hasMatch())
        << argumente.toStdString();
}

TEST_F(Starter, ManualShowsEachPackageAsksAndComesBackUntilClose)
{
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "drei"}});
    Paket(QStringLiteral("SP4"), {{QStringLiteral("html/vier.html"), false, false, "vier"}});
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    // The answers are used in order: "No" to SP3, "Yes" to SP4.
    antworten.AnswerMsgBox(prompt::vbNo);
    antworten.AnswerMsgBox(prompt::vbYes);
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(fenster.cmdUpdateMan(), Qt::LeftButton);
    ASSERT_EQ(antworten.asked().size(), 2);
    // The question names the package, its description from the definitions and the files it
    // writes; the prepended versions file is not listed.
    EXPECT_EQ(antworten.asked()[0].text, QStringLiteral("Update SP3: Neue Startseite\n\nDateien:\n  html/home.html\n\n"
                                                        "Möchten Sie dieses Update jetzt installieren?"));
    // The refused SP3 changed nothing and stays in the queue, while SP4 went in.
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "alt");
    EXPECT_EQ(Lies(P + QStringLiteral("/html/vier.html")), "vier");
    EXPECT_TRUE(QFileInfo::exists(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz")));
    // The window stays open after the last package and nothing is restarted until the user closes
    // it.
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath(QStringLiteral("gestartet"))));
    QTest::mouseClick(fenster.cmdSchliessen(), Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
    // Only the close button brings the restart, whose argument starts with "-".
    EXPECT_TRUE(Gestartet().startsWith('-'));
}

TEST_F(Starter, TheCloseBoxEndsWithoutRestart)
{
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "drei"}});
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // Closing through the window frame, not the close button, ends the form without a restart and
    // leaves the package queued.
    fenster.close();
    // Gives a wrongly started program time to write its record before its absence is checked.
    QThread::msleep(300);
    EXPECT_FALSE(fenster.Neustart());
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath(QStringLiteral("gestartet"))));
    EXPECT_TRUE(QFileInfo::exists(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz")));
}

// Correctly signed, yet refused: a package played back from an older update, one of the versions
// already installed, one made for another product, one that does not say what it installs, and
// one whose versions are not the ones its definitions offered. The program folder stays as it
// was; the package leaves the queue with its reason, so that it is not offered at every close.
TEST_F(Starter, SignedPackagesThatMustNotGoInAreRefused)
{
    // A package whose versions file names another product.
    const updater::PaketVersionen fremd{QStringLiteral("Pellinor2016"), {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.3.0")}}};
    // A package whose versions file names an older version than the definitions offer.
    const updater::PaketVersionen anders{QStringLiteral("Pellinor2015"), {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.2.9")}}};
    // A package whose versions file names a newer version than its signed entry.
    const updater::PaketVersionen neuer{QStringLiteral("Pellinor2015"), {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.9.0")}}};
    // A package whose versions file lists only the Update component, not Pelnor15, which the
    // definitions offer.
    const updater::PaketVersionen ohneDasAngebotene{QStringLiteral("Pellinor2015"), {{QStringLiteral("Update"), QStringLiteral("15.0.3.0")}}};
    // Each case sets the offered version, an optional versions file in place of the default, the
    // product element of the definitions, and whether the package lacks a versions file, with the
    // message expected first in the refusal.
    const struct {
        const char* fall;
        QString version;
        const updater::PaketVersionen* versionen;
        QByteArray produkt;
        bool ohneVersionen;
        QString meldung;
    } faelle[] = {
        {"older than installed", QStringLiteral("15.0.1.12"), nullptr, "Pellinor2015", false,
         QStringLiteral("Dieses Update ist älter als das installierte Programm und wurde nicht installiert.")},
        {"the very versions installed", QStringLiteral("15.0.2.7"), nullptr, "Pellinor2015", false,
         QStringLiteral("Dieses Update ist bereits installiert und wurde nicht noch einmal installiert.")},
        {"definitions of another product", QStringLiteral("15.0.3.0"), nullptr, "Pellinor2016", false,
         QStringLiteral("Dieses Update gehört zu einem anderen Programm und wurde nicht installiert.")},
        {"package of another product", QStringLiteral("15.0.3.0"), &fremd, "Pellinor2015", false,
         QStringLiteral("Dieses Update gehört zu einem anderen Programm und wurde nicht installiert.")},
        {"no versions in the package", QStringLiteral("15.0.3.0"), nullptr, "Pellinor2015", true,
         QStringLiteral("Dieses Update nennt nicht, welche Versionen es installiert, und wurde nicht installiert.")},
        {"versions older than the definitions offer", QStringLiteral("15.0.3.0"), &anders, "Pellinor2015", false,
         QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
        // Newer than installed, so only the signed entry can stop it: it would install 15.0.9.0
        // under definitions that vouch for 15.0.3.0.
        {"a version newer than its signed entry", QStringLiteral("15.0.3.0"), &neuer, "Pellinor2015", false,
         QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
        {"without the component its signed entry offers", QStringLiteral("15.0.3.0"), &ohneDasAngebotene,
         "Pellinor2015", false, QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Clears the whole Updates folder, queue and refused packages alike, so each case's checks
        // see only its own files.
        QDir(P + QStringLiteral("/Updates")).removeRecursively();
        // Paket runs even for the case without versions; that case then overwrites all three
        // queued files below.
        Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "neu"}}, false, f.version,
              f.versionen, f.produkt);
        if (f.ohneVersionen) {
            // Built as the tool built packages before they carried their versions.
            const QByteArray paket = testpaket::Packe({{QStringLiteral("html/home.html"), false, false, "neu"}});
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz"), paket);
            const QByteArray def = "<U><Pellinor2015><SP3 sha256=\"" + updater::Sha256(paket).toLatin1() +
                                   "\" groesse=\"" + QByteArray::number(paket.size()) + "\"/></Pellinor2015></U>";
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.xml"), def);
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.xml.sig"), updater::Signieren(def, TestPrivat()));
        }
        // The signature is checked first, so every refusal here must come from the content.
        ASSERT_TRUE(updater::SignaturGueltig(Lies(ToDo + QStringLiteral("/Pelnor_SP3.xml")),
                                             Lies(ToDo + QStringLiteral("/Pelnor_SP3.xml.sig")), TestOeffentlich()));
        // Only html and the versions list are snapshotted, since Updates changes with the refusal.
        const QStringList vorher = Abbild(P + QStringLiteral("/html"));
        const QByteArray komponenten = Lies(P + QStringLiteral("/komponenten.tsv"));
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
        fenster.InstallUpdates(true);
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_TRUE(antworten.asked()[0].text.startsWith(f.meldung)) << antworten.asked()[0].text.toStdString();
        EXPECT_EQ(Abbild(P + QStringLiteral("/html")), vorher);
        EXPECT_EQ(Lies(P + QStringLiteral("/komponenten.tsv")), komponenten);
        EXPECT_FALSE(QFileInfo::exists(updater::AlterOrdner(P)));
        // Nothing reached the installed packages in Updates.
        EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("/Updates/Pelnor_SP3.tar.gz")));
        Abgelehnt(P, QStringLiteral("SP3"), f.meldung);
    }
}

// A damaged package first in the queue, a good one behind it: the damaged one leaves the queue
// with its reason, the good one goes in, and nothing waits to be offered at the next close.
struct Schaden {
    const char* fall;
    QString grund;  // what the reason beside the refused package says
};

class Warteschlange : public Starter, public ::testing::WithParamInterface<Schaden> {
protected:
    // The damaged "SP3", as GetParam() names it.
    void Beschaedigt()
    {
        // The case string picks the damage; the last three cases fall through to one Lege call.
        const QString fall = QString::fromLatin1(GetParam().fall);
        const QList<updater::PaketEintragDatei> dateien{
            updater::VersionsDatei({QStringLiteral("Pellinor2015"), {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.3.0")}}}),
            {QStringLiteral("html/home.html"), false, false, "drei"}};
        QByteArray paket = testpaket::Packe(dateien);
        // Lege signs the original bytes, then one byte in the middle has bit 0x20 flipped, so size
        // and digest no longer match what the signature vouches for.
        if (fall == QLatin1String("bytes changed after the download")) {
            Lege(QStringLiteral("SP3"), paket);
            paket[paket.size() / 2] = char(paket[paket.size() / 2] ^ 0x20);
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz"), paket);
            return;
        }
        // A correct package whose signature file is then replaced by 64 bytes that verify under no
        // key.
        if (fall == QLatin1String("definitions not signed by the maker")) {
            Lege(QStringLiteral("SP3"), paket);
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.xml.sig"), QByteArray(64, 's'));
            return;
        }
        // The gzip trailer holds the CRC-32 and the length; flipping a CRC byte before signing
        // leaves digest and signature right, so only decompression can notice.
        if (fall == QLatin1String("a wrong gzip trailer, signed as it is"))
            paket[paket.size() - 8] = char(paket[paket.size() - 8] ^ 0x5a);
        // The same path twice in one archive, with different contents.
        if (fall == QLatin1String("an entry twice, signed as it is"))
            paket = testpaket::Packe(dateien + QList<updater::PaketEintragDatei>{{QStringLiteral("html/home.html"), false,
                                                                                  false, "noch einmal"}});
        // Type flags per entry: '0' for the versions file and home.html, '2' for the link
        // "html/x".
        if (fall == QLatin1String("a link in the package, signed as it is"))
            paket = testpaket::Packe(dateien + QList<updater::PaketEintragDatei>{{QStringLiteral("html/x"), false, false, ""}},
                                     {'0', '0', '2'});
        // Signed after the damage, so the definitions vouch for the damaged bytes.
        Lege(QStringLiteral("SP3"), paket);
    }
};

TEST_P(Warteschlange, TheDamagedPackageLeavesWithItsReasonAndTheGoodOneBehindItGoesIn)
{
    Beschaedigt();
    Paket(QStringLiteral("SP4"), {{QStringLiteral("html/home.html"), false, false, "vier"}}, false,
          QStringLiteral("15.0.4.0"));
    // The damaged SP3 must come first in the queue, ahead of the good SP4.
    ASSERT_EQ(updater::WartendePakete(ToDo), (QStringList{QStringLiteral("Pelnor_SP3.tar.gz"), QStringLiteral("Pelnor_SP4.tar.gz")}));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.InstallUpdates(true);
    ASSERT_EQ(antworten.asked().size(), 1);
    // Each case's reason text appears in the single message.
    EXPECT_TRUE(antworten.asked()[0].text.contains(GetParam().grund)) << antworten.asked()[0].text.toStdString();
    Abgelehnt(P, QStringLiteral("SP3"), GetParam().grund);
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "vier");
    EXPECT_TRUE(Lies(P + QStringLiteral("/komponenten.tsv")).contains("Pelnor15\t15.0.4.0\n"));
    EXPECT_TRUE(QFileInfo::exists(P + QStringLiteral("/Updates/Pelnor_SP4.tar.gz")));
    EXPECT_TRUE(updater::WartendePakete(ToDo).isEmpty());
    // Closing the program offers nothing more.
    antworten.clear();
    modUpdate::UpdateBeimBeenden(P);
    EXPECT_TRUE(antworten.asked().isEmpty());
}

// Tests are named by index, because the case strings contain spaces and other characters that test
// names cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Starter, Warteschlange,
    ::testing::Values(Schaden{"bytes changed after the download", QStringLiteral("Größe oder SHA-256 passen nicht")},
                      Schaden{"definitions not signed by the maker", QStringLiteral("Signatur ungültig")},
                      Schaden{"a wrong gzip trailer, signed as it is", QStringLiteral("gzip beschädigt")},
                      Schaden{"an entry twice, signed as it is", QStringLiteral("Eintrag doppelt: html/home.html")},
                      Schaden{"a link in the package, signed as it is",
                              QStringLiteral("Eintrag ist keine Datei und kein Ordner: html/x")}),
    [](const ::testing::TestParamInfo<Schaden>& info) { return std::to_string(info.index); });

// The starter waits for the program to end before it replaces its folder; the program that
// still runs when the wait is over is told, and nothing is installed.
TEST_F(Starter, WaitsForTheProgramToEndAndSaysSoWhenItDoesNot)
{
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "neu"}});
    // A program name of this test alone, so that no other run's lock is in the way.
    const QString name = QStringLiteral("PelnorWartet%1").arg(QCoreApplication::applicationPid());
    const QStringList argument{QStringLiteral("-") + P + QLatin1Char('/') + name + QStringLiteral(" #/Updates/ToDo")};
    const QString sperrPfad = updater::InstanzSperrePfad(name);
    // While this test holds the program's instance lock, the program counts as running.
    QLockFile programm(sperrPfad);
    // tryLock(0) fails at once instead of waiting if another process holds the lock.
    ASSERT_TRUE(programm.tryLock(0));
    // Whatever window comes is closed again and named.
    QString fenster;
    QTimer zu;
    // Every 50 ms any modal window is closed and its objectName kept, so a window that should not
    // come is both ended and detected.
    QObject::connect(&zu, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            fenster = w->objectName();
            w->close();
        }
    });
    zu.start(50);
    {
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        // The 300 ms wait runs out with the lock still held: return 1, one message, nothing
        // installed and the package still queued.
        EXPECT_EQ(updater::StarterMain(argument, P, TestOeffentlich(), std::chrono::milliseconds(300)), 1);
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_EQ(antworten.asked()[0].text, QStringLiteral("Der Pellinor läuft noch. Bitte beenden Sie ihn; das Update "
                                                            "wird beim nächsten Beenden wieder angeboten."));
        EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "alt");
        EXPECT_TRUE(QFileInfo::exists(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz")));
        EXPECT_TRUE(fenster.isEmpty());
    }
    // The program ends while the starter waits: then, and only then, the window comes.
    bool fensterZuFrueh = true;
    // After 200 ms this first checks that no window has come yet, then frees the lock so the
    // starter can go on.
    QTimer::singleShot(200, [&] {
        fensterZuFrueh = !fenster.isEmpty() || QApplication::activeModalWidget() != nullptr;
        programm.unlock();
    });
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    // 20 s is only an upper bound; the wait ends when the lock is freed, and the run returns 0.
    EXPECT_EQ(updater::StarterMain(argument, P, TestOeffentlich(), std::chrono::seconds(20)), 0);
    EXPECT_FALSE(fensterZuFrueh);
    // The update window came and was closed by the timer.
    EXPECT_EQ(fenster, QStringLiteral("frmUpdates"));
    EXPECT_TRUE(antworten.asked().empty());
    // Removes the lock's folder once the test is done with it.
    QDir(QFileInfo(sperrPfad).absolutePath()).removeRecursively();
}

TEST_F(Starter, ArgumentsAndAnEmptyQueueAreToldAndARestartThatFailsToo)
{
    const struct {
        QStringList argumente;
        QString meldung;
    } faelle[] = {
        {{}, QStringLiteral("Fehler beim Starten des Update-Managers.\n\nBitte starten Sie die \"Update.exe\" nicht vom "
                            "Explorer aus.")},
        {{QStringLiteral("-/p/Prog")}, QStringLiteral("Fehler beim Starten des Update-Managers.\n\nBitte starten Sie "
                                                      "die \"Update.exe\" nicht vom Explorer aus.")},
        {{QStringLiteral("-/p/Prog #/Updates/ToDo")}, QStringLiteral("Es sind keine Updates zur Installation bereit.")},
    };
    for (const auto& f : faelle) {
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        updater::StarterMain(f.argumente, P, TestOeffentlich());
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_EQ(antworten.asked()[0].text, f.meldung);
    }
    // None of these runs started the program.
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath(QStringLiteral("gestartet"))));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    // Restarting a program that does not exist returns false and is reported.
    EXPECT_FALSE(updater::Neustarten(P + QStringLiteral("/fehlt")));
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_TRUE(antworten.asked()[0].text.startsWith(QStringLiteral("Der Pellinor konnte nicht wieder gestartet werden.")));
}

}  // namespace
