// The package format: what the starter unpacks, and what it refuses whole.

#include "Argumente.h"
#include "Paket.h"
#include "Versionen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using updater::PaketEintragDatei;

const updater::PaketVersionen kVersionen{QStringLiteral("Pellinor2015"),
                                         {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.3.0")},
                                          {QStringLiteral("Update"), QStringLiteral("15.0.3.0")}}};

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
    ASSERT_TRUE(updater::Packen(quelle.path(), paket.filePath(QStringLiteral("p.tar.gz")), kVersionen, fehler))
        << fehler.toStdString();
    ASSERT_TRUE(updater::Entpacken(paket.filePath(QStringLiteral("p.tar.gz")), ziel.path(), fehler)) << fehler.toStdString();
    // The versions travel with the files but are none of them.
    EXPECT_EQ(Baum(ziel.path()), Baum(quelle.path()));
    const updater::PaketInhalt inhalt = updater::LiesPaket(paket.filePath(QStringLiteral("p.tar.gz")));
    ASSERT_TRUE(inhalt.versionen);
    EXPECT_EQ(inhalt.versionen->produkt, QStringLiteral("Pellinor2015"));
    EXPECT_EQ(inhalt.versionen->komponenten, kVersionen.komponenten);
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

// "pellinor-update paket neu/ Pelnor_SP3.tar.gz", as the maker types it, from the folder above.
TEST(Paket, ARelativeFolderIsPackedAsAnAbsoluteOne)
{
    QTemporaryDir arbeit;
    QDir(arbeit.path()).mkpath(QStringLiteral("neu/html"));
    QFile f(arbeit.filePath(QStringLiteral("neu/html/home.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("neu");
    f.close();
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
    QString fehler;
    const bool gepackt = updater::Packen(QStringLiteral("neu/"), QStringLiteral("Pelnor_SP3.tar.gz"), kVersionen, fehler);
    QDir::setCurrent(vorher);
    ASSERT_TRUE(gepackt) << fehler.toStdString();
    const updater::PaketInhalt inhalt = updater::LiesPaket(arbeit.filePath(QStringLiteral("Pelnor_SP3.tar.gz")));
    ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
    EXPECT_EQ(inhalt.Pfade(), (QStringList{QStringLiteral("html/"), QStringLiteral("html/home.html")}));
}

TEST(Paket, TheVersionsAreWrittenOnceAndWithoutThemNoPackageIsMade)
{
    QTemporaryDir quelle, paket;
    QFile f(quelle.filePath(QStringLiteral("paket.tsv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString fehler;
    // A file of that name in the folder would pass for the package's versions.
    EXPECT_FALSE(updater::Packen(quelle.path(), paket.filePath(QStringLiteral("p.tar.gz")), kVersionen, fehler));
    f.remove();
    EXPECT_FALSE(updater::Packen(quelle.path(), paket.filePath(QStringLiteral("p.tar.gz")),
                                 updater::PaketVersionen{QStringLiteral("Pellinor2015"), {}}, fehler));
    EXPECT_FALSE(QFileInfo::exists(paket.filePath(QStringLiteral("p.tar.gz"))));
}

TEST(Paket, DamagedVersionsRefuseThePackageWhole)
{
    const PaketEintragDatei gut{QStringLiteral("html/neu.html"), false, false, "neu"};
    const struct {
        const char* fall;
        QList<PaketEintragDatei> eintraege;
    } faelle[] = {
        {"twice", {updater::VersionsDatei(kVersionen), gut, updater::VersionsDatei(kVersionen)}},
        {"a folder", {{QStringLiteral("paket.tsv"), true, false, ""}, gut}},
        {"no product line", {{QStringLiteral("paket.tsv"), false, false, "komponente\tPelnor15\t15.0.3.0\n"}, gut}},
        {"no component", {{QStringLiteral("paket.tsv"), false, false, "produkt\tPellinor2015\n"}, gut}},
        {"a version that is no number",
         {{QStringLiteral("paket.tsv"), false, false, "produkt\tPellinor2015\nkomponente\tPelnor15\t15.0.x\n"}, gut}},
        {"a component twice",
         {{QStringLiteral("paket.tsv"), false, false,
           "produkt\tPellinor2015\nkomponente\tPelnor15\t15.0.3.0\nkomponente\tPelnor15\t15.0.1.0\n"},
          gut}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const updater::PaketInhalt inhalt = updater::LiesPaket(updater::PackeEintraege(f.eintraege));
        EXPECT_FALSE(inhalt.ok());
        EXPECT_TRUE(inhalt.eintraege.isEmpty());
        EXPECT_FALSE(inhalt.versionen);
    }
    const updater::PaketInhalt ohne = updater::LiesPaket(updater::PackeEintraege({gut}));
    EXPECT_TRUE(ohne.ok());
    EXPECT_FALSE(ohne.versionen);
}

TEST(Versionen, TheInstallRecordsThePackagesVersionsBesideTheOthers)
{
    QTemporaryDir ordner;
    QFile f(ordner.filePath(QStringLiteral("komponenten.tsv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("name\tversion\nPelnor15\t15.0.2.7\nUpdate\t15.0.2.7\n");
    f.close();
    QString fehler;
    ASSERT_TRUE(updater::VersionenEintragen(
        ordner.path(),
        {QStringLiteral("Pellinor2015"),
         {{QStringLiteral("Update"), QStringLiteral("15.0.3.0")}, {QStringLiteral("Hilfe"), QStringLiteral("1.2")}}},
        fehler))
        << fehler.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "name\tversion\nPelnor15\t15.0.2.7\nUpdate\t15.0.3.0\nHilfe\t1.2\n");
    const QHash<QString, QString> installiert = updater::InstallierteVersionen(ordner.path());
    EXPECT_EQ(installiert.value(QStringLiteral("Update")), QStringLiteral("15.0.3.0"));
    EXPECT_EQ(installiert.size(), 3);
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
