#pragma once
// The check of a written XML document against its schema, with libxml2. Nothing is fetched from
// the network and no entity is expanded: the schema and the document are read from memory as
// they are. The reasons are German and name the line of the first fault.
//
// A compiled schema is kept under the schema file's whole text, so an edited file is compiled
// anew: compiling E6.xsd takes some 300 ms, checking an E6 document some 10 ms, and an export
// checks its schema twice. With PELLINOR_CACHE_CHECK=1 every check is made again with a newly
// compiled schema (CacheCheck::Pure::Schema).

#include <QByteArray>
#include <QString>
#include <memory>

class XsdPruefung {
public:
    // Reads and compiles the schema file; Geladen() tells whether that worked.
    explicit XsdPruefung(const QString& xsdPfad);
    ~XsdPruefung();
    XsdPruefung(const XsdPruefung&) = delete;
    XsdPruefung& operator=(const XsdPruefung&) = delete;

    bool Geladen() const;
    // Why the schema could not be used ("" when it could).
    QString Ladefehler() const { return ladefehler_; }
    // True when the document is well-formed and valid; otherwise the reason.
    bool Pruefe(const QByteArray& dokument, QString& grund) const;

    // One call: reads the schema and checks the document.
    static bool PruefeDatei(const QByteArray& dokument, const QString& xsdPfad, QString& grund);

private:
    struct Schema;
    static std::shared_ptr<const Schema> Kompiliere(const QByteArray& text, const QString& name, QString& fehler);
    static bool PruefeMit(const Schema& schema, const QByteArray& dokument, QString& grund);
    std::shared_ptr<const Schema> schema_;
    bool ausDemSpeicher_ = false;   // schema_ was compiled before, from text_
    QByteArray text_;
    QString name_;
    QString ladefehler_;
};
