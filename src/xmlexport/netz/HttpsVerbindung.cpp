#include "HttpsVerbindung.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace netz {

bool IstHttps(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

HttpsVerbindung::HttpsVerbindung(const QString& caDatei, QObject* parent)
    : QObject(parent)
{
    if (!caDatei.isEmpty())
        zusaetzlich_ = QSslCertificate::fromPath(caDatei, QSsl::Pem);
    // Redirects stay on https: a server may move a file, but never onto a plain connection.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void HttpsVerbindung::SetzeProxy(const QString& host, int port)
{
    if (host.isEmpty())
        manager_.setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    else
        manager_.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port > 0 ? port : 8080)));
}

QByteArray Antwort::Kopf(const QByteArray& name) const
{
    for (const auto& [schluessel, wert] : kopf)
        if (schluessel.compare(name, Qt::CaseInsensitive) == 0)
            return wert;
    return QByteArray();
}

QNetworkReply* HttpsVerbindung::Starte(const QByteArray& verb, const QUrl& url, int zeitlimitMs,
                                       const QByteArray& userAgent)
{
    if (!IstHttps(url))
        return nullptr;
    QNetworkRequest anfrage(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!zusaetzlich_.isEmpty())
        tls.addCaCertificates(zusaetzlich_);
    anfrage.setSslConfiguration(tls);
    anfrage.setTransferTimeout(zeitlimitMs);
    // Every check asks the server again; a cache in between would hide a new release.
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!userAgent.isEmpty())
        anfrage.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // HEAD and GET by their own calls: as a custom verb, HEAD would wait for the body it announced.
    if (verb == "HEAD")
        return manager_.head(anfrage);
    if (verb == "GET")
        return manager_.get(anfrage);
    return manager_.sendCustomRequest(anfrage, verb);
}

Antwort HttpsVerbindung::Hole(const QByteArray& verb, const QUrl& url, int zeitlimitMs, const QByteArray& userAgent)
{
    Antwort antwort;
    QNetworkReply* reply = Starte(verb, url, zeitlimitMs, userAgent);
    if (reply == nullptr) {
        antwort.fehler = QNetworkReply::ProtocolUnknownError;
        antwort.fehlertext = QStringLiteral("Nur https-Adressen werden abgerufen: ") + url.toDisplayString();
        return antwort;
    }
    QEventLoop schleife;
    QObject::connect(reply, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!reply->isFinished())
        schleife.exec();
    antwort.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    antwort.fehler = reply->error();
    antwort.daten = reply->readAll();
    antwort.kopf = reply->rawHeaderPairs();
    if (antwort.fehler != QNetworkReply::NoError)
        antwort.fehlertext = reply->errorString();
    antwort.ok = antwort.fehler == QNetworkReply::NoError && antwort.status >= 200 && antwort.status < 300;
    reply->deleteLater();
    return antwort;
}

}  // namespace netz
