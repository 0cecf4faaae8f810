// The maker's side of the package format: a folder packed with the versions it installs. The
// starter only reads packages; it links none of this.

#include "Paket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace updater {

namespace {

using Archiv = std::unique_ptr<archive, int (*)(archive*)>;
using Eintrag = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

la_ssize_t Anhaengen(archive*, void* puffer, const void* daten, size_t laenge)
{
    static_cast<QByteArray*>(puffer)->append(static_cast<const char*>(daten), qsizetype(laenge));
    return la_ssize_t(laenge);
}

// Plain ustar, as the starters of earlier versions read it: they install the next update. Files
// and folders only, the entries Packen has checked.
QByteArray PackeEintraege(const QList<PaketEintragDatei>& eintraege)
{
    QByteArray daten;
    Archiv a(archive_write_new(), archive_write_free);
    archive_write_add_filter_gzip(a.get());
    archive_write_set_filter_option(a.get(), "gzip", "compression-level", "9");
    archive_write_set_format_ustar(a.get());
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (archive_write_open2(a.get(), &daten, nullptr, &Anhaengen, nullptr, nullptr) != ARCHIVE_OK)
        return QByteArray();
    for (const PaketEintragDatei& e : eintraege) {
        Eintrag kopf(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(kopf.get(), e.pfad.toUtf8().constData());
        archive_entry_set_filetype(kopf.get(), e.ordner ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(kopf.get(), e.ordner || e.ausfuehrbar ? 0755 : 0644);
        archive_entry_set_size(kopf.get(), e.ordner ? 0 : e.inhalt.size());
        if (archive_write_header(a.get(), kopf.get()) != ARCHIVE_OK)
            return QByteArray();
        if (!e.ordner && archive_write_data(a.get(), e.inhalt.constData(), size_t(e.inhalt.size())) != e.inhalt.size())
            return QByteArray();
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return QByteArray();
    return daten;
}

}  // namespace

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
