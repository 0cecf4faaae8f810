// The portal's SOAP messages: the requests as written, the answers read whole.

#include "PortalSoap.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QByteArray Soap(const char* inhalt)
{
    return QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>")
           + inhalt + "</s:Body></s:Envelope>";
}

TEST(PortalSoap, AnswersReadWhole)
{
    const QString html = QStringLiteral("Das Portal hat statt einer Antwort eine Webseite gesendet; es ist vermutlich gerade nicht erreichbar.");
    const QString unlesbar = QStringLiteral("Die Antwort des Portals konnte nicht gelesen werden.");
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
        {"Internal Server Error", 500, false, std::nullopt, unlesbar},
        {"", 500, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 500 geantwortet."},
        {Soap("<r><rc>0</rc></r>"), 503, false, std::nullopt, "Das Portal hat mit dem HTTP-Status 503 geantwortet."},
        {"<html><body><h1>Wartung</h1></body></html>", 200, false, std::nullopt, html},
        {"<HTML><BODY>Wartung<BR></BODY></HTML>", 200, false, std::nullopt, html},
        {"  \r\n", 200, false, std::nullopt, "Das Portal hat eine leere Antwort gesendet."},
        {Soap("<r><rc>0</rc>").left(120), 200, false, std::nullopt, unlesbar},
        {"<Envelope><Body><rc>0</rc></Body></Envelope>", 200, false, std::nullopt, unlesbar},
    };
    for (const auto& f : faelle) {
        const portal::Ergebnis e = portal::AntwortLesen(f.body, f.status);
        EXPECT_EQ(e.ok, f.ok) << f.body.constData();
        EXPECT_EQ(e.rc, f.rc) << f.body.constData();
        EXPECT_EQ(e.Text(), f.text) << f.body.constData();
    }
    EXPECT_EQ(portal::AntwortLesen(Soap("<r><id>S1</id><rc>0</rc></r>"), 200).id, QStringLiteral("S1"));
}

TEST(PortalSoap, RequestsCarryTheFieldsInTheOperationsNamespace)
{
    const portal::Operation& op = portal::OperationNamed("upload");
    const QByteArray anfrage = portal::Anfrage(op, {{"tid", "1"}, {"art", "U30"}, {"data", "<a>&</a>"}});
    QXmlStreamReader r(anfrage);
    QStringList gelesen;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString ns = r.namespaceUri().toString();
        const QString name = r.name().toString();
        if (ns == QLatin1String(op.ns) && name != QLatin1String(op.anfrage))
            gelesen << name + "=" + r.readElementText();
        else
            gelesen << name;
    }
    ASSERT_FALSE(r.hasError());
    EXPECT_EQ(gelesen, (QStringList{"Envelope", "Body", "upload", "tid=1", "art=U30", "data=<a>&</a>"}));
}

}  // namespace
