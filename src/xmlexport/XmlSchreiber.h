#pragma once
// The frame every XML file of the program shares: the laid-out writer (one element a line, one
// tab per level, CR LF, UTF-8 with declaration) and the header block INFO_DATEN of the root
// ERKLAERUNGS_UEBERMITTLUNG.

#include <QByteArray>
#include <QBuffer>
#include <QDateTime>
#include <QString>
#include <QXmlStreamWriter>

namespace xmlschreiber {

// Words of the portal's files, spelt as the portal spells them.
inline const QString kXmlArt = QStringLiteral("art");
inline const QString kXmlTypDatum = QStringLiteral("datum");
inline const QString kXmlTypUhrzeit = QStringLiteral("uhrzeit");
inline const QString kXmlTypBetrag = QStringLiteral("kz");

struct InfoDaten {
    QString IDENTIFIKATIONSBEGRIFF;   // "" writes no element
    QString PAKET_NR = QStringLiteral("1");
    QDateTime Erstellung;
    QString ANZAHL_ERKLAERUNGEN = QStringLiteral("1");
};

// A writer into a buffer, laid out. Fertig() ends the document and gives its bytes with CR LF
// line ends; the values written must hold no line break (the callers make them one line).
class Dokument {
public:
    Dokument();
    QXmlStreamWriter& w() { return writer_; }
    // An element with text, and an optional "type" attribute.
    void Element(const QString& name, const QString& text, const QString& typ = QString());
    QByteArray Fertig();

private:
    QByteArray bytes_;
    QBuffer puffer_;
    QXmlStreamWriter writer_;
};

// Starts the root and writes INFO_DATEN; the caller writes its ERKLAERUNG elements and ends the
// root with Fertig().
void SchreibeKopf(Dokument& d, const InfoDaten& info);

}  // namespace xmlschreiber
