// The package format: what the starter unpacks, and what it refuses whole.

#include "Argumente.h"
#include "Paket.h"
#include "Versionen.h"
#include "Testpaket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using updater::PaketEintragDatei;

// The versions packing writes into the package: a product name and two components with their
// versions.
const updater::PaketVersionen kVersionen{QStringLiteral("Pellinor2015"),
                                         {{QStringLiteral("Pelnor15"), QStringLiteral("15.0.3.0")},
                                          {QStringLiteral("Update"), QStringLiteral("15.0.3.0")}}};

// Files and folders, hidden ones too, as sorted relative paths, so two trees compare by their
// entries alone, whatever order the iterator yields.
QStringList Baum(const QString& ordner)
{
    QStringList dateien;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << QDir(ordner).relativeFilePath(it.next());
    dateien.sort();
    return dateien;
}

// An unreadable file gives an empty array, so a caller sees a mismatch rather than an error.
QByteArray LiesDatei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the path so it can be used inline; a failed open is not reported and leaves no data.
QString SchreibeDatei(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(daten);
    return pfad;
}

TEST(Paket, PackedFolderUnpacksAsItWas)
{
    QTemporaryDir quelle, ziel, paket;
    QDir(quelle.path()).mkpath(QStringLiteral("html/bilder"));
    QFile a(quelle.filePath(QStringLiteral("Pelnor15")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("programm");
    a.close();
    // The owner-execute bit is set, so the unpacked copy must carry it over.
    a.setPermissions(a.permissions() | QFileDevice::ExeOwner);
    QFile b(quelle.filePath(QStringLiteral("html/home.html")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(QByteArray(3000, 'h'));
    b.close();
    // 60 + 1 + 60 makes a 121-character path, longer than the 100-byte name field of a tar header,
    // so packing must handle long names.
    const QString lang = QString(60, QLatin1Char('o')) + QLatin1Char('/') + QString(60, QLatin1Char('d'));
    QDir(quelle.path()).mkpath(lang);
    QString fehler;
    ASSERT_TRUE(updater::Packen(quelle.path(), paket.filePath(QStringLiteral("p.tar.gz")), kVersionen, fehler))
        << fehler.toStdString();
    const updater::PaketDurchlauf lauf = updater::Entpacken(paket.filePath(QStringLiteral("p.tar.gz")), ziel.path());
    ASSERT_TRUE(lauf.ok()) << lauf.fehler.toStdString();
    // The versions travel with the files but are none of them.
    EXPECT_EQ(Baum(ziel.path()), Baum(quelle.path()));
    const updater::PaketInhalt inhalt = updater::LiesPaket(LiesDatei(paket.filePath(QStringLiteral("p.tar.gz"))));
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
    // The good entry precedes each bad one. Reading from memory and checking the file refuse the
    // whole package, while unpacking stops at the bad entry.
    const PaketEintragDatei gut{QStringLiteral("html/neu.html"), false, false, "neu"};
    const struct {
        const char* fall;
        PaketEintragDatei eintrag;
        // The tar type flag: '0' file, '1' hard link, '2' symbolic link, '3' character device, '5'
        // directory, '6' FIFO.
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
        const QByteArray daten = testpaket::Packe({gut, f.eintrag}, {'0', f.art});
        const updater::PaketInhalt inhalt = updater::LiesPaket(daten);
        EXPECT_FALSE(inhalt.ok());
        EXPECT_TRUE(inhalt.eintraege.isEmpty());
        const QString datei = SchreibeDatei(ziel.filePath(QStringLiteral("p.tar.gz")), daten);
        // The check through the package, which the starter makes before it writes anything.
        const updater::PaketDurchlauf lauf = updater::PruefePaket(datei);
        EXPECT_FALSE(lauf.ok());
        EXPECT_TRUE(lauf.pfade.isEmpty());
        // The check writes nothing: only the package itself is in the folder.
        EXPECT_EQ(Baum(ziel.path()), QStringList{QStringLiteral("p.tar.gz")});
        // The unpack refuses it too, at that entry: nothing of it is written.
        const QString aus = ziel.filePath(QStringLiteral("aus"));
        EXPECT_FALSE(updater::Entpacken(datei, aus).ok());
        // The good entry before the bad one is already on disk when the unpack stops.
        EXPECT_EQ(Baum(aus), (QStringList{QStringLiteral("html"), QStringLiteral("html/neu.html")}));
        EXPECT_EQ(Baum(ziel.path()), (QStringList{QStringLiteral("aus"), QStringLiteral("aus/html"),
                                                  QStringLiteral("aus/html/neu.html"), QStringLiteral("p.tar.gz")}));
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
    // The current folder is switched so the relative source and output names resolve inside the
    // temporary folder.
    ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
    QString fehler;
    const bool gepackt = updater::Packen(QStringLiteral("neu/"), QStringLiteral("Pelnor_SP3.tar.gz"), kVersionen, fehler);
    // Restored before the assert, so a failing assert cannot return with the current folder still
    // changed.
    QDir::setCurrent(vorher);
    ASSERT_TRUE(gepackt) << fehler.toStdString();
    const updater::PaketInhalt inhalt = updater::LiesPaket(LiesDatei(arbeit.filePath(QStringLiteral("Pelnor_SP3.tar.gz"))));
    ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
    // Paths in the package are relative to the packed folder, and folders end in "/".
    EXPECT_EQ(inhalt.Pfade(), (QStringList{QStringLiteral("html/"), QStringLiteral("html/home.html")}));
}

TEST(Paket, TheVersionsAreWrittenOnceAndWithoutThemNoPackageIsMade)
{
    QTemporaryDir quelle, paket;
    // An empty "paket.tsv" in the source clashes with the versions file the packer adds itself, so
    // packing is refused.
    QFile f(quelle.filePath(QStringLiteral("paket.tsv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString fehler;
    // A file of that name in the folder would pass for the package's versions.
    EXPECT_FALSE(updater::Packen(quelle.path(), paket.filePath(QStringLiteral("p.tar.gz")), kVersionen, fehler));
    f.remove();
    // Versions without any component are refused too; neither attempt leaves a package file.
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
        const updater::PaketInhalt inhalt = updater::LiesPaket(testpaket::Packe(f.eintraege));
        EXPECT_FALSE(inhalt.ok());
        EXPECT_TRUE(inhalt.eintraege.isEmpty());
        EXPECT_FALSE(inhalt.versionen);
    }
    // A package without a versions file is still read, just without versions.
    const updater::PaketInhalt ohne = updater::LiesPaket(testpaket::Packe({gut}));
    EXPECT_TRUE(ohne.ok());
    EXPECT_FALSE(ohne.versionen);
}

TEST(Versionen, TheInstallRecordsThePackagesVersionsBesideTheOthers)
{
    QTemporaryDir ordner;
    QFile f(ordner.filePath(QStringLiteral("komponenten.tsv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The record holds a "name\tversion" header, then one line per component.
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
    // Three components: the header line is not counted.
    EXPECT_EQ(installiert.size(), 3);
}

// A tar of one empty file "a", with the two zero blocks that close it.
QByteArray EinTar()
{
    QByteArray tar(512, '\0');
    memcpy(tar.data(), "a", 1);
    // ustar header fields: name at 0, mode at 100, size in octal at 124 (here 0), type flag at
    // 156, and "ustar" with NUL and version "00" at 257.
    memcpy(tar.data() + 100, "0000644", 7);
    memcpy(tar.data() + 124, "00000000000", 11);
    tar[156] = '0';
    memcpy(tar.data() + 257, "ustar\00000", 8);
    // The checksum is summed with its own eight-byte field counted as spaces.
    memset(tar.data() + 148, ' ', 8);
    unsigned summe = 0;
    for (char c : tar)
        summe += static_cast<unsigned char>(c);
    // The sum goes in as six octal digits, then a NUL at 154; the space the memset left at 155
    // stays.
    memcpy(tar.data() + 148, QByteArray::number(summe, 8).rightJustified(6, '0').constData(), 6);
    tar[154] = '\0';
    // Two zero 512-byte blocks close a tar archive.
    return tar + QByteArray(1024, '\0');
}

TEST(Paket, BrokenArchivesAreRefused)
{
    const QByteArray gut = testpaket::Packe({{QStringLiteral("a"), false, false, QByteArray(2000, 'a')}});
    // Flips the bits of one byte counted from the end. The gzip trailer is a 4-byte CRC32 then a
    // 4-byte length, so 8 from the end hits the CRC and 3 hits the length.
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
        {"a tar that ends after its entry, without the closing zero block", testpaket::Gzip(EinTar().left(512))},
        {"a tar header cut short", testpaket::Gzip(EinTar().left(300))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const updater::PaketInhalt inhalt = updater::LiesPaket(f.daten);
        EXPECT_FALSE(inhalt.ok());
        EXPECT_TRUE(inhalt.eintraege.isEmpty());
    }
    EXPECT_TRUE(updater::LiesPaket(gut).ok());
    // Wrapped in gzip, the hand-made tar is accepted, so the earlier refusals of it come from the
    // missing gzip or the cut, not from its header.
    EXPECT_TRUE(updater::LiesPaket(testpaket::Gzip(EinTar())).ok());
}

// A few kilobytes that unpack to more than the limit allows: refused before the memory fills,
// whether one file is too large or the headers of many entries are.
TEST(Paket, APackageThatUnpacksBeyondTheLimitIsRefused)
{
    // The limit is 1 MiB. Every package must stay below 1/20 of it, about 52 KB, so a refusal is
    // about the unpacked size, not the file.
    constexpr qint64 kGrenze = 1024 * 1024;
    QList<PaketEintragDatei> ordner;
    // Folders carry no data, but each has a 512-byte header: 3000 * 512 = 1536000 bytes, beyond
    // the 1048576 limit.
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
        const QByteArray daten = testpaket::Packe(f.eintraege);
        ASSERT_LT(daten.size(), kGrenze / 20);
        // The limit is passed as the second argument of the read.
        const updater::PaketInhalt inhalt = updater::LiesPaket(daten, kGrenze);
        EXPECT_EQ(inhalt.ok(), f.ok) << inhalt.fehler.toStdString();
        if (!f.ok) {
            EXPECT_EQ(inhalt.fehler, QStringLiteral("Paket zu groß"));
            EXPECT_TRUE(inhalt.eintraege.isEmpty());
        }
    }
}

// An entry twice would install whichever came last; a file where a folder is could not be
// written. Both are refused whole; a folder named on the way and then as an entry of its own is
// one folder.
TEST(Paket, EntriesTwiceOrBelowAFileAreRefused)
{
    const PaketEintragDatei datei{QStringLiteral("html/home.html"), false, false, "eins"};
    const PaketEintragDatei zweite{QStringLiteral("html/home.html"), false, false, "zwei"};
    // An error text names the entry as written, "./" prefix included, while the duplicate is found
    // after that prefix is dropped; a folder entry is named with a trailing "/".
    const PaketEintragDatei ordner{QStringLiteral("html"), true, false, ""};
    const struct {
        const char* fall;
        QList<PaketEintragDatei> eintraege;
        QString fehler;  // "" when the package is sound
    } faelle[] = {
        {"a file twice", {datei, zweite}, QStringLiteral("Eintrag doppelt: html/home.html")},
        {"a file twice, written \"./\" the second time",
         {datei, {QStringLiteral("./html/home.html"), false, false, "zwei"}},
         QStringLiteral("Eintrag doppelt: ./html/home.html")},
        {"a folder twice", {ordner, ordner}, QStringLiteral("Eintrag doppelt: html/")},
        {"a folder, then a file of its name", {ordner, {QStringLiteral("html"), false, false, "x"}},
         QStringLiteral("Eintrag doppelt: html")},
        {"a file, then a folder of its name",
         {{QStringLiteral("html"), false, false, "x"}, ordner}, QStringLiteral("Eintrag doppelt: html/")},
        {"a file, then an entry below it",
         {{QStringLiteral("html"), false, false, "x"}, datei}, QStringLiteral("Eintrag unter einer Datei: html/home.html")},
        {"an entry, then a file where its folder is",
         {datei, {QStringLiteral("html"), false, false, "x"}}, QStringLiteral("Eintrag doppelt: html")},
        {"a folder named on the way, then as an entry", {datei, ordner}, QString()},
        {"a folder, then its file", {ordner, datei}, QString()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir ordnerTmp;
        const QString paket = SchreibeDatei(ordnerTmp.filePath(QStringLiteral("p.tar.gz")), testpaket::Packe(f.eintraege));
        const updater::PaketDurchlauf lauf = updater::PruefePaket(paket);
        // The file check and the read from memory must report the same error text, empty for a
        // sound package.
        EXPECT_EQ(lauf.fehler, f.fehler);
        EXPECT_EQ(updater::LiesPaket(LiesDatei(paket)).fehler, f.fehler);
    }
}

// A few kilobytes that declare a file of many megabytes: refused at the entry's header, before
// its data are read, held or written.
TEST(Paket, ABombIsRefusedAtItsHeaderAndNothingOfItIsWritten)
{
    constexpr qint64 kGrenze = 1024 * 1024;
    QTemporaryDir ordner;
    // 16 MiB of zeros compresses to a few kilobytes, which the following assert confirms.
    const QString paket = SchreibeDatei(
        ordner.filePath(QStringLiteral("bombe.tar.gz")),
        testpaket::Packe({{QStringLiteral("klein.txt"), false, false, "klein"},
                          {QStringLiteral("bombe"), false, false, QByteArray(16 * kGrenze, '\0')}}));
    ASSERT_LT(QFileInfo(paket).size(), kGrenze / 20);
    const updater::PaketDurchlauf geprueft = updater::PruefePaket(paket, kGrenze);
    EXPECT_EQ(geprueft.fehler, QStringLiteral("Paket zu groß"));
    const QString aus = ordner.filePath(QStringLiteral("aus"));
    const updater::PaketDurchlauf entpackt = updater::Entpacken(paket, aus, kGrenze);
    EXPECT_EQ(entpackt.fehler, QStringLiteral("Paket zu groß"));
    // The refusal comes from the package, not from a failed write.
    EXPECT_FALSE(entpackt.schreibfehler);
    // Only the small entry before the bomb is on disk.
    EXPECT_EQ(Baum(aus), QStringList{QStringLiteral("klein.txt")});
    // Within the limit the same package is sound.
    EXPECT_TRUE(updater::PruefePaket(paket, 32 * kGrenze).ok());
}

// The packages already published were written by the program's own tar writer before it used
// libarchive; the starter reads them as it did.
TEST(Paket, APackageOfTheEarlierWriterIsStillRead)
{
    const updater::PaketInhalt inhalt =
        updater::LiesPaket(LiesDatei(QStringLiteral(PELLINOR_TESTPAKETE "/vor_libarchive.tar.gz")));
    ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
    const QString lang = QString(60, QLatin1Char('o')) + QLatin1Char('/') + QString(60, QLatin1Char('d'));
    // Entries keep their stored order; folders end in "/", and the long path appears as its nested
    // folders and its file.
    EXPECT_EQ(inhalt.Pfade(), (QStringList{QStringLiteral("Pelnor15"), QStringLiteral("html/"),
                                           QStringLiteral("html/home.html"), QString(60, QLatin1Char('o')) + '/',
                                           lang + '/', lang + QStringLiteral("/lang.txt"), QStringLiteral("leer.txt")}));
    ASSERT_TRUE(inhalt.versionen);
    EXPECT_EQ(inhalt.versionen->komponenten, kVersionen.komponenten);
    // The indexes follow that order: 0 is Pelnor15, 2 is html/home.html and 5 is the long path's
    // lang.txt.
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
    // html in the target is a symbolic link to another temporary folder.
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
        QTemporaryDir paket;
        const QString datei = SchreibeDatei(paket.filePath(QStringLiteral("p.tar.gz")), testpaket::Packe({f.eintrag}));
        // The package itself passes the check; only the link in the target makes the unpack
        // refuse.
        ASSERT_TRUE(updater::PruefePaket(datei).ok());
        const updater::PaketDurchlauf lauf = updater::Entpacken(datei, ziel.path());
        EXPECT_FALSE(lauf.ok());
        EXPECT_TRUE(lauf.fehler.startsWith(QStringLiteral("Verknüpfung im Weg: "))) << lauf.fehler.toStdString();
        // The package is refused, not a write that failed.
        EXPECT_FALSE(lauf.schreibfehler);
        // Nothing landed in the folder the link points to.
        EXPECT_TRUE(Baum(draussen.path()).isEmpty());
    }
}

TEST(Argumente, TheStartersArgumentNamesTheProgramAndTheFolder)
{
    // The starter argument puts "-" before the program path and " #" before the update folder.
    EXPECT_EQ(updater::StarterArgument(QStringLiteral("/p/Prog")), QStringLiteral("-/p/Prog #/Updates/ToDo"));
    const auto a = updater::ZerlegeArgument(QStringLiteral("-/p/Prog #/Updates/ToDo"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ProgramPath, QStringLiteral("/p/Prog"));
    EXPECT_EQ(a->UpdateFolder, QStringLiteral("/Updates/ToDo"));
    // A blank inside the program path is kept, so the split is not made at the first blank.
    const auto blank = updater::ZerlegeArgument(QStringLiteral("-/p/mein Prog #/Updates/ToDo"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->ProgramPath, QStringLiteral("/p/mein Prog"));
    // An empty string, a bare "-" and a missing "#" part are all refused.
    for (const char* falsch : {"", "-", "-/p/Prog"})
        EXPECT_FALSE(updater::ZerlegeArgument(QString::fromLatin1(falsch))) << falsch;
}

TEST(Argumente, WaitingPackagesComeInNameOrder)
{
    QTemporaryDir ordner;
    // Only names of the form Pelnor_SP... with .tar.gz count. The order is plain string order, so
    // SP10 sorts before SP3 and SP4.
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
