#include "Journal.h"

#include "ClientFile.h"

#include <QFile>
#include <QtEndian>

namespace clientfile {

namespace {

// The journal header: eight bytes of SQLite's own, the page count, the nonce of the checksums,
// the database's size before the write, sector and page size, all big-endian.
constexpr char kJournalKopf[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
constexpr int kJournalKopfLaenge = 8;
constexpr qint64 kNonceStelle = 12;

// The database header: "SQLite format 3" and a zero byte; user_version at byte 60.
constexpr qint64 kUserVersionStelle = 60;

std::optional<QByteArray> Anfang(const QString& path, qint64 laenge)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray daten = f.read(laenge);
    if (daten.size() != laenge)
        return std::nullopt;
    return daten;
}

QString JournalPfad(const QString& path)
{
    return Ziel(path) + QStringLiteral("-journal");
}

}  // namespace

std::optional<qint32> JournalMarke(const QString& path)
{
    const auto kopf = Anfang(JournalPfad(path), kNonceStelle + 4);
    if (!kopf.has_value() || !kopf->startsWith(QByteArray(kJournalKopf, kJournalKopfLaenge)))
        return std::nullopt;
    return qFromBigEndian<qint32>(kopf->constData() + kNonceStelle);
}

std::optional<qint32> DateiMarke(const QString& path)
{
    const auto kopf = Anfang(Ziel(path), kUserVersionStelle + 4);
    if (!kopf.has_value() || !kopf->startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return std::nullopt;
    return qFromBigEndian<qint32>(kopf->constData() + kUserVersionStelle);
}

bool AbgeloestesJournalEntfernen(const QString& path)
{
    const std::optional<qint32> journal = JournalMarke(path);
    // A file without a mark carries 0; a journal's nonce of 0 is no mark of a save.
    if (!journal.has_value() || *journal == 0 || DateiMarke(path) != journal)
        return false;
    return QFile::remove(JournalPfad(path));
}

}  // namespace clientfile
