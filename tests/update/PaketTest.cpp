// The package format: what the starter unpacks, and what it refuses whole.

#include "Argumente.h"
#include "Paket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using updater::PaketEintragDatei;

QStringList Baum(const QString& ordner)
{
    QStringList dateien;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << QDir(ordner).relativeFilePath(it.next());
    dateien.sort();
    return dateien;
}

TEST(Paket, PackedFolderUnpacksAsItWas)
{
    QTemporaryDir quelle, ziel, paket;
    QDir(quelle.path()).mkpath(QStringLiteral("html/bilder"));
    QFile a(quelle.filePath(QStringLiteral("Pelnor15")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("programm");
    a.close();
    a.setPermissions(a.permissions() | QFileDevice::ExeOwner);
    QFile b(quelle.filePath(QStringLiteral("html/home.html")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(QByteArray(3000, 'h'));
    b.close();
    const QString lang = QString(60, QLatin1Char('o')) + QLatin1Char('/') + QString(60, QLatin1Char('d'));
    QDir(quelle.path()).mkpath(lang);
    QString fehler;
    ASSERT_TRUE(updater::Packen(quelle.path(), paket.filePath(QStringLiteral("p.tar.gz")), fehler)) << fehler.toStdString();
    ASSERT_TRUE(updater::Entpacken(paket.filePath(QStringLiteral("p.tar.gz")), ziel.path(), fehler)) << fehler.toStdString();
    EXPECT_EQ(Baum(ziel.path()), Baum(quelle.path()));
    QFile c(ziel.filePath(QStringLiteral("html/home.html")));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QByteArray(3000, 'h'));
    EXPECT_TRUE(QFileInfo(ziel.filePath(QStringLiteral("Pelnor15"))).isExecutable());
    EXPECT_FALSE(QFileInfo(ziel.filePath(QStringLiteral("html/home.html"))).isExecutable());
}

TEST(Paket, LinksDevicesAbsolutePathsAndDotDotAreRefusedBeforeAnythingIsWritten)
{
    const PaketEintragDatei gut{QStringLiteral("html/neu.html"), false, false, "neu"};
    const struct {
        const char* fall;
        PaketEintragDatei eintrag;
        char art;
    } faelle[] = {
        {"symbolic link", {QStringLiteral("html/link"), false, false, ""}, '2'},
        {"hard link", {QStringLiteral("html/hart"), false, false, ""}, '1'},
        {"character device", {QStringLiteral("geraet"), false, false, ""}, '3'},
        {"fifo", {QStringLiteral("fifo"), false, false, ""}, '6'},
        {"absolute path", {QStringLiteral("/etc/passwd"), false, false, "x"}, '0'},
        {"\"..\"", {QStringLiteral("html/../../raus"), false, false, "x"}, '0'},
        {"\"..\" alone", {QStringLiteral(".."), true, false, ""}, '5'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir ziel;
        // The good entry comes first: it must not be written either.
        const QByteArray daten = updater::PackeEintraege({gut, f.eintrag}, {'0', f.art});
        const updater::PaketInhalt inhalt = updater::LiesPaket(daten);
        EXPECT_FALSE(inhalt.ok());
        EXPECT_TRUE(inhalt.eintraege.isEmpty());
        QFile datei(ziel.filePath(QStringLiteral("p.tar.gz")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(daten);
        datei.close();
        QString fehler;
        EXPECT_FALSE(updater::Entpacken(datei.fileName(), ziel.path(), fehler));
        EXPECT_EQ(Baum(ziel.path()), QStringList{QStringLiteral("p.tar.gz")});
    }
}

TEST(Paket, BrokenArchivesAreRefused)
{
    const QByteArray gut = updater::PackeEintraege({{QStringLiteral("a"), false, false, QByteArray(2000, 'a')}});
    for (const QByteArray& daten : {QByteArray(), QByteArray("kein gzip"), gut.left(gut.size() / 2)})
        EXPECT_FALSE(updater::LiesPaket(daten).ok());
    EXPECT_TRUE(updater::LiesPaket(gut).ok());
}

TEST(Argumente, TheStartersArgumentNamesTheProgramAndTheFolder)
{
    EXPECT_EQ(updater::StarterArgument(QStringLiteral("/p/Prog")), QStringLiteral("-/p/Prog #/Updates/ToDo"));
    const auto a = updater::ZerlegeArgument(QStringLiteral("-/p/Prog #/Updates/ToDo"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ProgramPath, QStringLiteral("/p/Prog"));
    EXPECT_EQ(a->UpdateFolder, QStringLiteral("/Updates/ToDo"));
    const auto blank = updater::ZerlegeArgument(QStringLiteral("-/p/mein Prog #/Updates/ToDo"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->ProgramPath, QStringLiteral("/p/mein Prog"));
    for (const char* falsch : {"", "-", "-/p/Prog"})
        EXPECT_FALSE(updater::ZerlegeArgument(QString::fromLatin1(falsch))) << falsch;
}

TEST(Argumente, WaitingPackagesComeInNameOrder)
{
    QTemporaryDir ordner;
    for (const char* name : {"Pelnor_SP4.tar.gz", "Pelnor_SP10.tar.gz", "Pelnor_SP3.tar.gz", "Pelnor_SP3.xml",
                             "anderes.tar.gz", "Pelnor_bö se.tar.gz"}) {
        QFile f(ordner.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(updater::WartendePakete(ordner.path()),
              (QStringList{QStringLiteral("Pelnor_SP10.tar.gz"), QStringLiteral("Pelnor_SP3.tar.gz"),
                           QStringLiteral("Pelnor_SP4.tar.gz")}));
}

}  // namespace
