/*
 * Starts the fake portal server as a child process, with the test certificate, the key and a
 * request log in its own temporary folder, and reads the port it reports. The destructor kills the
 * process and waits up to five seconds. Adresse builds HTTPS addresses on that port, Anfragen
 * parses the log's JSON lines, and Ca gives the CA file that clients must trust.
 */
#include "FakePortal.h"

#include "ServerStart.h"

#include <QFile>
#include <QJsonDocument>

FakePortal::FakePortal(const QStringList& szenario)
{
    prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString grund;
    const QByteArray zeile = testserver::StarteServer(
        prozess_, QStringLiteral(PORTAL_FAKE),
        QStringList{"--cert", QStringLiteral(PORTAL_ZERTIFIKATE "/server.pem"), "--key",
                    QStringLiteral(PORTAL_ZERTIFIKATE "/server-key.pem"), "--log", dir_.filePath(QStringLiteral("anfragen.log"))}
            + szenario,
        grund);
    // A start line that is not a number gives 0. The object is still built, and Laeuft then
    // reports false.
    port_ = zeile.toInt();
    if (port_ <= 0)
        qWarning("fake portal did not start: %s", qPrintable(grund));
}

FakePortal::~FakePortal()
{
    prozess_.kill();
    prozess_.waitForFinished(5'000);
}

QUrl FakePortal::Adresse(const QString& pfad) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port_).arg(pfad));
}

QList<QJsonObject> FakePortal::Anfragen() const
{
    QList<QJsonObject> liste;
    QFile f(dir_.filePath(QStringLiteral("anfragen.log")));
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    // Each nonblank log line is parsed as one JSON object, and blank lines are skipped.
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (!zeile.trimmed().isEmpty())
            liste << QJsonDocument::fromJson(zeile).object();
    return liste;
}

QString FakePortal::Ca()
{
    return QStringLiteral(PORTAL_ZERTIFIKATE "/ca.pem");
}
