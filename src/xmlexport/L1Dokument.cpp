// The L1 document: the groups always (the children's block only with children), the fixed
// elements always, a value element only when it holds a value; ISO-8859-1 with its declaration.

#include "clsL1XML.h"

namespace {

using xmlschreiber::Element;

// Goes through every property in l1 table order and keeps those whose group is exactly name. Their
// element order is therefore the table's order. A value that IstLeerString judges empty adds no
// element.
void Blaetter(const clsL1XML& w, Element& gruppe, const char* name)
{
    for (int i = 0; i < l1::kAnzahl; ++i) {
        const auto e = static_cast<l1::Eig>(i);
        const l1::Zeile& z = l1::Eigenschaft(e);
        if (qstrcmp(z.Gruppe, name) != 0)
            continue;
        const QString wert = w.Wert(e);
        if (!clsL1XML::IstLeerString(wert))
            gruppe.Kind(QLatin1String(z.Element), wert, QLatin1String(z.Typ));
    }
}

// The group element is always created, even when none of its leaves holds a value.
Element& Gruppe(const clsL1XML& w, Element& eltern, const char* name)
{
    Element& g = eltern.Kind(QLatin1String(name));
    Blaetter(w, g, name);
    return g;
}

void SchreibeKind(Element& block, const clsL1XML::KindAngaben& k)
{
    Element& e = block.Kind(QStringLiteral("KIND_ANGABEN"));
    using K = clsL1XML::KindAngaben;
    using namespace xmlschreiber;
    // The empty string stands for "no type". The tuple references point to it and to the type
    // constants, all of which outlive the loop.
    const QString kein;
    const std::tuple<const char*, const QString K::*, const QString&> felder[] = {
        {"FAMNAME", &K::FAMNAME, kein},
        {"VORNAME", &K::VORNAME, kein},
        {"VNRKIN_K", &K::VNRKIN_K, kein},
        {"GEBKIN_K", &K::GEBKIN_K, kXmlTypDatum},
        {"EUROKV", &K::EUROKV, kein},
        {"KIF220", &K::KIF220, kein},
        {"KIF132", &K::KIF132, kein},
        {"KIFNHAUS", &K::KIFNHAUS, kein},
        {"ALIM_K_A", &K::ALIM_K_A, kXmlTypMonat},
        {"ALIM_K_E", &K::ALIM_K_E, kXmlTypMonat},
        {"UNTAUSL", &K::UNTAUSL, kXmlTypBetrag},
        {"AUSL_K_A", &K::AUSL_K_A, kXmlTypMonat},
        {"AUSL_K_E", &K::AUSL_K_E, kXmlTypMonat},
        {"AUSKIB", &K::AUSKIB, kXmlTypBetrag},
        {"AGBEL_K", &K::AGBEL_K, kXmlTypBetrag},
        {"KOSTRA_K", &K::KOSTRA_K, kein},
        {"MMBERU_K", &K::MMBERU_K, kein},
        {"PLZ_K", &K::PLZ_K, kein},
        {"STAAT_K", &K::STAAT_K, kein},
        {"BEHINPAS_K", &K::BEHINPAS_K, kein},
        {"KOERPER_K", &K::KOERPER_K, kein},
        {"DIAET_K_Z", &K::DIAET_K_Z, kein},
        {"DIAET_K_G", &K::DIAET_K_G, kein},
        {"DIAET_K_M", &K::DIAET_K_M, kein},
        {"FBERH_K_A", &K::FBERH_K_A, kXmlTypMonat},
        {"FBERH_K_E", &K::FBERH_K_E, kXmlTypMonat},
        {"PFLEGE_K", &K::PFLEGE_K, kXmlTypBetrag},
        {"PFLEGE_K_A", &K::PFLEGE_K_A, kXmlTypMonat},
        {"PFLEGE_K_E", &K::PFLEGE_K_E, kXmlTypMonat},
        {"KZ28_K", &K::KZ28_K, kXmlTypBetrag},
        {"KZ71_K", &K::KZ71_K, kXmlTypBetrag},
        {"KZ29_K", &K::KZ29_K, kXmlTypBetrag},
        {"NVSTAGZ", &K::NVSTAGZ, kXmlTypBetrag},
    };
    // The array order fixes the order of the child's elements, and empty fields are left out.
    for (const auto& [name, feld, typ] : felder)
        if (!clsL1XML::IstLeerString(k.*feld))
            e.Kind(QLatin1String(name), k.*feld, typ);
}

}  // namespace

xmlschreiber::Element clsL1XML::Dokument() const
{
    Element wurzel = Kopf();
    Element& e = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
    e.Attribut(xmlschreiber::kXmlArt, QStringLiteral("L1"));
    e.Kind(QStringLiteral("SATZNR"), SatzNr());
    Element& allgemein = e.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
    // ANBRINGEN, ZR and FASTNR are always written ahead of the table's leaves of the same group.
    allgemein.Kind(QStringLiteral("ANBRINGEN"), QStringLiteral("L1"));
    allgemein.Kind(QStringLiteral("ZR"), ZR());
    allgemein.Kind(QStringLiteral("FASTNR"), FASTNR());
    Blaetter(*this, allgemein, "ALLGEMEINE_DATEN");
    Gruppe(*this, e, "SONDERAUSGABEN");
    Gruppe(*this, e, "WERBUNGSKOSTEN");
    Element& belastungen = e.Kind(QStringLiteral("AUSSERGEWOEHNLICHE_BELASTUNGEN"));
    Gruppe(*this, belastungen, "ALLGEMEIN");
    Element& behinderung = belastungen.Kind(QStringLiteral("BEHINDERUNG"));
    Gruppe(*this, behinderung, "BEHINDERUNG_STEUERPFLICHTIGER");
    Gruppe(*this, behinderung, "BEHINDERUNG_PARTNER");
    // Children are numbered from 1 here. Each goes through Get_KIND_AUSBILDUNG_BEHINDERUNG, so its
    // yes/no fields are converted on output.
    if (AnzahlKinder() > 0) {
        Element& block = belastungen.Kind(QStringLiteral("KIND_AUSBILDUNG_BEHINDERUNG"));
        for (int i = 1; i <= AnzahlKinder(); ++i)
            SchreibeKind(block, Get_KIND_AUSBILDUNG_BEHINDERUNG(i));
    }
    Gruppe(*this, e, "FREIBETRAGSBESCHEID");
    Gruppe(*this, e, "INTERNATIONAL");
    return wurzel;
}

QByteArray clsL1XML::Kodiere(const xmlschreiber::Element& wurzel) const
{
    // The tree is encoded as Latin-1 with a matching declaration.
    return xmlschreiber::Latin1(wurzel);
}
