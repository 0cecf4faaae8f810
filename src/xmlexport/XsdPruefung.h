#pragma once
// The check of a written XML document against its schema, with libxml2. Nothing is fetched from
// the network and no entity is expanded: the schema and the document are read from memory as
// they are. The reasons are German and name the line of the first fault.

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
    std::unique_ptr<Schema> schema_;
    QString ladefehler_;
};
