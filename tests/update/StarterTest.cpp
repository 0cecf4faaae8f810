// The update starter on a scratch program folder: the install by switching folders, the window's
// buttons, and the restart of a stand-in program that records its arguments.

#include "Definitionen.h"
#include "Installation.h"
#include "Paket.h"
#include "Prompt.h"
#include "Pruefung.h"
#include "Starter.h"
#include "Testserver.h"
#include "frmUpdates.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Every file below a folder with its content's hash: two folders are the same when these are.
QStringList Abbild(const QString& ordner)
{
    QStringList zeilen;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        zeilen << QDir(ordner).relativeFilePath(p) + QLatin1Char(' ') +
                      (it.fileInfo().isDir() ? QStringLiteral("/") : updater::Sha256Datei(p));
    }
    zeilen.sort();
    return zeilen;
}

void Schreibe(const QString& pfad, const QByteArray& daten)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder "Programm" in a scratch folder, with a stand-in program that records its
// arguments, a database and a date file that must come along.
class Starter : public ::testing::Test {
protected:
    QTemporaryDir aussen;
    QString P;
    QString ToDo;
    void SetUp() override
    {
        P = aussen.filePath(QStringLiteral("Programm"));
        ToDo = P + QStringLiteral("/Updates/ToDo");
        Schreibe(P + QStringLiteral("/Pelnor15"),
                 "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/../gestartet\"\n");
        QFile::setPermissions(P + QStringLiteral("/Pelnor15"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Schreibe(P + QStringLiteral("/bts.dll"), "datenbank");
        Schreibe(P + QStringLiteral("/d"), "01.03.2015 10:00:00\r\n");
        Schreibe(P + QStringLiteral("/html/home.html"), "alt");
    }
    // A package "Pelnor_<name>.tar.gz" with its signed definitions in Updates/ToDo.
    void Paket(const QString& name, const QList<updater::PaketEintragDatei>& dateien, bool hashFalsch = false)
    {
        const QByteArray paket = updater::PackeEintraege(dateien);
        Schreibe(ToDo + QLatin1Char('/') + updater::PaketName(name), paket);
        const QByteArray definitionen =
            "<Updates><Pellinor2015><" + name.toUtf8() + " newsid=\"1\" beschreibung=\"Neue Startseite\" sha256=\"" +
            (hashFalsch ? QByteArray(64, '0') : updater::Sha256(paket).toLatin1()) + "\" groesse=\"" +
            QByteArray::number(paket.size()) + "\"/></Pellinor2015></Updates>";
        Schreibe(ToDo + QLatin1Char('/') + updater::DefinitionenName(name), definitionen);
        Schreibe(ToDo + QLatin1Char('/') + updater::SignaturName(name), updater::Signieren(definitionen, TestPrivat()));
    }
    QByteArray Gestartet()
    {
        QElapsedTimer uhr;
        uhr.start();
        const QString pfad = aussen.filePath(QStringLiteral("gestartet"));
        while (!QFileInfo::exists(pfad) && uhr.elapsed() < 10000)
            QThread::msleep(20);
        QThread::msleep(50);
        return Lies(pfad);
    }
};

TEST_F(Starter, InstallSwitchesInACopyThatKeepsTheFolderAndMovesThePackage)
{
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "neu"},
                                  {QStringLiteral("html/neu"), true, false, ""}});
    const QStringList vorher = Abbild(P);
    const updater::Installationsergebnis e =
        updater::Installieren(P, ToDo + QStringLiteral("/Pelnor_SP3.tar.gz"), TestOeffentlich());
    ASSERT_TRUE(e.ok) << e.grund.toStdString();
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "neu");
    EXPECT_TRUE(QFileInfo(P + QStringLiteral("/html/neu")).isDir());
    // The database, the date file and the program came along.
    EXPECT_EQ(Lies(P + QStringLiteral("/bts.dll")), "datenbank");
    EXPECT_EQ(Lies(P + QStringLiteral("/d")), "01.03.2015 10:00:00\r\n");
    EXPECT_TRUE(QFileInfo(P + QStringLiteral("/Pelnor15")).isExecutable());
    for (const char* datei : {"Pelnor_SP3.tar.gz", "Pelnor_SP3.xml", "Pelnor_SP3.xml.sig"}) {
        EXPECT_TRUE(QFileInfo::exists(P + QStringLiteral("/Updates/") + QLatin1String(datei))) << datei;
        EXPECT_FALSE(QFileInfo::exists(ToDo + QLatin1Char('/') + QLatin1String(datei))) << datei;
    }
    // Going back is one switch: the old program lies beside it, whole.
    EXPECT_EQ(Abbild(updater::AlterOrdner(P)), vorher);
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral(".neu")));
}

TEST_F(Starter, ARefusedPackageStaysAndTheFolderIsByteIdentical)
{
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
        QDir(ToDo).removeRecursively();
        if (f.link) {
            const QByteArray paket = updater::PackeEintraege({{QStringLiteral("html/x"), false, false, ""}}, {'2'});
            Schreibe(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz"), paket);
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
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
        fenster.InstallUpdates(true);
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_TRUE(antworten.asked()[0].text.startsWith(f.meldung));
        EXPECT_EQ(antworten.asked()[0].title, QStringLiteral("Achtung"));
        EXPECT_EQ(Abbild(P), vorher);
        EXPECT_FALSE(QFileInfo::exists(updater::AlterOrdner(P)));
        EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral(".neu")));
    }
}

TEST_F(Starter, AutomaticInstallsTwoPackagesInOrderAndRestartsWithTheDate)
{
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "drei"},
                                  {QStringLiteral("html/nur3.html"), false, false, "3"}});
    Paket(QStringLiteral("SP4"), {{QStringLiteral("html/home.html"), false, false, "vier"}});
    // SP4 was installed before: it is installed again but waits on in ToDo.
    Schreibe(P + QStringLiteral("/Updates/Pelnor_SP4.tar.gz"), "alt");
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(fenster.cmdDownload(), Qt::LeftButton);
    EXPECT_TRUE(antworten.asked().empty());
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "vier");
    EXPECT_EQ(Lies(P + QStringLiteral("/html/nur3.html")), "3");
    EXPECT_TRUE(QFileInfo::exists(P + QStringLiteral("/Updates/Pelnor_SP3.tar.gz")));
    EXPECT_TRUE(QFileInfo::exists(ToDo + QStringLiteral("/Pelnor_SP4.tar.gz")));
    EXPECT_FALSE(fenster.isVisible());
    const QByteArray argumente = Gestartet();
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
    antworten.AnswerMsgBox(prompt::vbNo);
    antworten.AnswerMsgBox(prompt::vbYes);
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(fenster.cmdUpdateMan(), Qt::LeftButton);
    ASSERT_EQ(antworten.asked().size(), 2);
    EXPECT_EQ(antworten.asked()[0].text, QStringLiteral("Update SP3: Neue Startseite\n\nDateien:\n  html/home.html\n\n"
                                                        "Möchten Sie dieses Update jetzt installieren?"));
    EXPECT_EQ(Lies(P + QStringLiteral("/html/home.html")), "alt");
    EXPECT_EQ(Lies(P + QStringLiteral("/html/vier.html")), "vier");
    EXPECT_TRUE(QFileInfo::exists(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz")));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath(QStringLiteral("gestartet"))));
    QTest::mouseClick(fenster.cmdSchliessen(), Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(Gestartet().startsWith('-'));
}

TEST_F(Starter, TheCloseBoxEndsWithoutRestart)
{
    Paket(QStringLiteral("SP3"), {{QStringLiteral("html/home.html"), false, false, "drei"}});
    frmUpdates fenster(P + QStringLiteral("/Pelnor15"), P, ToDo, TestOeffentlich());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.close();
    QThread::msleep(300);
    EXPECT_FALSE(fenster.Neustart());
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath(QStringLiteral("gestartet"))));
    EXPECT_TRUE(QFileInfo::exists(ToDo + QStringLiteral("/Pelnor_SP3.tar.gz")));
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
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath(QStringLiteral("gestartet"))));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    EXPECT_FALSE(updater::Neustarten(P + QStringLiteral("/fehlt")));
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_TRUE(antworten.asked()[0].text.startsWith(QStringLiteral("Der Pellinor konnte nicht wieder gestartet werden.")));
}

}  // namespace
