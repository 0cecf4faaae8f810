/*
 * Checks a written document against an XSD with libxml2. The constructor reads the schema file and
 * either compiles it through Kompiliere or takes a schema compiled earlier from the same text out
 * of a static table. Pruefe then validates each document in PruefeMit. Every libxml2 call runs
 * inside an Umleitung, which silences generic output and sends structured errors to a Sammler, and
 * Zusammen joins them into the German reason. When CacheCheck is on, a check made with a cached
 * schema is repeated with a freshly compiled one, and any difference is reported.
 */
#include "XsdPruefung.h"

#include "CacheCheck.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace {

// Collects libxml2's messages of one call instead of letting them reach standard error.
struct Sammler {
    // Holds at most five texts; later errors of the same call are dropped by SammleStrukturiert.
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

// The handler setters used below take a function with a non-const error pointer; this forwards to
// the const version so both paths collect alike.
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
    // Clears both handlers when the scope ends, so no later libxml2 call writes into a Sammler
    // that no longer exists.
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

std::shared_ptr<const XsdPruefung::Schema> XsdPruefung::Kompiliere(const QByteArray& text, const QString& name,
                                                                   QString& fehler)
{
    Sammler s;
    Umleitung u(s);
    xmlDocPtr doc = xmlReadMemory(text.constData(), static_cast<int>(text.size()), name.toUtf8().constData(), nullptr,
                                  kLeseOptionen);
    if (!doc) {
        fehler = QStringLiteral("Die Schemadatei %1 ist fehlerhaft: %2").arg(name, Zusammen(s, QStringLiteral("nicht lesbar")));
        return nullptr;
    }
    xmlSchemaParserCtxtPtr ctx = xmlSchemaNewDocParserCtxt(doc);
    xmlSchemaSetParserStructuredErrors(ctx, SammleStrukturiertVeraenderlich, &s);
    xmlSchemaPtr schema = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    xmlFreeDoc(doc);
    if (!schema) {
        fehler = QStringLiteral("Die Schemadatei %1 ist fehlerhaft: %2")
                     .arg(name, Zusammen(s, QStringLiteral("kein gültiges Schema")));
        return nullptr;
    }
    // The holder frees the schema when the last owner lets go: the table and every XsdPruefung
    // built from the same text share it.
    auto kompiliert = std::make_shared<Schema>();
    kompiliert->schema = schema;
    return kompiliert;
}

XsdPruefung::XsdPruefung(const QString& xsdPfad) : name_(QFileInfo(xsdPfad).fileName())
{
    // Prepares libxml2 before the first parse; calling it again does no harm.
    xmlInitParser();
    QFile f(xsdPfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ladefehler_ = QStringLiteral("Die Schemadatei %1 fehlt oder kann nicht gelesen werden.").arg(name_);
        return;
    }
    const QByteArray text = f.readAll();
    // The schemas compiled so far, under their files' texts; the program writes a few.
    static QHash<QByteArray, std::shared_ptr<const Schema>> kompiliert;
    // The table is keyed by the whole text, so a schema file changed by a single byte misses and
    // is compiled anew. A hit keeps text_, so that Pruefe can recompile it for the comparison.
    if (const auto k = kompiliert.constFind(text); k != kompiliert.constEnd()) {
        schema_ = *k;
        ausDemSpeicher_ = true;
        text_ = text;
        return;
    }
    // A failed compile is not stored, so each new XsdPruefung for that text tries again and sets
    // ladefehler_ again.
    schema_ = Kompiliere(text, name_, ladefehler_);
    if (schema_)
        kompiliert.insert(text, schema_);
}

XsdPruefung::~XsdPruefung() = default;

bool XsdPruefung::Geladen() const
{
    return schema_ != nullptr;
}

bool XsdPruefung::PruefeMit(const Schema& schema, const QByteArray& dokument, QString& grund)
{
    Sammler s;
    Umleitung u(s);
    xmlDocPtr doc = xmlReadMemory(dokument.constData(), static_cast<int>(dokument.size()), "dokument.xml",
                                  nullptr, kLeseOptionen);
    if (!doc) {
        grund = QStringLiteral("Das Dokument ist kein wohlgeformtes XML: %1")
                    .arg(Zusammen(s, QStringLiteral("nicht lesbar")));
        return false;
    }
    xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(schema.schema);
    xmlSchemaSetValidStructuredErrors(ctx, SammleStrukturiertVeraenderlich, &s);
    // Returns 0 for a valid document, a positive code for a schema fault and a negative one for an
    // internal error. Both nonzero cases count as invalid.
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

bool XsdPruefung::Pruefe(const QByteArray& dokument, QString& grund) const
{
    // Without a schema, the load error is the reason (for example, the missing-file text) and the
    // document is never read.
    if (!schema_) {
        grund = ladefehler_;
        return false;
    }
    const bool gueltig = PruefeMit(*schema_, dokument, grund);
    // Only a schema taken from the table is rechecked, since one this object compiled itself is
    // already fresh. A different verdict, or a different reason for two failures, is reported with
    // each side as "gültig" or its reason. A failed fresh compile adds its error text.
    if (ausDemSpeicher_ && CacheCheck::On()) {
        QString fehler, frischerGrund;
        const std::shared_ptr<const Schema> frisch = Kompiliere(text_, name_, fehler);
        const bool frischGueltig = frisch && PruefeMit(*frisch, dokument, frischerGrund);
        if (frischGueltig != gueltig || (!gueltig && frischerGrund != grund))
            CacheCheck::Differs(CacheCheck::Pure::Schema, name_, gueltig ? QStringLiteral("gültig") : grund,
                                frischGueltig ? QStringLiteral("gültig") : frischerGrund + fehler);
    }
    return gueltig;
}

// Builds a checker for each call, so every call reads the schema file and goes through the table
// lookup.
bool XsdPruefung::PruefeDatei(const QByteArray& dokument, const QString& xsdPfad, QString& grund)
{
    const XsdPruefung p(xsdPfad);
    return p.Pruefe(dokument, grund);
}
