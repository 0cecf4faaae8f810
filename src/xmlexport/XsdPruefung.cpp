#include "XsdPruefung.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace {

// Collects libxml2's messages of one call instead of letting them reach standard error.
struct Sammler {
    QStringList meldungen;
};

void SammleStrukturiert(void* ctx, const xmlError* fehler)
{
    auto* s = static_cast<Sammler*>(ctx);
    if (!fehler || s->meldungen.size() >= 5)
        return;
    QString text = QString::fromUtf8(fehler->message ? fehler->message : "").trimmed();
    if (fehler->line > 0)
        text = QStringLiteral("Zeile %1: %2").arg(fehler->line).arg(text);
    s->meldungen.append(text);
}

void SammleStrukturiertVeraenderlich(void* ctx, xmlError* fehler)
{
    SammleStrukturiert(ctx, fehler);
}

void Schweigen(void*, const char*, ...) {}

// Routes libxml2's messages into a collector for the lifetime of a scope.
class Umleitung {
public:
    explicit Umleitung(Sammler& s)
    {
        xmlSetGenericErrorFunc(nullptr, Schweigen);
        xmlSetStructuredErrorFunc(&s, SammleStrukturiertVeraenderlich);
    }
    ~Umleitung()
    {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
    }
};

// Network off; entities stay as they are (no XML_PARSE_NOENT), no external DTD is loaded.
constexpr int kLeseOptionen = XML_PARSE_NONET | XML_PARSE_NOWARNING;

QString Zusammen(const Sammler& s, const QString& ersatz)
{
    return s.meldungen.isEmpty() ? ersatz : s.meldungen.join(QStringLiteral("; "));
}

}  // namespace

struct XsdPruefung::Schema {
    xmlSchemaPtr schema = nullptr;
    ~Schema()
    {
        if (schema)
            xmlSchemaFree(schema);
    }
};

XsdPruefung::XsdPruefung(const QString& xsdPfad)
{
    xmlInitParser();
    QFile f(xsdPfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ladefehler_ = QStringLiteral("Die Schemadatei %1 fehlt oder kann nicht gelesen werden.")
                          .arg(QFileInfo(xsdPfad).fileName());
        return;
    }
    const QByteArray text = f.readAll();
    Sammler s;
    Umleitung u(s);
    xmlDocPtr doc = xmlReadMemory(text.constData(), static_cast<int>(text.size()),
                                  QFileInfo(xsdPfad).fileName().toUtf8().constData(), nullptr, kLeseOptionen);
    if (!doc) {
        ladefehler_ = QStringLiteral("Die Schemadatei %1 ist fehlerhaft: %2")
                          .arg(QFileInfo(xsdPfad).fileName(), Zusammen(s, QStringLiteral("nicht lesbar")));
        return;
    }
    xmlSchemaParserCtxtPtr ctx = xmlSchemaNewDocParserCtxt(doc);
    xmlSchemaSetParserStructuredErrors(ctx, SammleStrukturiertVeraenderlich, &s);
    xmlSchemaPtr schema = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    xmlFreeDoc(doc);
    if (!schema) {
        ladefehler_ = QStringLiteral("Die Schemadatei %1 ist fehlerhaft: %2")
                          .arg(QFileInfo(xsdPfad).fileName(), Zusammen(s, QStringLiteral("kein gültiges Schema")));
        return;
    }
    schema_ = std::make_unique<Schema>();
    schema_->schema = schema;
}

XsdPruefung::~XsdPruefung() = default;

bool XsdPruefung::Geladen() const
{
    return schema_ != nullptr;
}

bool XsdPruefung::Pruefe(const QByteArray& dokument, QString& grund) const
{
    if (!schema_) {
        grund = ladefehler_;
        return false;
    }
    Sammler s;
    Umleitung u(s);
    xmlDocPtr doc = xmlReadMemory(dokument.constData(), static_cast<int>(dokument.size()), "dokument.xml",
                                  nullptr, kLeseOptionen);
    if (!doc) {
        grund = QStringLiteral("Das Dokument ist kein wohlgeformtes XML: %1")
                    .arg(Zusammen(s, QStringLiteral("nicht lesbar")));
        return false;
    }
    xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(schema_->schema);
    xmlSchemaSetValidStructuredErrors(ctx, SammleStrukturiertVeraenderlich, &s);
    const int ergebnis = xmlSchemaValidateDoc(ctx, doc);
    xmlSchemaFreeValidCtxt(ctx);
    xmlFreeDoc(doc);
    if (ergebnis != 0) {
        grund = QStringLiteral("Das Dokument entspricht nicht dem Schema: %1")
                    .arg(Zusammen(s, QStringLiteral("unbekannter Fehler")));
        return false;
    }
    return true;
}

bool XsdPruefung::PruefeDatei(const QByteArray& dokument, const QString& xsdPfad, QString& grund)
{
    const XsdPruefung p(xsdPfad);
    return p.Pruefe(dokument, grund);
}
