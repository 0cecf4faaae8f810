#pragma once
// The printout of the form shown in the forms window, without a widget: a report of pages (the
// page description at its place and factor) and text items laid over them, built from the
// forms-window model and a copy of the page setup, and painted by one routine onto the screen,
// a printer or a PDF file. Our pages are our own drawings, so every page of every printout says
// in its free margin, below the form (above it where a printer cannot reach the margin below),
// that it is a filling aid.
//
// Two kinds: the official printout (original size, the account number spread over its cells,
// texts spaced for the character cells) and the control copy (laid out by the page setup, only
// cut to the box width, the mark "Kontrollausdruck für Ablage" on page 1).
//
// All geometry is in twips (1/1440 inch); a report page is the page area it was built for (a
// printer's printable area, or the whole A4 sheet for PDF) with its origin at the area's
// top-left corner.

#include "FormularDefinition.h"
#include "ProgrammEinstellungen.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class FormularModell;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace druck {

// The whole A4 sheet: the page area of a PDF file.
inline constexpr QSize kA4Twips{Seitenbeschreibung::kA4Breite, Seitenbeschreibung::kA4Hoehe};
// The distance of the mark from page 1's top-left corner, and its box.
inline constexpr int kMarkeOben = 750;
inline constexpr int kMarkeLinks = 7000;
inline constexpr int kMarkeHoehe = 280;
inline constexpr int kMarkeBreite = 3800;
// The cells of the account number are half a centimetre apart, each field 300 twips wide.
inline constexpr int kKontoSchritt = 284;
inline constexpr int kKontoFeldBreite = 300;

QString Markentext();   // "Kontrollausdruck für Ablage"
QString Fusszeile();    // "Ausfüllhilfe – kein amtliches Formular"
QString Titel();        // "Steuerformular", the title of the PDF document

// One text item of a report page.
struct Textfeld {
    QString Name;                  // "txt_" and the field name (see Feldname)
    QRectF Rechteck;               // twips, on the report page
    QString Schrift;
    double Groesse = 10;           // points
    bool Fett = false;
    bool Kursiv = false;
    Qt::Alignment Ausrichtung = Qt::AlignLeft;   // horizontal
    bool MultiLine = false;
    bool UntenBuendig = false;     // the text sits on the bottom of its box
    // A box of character cells in the official printout: the width of one cell (twips) and their
    // number. Text holds the characters spaced by blanks; each character prints centred in its
    // own cell, an amount's from the right.
    double Zelle = 0;
    int Zellen = 0;
    QColor Farbe = Qt::black;
    QString Text;
};

// One page of a report: which page of the form, where its picture lies, at which factor, and
// the text items on it (the mark of the control copy among them on page 1).
struct Berichtsseite {
    int Seite = 0;                 // page of the form, 1..p
    QRectF Bild;                   // the page description's place on the report page
    double Faktor = 1;             // Bild's size / the description's size
    std::vector<Textfeld> Felder;
};

class Ausdruck {
public:
    bool Kontrollausdruck = false;
    // The page setup the report was laid out by (the copy, as adjusted for the official printout
    // or for a setup that leaves no room).
    ::SeitenEinrichtung Einrichtung;
    QSize Seitenbereich = kA4Twips;
    std::vector<Berichtsseite> Seiten;

    int SeitenAnzahl() const { return static_cast<int>(Seiten.size()); }

    // Paints report page `index` (0-based) onto the painter so that the page area fills `ziel`
    // (device units): the page with its box frames, the text items, the foot line.
    void ZeichneSeite(QPainter& p, int index, const QRectF& ziel) const;

    // The items of all pages named `name`, in page order (tests and tools).
    std::vector<const Textfeld*> FelderNamens(const QString& name) const;

private:
    friend Ausdruck CreateAusdruck(const FormularModell&, bool, const ::SeitenEinrichtung&, QSize);
    std::shared_ptr<const FormularDefinition> def_ = std::make_shared<FormularDefinition>();
};

// Builds the report of the form the model shows. The model and the page setup are only read;
// pageArea is the printable area in twips (the whole A4 sheet for PDF). Failing steps are logged
// ("Error in frmFormulare.CreateAusdruck: …") and the build goes on.
Ausdruck CreateAusdruck(const FormularModell& modell, bool Kontrollausdruck, const ::SeitenEinrichtung& einrichtung,
                        QSize pageArea = kA4Twips);

// The text a single-line box prints; fieldIndex is the box's field in the definition.
QString FillFixedReportFields(const QString& FieldName, bool Kontrollausdruck, const FormularDefinition& def,
                              int fieldIndex, const QString& FontName, double FontSize, bool Italic, bool Bold,
                              const QString& Text, long Width);
// The item name of a field: "txt_" and the name without "/", with ö ä ü as oe ae ue.
QString Feldname(const QString& feldName);

// A copy of an explanation appendix (sizes in points, indents and tab stops in twips) for a layout
// in units of twipsProEinheit twips: 1 for the printout, 15 for the screen's pixels. Font sizes
// become pixel sizes in those units, so that the layout does not depend on a device's resolution.
std::unique_ptr<QTextDocument> AnhangInEinheiten(const QTextDocument& anhang, double twipsProEinheit);

// The explanation appendix laid out on pages of the same page area as the form pages: a copy of
// the document (sizes in points, indents and tabs in twips) broken into pages inside margins of
// half an inch (720 twips), the foot line in the lower one.
class AnhangSeiten {
public:
    AnhangSeiten(const QTextDocument& anhang, QSize seitenbereich);
    ~AnhangSeiten();
    AnhangSeiten(AnhangSeiten&&) noexcept;
    AnhangSeiten& operator=(AnhangSeiten&&) noexcept;
    int SeitenAnzahl() const;
    void ZeichneSeite(QPainter& p, int index, const QRectF& ziel) const;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// The band of the foot line on a report page of the page area (seite: the form page, with the
// height of its description; none for an appendix page). On a form page it lies in the page's
// own free margin, outside what the form prints (our pages print from 420 twips below their top
// to 16150, and no box lies in their lowest centimetre): at its bottom when that lies inside the
// page area, else at its top (a printer's area cuts an A4 page at original size below). When
// neither fits, and on appendix pages, at the bottom of the area.
QRectF Fussband(QSize bereich, const Berichtsseite* seite = nullptr, int seitenhoehe = 0);

// Sets the device to portrait and returns its printable area in twips: the page area of a report
// for a printer.
QSize SetHochformat(QPagedPaintDevice& geraet);

// Writes the printout onto the device as one job: the form pages, then, when anhang is given,
// its pages. nurSeite > 0 writes only that report page (1-based) and no appendix. The number of
// pages written; -1 when the device failed (fehler says why).
int Drucke(QPagedPaintDevice& geraet, const Ausdruck& a, const QTextDocument* anhang, QString& fehler,
           int nurSeite = 0);

// Writes the printout as a PDF file (page size = the report's page area, no margins, title
// "Steuerformular") into a temporary file beside pfad, which replaces pfad only when the whole
// file was written. False with the reason in fehler otherwise; an older file stays as it was.
bool SchreibePdf(const QString& pfad, const Ausdruck& a, const QTextDocument* anhang, QString& fehler,
                 int nurSeite = 0);
// The same for any pages: `schreiben` writes them onto the PDF writer (page size = seitenbereich
// in twips, no margins) and returns their number, or -1 with the reason.
bool SchreibePdf(const QString& pfad, QSize seitenbereich,
                 const std::function<int(QPagedPaintDevice&, QString&)>& schreiben, QString& fehler);

}  // namespace druck
