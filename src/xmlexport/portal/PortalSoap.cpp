// Writing and reading the portal's SOAP messages.

#include "PortalSoap.h"

#include <QXmlStreamReader>
#include <QStringList>
#include <QXmlStreamWriter>
#include <iterator>

namespace portal {

namespace {

// Anfrage binds this namespace to "soapenv", and AntwortLesen accepts an answer only when its
// first element is an Envelope in it.
const char* const kSoapNs = "http://schemas.xmlsoap.org/soap/envelope/";

// OperationNamed searches this table. Each entry pairs an operation with its request namespace,
// its SOAPAction and its request element.
const Operation kOperationen[] = {
    {"login", Dienst::Session, "https://finanzonline.bmf.gv.at/fon/ws/session", "login", "loginRequest"},
    {"logout", Dienst::Session, "https://finanzonline.bmf.gv.at/fon/ws/session", "logout", "logoutRequest"},
    {"upload", Dienst::Upload, "https://finanzonline.bmf.gv.at/fon/ws/fileupload", "upload", "fileuploadRequest"},
};

// A failure with only `fehler` set, so `ok` is false, `rc` is empty and `beantwortet` is false
// until the caller sets it.
Ergebnis Fehler(const QString& text)
{
    Ergebnis e;
    e.fehler = text;
    return e;
}

const QString kUnlesbar = QStringLiteral("Die Antwort des Portals konnte nicht gelesen werden.");

QString HttpStatusText(int httpStatus)
{
    return QStringLiteral("Das Portal hat mit dem HTTP-Status %1 geantwortet.").arg(httpStatus);
}

// A body that is no SOAP message: a web server's error page in plain text names the status (and
// its short text), since "unreadable" would hide that the portal refused the request.
Ergebnis KeinSoap(const QByteArray& body, int httpStatus)
{
    // Below 300 the server claimed success, so a body that is not SOAP is simply unreadable. From
    // 300 on, a short plain body is shown, for example status 503 with "Service Unavailable".
    if (httpStatus < 300)
        return Fehler(kUnlesbar);
    const QString text = QString::fromUtf8(body).simplified();
    // An empty body, one over 200 characters after simplifying, or one with markup is not shown;
    // only the status is named.
    if (text.isEmpty() || text.size() > 200 || text.contains(QLatin1Char('<')))
        return Fehler(HttpStatusText(httpStatus));
    return Fehler(QStringLiteral("Das Portal hat mit dem HTTP-Status %1 geantwortet: %2").arg(httpStatus).arg(text));
}

}  // namespace

const Operation& OperationNamed(const char* name)
{
    for (const Operation& op : kOperationen)
        if (qstrcmp(op.name, name) == 0)
            return op;
    // Rufe passes only the three names in kOperationen.
    Q_UNREACHABLE();
}

QByteArray Anfrage(const Operation& op, const QList<QPair<QString, QString>>& felder)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared before the first element, both prefixes go on the Envelope, and the inner elements
    // reuse them.
    w.writeNamespace(QLatin1String(kSoapNs), QStringLiteral("soapenv"));
    w.writeNamespace(QLatin1String(op.ns), QStringLiteral("ns"));
    w.writeStartElement(QLatin1String(kSoapNs), QStringLiteral("Envelope"));
    w.writeStartElement(QLatin1String(kSoapNs), QStringLiteral("Body"));
    w.writeStartElement(QLatin1String(op.ns), QLatin1String(op.anfrage));
    for (const auto& [name, wert] : felder) {
        w.writeStartElement(QLatin1String(op.ns), name);
        // A reader turns a raw CR (of the CR LF the exports end their lines with) into LF; as a
        // character reference it arrives, so the file reaches the portal byte for byte.
        const QStringList stuecke = wert.split(QLatin1Char('\r'));
        // Each CR between pieces is written as the reference "&#13;". For example, "a\r\nb" is
        // written as "a", then "&#13;", then "\nb".
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            if (i > 0)
                w.writeEntityReference(QStringLiteral("#13"));
            w.writeCharacters(stuecke[i]);
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    return out;
}

Ergebnis AntwortLesen(const QByteArray& body, int httpStatus)
{
    if (body.trimmed().isEmpty()) {
        return Fehler(httpStatus >= 300 ? HttpStatusText(httpStatus)
                                        : QStringLiteral("Das Portal hat eine leere Antwort gesendet."));
    }
    QXmlStreamReader r(body);
    bool envelope = false;
    bool fault = false;
    QString faultstring;
    std::optional<QString> rc;
    QString msg;
    QString id;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = r.name();
        if (!envelope) {
            // The first element: a page of the web server (a maintenance page) is no answer.
            if (name.compare(u"html", Qt::CaseInsensitive) == 0)
                return Fehler(QStringLiteral("Das Portal hat statt einer Antwort eine Webseite gesendet; "
                                             "es ist vermutlich gerade nicht erreichbar."));
            // Any other first element, or an Envelope in another namespace, is not a SOAP answer.
            if (name != u"Envelope" || r.namespaceUri() != QLatin1String(kSoapNs))
                return KeinSoap(body, httpStatus);
            envelope = true;
            continue;
        }
        // Children are matched by local name at any depth and in any namespace, and a repeated
        // name keeps its last value.
        if (name == u"Fault")
            fault = true;
        else if (name == u"faultstring")
            faultstring = r.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (name == u"rc")
            rc = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (name == u"msg")
            msg = r.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (name == u"id")
            id = r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // A parse error after a valid Envelope also ends here, so a truncated answer fails even when
    // `rc` was already read.
    if (r.hasError() || !envelope) {
        // An HTML page that is no well-formed XML ends here too.
        if (body.contains("<html") || body.contains("<HTML"))
            return Fehler(QStringLiteral("Das Portal hat statt einer Antwort eine Webseite gesendet; "
                                         "es ist vermutlich gerade nicht erreichbar."));
        return KeinSoap(body, httpStatus);
    }
    // A fault comes before the HTTP status, so a fault carried by a status 500 is reported with
    // its faultstring.
    if (fault)
        return Fehler(QStringLiteral("Das Portal hat die Anfrage abgewiesen: %1").arg(faultstring.trimmed()));
    if (httpStatus >= 300)
        return Fehler(HttpStatusText(httpStatus));
    Ergebnis e;
    e.msg = msg;
    e.id = id;
    bool zahl = false;
    // A missing `rc` leaves `zahl` false, so an answer without one fails just as a non-numeric
    // value like "abc" does.
    const int wert = rc ? rc->toInt(&zahl) : 0;
    if (!zahl) {
        e.fehler = QStringLiteral("Die Antwort des Portals enthält keinen gültigen Rückgabewert.");
        return e;
    }
    e.rc = wert;
    // Any `rc` other than 0 fails. The portal's `msg`, when present, stays the text Ergebnis::Text
    // shows.
    e.ok = wert == 0;
    if (!e.ok && msg.isEmpty())
        e.fehler = QStringLiteral("Das Portal hat die Übertragung mit dem Rückgabewert %1 abgelehnt.").arg(wert);
    return e;
}

}  // namespace portal
