#pragma once
// Printing a rich text as it looks on screen: the text area wraps its lines at the printer's
// line width, and the print lays the text out at that same width, page by page inside four
// margins. Lengths are twips (1/1440 inch).

class QPagedPaintDevice;
class QTextDocument;
class QTextEdit;

namespace modRtfPrint {

inline constexpr int kTwipsProPixel = 15;

// The line width for a page of pageWidth twips and the two side margins.
int Zeilenbreite(int pageWidth, int leftMargin, int rightMargin);

// Makes rtf wrap its lines at the width they will have on the program's printer (page width
// minus both margins) and returns that width. No print job is opened.
int SetRtfTargetPrinter(QTextEdit& rtf, int leftMargin, int rightMargin);

// Prints the whole text on device, page after page inside the margins (from the paper's edges),
// with the line breaks of a text area that SetRtfTargetPrinter set up for that paper. An empty
// text prints one blank page. The number of pages printed; -1 when the device could not be
// opened (nothing printed).
int PrintRtf(const QTextDocument& text, QPagedPaintDevice& device, int leftMargin, int topMargin, int rightMargin,
             int bottomMargin);
// The same on the program's printer.
int PrintRtf(QTextEdit& rtf, int leftMargin, int topMargin, int rightMargin, int bottomMargin);

}  // namespace modRtfPrint
