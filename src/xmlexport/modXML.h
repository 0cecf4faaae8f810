#pragma once
// The small helpers the export drivers share: the library's log as a message list, the code
// digit of a child's professional-group boxes, dates from eight digits, the tax-office code of a
// return's office box, and showing a written file.

#include "Variant.h"
#include "clsError.h"

#include <QString>
#include <functional>

namespace modXML {

// One error entry per complete record of three lines (form code, field, message). The key is
// the field, or "field (form code)" when the code begins with "E1". A log that holds text but no
// complete record becomes one entry with the raw text under the key "Protokoll", so that no
// finding is lost.
clsError XMLLogZuFehlerliste(const QString& LogText);

// The code digit of a child's boxes "KZ<d>28", "KZ<d>71" and "KZ<d>29" by the child's position.
int BerufsgruppenCodeXML(const vb::Variant& Anzahl);

// A text that ends in eight digits ddmmyyyy of a real date becomes dd.mm.yyyy; else "".
QString DatumAusZiffern(const QString& text);

// The two digits of the tax office from the office box: the first two characters when both are
// digits, else characters 4 and 5 after a leading "FA " (exactly so), else "".
QString FinanzamtKuerzel(const QString& faKuerzel);

// Opens a written file with the desktop's program; true when it opened. The program installs an
// opener; without one (tools, tests) nothing opens. When the desktop finds no program for the
// file, the user is told so in the desktop's terms.
bool ZeigeImBrowser(const QString& FileName);
// The desktop's program for XML files as its menu names it, by the freedesktop.org rules: the
// default for "application/xml" (else "text/xml") of the first mimeapps.list of the user's and
// the system's configuration and application folders that names one, and that program's
// "Name"; "" when the desktop names none.
QString XmlProgramm();
using Oeffner = std::function<bool(const QString& pfad)>;
void SetzeOeffner(Oeffner oeffner);

inline constexpr const char* kProtokollSchluessel = "Protokoll";

}  // namespace modXML
