#pragma once
// The start of a local test server as a process (the update's HTTPS server, the fake portal).
// Such a server binds 127.0.0.1 on a free port and then prints its first line (the port): that
// line is its own signal that it serves. The test waits for that whole line, not for a time that
// a loaded machine may overrun; the limit is only there so that a server that never answers does
// not hang the run.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace testserver {

inline constexpr int kStartGrenzeMs = 120'000;

// Starts the Python script with its arguments in `prozess` and returns the server's first line,
// trimmed; empty when the server ended or did not answer within the limit (then `grund` says
// which, with what it wrote on standard error when that channel is not forwarded).
inline QByteArray StarteServer(QProcess& prozess, const QString& skript, const QStringList& argumente, QString& grund)
{
    const QDeadlineTimer frist(kStartGrenzeMs);
    prozess.start(QStringLiteral("python3"), QStringList{skript} + argumente);
    if (!prozess.waitForStarted(kStartGrenzeMs)) {
        grund = QStringLiteral("python3 did not start: ") + prozess.errorString();
        return {};
    }
    while (!prozess.canReadLine()) {
        if (prozess.state() == QProcess::NotRunning || frist.hasExpired()) {
            grund = (prozess.state() == QProcess::NotRunning ? QStringLiteral("the server ended before it served: ")
                                                              : QStringLiteral("the server did not answer in time: "))
                    + QString::fromLocal8Bit(prozess.readAllStandardError());
            return {};
        }
        prozess.waitForReadyRead(int(std::min<qint64>(frist.remainingTime(), 1000)));
    }
    return prozess.readLine().trimmed();
}

}  // namespace testserver
