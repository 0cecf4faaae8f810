#pragma once
// The local HTTPS test server (tests/netz/testserver.py) for one test: serves a scratch folder on
// 127.0.0.1 with the certificate the build made, and stops with the object.

#include "ServerStart.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The build's test keys and certificate.
inline QString Testdatei(const char* name)
{
    return QDir(QStringLiteral(PELLINOR_TESTSCHLUESSEL)).filePath(QString::fromLatin1(name));
}
inline QString TestCa() { return Testdatei("server.pem"); }
inline QByteArray LiesDatei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline QByteArray TestOeffentlich() { return LiesDatei(Testdatei("oeffentlich.pem")); }
inline QByteArray TestPrivat() { return LiesDatei(Testdatei("privat.pem")); }

class Testserver {
public:
    Testserver()
    {
        QString grund;
        const QByteArray zeile = testserver::StarteServer(
            prozess_, QStringLiteral(PELLINOR_TESTSERVER),
            {QStringLiteral("--cert"), Testdatei("server.pem"), QStringLiteral("--key"), Testdatei("server-key.pem"),
             QStringLiteral("--dir"), ordner_.path()},
            grund);
        if (!zeile.startsWith("PORT ")) {
            ADD_FAILURE() << "test server did not start: " << grund.toStdString();
            return;
        }
        port_ = zeile.mid(5).toInt();
    }
    ~Testserver()
    {
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }
    QString Adresse(const QString& pfad) const
    {
        return QStringLiteral("https://127.0.0.1:%1/").arg(port_) + pfad;
    }
    void Lege(const QString& name, const QByteArray& daten) const
    {
        QFile f(QDir(ordner_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }
    // The requests so far, "<verb> <path> <user agent>" a line.
    QStringList Anfragen() const
    {
        return QString::fromUtf8(LiesDatei(QDir(ordner_.path()).filePath(QStringLiteral("requests.log"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int Port() const { return port_; }

private:
    QTemporaryDir ordner_;
    QProcess prozess_;
    int port_ = 0;
};
