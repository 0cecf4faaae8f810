#include "FensterLayout.h"

#include <algorithm>
#include <cmath>

namespace fensterlayout {

namespace {
// The differences of the layout were whole twips: taken to the nearest, halves to the even one,
// as the conversion to a whole number always did.
double Ganz(double x)
{
    return std::nearbyint(x);
}
}  // namespace

Ergebnis Berechne(const Masse& m)
{
    Ergebnis e;
    e.BaumHoehe = m.ClientHoehe - m.BaumOben - m.StatusHoehe - 140;
    e.FreieBreite = std::max(200.0, Ganz(Ganz(m.AussenBreite - m.BaumBreite) - m.MaskeBreite));
    e.MaskeLinks = m.BaumBreite + e.FreieBreite / 2;
    e.UeberschriftLinks = e.MaskeLinks;
    if (m.UeberschriftBreite > m.UeberschriftText) {
        // Centred under the text, 100 beyond each end.
        e.UnterstrichBreite = m.UeberschriftText + 200;
        e.UnterstrichLinks = e.UeberschriftLinks + m.UeberschriftBreite / 2 - 100 - m.UeberschriftText / 2;
    } else {
        e.UnterstrichBreite = m.UeberschriftBreite;
        e.UnterstrichLinks = e.UeberschriftLinks;
    }
    e.Startseite.Links = m.BaumLinks + m.BaumBreite + 100;
    e.Startseite.Oben = m.BaumOben;
    e.Startseite.Hoehe = e.BaumHoehe;
    e.Startseite.Breite = m.ClientBreite - e.Startseite.Links;
    e.LinieGrauUnten = m.ClientHoehe - m.StatusHoehe - 30;
    e.LinieWeissUnten = m.ClientHoehe - m.StatusHoehe - 20;
    const double baumUnten = m.BaumOben + e.BaumHoehe;
    e.EinBelege = {e.Startseite.Links, 2700, e.Startseite.Breite, baumUnten - 2700};
    e.AusBelege = {e.Startseite.Links, 3100, e.Startseite.Breite, baumUnten - 3100};
    e.Hilfe.Links = e.Startseite.Links;
    e.Hilfe.Breite = e.Startseite.Breite;
    e.Hilfe.Oben = m.MaskeOben + m.MaskeHoehe + 100;
    e.Hilfe.Hoehe = m.ClientHoehe - e.Hilfe.Oben - m.StatusHoehe - 140;
    e.Mover = {m.BaumLinks + m.BaumBreite, m.BaumOben, kMoverBreite, e.BaumHoehe};
    return e;
}

double BaumAnteil(double kante, double aussenBreite)
{
    return std::clamp(kante / aussenBreite, kMinAnteil, kMaxAnteil);
}

}  // namespace fensterlayout
