#include "XmlSchreiber.h"

namespace xmlschreiber {

Dokument::Dokument() : puffer_(&bytes_)
{
    puffer_.open(QIODevice::WriteOnly);
    writer_.setDevice(&puffer_);
    writer_.setAutoFormatting(true);
    writer_.setAutoFormattingIndent(-1);   // one tab per level
    writer_.writeStartDocument();
}

void Dokument::Element(const QString& name, const QString& text, const QString& typ)
{
    writer_.writeStartElement(name);
    if (!typ.isEmpty())
        writer_.writeAttribute(QStringLiteral("type"), typ);
    writer_.writeCharacters(text);
    writer_.writeEndElement();
}

QByteArray Dokument::Fertig()
{
    writer_.writeEndDocument();
    puffer_.close();
    QByteArray text = bytes_;
    text.replace("\n", "\r\n");
    if (!text.endsWith("\r\n"))
        text.append("\r\n");
    return text;
}

void SchreibeKopf(Dokument& d, const InfoDaten& info)
{
    QXmlStreamWriter& w = d.w();
    w.writeStartElement(QStringLiteral("ERKLAERUNGS_UEBERMITTLUNG"));
    w.writeStartElement(QStringLiteral("INFO_DATEN"));
    d.Element(QStringLiteral("ART_IDENTIFIKATIONSBEGRIFF"), QStringLiteral("FASTNR"));
    if (!info.IDENTIFIKATIONSBEGRIFF.isEmpty())
        d.Element(QStringLiteral("IDENTIFIKATIONSBEGRIFF"), info.IDENTIFIKATIONSBEGRIFF);
    d.Element(QStringLiteral("PAKET_NR"), info.PAKET_NR);
    d.Element(QStringLiteral("DATUM_ERSTELLUNG"), info.Erstellung.date().toString(QStringLiteral("yyyy-MM-dd")),
              kXmlTypDatum);
    d.Element(QStringLiteral("UHRZEIT_ERSTELLUNG"), info.Erstellung.time().toString(QStringLiteral("HH:mm:ss")),
              kXmlTypUhrzeit);
    d.Element(QStringLiteral("ANZAHL_ERKLAERUNGEN"), info.ANZAHL_ERKLAERUNGEN);
    w.writeEndElement();
}

}  // namespace xmlschreiber
