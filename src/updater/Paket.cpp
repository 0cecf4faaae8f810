#include "Paket.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace updater {

namespace {

using Archiv = std::unique_ptr<archive, int (*)(archive*)>;

// The piece read at a time: what the reading holds in memory, whatever the package's size.
constexpr qsizetype kBlock = 64 * 1024;
// "paket.tsv" is a few lines; a larger one is no list of versions.
constexpr qint64 kVersionenHoechstens = 64 * 1024;

QString Grund(archive* a, const char* ersatz)
{
    const char* text = archive_error_string(a);
    return QString::fromUtf8(text ? text : ersatz);
}

// A path inside the program folder: relative, without "..", ".", empty parts or a backslash.
// These are the checks libarchive's disk writer makes with ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS
// and ARCHIVE_EXTRACT_SECURE_NODOTDOT, made here on reading, so that the check through a package
// refuses one that fails them.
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

// What the package holds at a path: a file, a folder of its own, or a folder only named on the
// way to another entry.
enum class Art { Datei, Ordner, Unterwegs };

// Notes the entry at pfad; the reason when it may not be there: an entry twice (the last one
// would win), or one below a file of the package.
QString Eintragen(QHash<QString, Art>& gesehen, const QString& pfad, bool ordner)
{
    for (qsizetype i = pfad.indexOf(QLatin1Char('/')); i >= 0; i = pfad.indexOf(QLatin1Char('/'), i + 1)) {
        const auto weg = gesehen.constFind(pfad.left(i));
        if (weg == gesehen.constEnd())
            gesehen.insert(pfad.left(i), Art::Unterwegs);
        else if (*weg == Art::Datei)
            return QStringLiteral("Eintrag unter einer Datei: ");
    }
    const auto da = gesehen.constFind(pfad);
    if (da != gesehen.constEnd() && (*da != Art::Unterwegs || !ordner))
        return QStringLiteral("Eintrag doppelt: ");
    gesehen.insert(pfad, ordner ? Art::Ordner : Art::Datei);
    return QString();
}

// The package file's bytes as libarchive pulls them, hashed on the way; the last eight of them
// are the gzip trailer.
struct Dateistrom {
    explicit Dateistrom(QIODevice& q) : quelle(q), puffer(kBlock, Qt::Uninitialized) {}
    QIODevice& quelle;
    QByteArray puffer;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    QByteArray schwanz;

    qint64 Weiter()
    {
        const qint64 n = quelle.read(puffer.data(), puffer.size());
        if (n <= 0)
            return n;
        const QByteArrayView gelesen(puffer.constData(), n);
        hash.addData(gelesen);
        schwanz = n >= 8 ? gelesen.last(8).toByteArray() : (schwanz + gelesen.toByteArray()).right(8);
        return n;
    }
    static la_ssize_t Lesen(archive*, void* selbst, const void** block)
    {
        auto* d = static_cast<Dateistrom*>(selbst);
        *block = d->puffer.constData();
        return la_ssize_t(d->Weiter());
    }
    // What libarchive left unread after the gzip stream, for the hash and the trailer.
    void Rest()
    {
        while (Weiter() > 0) {
        }
    }
};

// The tar inside the gzip, a block at a time, counted against the limit and summed for the
// trailer: libarchive does not check the gzip trailer, so its CRC and length are compared here,
// and a damaged stream is refused, not read as far as it goes.
struct Tarstrom {
    Tarstrom(Dateistrom& d, qint64 h) : datei(d), hoechstens(h), puffer(kBlock, Qt::Uninitialized) {}
    Dateistrom& datei;
    qint64 hoechstens;
    QByteArray puffer;
    Archiv gz{archive_read_new(), archive_read_free};
    qint64 laenge = 0;
    uLong pruefsumme = crc32(0L, Z_NULL, 0);
    QString fehler;  // the stream's own reason, before what the tar reader makes of it

    bool Oeffnen()
    {
        archive_read_support_filter_gzip(gz.get());
        archive_read_support_format_raw(gz.get());
        archive_entry* kopf = nullptr;
        if (archive_read_open(gz.get(), &datei, nullptr, &Dateistrom::Lesen, nullptr) != ARCHIVE_OK ||
            archive_read_next_header(gz.get(), &kopf) != ARCHIVE_OK ||
            archive_filter_code(gz.get(), 0) != ARCHIVE_FILTER_GZIP) {
            fehler = QStringLiteral("Paket ist kein tar.gz: ") + Grund(gz.get(), "kein gzip");
            return false;
        }
        return true;
    }
    la_ssize_t Weiter()
    {
        const la_ssize_t n = archive_read_data(gz.get(), puffer.data(), size_t(puffer.size()));
        if (n < 0) {
            fehler = QStringLiteral("gzip beschädigt: ") + Grund(gz.get(), "unvollständig");
            return ARCHIVE_FATAL;
        }
        if (n > hoechstens - laenge) {
            fehler = QStringLiteral("Paket zu groß");
            return ARCHIVE_FATAL;
        }
        laenge += n;
        pruefsumme = crc32(pruefsumme, reinterpret_cast<const Bytef*>(puffer.constData()), uInt(n));
        return n;
    }
    static la_ssize_t Lesen(archive*, void* selbst, const void** block)
    {
        auto* t = static_cast<Tarstrom*>(selbst);
        *block = t->puffer.constData();
        return t->Weiter();
    }
    // After the tar's end: the rest of the stream, then the trailer (CRC-32 and the length
    // modulo 2^32, little-endian, the file's last eight bytes).
    bool Abschliessen()
    {
        la_ssize_t n;
        while ((n = Weiter()) > 0) {
        }
        if (n < 0)
            return false;
        datei.Rest();
        const QByteArray& t = datei.schwanz;
        if (t.size() < 8 || qFromLittleEndian<quint32>(t.constData()) != quint32(pruefsumme) ||
            qFromLittleEndian<quint32>(t.constData() + 4) != quint32(laenge)) {
            fehler = QStringLiteral("gzip beschädigt");
            return false;
        }
        return true;
    }
};

// What a pass does with the entries it reads: nothing (the check), keep them (in memory), or
// write them (into a folder). A false return refuses the package with fehler.
class Ziel {
public:
    virtual ~Ziel() = default;
    virtual bool Ordner(const QString&, QString&) { return true; }
    virtual bool DateiBeginnen(const QString&, bool, QString&) { return true; }
    virtual bool DateiDaten(QByteArrayView, QString&) { return true; }
    virtual bool DateiBeenden(QString&) { return true; }
    bool schreibfehler = false;  // the refusal was a write that failed, not the package
};

class Speicher : public Ziel {
public:
    bool Ordner(const QString& pfad, QString&) override
    {
        eintraege << PaketEintragDatei{pfad, true, false, QByteArray()};
        return true;
    }
    bool DateiBeginnen(const QString& pfad, bool ausfuehrbar, QString&) override
    {
        eintraege << PaketEintragDatei{pfad, false, ausfuehrbar, QByteArray()};
        return true;
    }
    bool DateiDaten(QByteArrayView daten, QString&) override
    {
        eintraege.last().inhalt.append(daten);
        return true;
    }
    QList<PaketEintragDatei> eintraege;
};

class Ordnerziel : public Ziel {
public:
    explicit Ordnerziel(const QString& zielordner) : ziel_(zielordner) {}
    bool Ordner(const QString& pfad, QString& fehler) override
    {
        const QString voll = ziel_.filePath(pfad);
        if (LinkAufDemWeg(ziel_, pfad) || QFileInfo(voll).isSymLink()) {
            fehler = QStringLiteral("Verknüpfung im Weg: ") + voll;
            return false;
        }
        if (!ziel_.mkpath(pfad))
            return Schreibfehler(fehler, QStringLiteral("Ordner nicht angelegt: ") + voll);
        return true;
    }
    bool DateiBeginnen(const QString& pfad, bool ausfuehrbar, QString& fehler) override
    {
        const QString voll = ziel_.filePath(pfad);
        if (LinkAufDemWeg(ziel_, pfad)) {
            fehler = QStringLiteral("Verknüpfung im Weg: ") + voll;
            return false;
        }
        ziel_.mkpath(QFileInfo(pfad).path());
        // What lies in the entry's place gives way: a link would send the write elsewhere, a
        // read-only copy would refuse it. The file is made new, so nothing is followed.
        if (QFileInfo(voll).isSymLink() || QFileInfo::exists(voll))
            QFile::remove(voll);
        datei_.setFileName(voll);
        ausfuehrbar_ = ausfuehrbar;
        if (!datei_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Schreibfehler(fehler, QStringLiteral("Datei nicht geschrieben: ") + voll + QStringLiteral(" - ") +
                                             datei_.errorString());
        return true;
    }
    bool DateiDaten(QByteArrayView daten, QString& fehler) override
    {
        if (datei_.write(daten.data(), daten.size()) == daten.size())
            return true;
        return Schreibfehler(fehler, QStringLiteral("Datei nicht geschrieben: ") + datei_.fileName() +
                                         QStringLiteral(" - ") + datei_.errorString());
    }
    bool DateiBeenden(QString& fehler) override
    {
        const bool ok = datei_.flush();
        datei_.close();
        if (!ok)
            return Schreibfehler(fehler, QStringLiteral("Datei nicht geschrieben: ") + datei_.fileName() +
                                             QStringLiteral(" - ") + datei_.errorString());
        QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther;
        if (ausfuehrbar_)
            rechte |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(datei_.fileName(), rechte);
        return true;
    }

private:
    bool Schreibfehler(QString& fehler, const QString& grund)
    {
        fehler = grund;
        schreibfehler = true;
        return false;
    }
    QDir ziel_;
    QFile datei_;
    bool ausfuehrbar_ = false;
};

// One pass through the package in quelle, each sound entry handed to ziel as it comes.
PaketDurchlauf Durchlaufen(QIODevice& quelle, qint64 hoechstens, Ziel& ziel)
{
    PaketDurchlauf lauf;
    Dateistrom datei(quelle);
    Tarstrom tar(datei, hoechstens);
    const auto abweisen = [&](const QString& grund) {
        lauf.pfade.clear();
        lauf.versionen.reset();
        lauf.fehler = tar.fehler.isEmpty() ? grund : tar.fehler;
        lauf.schreibfehler = ziel.schreibfehler;
        return lauf;
    };
    if (!tar.Oeffnen())
        return abweisen(QString());
    // The tar format only, over the counted bytes: no other format of the library is parsed.
    Archiv a(archive_read_new(), archive_read_free);
    archive_read_support_format_tar(a.get());
    if (archive_read_open(a.get(), &tar, nullptr, &Tarstrom::Lesen, nullptr) != ARCHIVE_OK)
        return abweisen(QStringLiteral("Paket nicht lesbar: ") + Grund(a.get(), "kein tar"));
    QHash<QString, Art> gesehen;
    QByteArray versionsText;
    QByteArray puffer(kBlock, Qt::Uninitialized);
    QString grund;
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
        const bool ordner = art == AE_IFDIR;
        if (const QString doppelt = Eintragen(gesehen, pfad, ordner); !doppelt.isEmpty())
            return abweisen(doppelt + gezeigt);
        const la_int64_t groesse = ordner ? 0 : archive_entry_size(kopf);
        if (groesse < 0)
            return abweisen(QStringLiteral("Größe eines Eintrags falsch: ") + gezeigt);
        // Counted from the header, before its data are read or written.
        if (groesse > hoechstens - tar.laenge)
            return abweisen(QStringLiteral("Paket zu groß"));
        // The versions come once, as a file; they never land in the program folder.
        const bool versionen = pfad == kVersionsEintrag;
        if (versionen && (ordner || groesse > kVersionenHoechstens))
            return abweisen(kVersionsEintrag + QStringLiteral(" ist keine Datei der Versionen"));
        if (!versionen && !(ordner ? ziel.Ordner(pfad, grund) : ziel.DateiBeginnen(pfad, (archive_entry_perm(kopf) & 0100) != 0, grund)))
            return abweisen(grund);
        for (la_int64_t gelesen = 0; gelesen < groesse;) {
            const la_ssize_t n =
                archive_read_data(a.get(), puffer.data(), size_t(std::min<la_int64_t>(puffer.size(), groesse - gelesen)));
            if (n <= 0)
                return abweisen(QStringLiteral("Paket endet mitten in einem Eintrag: ") + gezeigt);
            const QByteArrayView daten(puffer.constData(), n);
            if (versionen)
                versionsText.append(daten);
            else if (!ziel.DateiDaten(daten, grund))
                return abweisen(grund);
            gelesen += n;
        }
        if (archive_read_data_skip(a.get()) != ARCHIVE_OK)
            return abweisen(QStringLiteral("Paket endet mitten in einem Eintrag: ") + gezeigt);
        nachEintrag = archive_filter_bytes(a.get(), 0);
        if (versionen) {
            lauf.versionen = LiesVersionen(versionsText, grund);
            if (!lauf.versionen)
                return abweisen(grund);
            continue;
        }
        if (!ordner && !ziel.DateiBeenden(grund))
            return abweisen(grund);
        lauf.pfade << (ordner ? pfad + QLatin1Char('/') : pfad);
    }
    if (!tar.Abschliessen())
        return abweisen(QString());
    lauf.sha256 = QString::fromLatin1(datei.hash.result().toHex());
    return lauf;
}

// A pass through the package file at paketDatei.
PaketDurchlauf DateiDurchlaufen(const QString& paketDatei, qint64 hoechstens, Ziel& ziel)
{
    QFile datei(paketDatei);
    PaketDurchlauf lauf;
    if (!datei.open(QIODevice::ReadOnly))
        lauf.fehler = QStringLiteral("Paket nicht lesbar: ") + paketDatei;
    else if (datei.size() > hoechstens)
        lauf.fehler = QStringLiteral("Paket zu groß");
    else
        lauf = Durchlaufen(datei, hoechstens, ziel);
    return lauf;
}

}  // namespace

QStringList PaketInhalt::Pfade() const
{
    QStringList pfade;
    for (const auto& e : eintraege)
        pfade << (e.ordner ? e.pfad + QLatin1Char('/') : e.pfad);
    return pfade;
}

PaketInhalt LiesPaket(const QByteArray& gzipDaten, qint64 hoechstens)
{
    QBuffer quelle;
    quelle.setData(gzipDaten);
    quelle.open(QIODevice::ReadOnly);
    Speicher speicher;
    const PaketDurchlauf lauf = Durchlaufen(quelle, hoechstens, speicher);
    PaketInhalt inhalt;
    if (lauf.ok()) {
        inhalt.eintraege = std::move(speicher.eintraege);
        inhalt.versionen = lauf.versionen;
    } else {
        inhalt.fehler = lauf.fehler;
    }
    return inhalt;
}

PaketDurchlauf PruefePaket(const QString& paketDatei, qint64 hoechstens)
{
    Ziel nichts;
    return DateiDurchlaufen(paketDatei, hoechstens, nichts);
}

PaketDurchlauf Entpacken(const QString& paketDatei, const QString& zielordner, qint64 hoechstens)
{
    Ordnerziel ordner(zielordner);
    return DateiDurchlaufen(paketDatei, hoechstens, ordner);
}

}  // namespace updater
