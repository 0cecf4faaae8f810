// The package format: what the starter unpacks, and what it refuses whole.

#include "Argumente.h"
#include "Paket.h"
#include "Versionen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <cstring>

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

// Bytes in a gzip of their own, as a broken packer might leave them.
QByteArray Gzip(const QByteArray& roh)
{
    QByteArray aus;
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_raw(a);
    archive_write_set_bytes_in_last_block(a, 1);
    archive_write_open2(
        a, &aus, nullptr,
        [](archive*, void* ziel, const void* daten, size_t n) -> la_ssize_t {
            static_cast<QByteArray*>(ziel)->append(static_cast<const char*>(daten), qsizetype(n));
            return la_ssize_t(n);
        },
        nullptr, nullptr);
    archive_entry* e = archive_entry_new();
    archive_entry_set_filetype(e, AE_IFREG);
    archive_write_header(a, e);
    archive_write_data(a, roh.constData(), size_t(roh.size()));
    archive_entry_free(e);
    archive_write_free(a);
    return aus;
}

// A tar of one empty file "a", with the two zero blocks that close it.
QByteArray EinTar()
{
    QByteArray tar(512, '\0');
    memcpy(tar.data(), "a", 1);
    memcpy(tar.data() + 100, "0000644", 7);
    memcpy(tar.data() + 124, "00000000000", 11);
    tar[156] = '0';
    memcpy(tar.data() + 257, "ustar\00000", 8);
    memset(tar.data() + 148, ' ', 8);
    unsigned summe = 0;
    for (char c : tar)
        summe += static_cast<unsigned char>(c);
    memcpy(tar.data() + 148, QByteArray::number(summe, 8).rightJustified(6, '0').constData(), 6);
    tar[154] = '\0';
    return tar + QByteArray(1024, '\0');
}

TEST(Paket, BrokenArchivesAreRefused)
{
    const QByteArray gut = updater::PackeEintraege({{QStringLiteral("a"), false, false, QByteArray(2000, 'a')}});
    const auto mitFalschemByte = [&](qsizetype vonHinten) {
        QByteArray d = gut;
        d[d.size() - vonHinten] = char(d[d.size() - vonHinten] ^ 0x5a);
        return d;
    };
    const struct {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"empty", QByteArray()},
        {"no gzip", QByteArray("kein gzip")},
        {"a tar without gzip", EinTar()},
        {"cut in half", gut.left(gut.size() / 2)},
        {"cut before the gzip trailer", gut.left(gut.size() - 8)},
        {"a wrong CRC in the gzip trailer", mitFalschemByte(8)},
        {"a wrong length in the gzip trailer", mitFalschemByte(3)},
        {"a tar that ends after its entry, without the closing zero block", Gzip(EinTar().left(512))},
        {"a tar header cut short", Gzip(EinTar().left(300))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const updater::PaketInhalt inhalt = updater::LiesPaket(f.daten);
        EXPECT_FALSE(inhalt.ok());
        EXPECT_TRUE(inhalt.eintraege.isEmpty());
    }
    EXPECT_TRUE(updater::LiesPaket(gut).ok());
    EXPECT_TRUE(updater::LiesPaket(Gzip(EinTar())).ok());
}

// A few kilobytes that unpack to more than the limit allows: refused before the memory fills,
// whether one file is too large or the headers of many entries are.
TEST(Paket, APackageThatUnpacksBeyondTheLimitIsRefused)
{
    constexpr qint64 kGrenze = 1024 * 1024;
    QList<PaketEintragDatei> ordner;
    for (int i = 0; i < 3000; ++i)
        ordner << PaketEintragDatei{QStringLiteral("o%1").arg(i), true, false, QByteArray()};
    const struct {
        const char* fall;
        QList<PaketEintragDatei> eintraege;
        bool ok;
    } faelle[] = {
        {"a file below the limit", {{QStringLiteral("klein"), false, false, QByteArray(kGrenze / 2, '\0')}}, true},
        {"a file beyond the limit", {{QStringLiteral("bombe"), false, false, QByteArray(4 * kGrenze, '\0')}}, false},
        {"the first file fits, the second one not",
         {{QStringLiteral("a"), false, false, QByteArray(kGrenze / 2, '\0')},
          {QStringLiteral("b"), false, false, QByteArray(kGrenze / 2, '\0')}},
         false},
        {"three thousand folders", ordner, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QByteArray daten = updater::PackeEintraege(f.eintraege);
        ASSERT_LT(daten.size(), kGrenze / 20);
        const updater::PaketInhalt inhalt = updater::LiesPaket(daten, kGrenze);
        EXPECT_EQ(inhalt.ok(), f.ok) << inhalt.fehler.toStdString();
        if (!f.ok) {
            EXPECT_EQ(inhalt.fehler, QStringLiteral("Paket zu groß"));
            EXPECT_TRUE(inhalt.eintraege.isEmpty());
        }
    }
}

// The packages already published were written by the program's own tar writer before it used
// libarchive; the starter reads them as it did.
TEST(Paket, APackageOfTheEarlierWriterIsStillRead)
{
    const updater::PaketInhalt inhalt =
        updater::LiesPaket(QStringLiteral(PELLINOR_TESTPAKETE "/vor_libarchive.tar.gz"));
    ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
    const QString lang = QString(60, QLatin1Char('o')) + QLatin1Char('/') + QString(60, QLatin1Char('d'));
    EXPECT_EQ(inhalt.Pfade(), (QStringList{QStringLiteral("Pelnor15"), QStringLiteral("html/"),
                                           QStringLiteral("html/home.html"), QString(60, QLatin1Char('o')) + '/',
                                           lang + '/', lang + QStringLiteral("/lang.txt"), QStringLiteral("leer.txt")}));
    ASSERT_TRUE(inhalt.versionen);
    EXPECT_EQ(inhalt.versionen->komponenten, kVersionen.komponenten);
    EXPECT_EQ(inhalt.eintraege[0].inhalt, "programm\n");
    EXPECT_TRUE(inhalt.eintraege[0].ausfuehrbar);
    EXPECT_EQ(inhalt.eintraege[2].inhalt, QByteArray(3000, 'h'));
    EXPECT_FALSE(inhalt.eintraege[2].ausfuehrbar);
    EXPECT_EQ(inhalt.eintraege[5].inhalt, "lang\n");
}

// A link in the folder written into (the copy of a program folder keeps its links) would send a
// package's file wherever it points: refused, nothing is written through it.
TEST(Paket, NothingIsWrittenThroughALinkInTheTargetFolder)
{
    QTemporaryDir ziel, draussen;
    ASSERT_TRUE(QFile::link(draussen.path(), ziel.filePath(QStringLiteral("html"))));
    const struct {
        const char* fall;
        PaketEintragDatei eintrag;
    } faelle[] = {
        {"a file below the link", {QStringLiteral("html/neu.html"), false, false, "neu"}},
        {"a folder below the link", {QStringLiteral("html/bilder"), true, false, ""}},
        {"the link as a folder", {QStringLiteral("html"), true, false, ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const updater::PaketInhalt inhalt = updater::LiesPaket(updater::PackeEintraege({f.eintrag}));
        ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        QString fehler;
        EXPECT_FALSE(updater::SchreibeInhalt(inhalt, ziel.path(), fehler));
        EXPECT_TRUE(Baum(draussen.path()).isEmpty());
    }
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
