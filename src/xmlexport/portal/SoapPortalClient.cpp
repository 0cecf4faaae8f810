// Calling the portal's services: one request at a time, its answer read whole.

#include "SoapPortalClient.h"

#include "HttpsVerbindung.h"

#include <QNetworkReply>
#include <utility>

namespace portal {

namespace {

// The request fields, named as the portal's service description names them.
inline const QString kXmlTid = QStringLiteral("tid");
inline const QString kXmlBenid = QStringLiteral("benid");
inline const QString kXmlPin = QStringLiteral("pin");
inline const QString kXmlHerstellerid = QStringLiteral("herstellerid");
inline const QString kXmlId = QStringLiteral("id");
inline const QString kXmlArt = QStringLiteral("art");
inline const QString kXmlUebermittlung = QStringLiteral("uebermittlung");
inline const QString kXmlData = QStringLiteral("data");

}  // namespace

// `verbindung_` reads `einstellung_.caDatei`, which is already set because `einstellung_` is
// declared before `verbindung_`.
SoapPortalClient::SoapPortalClient(Einstellung einstellung, QObject* parent)
    : QObject(parent)
    , einstellung_(std::move(einstellung))
    , verbindung_(std::make_unique<netz::HttpsVerbindung>(einstellung_.caDatei))
{
    frist_.setSingleShot(true);
    // When the overall deadline passes, Ende aborts the running reply and answers with a timeout.
    // The reply's finished handler then finds `laufend_` cleared and returns.
    connect(&frist_, &QTimer::timeout, this, [this] {
        Ergebnis e;
        e.fehler = QStringLiteral("Das Portal hat nicht rechtzeitig geantwortet.");
        Ende(e);
    });
}

SoapPortalClient::~SoapPortalClient()
{
    // Clearing the callback first means that, if the abort reaches the finished handler, Ende
    // finds no callback to answer.
    fertig_ = nullptr;
    if (laufend_)
        laufend_->abort();
}

void SoapPortalClient::Login(const Zugang& zugang, Antwort fertig)
{
    // Remembered so the answer handler can demand a session id from a login only.
    login_ = true;
    Rufe("login", einstellung_.session,
         {{kXmlTid, zugang.tid}, {kXmlBenid, zugang.benid}, {kXmlPin, zugang.pin}, {kXmlHerstellerid, einstellung_.herstellerId}},
         std::move(fertig));
}

void SoapPortalClient::Upload(const Zugang& zugang, const QString& id, const QString& art, const QString& modus,
                              const QString& daten, Antwort fertig)
{
    login_ = false;
    Rufe("upload", einstellung_.upload,
         {{kXmlTid, zugang.tid}, {kXmlBenid, zugang.benid}, {kXmlId, id}, {kXmlArt, art}, {kXmlUebermittlung, modus},
          {kXmlData, daten}},
         std::move(fertig));
}

void SoapPortalClient::Logout(const Zugang& zugang, const QString& id, Antwort fertig)
{
    login_ = false;
    Rufe("logout", einstellung_.session, {{kXmlTid, zugang.tid}, {kXmlBenid, zugang.benid}, {kXmlId, id}},
         std::move(fertig));
}

void SoapPortalClient::Abbrechen()
{
    // The flag stays set, so every later Rufe fails at once through Ende without sending anything.
    abgebrochen_ = true;
    Ende(Abgebrochen());
}

Ergebnis SoapPortalClient::Abgebrochen()
{
    Ergebnis e;
    e.fehler = QStringLiteral("Die Übertragung wurde abgebrochen.");
    return e;
}

void SoapPortalClient::Rufe(const char* operation, const QUrl& url, const QList<QPair<QString, QString>>& felder,
                            Antwort fertig)
{
    // Stored before any check, so the early failures also answer through Ende, which clears the
    // callback before calling it.
    fertig_ = std::move(fertig);
    // After "Abbrechen" nothing more leaves the program, not even the logout.
    if (abgebrochen_) {
        Ende(Abgebrochen());
        return;
    }
    const Operation& op = OperationNamed(operation);
    QNetworkReply* reply = verbindung_->Sende(url, Anfrage(op, felder), "text/xml; charset=utf-8", einstellung_.zeitMs,
                                              {{"SOAPAction", QByteArray("\"") + op.soapAction + '"'}});
    // A null reply is reported as an address that is not https.
    if (reply == nullptr) {
        Ergebnis e;
        e.fehler = QStringLiteral("Die Adresse des Portals ist keine https-Adresse: ") + url.toDisplayString();
        Ende(e);
        return;
    }
    laufend_ = reply;
    // `zeitMs` goes to the connection for a stalled transfer, while `gesamtMs` bounds the whole
    // call through `frist_`.
    frist_.start(einstellung_.gesamtMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // A reply that Ende already aborted, or one from an earlier call, is only deleted.
        if (reply != laufend_)
            return;
        laufend_ = nullptr;
        const QNetworkReply::NetworkError fehler = reply->error();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Ergebnis e;
        // The order matters. A refused redirect and TLS errors are named first, a cancelled or
        // timed-out reply reads as no answer in time, and status 0 means no HTTP answer arrived.
        if (netz::UmleitungAbgelehnt(reply))
            e.fehler = netz::UmleitungText(reply);
        else if (fehler == QNetworkReply::SslHandshakeFailedError)
            e.fehler = QStringLiteral("Die Verbindung zum Portal ist nicht sicher: ") + reply->errorString();
        else if (fehler == QNetworkReply::OperationCanceledError || fehler == QNetworkReply::TimeoutError)
            e.fehler = QStringLiteral("Das Portal hat nicht rechtzeitig geantwortet.");
        else if (status == 0)
            e.fehler = QStringLiteral("Das Portal ist nicht erreichbar: ") + reply->errorString();
        else {
            // An HTTP error still carries its body: a SOAP fault is read as one.
            e = AntwortLesen(reply->readAll(), status);
            e.beantwortet = true;
            // A successful login without an id gets no session, so it is turned into a failure.
            if (e.ok && login_ && e.id.isEmpty()) {
                // The portal's "OK" beside it would read as a success under the failure's title.
                e.ok = false;
                e.msg.clear();
                e.fehler = QStringLiteral("Das Portal hat die Anmeldung ohne Sitzung beantwortet.");
            }
        }
        Ende(e);
    });
}

void SoapPortalClient::Ende(const Ergebnis& e)
{
    // The timer stops and any running reply is aborted before the caller hears the result.
    frist_.stop();
    if (laufend_) {
        QNetworkReply* r = laufend_;
        laufend_ = nullptr;
        r->abort();
    }
    if (!fertig_)
        return;
    // The callback is moved out before it runs, so it may start the next call, as the login's
    // callback starts the upload, and store a new `fertig_` without losing it.
    Antwort fertig = std::move(fertig_);
    fertig_ = nullptr;
    fertig(e);
}

}  // namespace portal
