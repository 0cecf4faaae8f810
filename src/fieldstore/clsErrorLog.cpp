#include "clsErrorLog.h"

#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString FoldLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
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
    if (FolderWritable(programFolder))
        filePath_ = QDir(programFolder).filePath(QString::fromLatin1(kFileName));
    else
        filePath_ = FallbackPath();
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
    Append(Stamp(now) + QStringLiteral(" --> ") + FoldLineBreaks(line));
    Flush();
}

bool clsErrorLog::WriteFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = entries_.join(QStringLiteral("\r\n")).toUtf8();
    bytes.append("\r\n");
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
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
    if (!fallback.isEmpty() && fallback != filePath_ && WriteFile(fallback))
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
            const QString text = modMain::DecodeText(file.readAll());
            QStringList lines = text.split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.back().isEmpty())
                lines.removeLast();
            entries_.clear();
            for (QString line : lines) {
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                if (entries_.size() >= kMaxEntries) {
                    failure = QStringLiteral("9 - Index außerhalb des gültigen Bereichs");
                    break;
                }
                entries_.append(line);
            }
        }
    }
    if (failure.isEmpty())
        AddToLog(QStringLiteral("*** Programmstart ***"));
    else
        AddToLog(QStringLiteral("Error in clsErrorLog.Read: ") + failure);
}
