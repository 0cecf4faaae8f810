#include "Webservice.h"

#include "Erklaerungsarten.h"
#include "PortalAdressen.h"
#include "SoapPortalClient.h"

#include <QFile>
#include <QRegularExpression>
#include <memory>

namespace portal {

namespace {

// The file's text in the encoding its XML declaration names (the exports write ISO-8859-1 or
// UTF-8).
std::optional<QString> DateiText(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    static const QRegularExpression kodierung(QStringLiteral("^<\\?xml[^>]*encoding=[\"']([^\"']+)[\"']"));
    const auto m = kodierung.match(QString::fromLatin1(bytes.left(200)));
    if (m.hasMatch() && m.captured(1).compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(bytes);
    return QString::fromUtf8(bytes);
}

}  // namespace

void Uebermitteln(PortalClient& client, const Sendung& sendung, std::function<void(const Gesendet&)> fertig)
{
    const xmlexport::Erklaerungsart art = xmlexport::ErklaerungsartZu(sendung.formular);
    Gesendet g;
    g.formName = art.FormName;
    if (art.Art.isEmpty()) {
        g.ergebnis.fehler = QStringLiteral("Diese Datei kann nicht über den Webservice übermittelt werden.");
        fertig(g);
        return;
    }
    const auto daten = DateiText(sendung.datei);
    if (!daten) {
        g.ergebnis.fehler = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(sendung.datei);
        fertig(g);
        return;
    }
    auto stand = std::make_shared<Gesendet>(g);
    client.Login(sendung.zugang, [&client, sendung, stand, daten, art, fertig](const Ergebnis& login) {
        if (!login.ok) {
            stand->ergebnis = login;
            stand->angefragt = login.beantwortet;
            fertig(*stand);
            return;
        }
        client.Upload(sendung.zugang, login.id, art.Art, sendung.modus, *daten,
                      [&client, sendung, stand, id = login.id, fertig](const Ergebnis& upload) {
                          stand->ergebnis = upload;
                          stand->angefragt = upload.beantwortet;
                          // The session ends whatever the upload came to; its answer changes nothing.
                          client.Logout(sendung.zugang, id, [stand, fertig](const Ergebnis&) { fertig(*stand); });
                      });
    });
}

std::unique_ptr<PortalClient> ClientAusEinstellungen(QString& meldung, const QString& caDatei)
{
    return ClientAus(netz::PortalEinstellungen(), meldung, caDatei);
}

std::unique_ptr<PortalClient> ClientAus(const netz::PortalAdressen& a, QString& meldung, const QString& caDatei)
{
    SoapPortalClient::Einstellung e;
    e.session = netz::PortalAdresse(a.session, "Session", meldung);
    if (e.session.isEmpty())
        return nullptr;
    e.upload = netz::PortalAdresse(a.upload, "Upload", meldung);
    if (e.upload.isEmpty() || !netz::HerstellerGesetzt(a, meldung))
        return nullptr;
    e.herstellerId = a.herstellerId;
    e.caDatei = caDatei;
    return std::make_unique<SoapPortalClient>(e);
}

}  // namespace portal
