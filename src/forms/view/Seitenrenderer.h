#pragma once
// Draws one page of a form: the printed elements of its description, then the frames of its
// boxes, which are not part of the description but follow from the boxes themselves, and on
// request the boxes' texts or names. One code for the screen, the printer and PDF: it paints
// on any QPainter at any scale.

#include "FormularDefinition.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace seitenbild {

// How a box's frame is drawn. A mark is a square; a text box whose printout spreads its
// characters is one cell per character; the account number has cells of half a centimetre;
// every other box is a plain frame.
struct BoxRahmen {
    enum class Art { Quadrat, Zellen, Rahmen };
    Art art = Art::Rahmen;
    int zellen = 0;          // number of cells (Zellen)
    int zellenbreite = 0;    // twips per cell (Zellen)
};

// The cells of the account number, in twips.
inline constexpr int kKontoZelle = 284;
// A spread character and its blank take two advances of a 0.6 em monospace font: 1.2 × the
// size in points × 20 twips.
inline int Zellenbreite(int schriftgroesse) { return 24 * schriftgroesse; }

// Whether the printout spreads the box's text over cells: all text boxes but those that print
// their text as it stands.
bool Gesperrt(const QString& feldName);
BoxRahmen Rahmen(const FormularDefinition& d, int feld);
// The box's rectangle on its page, in twips.
QRect Rechteck(const FormularDefinition& d, int feld);

// The monospace font the boxes use: "Courier New" when installed, else its metric twin.
QString BoxSchrift();

struct Optionen {
    // Texts per field (index = field, entries 0..n); empty list = no texts.
    QStringList texte;
    // Writes each box's name into its frame.
    bool namen = false;
};

// Paints page `seite` (1..p) of the definition with its top-left corner at the painter's origin,
// `massstab` device units per twip. A page without description is a blank A4 with its frames.
void Zeichne(QPainter& p, const FormularDefinition& d, int seite, double massstab, const Optionen& o = {});
// Paints a page description alone (no boxes).
void ZeichneSeite(QPainter& p, const Seitenbeschreibung& s, double massstab);

}  // namespace seitenbild
