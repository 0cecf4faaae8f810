// The portal's SOAP messages: the requests as written, the answers read whole.

#include "PortalSoap.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QByteArray Soap(const char* inhalt)
{
    // Wraps a body fragment in a SOAP 1.1 envelope, with the envelope namespace under the prefix
    // s.
    return QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>")
           + inhalt + "</s:Body></s:Envelope>";
}

TEST(PortalSoap, AnswersReadWhole)
{
    const QString html = QStringLiteral("Das Portal hat statt einer Antwort eine Webseite gesendet; es ist vermutlich gerade nicht erreichbar.");
    const QString unlesbar = QStringLiteral("Die Antwort des Portals konnte nicht gelesen werden.");
    // Only status 200 with return code 0 is ok. A non-200 status outranks a readable SOAP body
    // that is not a fault. Plain text counts as an answer only with an error status. HTML, blank
    // text, a cut-off document and an envelope outside the SOAP namespace each get their own
    // message.
    const struct {
        QByteArray body;
        int status;
        bool ok;
        std::optional<int> rc;
        QString text;
    } faelle[] = {
        {Soap("<r xmlns=\"urn:x\"><id>S1</id><rc>0</rc><msg>Gut.</msg></r>"), 200, true, 0, "Gut."},
        {Soap("<r><rc>-4</rc><msg>Zugangsdaten falsch.</msg></r>"), 200, false, -4, "Zugangsdaten falsch."},
        // The message before the code: read whole first, so a failure stays one.
        {Soap("<r><msg>Schemafehler.</msg><rc>-2</rc></r>"), 200, false, -2, "Schemafehler."},
        {Soap("<r><rc>-7</rc></r>"), 200, false, -7, "Das Portal hat die Übertragung mit dem Rückgabewert -7 abgelehnt."},
        {Soap("<r><msg>Bearbeitet.</msg></r>"), 200, false, std::nullopt, "Bearbeitet."},
        {Soap("<r><rc>null</rc></r>"), 200, false, std::nullopt, "Die Antwort des Portals enthält keinen gültigen Rückgabewert."},
        {Soap("<s:Fault><faultcode>s:Server</faultcode><faultstring> Dienstfehler </faultstring></s:Fault>"), 500, false,
         std::nullopt, "Das Portal hat die Anfrage abgewiesen: Dienstfehler"},
        // A web server's error in plain text names its status; the same text with 200 is no answer.
        {"Internal Server Error\r\n", 500, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 500 geantwortet: Internal Server Error"},
        {"Service Unavailable", 503, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 503 geantwortet: Service Unavailable"},
        {"Internal Server Error", 200, false, std::nullopt, unlesbar},
        {Soap("<r><rc>0</rc>").left(120), 502, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 502 geantwortet."},
        {"", 500, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 500 geantwortet."},
        {Soap("<r><rc>0</rc></r>"), 503, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 503 geantwortet."},
        {"<html><body><h1>Wartung</h1></body></html>", 200, false, std::nullopt, html},
        {"<HTML><BODY>Wartung<BR></BODY></HTML>", 200, false, std::nullopt, html},
        {"  \r\n", 200, false, std::nullopt, "Das Portal hat eine leere Antwort gesendet."},
        {Soap("<r><rc>0</rc>").left(120), 200, false, std::nullopt, unlesbar},
        {"<Envelope><Body><rc>0</rc></Body></Envelope>", 200, false, std::nullopt, unlesbar},
    };
    for (const auto& f : faelle) {
        // AntwortLesen gives the ok flag, the return code if one was readable, and Text(), the
        // message shown to the user.
        const portal::Ergebnis e = portal::AntwortLesen(f.body, f.status);
        EXPECT_EQ(e.ok, f.ok) << f.body.constData();
        EXPECT_EQ(e.rc, f.rc) << f.body.constData();
        EXPECT_EQ(e.Text(), f.text) << f.body.constData();
    }
    // The id element of a successful answer is kept as well.
    EXPECT_EQ(portal::AntwortLesen(Soap("<r><id>S1</id><rc>0</rc></r>"), 200).id, QStringLiteral("S1"));
}

// Each operation's element, namespace and SOAPAction, as the portal's services take them.
TEST(PortalSoap, OperationsOfTheSessionAndFileUploadServices)
{
    const struct {
        const char* name;
        const char* ns;
        const char* anfrage;
        const char* soapAction;
    } faelle[] = {
        {"login", "https://finanzonline.bmf.gv.at/fon/ws/session", "loginRequest", "login"},
        {"logout", "https://finanzonline.bmf.gv.at/fon/ws/session", "logoutRequest", "logout"},
        {"upload", "https://finanzonline.bmf.gv.at/fon/ws/fileupload", "fileuploadRequest", "upload"},
    };
    for (const auto& f : faelle) {
        // OperationNamed looks up the fixed entry for the name and returns it by reference.
        const portal::Operation& op = portal::OperationNamed(f.name);
        EXPECT_STREQ(op.ns, f.ns) << f.name;
        EXPECT_STREQ(op.anfrage, f.anfrage) << f.name;
        EXPECT_STREQ(op.soapAction, f.soapAction) << f.name;
    }
}

TEST(PortalSoap, RequestsCarryTheFieldsInTheOperationsNamespace)
{
    const portal::Operation& op = portal::OperationNamed("upload");
    // The file's text as the exports write it: CR LF line ends, markup, a character beyond Latin-1.
    const QString datei = QStringLiteral("<?xml version=\"1.0\"?>\r\n<a>&amp;\r\n\t\u00e4\u20ac</a>\r\n");
    // The fields become child elements of the operation's request element in the given order. An
    // empty value still gives an element.
    const QByteArray anfrage = portal::Anfrage(op, {{"tid", "1"}, {"art", "U30"}, {"data", datei}, {"leer", ""}});
    QXmlStreamReader r(anfrage);
    QStringList gelesen;
    // Every start element is recorded. Fields in the operation's namespace are listed as
    // name=text, all others as namespace and name, so the list checks nesting, order and
    // namespaces at once.
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString ns = r.namespaceUri().toString();
        const QString name = r.name().toString();
        // The request element shares the operation's namespace, so it is excluded here and listed
        // by namespace instead.
        if (ns == QLatin1String(op.ns) && name != QLatin1String(op.anfrage))
            gelesen << name + "=" + r.readElementText();
        else
            gelesen << ns + " " + name;
    }
    ASSERT_FALSE(r.hasError());
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/ ");
    // An XML reader turns literal CR LF into LF. The CRs in "data=" can only come back if the
    // request writes them escaped, along with the markup and the euro sign.
    EXPECT_EQ(gelesen, (QStringList{soap + "Envelope", soap + "Body",
                                    "https://finanzonline.bmf.gv.at/fon/ws/fileupload fileuploadRequest", "tid=1",
                                    "art=U30", "data=" + datei, "leer="}));
}

}  // namespace
