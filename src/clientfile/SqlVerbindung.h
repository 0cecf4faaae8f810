#pragma once
// One connection to a client file for one operation: a connection name of its own, opened on
// construction and closed and removed on destruction. No connection outlives its operation,
// and no file is ever created by opening it.

#include <QSqlDatabase>
#include <QString>

namespace clientfile {

class SqlVerbindung {
public:
    SqlVerbindung(const QString& path, bool nurLesen);
    ~SqlVerbindung();
    SqlVerbindung(const SqlVerbindung&) = delete;
    SqlVerbindung& operator=(const SqlVerbindung&) = delete;

    bool offen() const { return offen_; }
    const QString& fehler() const { return fehler_; }
    QSqlDatabase& db() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
    bool offen_ = false;
    QString fehler_;
};

}  // namespace clientfile
