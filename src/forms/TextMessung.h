#pragma once
// The width of a text in a font, in twips: what FitTextToWidth and the appendix's column cutting
// measure with. The program measures with Qt's font metrics on a font whose pixel size is its
// point size × 20, so one pixel is one twip, with hinting off, so that the width does not depend
// on the screen. Tests may install a measure of their own (a fixed width per character).

#include <QString>
#include <memory>

namespace modFormulare {

struct Schrift {
    QString Name;
    double Groesse = 10.0;   // points
    bool Fett = false;
    bool Kursiv = false;
};

class TextMessung {
public:
    virtual ~TextMessung() = default;
    virtual double BreiteTwips(const Schrift& schrift, const QString& text) const = 0;
};

// The measure in use (Qt's font metrics unless a test installed another).
const TextMessung& Textmessung();
// Installs a measure; nullptr puts Qt's back.
void SetzeTextmessung(std::shared_ptr<const TextMessung> messung);

// The longest beginning of text whose width in the font is at most maxWidth twips (the whole
// text when it fits). An empty text that does not fit raises 5, as removing a character from
// nothing does.
QString FitTextToWidth(const QString& FontName, double FontSize, bool Bold, bool Italic, const QString& Text,
                       long Width);

}  // namespace modFormulare
