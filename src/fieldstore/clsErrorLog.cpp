#include "clsErrorLog.h"

#include "AtomicFile.h"
#include "Dateisperre.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

QString FoldLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString Cut(QString line)
{
    if (line.size() > clsErrorLog::kMaxLineLength)
        line.truncate(clsErrorLog::kMaxLineLength);
    return line;
}

// The most a file of 128 full entries can take (four bytes a character, CR LF each): reading
// starts that far before the end, so a huge file costs no more than a full one.
constexpr qint64 kMaxReadBytes = qint64(clsErrorLog::kMaxEntries) * (clsErrorLog::kMaxLineLength * 4 + 2);

// The newest entries of a log file, from its end: a huge file costs no more than a full one.
// Nothing when the file cannot be read; an empty list when there is none.
std::optional<QStringList> FileEntries(const QString& path)
{
    QStringList entries;
    if (!QFileInfo::exists(path))
        return entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    const bool cut = size > kMaxReadBytes;
    if (cut)
        file.seek(size - kMaxReadBytes);
    QStringList lines = modMain::DecodeText(file.readAll()).split(QLatin1Char('\n'));
    // Reading began inside a line: that piece is no entry.
    if (cut && !lines.isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const qsizetype first = std::max<qsizetype>(0, lines.size() - clsErrorLog::kMaxEntries);
    for (qsizetype i = first; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        entries.append(Cut(line));
    }
    return entries;
}

bool FolderWritable(const QString& folder)
{
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isWritable())
        return false;
    const QFileInfo file(QDir(folder).filePath(QString::fromLatin1(clsErrorLog::kFileName)));
    return !file.exists() || file.isWritable();
}

}  // namespace

QString clsErrorLog::Stamp(const QDateTime& when)
{
    // The general date format: date and long time; at exactly midnight the date alone.
    if (when.time() == QTime(0, 0, 0))
        return when.toString(QStringLiteral("dd.MM.yyyy"));
    return when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString clsErrorLog::FallbackPath() const
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty())
        return QString();
    QDir().mkpath(dir);
    return QDir(dir).filePath(QString::fromLatin1(kFileName));
}

void clsErrorLog::SetFolder(const QString& programFolder)
{
    if (programFolder.isEmpty()) {
        filePath_.clear();
        return;
    }
    if (FolderWritable(programFolder)) {
        filePath_ = QDir(programFolder).filePath(QString::fromLatin1(kFileName));
        return;
    }
    filePath_ = FallbackPath();
    moveNotice_ = QStringLiteral("Das Fehlerprotokoll wird hier geführt, weil der Programmordner ") +
                  QDir::toNativeSeparators(programFolder) + QStringLiteral(" nicht beschrieben werden kann.");
}

void clsErrorLog::Clear()
{
    entries_.clear();
}

void clsErrorLog::Append(const QString& entry)
{
    if (entries_.size() >= kMaxEntries)
        entries_.removeFirst();
    entries_.append(entry);
    unwritten_ = std::min<qsizetype>(unwritten_ + 1, entries_.size());
}

void clsErrorLog::AddToLog(const QString& line)
{
    const std::lock_guard<std::mutex> einer(hinzufuegen_.m);
    ++added_;
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    if (!moveNotice_.isEmpty() && !filePath_.isEmpty()) {
        const QString notice = std::exchange(moveNotice_, QString());
        Append(Stamp(now) + QStringLiteral(" --> ") + notice);
    }
    Append(Cut(Stamp(now) + QStringLiteral(" --> ") + FoldLineBreaks(line)));
    Flush();
}

// False only when the file cannot be written there (the caller then moves the log elsewhere).
bool clsErrorLog::WriteFile(const QString& path)
{
    // Two programs started from one program folder share the file: each adds its new lines to
    // what the file holds now, under a lock, instead of writing its own lines over the other's.
    // Without the lock the other's lines could be written over: the new lines wait in memory
    // (unwritten_ keeps counting them) and go with the next entry that gets the lock.
    modMain::Dateisperre sperre(path + QStringLiteral(".lock"));
    switch (sperre.Nehmen(std::chrono::milliseconds(2'000))) {
    case modMain::Dateisperre::Ergebnis::Genommen:
        break;
    case modMain::Dateisperre::Ergebnis::Besetzt:
        return true;
    case modMain::Dateisperre::Ergebnis::Fehler:
        return false;
    }
    QStringList lines = FileEntries(path).value_or(QStringList());
    lines.append(entries_.mid(entries_.size() - unwritten_));
    if (lines.size() > kMaxEntries)
        lines = lines.mid(lines.size() - kMaxEntries);
    QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    bytes.append("\r\n");
    // The file is replaced whole, so a crash mid-write leaves the old log or the new one; but a
    // log line is not worth waiting for the disk on the GUI thread, so it is not synced.
    QString fehler;
    const bool ok = modMain::DateiAtomarSchreiben(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, fehler,
        modMain::AufPlatte::NichtSichern);
    if (ok)
        unwritten_ = 0;
    return ok;
}

void clsErrorLog::Flush()
{
    if (filePath_.isEmpty())
        return;
    if (WriteFile(filePath_))
        return;
    // The folder went read-only or the disk is full: go on in the per-user folder, and keep
    // the lines in memory when that fails too.
    const QString fallback = FallbackPath();
    if (fallback.isEmpty() || fallback == filePath_)
        return;
    const QString left = QFileInfo(filePath_).absolutePath();
    const QString notice = QStringLiteral("Das Fehlerprotokoll wird hier geführt, weil der Ordner ") +
                           QDir::toNativeSeparators(left) + QStringLiteral(" nicht mehr beschrieben werden kann.");
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    // The notice goes before the line that could not be written.
    QString last = entries_.isEmpty() ? QString() : entries_.takeLast();
    Append(Stamp(now) + QStringLiteral(" --> ") + notice);
    if (!last.isNull())
        Append(last);
    // The new file has none of the lines yet.
    unwritten_ = entries_.size();
    // The new place counts once a line went there.
    if (WriteFile(fallback) && unwritten_ == 0)
        filePath_ = fallback;
}

void clsErrorLog::read()
{
    QString failure;
    if (!filePath_.isEmpty()) {
        if (const std::optional<QStringList> lines = FileEntries(filePath_)) {
            if (!lines->isEmpty() || QFileInfo::exists(filePath_)) {
                entries_ = *lines;
                unwritten_ = 0;
            }
        } else {
            failure = QStringLiteral("75 - Fehler beim Zugriff auf Pfad/Datei");
        }
    }
    if (failure.isEmpty())
        AddToLog(QStringLiteral("*** Programmstart ***"));
    else
        AddToLog(QStringLiteral("Error in clsErrorLog.Read: ") + failure);
}
