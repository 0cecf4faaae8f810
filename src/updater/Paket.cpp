#include "Paket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <memory>

namespace updater {

namespace {

using Archiv = std::unique_ptr<archive, int (*)(archive*)>;
using Eintrag = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

QString Grund(archive* a, const char* ersatz)
{
    const char* text = archive_error_string(a);
    return QString::fromUtf8(text ? text : ersatz);
}

// A path inside the program folder: relative, without "..", ".", empty parts or a backslash.
// These are the checks libarchive's disk writer makes with ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS
// and ARCHIVE_EXTRACT_SECURE_NODOTDOT, made here on reading, so that a package that fails them
// is refused before anything is written.
bool PfadErlaubt(QString& pfad)
{
    while (pfad.startsWith(QLatin1String("./")))
        pfad = pfad.mid(2);
    while (pfad.endsWith(QLatin1Char('/')))
        pfad.chop(1);
    if (pfad.isEmpty() || pfad.startsWith(QLatin1Char('/')) || pfad.contains(QLatin1Char('\\')) ||
        pfad.contains(QChar(0)))
        return false;
    for (const QString& teil : pfad.split(QLatin1Char('/')))
        if (teil.isEmpty() || teil == QLatin1String(".") || teil == QLatin1String(".."))
            return false;
    return true;
}

// ARCHIVE_EXTRACT_SECURE_SYMLINKS on writing: no folder on the way to pfad below ziel may be a
// link, or the write would land wherever the link points.
bool LinkAufDemWeg(const QDir& ziel, const QString& pfad)
{
    const QStringList teile = pfad.split(QLatin1Char('/'));
    for (qsizetype n = 1; n < teile.size(); ++n)
        if (QFileInfo(ziel.filePath(teile.first(n).join(QLatin1Char('/')))).isSymLink())
            return true;
    return false;
}

// The tar entry's kind for a test's type letter ('0' file, '5' folder, '1' hard link, '2'
// symbolic link, '3' character device, '4' block device, '6' fifo).
mode_t Art(char art)
{
    switch (art) {
    case '5': return AE_IFDIR;
    case '2': return AE_IFLNK;
    case '3': return AE_IFCHR;
    case '4': return AE_IFBLK;
    case '6': return AE_IFIFO;
    default: return AE_IFREG;
    }
}

la_ssize_t Anhaengen(archive*, void* puffer, const void* daten, size_t laenge)
{
    static_cast<QByteArray*>(puffer)->append(static_cast<const char*>(daten), qsizetype(laenge));
    return la_ssize_t(laenge);
}

// The tar inside the gzip, whole, at most hoechstens bytes: a small package that unpacks to
// gigabytes is refused before the memory fills. libarchive does not check the gzip trailer, so
// its CRC and length are compared here: a damaged stream is refused, not read as far as it goes.
QByteArray Entpacke(const QByteArray& gz, qint64 hoechstens, QString& grund)
{
    Archiv a(archive_read_new(), archive_read_free);
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_raw(a.get());
    archive_entry* kopf = nullptr;
    if (archive_read_open_memory(a.get(), gz.constData(), size_t(gz.size())) != ARCHIVE_OK ||
        archive_read_next_header(a.get(), &kopf) != ARCHIVE_OK || archive_filter_code(a.get(), 0) != ARCHIVE_FILTER_GZIP) {
        grund = QStringLiteral("Paket ist kein tar.gz: ") + Grund(a.get(), "kein gzip");
        return QByteArray();
    }
    QByteArray tar;
    uLong pruefsumme = crc32(0L, Z_NULL, 0);
    char puffer[65536];
    for (;;) {
        const la_ssize_t n = archive_read_data(a.get(), puffer, sizeof puffer);
        if (n == 0)
            break;
        if (n < 0) {
            grund = QStringLiteral("gzip beschädigt: ") + Grund(a.get(), "unvollständig");
            return QByteArray();
        }
        if (tar.size() + n > hoechstens) {
            grund = QStringLiteral("Paket zu groß");
            return QByteArray();
        }
        tar.append(puffer, qsizetype(n));
        pruefsumme = crc32(pruefsumme, reinterpret_cast<const Bytef*>(puffer), uInt(n));
    }
    // The trailer: CRC-32 and the length modulo 2^32, little-endian, the last eight bytes.
    const auto zahl = [&](qsizetype von) { return qFromLittleEndian<quint32>(gz.constData() + von); };
    if (gz.size() < 8 || zahl(gz.size() - 8) != quint32(pruefsumme) || zahl(gz.size() - 4) != quint32(tar.size())) {
        grund = QStringLiteral("gzip beschädigt");
        return QByteArray();
    }
    return tar;
}

}  // namespace

QStringList PaketInhalt::Pfade() const
{
    QStringList pfade;
    for (const auto& e : eintraege)
        pfade << (e.ordner ? e.pfad + QLatin1Char('/') : e.pfad);
    return pfade;
}

PaketInhalt LiesPaket(const QString& paketDatei)
{
    QFile datei(paketDatei);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > kPaketHoechstens) {
        PaketInhalt inhalt;
        inhalt.fehler = QStringLiteral("Paket nicht lesbar: ") + paketDatei;
        return inhalt;
    }
    return LiesPaket(datei.readAll());
}

PaketInhalt LiesPaket(const QByteArray& gzipDaten, qint64 hoechstens)
{
    PaketInhalt inhalt;
    const auto abweisen = [&](const QString& grund) {
        inhalt.eintraege.clear();
        inhalt.versionen.reset();
        inhalt.fehler = grund;
        return inhalt;
    };
    QString grund;
    const QByteArray tar = Entpacke(gzipDaten, hoechstens, grund);
    if (!grund.isEmpty())
        return abweisen(grund);
    // The tar format only, over the checked bytes: no other format of the library is parsed.
    Archiv a(archive_read_new(), archive_read_free);
    archive_read_support_format_tar(a.get());
    if (archive_read_open_memory(a.get(), tar.constData(), size_t(tar.size())) != ARCHIVE_OK)
        return abweisen(QStringLiteral("Paket nicht lesbar: ") + Grund(a.get(), "kein tar"));
    la_int64_t nachEintrag = 0;  // where the last entry ended
    for (;;) {
        archive_entry* kopf = nullptr;
        const int rc = archive_read_next_header(a.get(), &kopf);
        if (rc == ARCHIVE_EOF) {
            // The library takes the end of the bytes for the end of the archive; a tar cut after
            // an entry lacks the zero block that closes it.
            if (archive_filter_bytes(a.get(), 0) < nachEintrag + 512)
                return abweisen(QStringLiteral("Paket endet ohne Abschluss"));
            break;
        }
        if (rc != ARCHIVE_OK)
            return abweisen(QStringLiteral("Paket beschädigt: ") + Grund(a.get(), "Kopf nicht lesbar"));
        const char* name = archive_entry_pathname(kopf);
        QString pfad = QString::fromUtf8(name ? name : "");
        const QString gezeigt = pfad;
        // A hard link comes as a file that names another one.
        const mode_t art = archive_entry_filetype(kopf);
        if ((art != AE_IFREG && art != AE_IFDIR) || archive_entry_hardlink(kopf) || archive_entry_symlink(kopf) ||
            archive_entry_sparse_count(kopf) > 0)
            return abweisen(QStringLiteral("Eintrag ist keine Datei und kein Ordner: ") + gezeigt);
        if (!PfadErlaubt(pfad))
            return abweisen(QStringLiteral("Pfad nicht erlaubt: ") + gezeigt);
        PaketEintragDatei e;
        e.pfad = pfad;
        e.ordner = art == AE_IFDIR;
        e.ausfuehrbar = (archive_entry_perm(kopf) & 0100) != 0;
        if (!e.ordner) {
            const la_int64_t groesse = archive_entry_size(kopf);
            if (groesse < 0 || groesse > tar.size())
                return abweisen(QStringLiteral("Größe eines Eintrags falsch: ") + gezeigt);
            e.inhalt.resize(qsizetype(groesse));
            la_ssize_t gelesen = 0;
            while (gelesen < groesse) {
                const la_ssize_t n = archive_read_data(a.get(), e.inhalt.data() + gelesen, size_t(groesse - gelesen));
                if (n <= 0)
                    return abweisen(QStringLiteral("Paket endet mitten in einem Eintrag: ") + gezeigt);
                gelesen += n;
            }
        }
        if (archive_read_data_skip(a.get()) != ARCHIVE_OK)
            return abweisen(QStringLiteral("Paket endet mitten in einem Eintrag: ") + gezeigt);
        nachEintrag = archive_filter_bytes(a.get(), 0);
        if (pfad == kVersionsEintrag) {
            // The versions come once, as a file; they never land in the program folder.
            if (e.ordner || inhalt.versionen)
                return abweisen(kVersionsEintrag + QStringLiteral(" doppelt oder keine Datei"));
            inhalt.versionen = LiesVersionen(e.inhalt, grund);
            if (!inhalt.versionen)
                return abweisen(grund);
            continue;
        }
        inhalt.eintraege << e;
    }
    return inhalt;
}

bool SchreibeInhalt(const PaketInhalt& inhalt, const QString& zielordner, QString& fehler)
{
    const QDir ziel(zielordner);
    for (const PaketEintragDatei& e : inhalt.eintraege) {
        const QString pfad = ziel.filePath(e.pfad);
        if (LinkAufDemWeg(ziel, e.pfad) || (e.ordner && QFileInfo(pfad).isSymLink())) {
            fehler = QStringLiteral("Verknüpfung im Weg: ") + pfad;
            return false;
        }
        if (e.ordner) {
            if (!ziel.mkpath(e.pfad)) {
                fehler = QStringLiteral("Ordner nicht angelegt: ") + pfad;
                return false;
            }
            continue;
        }
        ziel.mkpath(QFileInfo(e.pfad).path());
        // A link in the copy's place would send the write elsewhere: it goes first.
        if (QFileInfo(pfad).isSymLink())
            QFile::remove(pfad);
        QSaveFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(e.inhalt) != e.inhalt.size() || !datei.commit()) {
            fehler = QStringLiteral("Datei nicht geschrieben: ") + pfad + QStringLiteral(" - ") + datei.errorString();
            return false;
        }
        QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther;
        if (e.ausfuehrbar)
            rechte |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(pfad, rechte);
    }
    return true;
}

bool Entpacken(const QString& paketDatei, const QString& zielordner, QString& fehler)
{
    const PaketInhalt inhalt = LiesPaket(paketDatei);
    if (!inhalt.ok()) {
        fehler = inhalt.fehler;
        return false;
    }
    return SchreibeInhalt(inhalt, zielordner, fehler);
}

QByteArray PackeEintraege(const QList<PaketEintragDatei>& eintraege, const QList<char>& arten)
{
    // Plain ustar, as the starters of earlier versions read it: they install the next update.
    QByteArray daten;
    Archiv a(archive_write_new(), archive_write_free);
    archive_write_add_filter_gzip(a.get());
    archive_write_set_filter_option(a.get(), "gzip", "compression-level", "9");
    archive_write_set_format_ustar(a.get());
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (archive_write_open2(a.get(), &daten, nullptr, &Anhaengen, nullptr, nullptr) != ARCHIVE_OK)
        return QByteArray();
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const PaketEintragDatei& e = eintraege[i];
        const char artZeichen = i < arten.size() ? arten[i] : (e.ordner ? '5' : '0');
        Eintrag kopf(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(kopf.get(), e.pfad.toUtf8().constData());
        archive_entry_set_filetype(kopf.get(), Art(artZeichen));
        archive_entry_set_perm(kopf.get(), e.ordner || e.ausfuehrbar ? 0755 : 0644);
        if (artZeichen == '1')
            archive_entry_set_hardlink(kopf.get(), "Pelnor15");
        if (artZeichen == '2')
            archive_entry_set_symlink(kopf.get(), "/etc/passwd");
        const bool mitDaten = artZeichen == '0';
        archive_entry_set_size(kopf.get(), mitDaten ? e.inhalt.size() : 0);
        if (archive_write_header(a.get(), kopf.get()) != ARCHIVE_OK)
            return QByteArray();
        if (mitDaten && archive_write_data(a.get(), e.inhalt.constData(), size_t(e.inhalt.size())) != e.inhalt.size())
            return QByteArray();
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return QByteArray();
    return daten;
}

PaketEintragDatei VersionsDatei(const PaketVersionen& versionen)
{
    return PaketEintragDatei{kVersionsEintrag, false, false, VersionsText(versionen)};
}

bool Packen(const QString& quellordner, const QString& paketDatei, const PaketVersionen& versionen, QString& fehler)
{
    // Walked by its absolute path: the paths below it are taken relative to it, and a relative
    // folder ("neu/") would otherwise be joined to them twice.
    const QDir quelle(QFileInfo(quellordner).absoluteFilePath());
    QStringList pfade;
    QDirIterator it(quelle.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pfade << quelle.relativeFilePath(it.next());
    pfade.sort();
    if (pfade.contains(kVersionsEintrag)) {
        fehler = kVersionsEintrag + QStringLiteral(" ist den Versionen des Pakets vorbehalten: ") +
                 quelle.filePath(kVersionsEintrag);
        return false;
    }
    QString grund;
    if (!LiesVersionen(VersionsText(versionen), grund)) {
        fehler = QStringLiteral("Versionen falsch: ") + grund;
        return false;
    }
    QList<PaketEintragDatei> eintraege{VersionsDatei(versionen)};
    for (const QString& p : pfade) {
        const QFileInfo info(quelle.filePath(p));
        if (info.isSymLink() || (!info.isFile() && !info.isDir())) {
            fehler = QStringLiteral("Nur Dateien und Ordner: ") + p;
            return false;
        }
        PaketEintragDatei e;
        e.pfad = p;
        e.ordner = info.isDir();
        e.ausfuehrbar = info.isExecutable() && !e.ordner;
        if (!e.ordner) {
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly)) {
                fehler = f.errorString();
                return false;
            }
            e.inhalt = f.readAll();
        }
        // ustar splits a long path into a prefix of up to 155 bytes and a name of up to 100.
        if (e.pfad.toUtf8().size() > 100 && e.pfad.toUtf8().lastIndexOf('/', 155) < 0) {
            fehler = QStringLiteral("Pfad zu lang: ") + p;
            return false;
        }
        eintraege << e;
    }
    const QByteArray daten = PackeEintraege(eintraege);
    if (daten.isEmpty()) {
        fehler = QStringLiteral("Paket nicht gepackt: ") + paketDatei;
        return false;
    }
    QSaveFile datei(paketDatei);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
        fehler = datei.errorString();
        return false;
    }
    return true;
}

}  // namespace updater
