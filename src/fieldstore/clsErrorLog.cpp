#include "clsErrorLog.h"

#include "AtomicFile.h"
#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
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
}

void clsErrorLog::AddToLog(const QString& line)
{
    ++added_;
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    if (!moveNotice_.isEmpty() && !filePath_.isEmpty()) {
        const QString notice = std::exchange(moveNotice_, QString());
        Append(Stamp(now) + QStringLiteral(" --> ") + notice);
    }
    Append(Cut(Stamp(now) + QStringLiteral(" --> ") + FoldLineBreaks(line)));
    Flush();
}

bool clsErrorLog::WriteFile(const QString& path) const
{
    QByteArray bytes = entries_.join(QStringLiteral("\r\n")).toUtf8();
    bytes.append("\r\n");
    // The file is replaced whole, so a crash mid-write leaves the old log or the new one; but a
    // log line is not worth waiting for the disk on the GUI thread, so it is not synced.
    QString fehler;
    return modMain::DateiAtomarSchreiben(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, fehler,
        modMain::AufPlatte::NichtSichern);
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
    if (WriteFile(fallback))
        filePath_ = fallback;
}

void clsErrorLog::read()
{
    QString failure;
    if (!filePath_.isEmpty() && QFileInfo::exists(filePath_)) {
        QFile file(filePath_);
        if (!file.open(QIODevice::ReadOnly)) {
            failure = QStringLiteral("75 - Fehler beim Zugriff auf Pfad/Datei");
        } else {
            const qint64 size = file.size();
            const bool cut = size > kMaxReadBytes;
            if (cut)
                file.seek(size - kMaxReadBytes);
            QString text = modMain::DecodeText(file.readAll());
            QStringList lines = text.split(QLatin1Char('\n'));
            // Reading began inside a line: that piece is no entry.
            if (cut && !lines.isEmpty())
                lines.removeFirst();
            if (!lines.isEmpty() && lines.back().isEmpty())
                lines.removeLast();
            entries_.clear();
            const qsizetype first = std::max<qsizetype>(0, lines.size() - kMaxEntries);
            for (qsizetype i = first; i < lines.size(); ++i) {
                QString line = lines[i];
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                entries_.append(Cut(line));
            }
        }
    }
    if (failure.isEmpty())
        AddToLog(QStringLiteral("*** Programmstart ***"));
    else
        AddToLog(QStringLiteral("Error in clsErrorLog.Read: ") + failure);
}
