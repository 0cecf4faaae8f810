/*
 * Builds gzip-compressed test archives in memory with libarchive. Packe and Gzip both get their
 * writer from GzipSchreiber, whose write callback Anhaengen appends every block libarchive emits
 * to the caller's QByteArray. Packe writes one ustar header per entry, with data for plain files
 * only; Gzip writes a single raw body. The buffer holds a complete gzip stream only after
 * archive_write_close has flushed the trailer, so both return it only after closing.
 */
#include "Testpaket.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace testpaket {

namespace {

using Archiv = std::unique_ptr<archive, int (*)(archive*)>;
using Eintrag = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

// Maps a tar type letter to a libarchive file type. '0', '1' and any unknown letter give AE_IFREG,
// so a hard link goes out as a regular-type header that also carries a link target.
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

// libarchive write callback: appends all the bytes to the QByteArray passed as client data and
// reports the full length as written, so a write is never short.
la_ssize_t Anhaengen(archive*, void* puffer, const void* daten, size_t laenge)
{
    static_cast<QByteArray*>(puffer)->append(static_cast<const char*>(daten), qsizetype(laenge));
    return la_ssize_t(laenge);
}

// A gzip writer into aus, in the given format.
Archiv GzipSchreiber(QByteArray& aus, int (*format)(archive*))
{
    Archiv a(archive_write_new(), archive_write_free);
    archive_write_add_filter_gzip(a.get());
    format(a.get());
    // One byte per last block means the last block is not padded to the full block size, so the
    // output ends where the gzip stream ends.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    // If opening fails, the writer is dropped and callers get a null Archiv. aus is kept as client
    // data, so it must outlive the writer.
    if (archive_write_open2(a.get(), &aus, nullptr, &Anhaengen, nullptr, nullptr) != ARCHIVE_OK)
        a.reset();
    return a;
}

}  // namespace

QByteArray Packe(const QList<updater::PaketEintragDatei>& eintraege, const QList<char>& arten)
{
    QByteArray daten;
    Archiv a = GzipSchreiber(daten, archive_write_set_format_ustar);
    if (!a)
        return QByteArray();
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const updater::PaketEintragDatei& e = eintraege[i];
        // The type comes from arten by index where it has one, else from the entry: '5' for a
        // folder, '0' otherwise. With two entries and arten {'2'}, the first is a symbolic link
        // and the second follows its own kind.
        const char artZeichen = i < arten.size() ? arten[i] : (e.ordner ? '5' : '0');
        Eintrag kopf(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(kopf.get(), e.pfad.toUtf8().constData());
        archive_entry_set_filetype(kopf.get(), Art(artZeichen));
        archive_entry_set_perm(kopf.get(), e.ordner || e.ausfuehrbar ? 0755 : 0644);
        if (artZeichen == '1')
            archive_entry_set_hardlink(kopf.get(), "Pelnor15");
        if (artZeichen == '2')
            archive_entry_set_symlink(kopf.get(), "/etc/passwd");
        // Only type '0' carries data; every other type is written with size 0 and e.inhalt is
        // ignored.
        const bool mitDaten = artZeichen == '0';
        archive_entry_set_size(kopf.get(), mitDaten ? e.inhalt.size() : 0);
        if (archive_write_header(a.get(), kopf.get()) != ARCHIVE_OK)
            return QByteArray();
        if (mitDaten && archive_write_data(a.get(), e.inhalt.constData(), size_t(e.inhalt.size())) != e.inhalt.size())
            return QByteArray();
    }
    // Closing flushes the gzip trailer; if it fails, the partial bytes are discarded.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return QByteArray();
    return daten;
}

QByteArray Gzip(const QByteArray& roh)
{
    QByteArray aus;
    Archiv a = GzipSchreiber(aus, archive_write_set_format_raw);
    if (!a)
        return QByteArray();
    Eintrag e(archive_entry_new(), archive_entry_free);
    archive_entry_set_filetype(e.get(), AE_IFREG);
    // Raw format takes exactly one entry whose data is the whole body, so the result is a plain
    // gzip of roh with no tar header. Return values are not checked here.
    archive_write_header(a.get(), e.get());
    archive_write_data(a.get(), roh.constData(), size_t(roh.size()));
    archive_write_close(a.get());
    return aus;
}

}  // namespace testpaket
