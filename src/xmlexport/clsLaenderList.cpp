#include "clsLaenderList.h"

void clsLaenderList::AddLine(const QString& strKuerzel, const QString& strLangbez)
{
    zeilen_.append({strKuerzel, strLangbez});
}

bool clsLaenderList::ExistsLangbez(const QString& strLangbez) const
{
    if (strLangbez.isEmpty())
        return false;
    for (const Zeile& z : zeilen_)
        if (z.langbez.compare(strLangbez, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString clsLaenderList::GetKuerzelByLangbez(const QString& strLangbez) const
{
    for (const Zeile& z : zeilen_)
        if (z.langbez.compare(strLangbez, Qt::CaseInsensitive) == 0)
            return z.kuerzel;
    return {};
}

bool clsLaenderList::ExistsKuerzel(const QString& strKuerzel) const
{
    if (strKuerzel.isEmpty())
        return false;
    for (const Zeile& z : zeilen_)
        if (z.kuerzel.compare(strKuerzel, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace modDaten {

const clsLaenderList& LaenderList()
{
    static const clsLaenderList liste = [] {
        clsLaenderList l;
        const struct {
            const char* kuerzel;
            const char* langbez;
        } zeilen[] = {
            {"ET", "Ägypten"}, {"AL", "Albanien"}, {"AND", "Andorra"}, {"RA", "Argentinien"},
            {"AUS", "Australien"}, {"B", "Belgien"}, {"BY", "Belarus"}, {"BY", "Belarus (Weißrussland)"},
            {"BIH", "Bosnien und Herzegowina"}, {"BR", "Brasilien"}, {"BG", "Bulgarien"}, {"RCH", "Chile"},
            {"TJ", "China"}, {"DK", "Dänemark"}, {"D", "Deutschland"}, {"EST", "Estland"}, {"FIN", "Finnland"},
            {"F", "Frankreich"}, {"GR", "Griechenland"}, {"GB", "Großbritannien"}, {"IND", "Indien"},
            {"IRL", "Irland"}, {"IS", "Island"}, {"IL", "Israel"}, {"I", "Italien"}, {"J", "Japan"},
            {"CDN", "Kanada"}, {"KZ", "Kasachstan"}, {"HR", "Kroatien"}, {"LV", "Lettland"},
            {"FL", "Liechtenstein"}, {"LT", "Litauen"}, {"L", "Luxemburg"}, {"M", "Malta"},
            {"MEX", "Mexiko"}, {"MD", "Moldau"}, {"MC", "Monaco"}, {"MNE", "Montenegro"},
            {"NL", "Niederlande"}, {"MK", "Nordmazedonien"}, {"N", "Norwegen"}, {"A", "Österreich"},
            {"PL", "Polen"}, {"P", "Portugal"}, {"RO", "Rumänien"}, {"RUS", "Russland"},
            {"RSM", "San Marino"}, {"S", "Schweden"}, {"CH", "Schweiz"}, {"SRB", "Serbien"},
            {"SK", "Slowakei"}, {"SLO", "Slowenien"}, {"E", "Spanien"}, {"ZA", "Südafrika"},
            {"CZ", "Tschechien"}, {"TR", "Türkei"}, {"UA", "Ukraine"}, {"H", "Ungarn"}, {"USA", "USA"},
            {"V", "Vatikanstadt"}, {"USA", "Vereinigte Staaten von Amerika"}, {"GB", "Vereinigtes Königreich"},
            {"GB", "Vereinigtes Königreich (Großbritannien)"}, {"BY", "Weißrussland"}, {"CY", "Zypern"},
        };
        for (const auto& z : zeilen)
            l.AddLine(QString::fromUtf8(z.kuerzel), QString::fromUtf8(z.langbez));
        return l;
    }();
    return liste;
}

}  // namespace modDaten
