#pragma once
// The places of the main window's parts, in twips as the window has always laid them out: the
// tree on the left, the fixed-size mask area centred in the space right of it, the help pane under
// the mask area, the start page and the receipt journals beside the tree.

namespace fensterlayout {

// The least outer size: 1024 × 768 pixels at 96 dots per inch.
inline constexpr double kMinBreite = 15360;
inline constexpr double kMinHoehe = 11520;
// The splitter keeps the tree between these shares of the outer width.
inline constexpr double kMinAnteil = 0.2;
inline constexpr double kMaxAnteil = 0.8;
// The splitter's width.
inline constexpr double kMoverBreite = 90;

struct Masse {
    double AussenBreite = kMinBreite;
    double ClientBreite = kMinBreite;
    double ClientHoehe = kMinHoehe;
    double StatusHoehe = 0;
    double BaumLinks = 0;
    double BaumOben = 945;
    double BaumBreite = 4980;
    double MaskeOben = 1440;
    double MaskeBreite = 7095;
    double MaskeHoehe = 5895;
    double UeberschriftBreite = 5610;
    // The width the heading's text needs in its bold font.
    double UeberschriftText = 0;
};

struct Rechteck {
    double Links = 0;
    double Oben = 0;
    double Breite = 0;
    double Hoehe = 0;
};

struct Ergebnis {
    double BaumHoehe = 0;
    double FreieBreite = 0;
    double MaskeLinks = 0;
    double UeberschriftLinks = 0;
    double UnterstrichLinks = 0;
    double UnterstrichBreite = 0;
    Rechteck Startseite;
    Rechteck EinBelege;
    Rechteck AusBelege;
    Rechteck Hilfe;
    Rechteck Mover;
    double LinieGrauUnten = 0;
    double LinieWeissUnten = 0;
};

// The layout for the given sizes (Form_Resize without the least size).
Ergebnis Berechne(const Masse& m);

// The tree's share of the outer width when the splitter's right edge is dragged to kante.
double BaumAnteil(double kante, double aussenBreite);

}  // namespace fensterlayout
