#pragma once
// The program's error log: the newest 128 error and warning lines, in memory and in the file
// "lofi.dat" of the program folder (shared with any other program started from that folder:
// each adds its lines to the file's). Logging never fails: a folder that cannot be written sends
// the file to the per-user data folder (whose first new line says why), and when no file can be
// written the lines stay in memory. Line breaks inside a logged text are folded and a line is cut
// at kMaxLineLength characters, so one entry is always one line and the file never grows past
// what 128 entries need, whatever an old file held.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

class clsErrorLog {
public:
    static constexpr int kMaxEntries = 128;
    static constexpr const char* kFileName = "lofi.dat";
    static constexpr int kMaxLineLength = 2000;

    // Without a folder the log keeps its lines in memory only.
    clsErrorLog() = default;

    // The program folder; the file goes there when it can be written, else to the per-user
    // data folder.
    void SetFolder(const QString& programFolder);

    // Lines may come from another thread too (the start reads the masks on one of its own);
    // everything else is the program thread's.
    void AddToLog(const QString& line);
    void read();

    int Count() const { return static_cast<int>(entries_.size()); }
    // Every line added since the log was made, also those the limit has pushed out.
    quint64 Added() const { return added_; }
    const QStringList& Entries() const { return entries_; }
    // The file the log writes now ("" when it keeps its lines in memory only).
    QString FilePath() const { return filePath_; }

    void Clear();
    // For tests: the clock that stamps the entries.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    static QString Stamp(const QDateTime& when);

private:
    bool WriteFile(const QString& path);
    QString FallbackPath() const;
    void Append(const QString& entry);
    void Flush();

    QStringList entries_;
    QString filePath_;
    std::function<QDateTime()> clock_;
    quint64 added_ = 0;
    // How many of the newest entries the file does not hold yet.
    qsizetype unwritten_ = 0;
    // Why the log left the program folder; said once, as the first line written in the new place.
    QString moveNotice_;
    // Serialises AddToLog; a log assigned over keeps its own.
    struct Sperre {
        std::mutex m;
        Sperre() = default;
        Sperre(const Sperre&) {}
        Sperre& operator=(const Sperre&) { return *this; }
    } hinzufuegen_;
};
