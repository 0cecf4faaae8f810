// The L1 document: the groups always (the children's block only with children), the fixed
// elements always, a value element only when it holds a value; ISO-8859-1 with its declaration.

#include "clsL1XML.h"

namespace {

using xmlschreiber::Element;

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
    const std::tuple<const char*, const QString K::*, const char*> felder[] = {
        {"FAMNAME", &K::FAMNAME, ""},       {"VORNAME", &K::VORNAME, ""},       {"VNRKIN_K", &K::VNRKIN_K, ""},
        {"GEBKIN_K", &K::GEBKIN_K, "datum"}, {"EUROKV", &K::EUROKV, ""},         {"KIF220", &K::KIF220, ""},
        {"KIF132", &K::KIF132, ""},          {"KIFNHAUS", &K::KIFNHAUS, ""},     {"ALIM_K_A", &K::ALIM_K_A, "monat"},
        {"ALIM_K_E", &K::ALIM_K_E, "monat"}, {"UNTAUSL", &K::UNTAUSL, "kz"},     {"AUSL_K_A", &K::AUSL_K_A, "monat"},
        {"AUSL_K_E", &K::AUSL_K_E, "monat"}, {"AUSKIB", &K::AUSKIB, "kz"},       {"AGBEL_K", &K::AGBEL_K, "kz"},
        {"KOSTRA_K", &K::KOSTRA_K, ""},      {"MMBERU_K", &K::MMBERU_K, ""},     {"PLZ_K", &K::PLZ_K, ""},
        {"STAAT_K", &K::STAAT_K, ""},        {"BEHINPAS_K", &K::BEHINPAS_K, ""}, {"KOERPER_K", &K::KOERPER_K, ""},
        {"DIAET_K_Z", &K::DIAET_K_Z, ""},    {"DIAET_K_G", &K::DIAET_K_G, ""},   {"DIAET_K_M", &K::DIAET_K_M, ""},
        {"FBERH_K_A", &K::FBERH_K_A, "monat"}, {"FBERH_K_E", &K::FBERH_K_E, "monat"}, {"PFLEGE_K", &K::PFLEGE_K, "kz"},
        {"PFLEGE_K_A", &K::PFLEGE_K_A, "monat"}, {"PFLEGE_K_E", &K::PFLEGE_K_E, "monat"}, {"KZ28_K", &K::KZ28_K, "kz"},
        {"KZ71_K", &K::KZ71_K, "kz"},        {"KZ29_K", &K::KZ29_K, "kz"},       {"NVSTAGZ", &K::NVSTAGZ, "kz"},
    };
    for (const auto& [name, feld, typ] : felder)
        if (!clsL1XML::IstLeerString(k.*feld))
            e.Kind(QLatin1String(name), k.*feld, QLatin1String(typ));
}

}  // namespace

xmlschreiber::Element clsL1XML::Dokument() const
{
    Element wurzel = Kopf();
    Element& e = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
    e.Attribut(xmlschreiber::kXmlArt, QStringLiteral("L1"));
    e.Kind(QStringLiteral("SATZNR"), SatzNr());
    Element& allgemein = e.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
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
    return xmlschreiber::Latin1(wurzel);
}
