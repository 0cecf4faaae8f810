#pragma once
// The returns the program exports, one table for all who need to know them
// (data/xmlexport/Befehle.tsv, shipped inside the program): the forms window's commands, the
// done dialog's and the upload's portal kind, the schema a file is checked against, and the
// driver that writes it. The reader is strict: a column, a driver or a condition it does not
// know is refused with the file and the line.

#include <QByteArray>
#include <QString>
#include <vector>

namespace xmlexport {

struct Exporttreiber;

struct Exportbefehl {
    QString Code;           // "L1", "E1" …; the menu item is "Mnu_" + code + "XML"
    QString Beschriftung;
    int Formular = 0;       // the form number of the return
    QString Portalart;      // the web service's kind ("L1", "U30", "SB", "JAHR_ERKL"); "" none
    QString Schema;         // the schema's name: xmlexport/<Schema>.xsd
    const Exporttreiber* Treiber = nullptr;
    QString Bedingung;      // see Befehle.tsv
};

// The table as the program ships it, read once. A table the reader refuses is logged and
// leaves no return to export (a test reads the shipped one).
const std::vector<Exportbefehl>& Exportbefehle();

// Reads a table of this shape; false with the file, the line and why.
bool LiesExportbefehle(const QByteArray& text, const QString& dateiname, std::vector<Exportbefehl>& befehle,
                       QString& fehler);

// The row of a code (letter case ignored) or of a form number; nullptr for none.
const Exportbefehl* ExportbefehlZu(const QString& code);
const Exportbefehl* ExportbefehlDerNummer(long formNr);

// Whether the open client has the return by the command's condition (for a form the window
// cannot show).
bool HatErklaerung(const Exportbefehl& befehl);

// The offer: while the window shows the command's form, or, for a form the window cannot
// show, while the client has that return.
bool Angeboten(const Exportbefehl& befehl, long gezeigteNummer, bool formularZeigbar);

}  // namespace xmlexport
