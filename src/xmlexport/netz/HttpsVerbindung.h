#pragma once
// The program's HTTPS client: every transfer to a server of the maker or the tax portal goes
// through it. Only https addresses are served, the server's certificate is verified against the
// system's authorities (plus, for tests, the authorities of a CA file handed in), and nothing
// of a request's content or credentials reaches the log.

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

namespace netz {

// The outcome of a request that was read whole.
struct Antwort {
    bool ok = false;               // a 2xx status arrived and nothing failed
    int status = 0;                // the HTTP status, 0 when none arrived
    QByteArray daten;
    QNetworkReply::NetworkError fehler = QNetworkReply::NoError;
    QString fehlertext;            // Qt's reason, or ours for a refused address
    QList<QNetworkReply::RawHeaderPair> kopf;
    // A header's value by its name, in any letter case; "" when it is missing.
    QByteArray Kopf(const QByteArray& name) const;
};

// True for an address this client may fetch: the scheme https and a host.
bool IstHttps(const QUrl& url);

// A reply that ended because its server redirected it off https or to another host or port
// (the reply's error is then "cancelled"), and the German text for it.
bool UmleitungAbgelehnt(const QNetworkReply* reply);
QString UmleitungText(const QNetworkReply* reply);

class HttpsVerbindung : public QObject {
public:
    // caDatei: further authorities in PEM (tests); "" trusts the system's only.
    explicit HttpsVerbindung(const QString& caDatei = QString(), QObject* parent = nullptr);

    // A proxy for the transfers (host and port); an empty host uses the system's settings.
    void SetzeProxy(const QString& host, int port);

    // Starts verb ("GET", "HEAD") on url; the caller owns the reply. nullptr for an address that
    // is no https address. zeitlimitMs ends a transfer that stands still that long.
    // userAgent: how the program announces itself; "" leaves Qt's.
    QNetworkReply* Starte(const QByteArray& verb, const QUrl& url, int zeitlimitMs = 30000,
                          const QByteArray& userAgent = QByteArray());

    // Posts `body` of content type `typ` to url, with further headers (name, value); the caller
    // owns the reply. nullptr for an address that is no https address.
    QNetworkReply* Sende(const QUrl& url, const QByteArray& body, const QByteArray& typ, int zeitlimitMs = 30000,
                         const QList<QPair<QByteArray, QByteArray>>& kopf = {});

    // Keeps the servers' cookies in memory, for this connection's life only (the portal's pages
    // hold their session in one).
    void KeksdoseImSpeicher();

    // Reads the whole answer, letting the event loop run meanwhile.
    Antwort Hole(const QByteArray& verb, const QUrl& url, int zeitlimitMs = 30000,
                 const QByteArray& userAgent = QByteArray());

private:
    QNetworkRequest Anfrage(const QUrl& url, int zeitlimitMs, const QByteArray& userAgent) const;
    // A redirect is followed only to https on the same host and port.
    void Umleitungen(QNetworkReply* reply);

    QNetworkAccessManager manager_;
    QList<QSslCertificate> zusaetzlich_;
};

}  // namespace netz
