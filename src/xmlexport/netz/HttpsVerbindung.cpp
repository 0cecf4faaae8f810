/*
 * Wraps a QNetworkAccessManager for https-only requests. Each request gets peer verification plus
 * optional extra CA certificates, no caching, HTTP/1.1 and a transfer timeout. Umleitungen vets
 * each reply's redirects: only https to the same host and port is allowed, and any other target
 * marks and aborts the reply. Starte and Sende hand the live reply to the caller, while Hole runs
 * a local event loop until the reply finishes and collects it into an Antwort. Proxies come from
 * the system, except for loopback, unless SetzeProxy sets a fixed one.
 */
#include "HttpsVerbindung.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace netz {

namespace {

// The system's proxy settings, except for this machine itself: a local server is never reached
// through a proxy.
class SystemProxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        // A host name that is no address literal leaves adresse null, so only the "localhost" name
        // test applies to it.
        const QHostAddress adresse(query.peerHostName());
        if (query.peerHostName().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!adresse.isNull() && adresse.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

}  // namespace

// This property tags a reply whose redirect was refused, so that Hole can tell that abort apart
// from other errors.
const char* const kUmleitungAbgelehnt = "netzUmleitungAbgelehnt";

bool UmleitungAbgelehnt(const QNetworkReply* reply)
{
    return reply->property(kUmleitungAbgelehnt).toBool();
}

QString UmleitungText(const QNetworkReply* reply)
{
    // The query and user info are stripped from the address shown to the user.
    return QStringLiteral("Der Server leitet an eine andere Adresse weiter: ") +
           reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

bool IstHttps(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

HttpsVerbindung::HttpsVerbindung(const QString& caDatei, QObject* parent)
    : QObject(parent)
{
    // Certificates are read from the PEM file. An empty path adds none, and Anfrage then uses the
    // default store alone.
    if (!caDatei.isEmpty())
        zusaetzlich_ = QSslCertificate::fromPath(caDatei, QSsl::Pem);
    // Redirects stay on https and on the server asked: a server may move a file, but never onto
    // a plain connection or to another host (Umleitungen).
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    // The manager takes ownership of the factory.
    manager_.setProxyFactory(new SystemProxy);
}

void HttpsVerbindung::SetzeProxy(const QString& host, int port)
{
    if (host.isEmpty())
        manager_.setProxyFactory(new SystemProxy);
    else
        manager_.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port > 0 ? port : 8080)));
}

QByteArray Antwort::Kopf(const QByteArray& name) const
{
    // The header lookup is case-insensitive and returns the first match, or an empty array when
    // the header is absent.
    for (const auto& [schluessel, wert] : kopf)
        if (schluessel.compare(name, Qt::CaseInsensitive) == 0)
            return wert;
    return QByteArray();
}

QNetworkRequest HttpsVerbindung::Anfrage(const QUrl& url, int zeitlimitMs, const QByteArray& userAgent) const
{
    QNetworkRequest anfrage(url);
    // Starting from the default configuration keeps the system's CA store, and the extra
    // certificates are added on top.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!zusaetzlich_.isEmpty())
        tls.addCaCertificates(zusaetzlich_);
    anfrage.setSslConfiguration(tls);
    anfrage.setTransferTimeout(zeitlimitMs);
    // Every request asks the server again; a cache in between would hide a new release or page.
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Requests go over HTTP/1.1 only.
    anfrage.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!userAgent.isEmpty())
        anfrage.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    return anfrage;
}

void HttpsVerbindung::Umleitungen(QNetworkReply* reply)
{
    const QUrl herkunft = reply->url();
    // The reply is the context object, so the connection ends with the reply.
    connect(reply, &QNetworkReply::redirected, reply, [reply, herkunft](const QUrl& ziel) {
        if (IstHttps(ziel) && ziel.host() == herkunft.host() && ziel.port(443) == herkunft.port(443)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            reply->setProperty(kUmleitungAbgelehnt, true);
            reply->abort();
        }
    });
}

QNetworkReply* HttpsVerbindung::Starte(const QByteArray& verb, const QUrl& url, int zeitlimitMs,
                                       const QByteArray& userAgent)
{
    // A non-https address returns nullptr without sending anything. Otherwise the caller owns the
    // reply.
    if (!IstHttps(url))
        return nullptr;
    const QNetworkRequest anfrage = Anfrage(url, zeitlimitMs, userAgent);
    QNetworkReply* reply = nullptr;
    // HEAD and GET by their own calls: as a custom verb, HEAD would wait for the body it announced.
    if (verb == "HEAD")
        reply = manager_.head(anfrage);
    else if (verb == "GET")
        reply = manager_.get(anfrage);
    else
        reply = manager_.sendCustomRequest(anfrage, verb);
    Umleitungen(reply);
    return reply;
}

QNetworkReply* HttpsVerbindung::Sende(const QUrl& url, const QByteArray& body, const QByteArray& typ, int zeitlimitMs,
                                      const QList<QPair<QByteArray, QByteArray>>& kopf)
{
    // No user agent is set here. Raw headers from kopf are applied after the content type, and
    // setRawHeader replaces an earlier value of the same name.
    if (!IstHttps(url))
        return nullptr;
    QNetworkRequest anfrage = Anfrage(url, zeitlimitMs, QByteArray());
    anfrage.setHeader(QNetworkRequest::ContentTypeHeader, typ);
    for (const auto& [name, wert] : kopf)
        anfrage.setRawHeader(name, wert);
    QNetworkReply* reply = manager_.post(anfrage, body);
    Umleitungen(reply);
    return reply;
}

void HttpsVerbindung::KeksdoseImSpeicher()
{
    // The jar is parented to the manager, so cookies persist in memory across this connection's
    // requests.
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
}

Antwort HttpsVerbindung::Hole(const QByteArray& verb, const QUrl& url, int zeitlimitMs, const QByteArray& userAgent)
{
    Antwort antwort;
    QNetworkReply* reply = Starte(verb, url, zeitlimitMs, userAgent);
    // A refused address becomes ProtocolUnknownError with its own text, and no reply exists to
    // read.
    if (reply == nullptr) {
        antwort.fehler = QNetworkReply::ProtocolUnknownError;
        antwort.fehlertext = QStringLiteral("Nur https-Adressen werden abgerufen: ") + url.toDisplayString();
        return antwort;
    }
    QEventLoop schleife;
    QObject::connect(reply, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    // The isFinished test avoids waiting for a finished signal that has already fired.
    if (!reply->isFinished())
        schleife.exec();
    antwort.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    antwort.fehler = reply->error();
    // An aborted reply is closed, so no body is read from it.
    if (reply->isOpen())
        antwort.daten = reply->readAll();
    antwort.kopf = reply->rawHeaderPairs();
    if (antwort.fehler != QNetworkReply::NoError)
        antwort.fehlertext = UmleitungAbgelehnt(reply) ? UmleitungText(reply) : reply->errorString();
    // ok needs both no error and a 2xx status; a 304 without any error still gives false.
    antwort.ok = antwort.fehler == QNetworkReply::NoError && antwort.status >= 200 && antwort.status < 300;
    // The reply is freed once control returns to the event loop, and the Antwort holds its own
    // data by then.
    reply->deleteLater();
    return antwort;
}

}  // namespace netz
