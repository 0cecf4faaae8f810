#pragma once
// The kind texts the wizard writes into the kind fields of the instances it fills, and by which
// its loading and its summary find those instances again. Client files hold them: they stay
// exactly as written, letter case and blanks included.

#include <QString>
#include <array>

namespace assistent {

// An income-related expense kind (field WbkArt) with its answer controls.
struct WerbungskostenArt {
    const char* art;
    const char* box;
    const char* betrag;
    const char* anteil;
};
inline constexpr std::array<WerbungskostenArt, 7> kWerbungskosten = {{
    {"Reisekosten", "chkWerbReisek", "txtWerbReisek", "txtWerbReisekAnteil"},
    {"Telefongebühren", "chkWerbTel", "txtWerbTel", "txtWerbTelAnteil"},
    {"Internetkosten", "chkWerbInternet", "txtWerbInternet", "txtWerbInternetAnteil"},
    {"Geringwertige Wirtschaftsgüter", "chkWerbGeringw", "txtWerbGeringw", "txtWerbGeringwAnteil"},
    {"Fachliteratur und Fachzeitschriften", "chkWerbFachlit", "txtWerbFachlit", "txtWerbFachlitAnteil"},
    {"Büromaterial und Porti", "chkWerbBueromat", "txtWerbBueromat", "txtWerbBueromatAnteil"},
    {"Fortbildungsaufwand", "chkWerbFortb", "txtWerbFortb", "txtWerbFortbAnteil"},
}};

// A voluntary statutory insurance kind (field FreiwVersArt2).
struct VersicherungsArt {
    const char* art;
    const char* box;
    const char* betrag;
};
inline constexpr std::array<VersicherungsArt, 2> kVersicherungen = {{
    {"freiwillige Weiterversicherung", "chkSonderFreiw", "txtSonderFreiw"},
    {"Nachkauf Versicherungszeiten", "chkSonderVersZeit", "txtSonderVersZeit"},
}};

// A housing kind (field WohnrArt; a loan carries it in DWohnrBank as " (kind)") with the stem of
// its page's controls (chkSonder + stem, + "Eigen", + "Kredit" …) and the name of its firm box.
struct WohnraumArt {
    const char* art;
    const char* stamm;
    const char* firma;
};
inline constexpr std::array<WohnraumArt, 6> kWohnraum = {{
    {"Genossenschaftsbeitrag", "Genoss", "txtSonderGenossName"},
    {"Hausbau", "Haus", "txtSonderHausFirma"},
    {"Fenster", "Fenster", "txtSonderFensterFirma"},
    {"Heizungsanlage", "Heiz", "txtSonderHeizFirma"},
    {"Sicherheits-Eingangstür", "Tuer", "txtSonderTuerFirma"},
    {"Außenisolierung", "Iso", "txtSonderIsoFirma"},
}};

inline constexpr const char* kKrankheitskosten = "Krankheitskosten";

inline QString Text(const char* s)
{
    return QString::fromUtf8(s);
}
// The marker of a housing kind in a loan's lender text: "(Hausbau)".
inline QString Kennung(const WohnraumArt& w)
{
    return QLatin1Char('(') + Text(w.art) + QLatin1Char(')');
}

}  // namespace assistent
