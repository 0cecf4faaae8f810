#pragma once
// The fake tax portal of the tests (tests/portal/fakeportal.py) as a process on 127.0.0.1, with
// its request log.

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class FakePortal {
public:
    // Arguments of the scenario, e.g. {"--upload", "fehler"}.
    explicit FakePortal(const QStringList& szenario = {});
    ~FakePortal();
    bool Laeuft() const { return port_ > 0; }
    QUrl Adresse(const QString& pfad = QString()) const;
    // The requests so far, one object each: method, path, query, headers, body.
    QList<QJsonObject> Anfragen() const;
    static QString Ca();

private:
    QTemporaryDir dir_;
    QProcess prozess_;
    int port_ = 0;
};
