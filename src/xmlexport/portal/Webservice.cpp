/*
 * Sends one export file to the portal. Uebermitteln looks up the file's kind of form, reads the
 * file in the encoding its XML declaration names, and then chains login, upload and logout on a
 * PortalClient, each started from the previous one's callback. A shared Gesendet holds the
 * upload's result until the logout answers and it is handed to `fertig`; a failed login ends the
 * chain without upload or logout. ClientAus builds a SoapPortalClient only when both service
 * addresses and the maker's id pass their checks.
 */
#include "Webservice.h"

#include "Erklaerungsarten.h"
#include "PortalAdressen.h"
#include "SoapPortalClient.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <memory>

namespace portal {

namespace {

// The file's text in the encoding its XML declaration names (the exports write ISO-8859-1 or
// UTF-8), UTF-8 without a declaration. A file that is not what it says it is would reach the
// portal with its letters changed, so it is refused with the reason in `grund`.
std::optional<QString> DateiText(const QString& pfad, QString& grund)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        grund = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(pfad);
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    static const QRegularExpression kodierung(QStringLiteral("^<\\?xml[^>]*encoding=[\"']([^\"']+)[\"']"));
    // A UTF-8 byte-order mark is skipped so the declaration still starts the text for the "^"
    // anchor. Only the first 200 bytes are searched.
    const QByteArray kopf = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3, 200) : bytes.left(200);
    // Latin-1 maps each byte to one character, which is enough to read the ASCII declaration.
    const auto m = kodierung.match(QString::fromLatin1(kopf));
    const QString name = m.hasMatch() ? m.captured(1) : QStringLiteral("UTF-8");
    QStringDecoder decoder(name.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        grund = QStringLiteral("Die Datei „%1“ nennt die Kodierung „%2“, die das Programm nicht lesen kann.").arg(pfad, name);
        return std::nullopt;
    }
    QString text = decoder.decode(bytes);
    // For example, a Latin-1 "ä" byte in a file without a declaration fails the UTF-8 default
    // here.
    if (decoder.hasError()) {
        grund = m.hasMatch() ? QStringLiteral("Die Datei „%1“ ist nicht in der Kodierung „%2“ geschrieben, die ihre "
                                              "XML-Deklaration nennt.")
                                   .arg(pfad, name)
                             : QStringLiteral("Die Datei „%1“ hat keine XML-Deklaration mit ihrer Kodierung und ist "
                                              "nicht in UTF-8 geschrieben.")
                                   .arg(pfad);
        return std::nullopt;
    }
    return text;
}

}  // namespace

void Uebermitteln(PortalClient& client, const Sendung& sendung, std::function<void(const Gesendet&)> fertig)
{
    const xmlexport::Erklaerungsart art = xmlexport::ErklaerungsartZu(sendung.formular);
    Gesendet g;
    g.formName = art.FormName;
    // An empty Art marks a form the web service does not take, and it fails before the file is
    // read.
    if (art.Art.isEmpty()) {
        g.ergebnis.fehler = QStringLiteral("Diese Datei kann nicht über den Webservice übermittelt werden.");
        fertig(g);
        return;
    }
    QString grund;
    const auto daten = DateiText(sendung.datei, grund);
    if (!daten) {
        g.ergebnis.fehler = grund;
        fertig(g);
        return;
    }
    // Shared so that each callback in the chain works on one result, which stays alive until the
    // last callback has run.
    auto stand = std::make_shared<Gesendet>(g);
    // `client` is captured by reference, so it must live until the logout has answered.
    client.Login(sendung.zugang, [&client, sendung, stand, daten, art, fertig](const Ergebnis& login) {
        if (!login.ok) {
            stand->ergebnis = login;
            // `angefragt` tells whether the portal answered at all, even when the login failed.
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
    // An empty session address stops the build before the upload address or the maker's id is
    // checked.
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
