#pragma once
// The sample letters to the tax office: the eleven kinds, their templates in the program folder
// and the fill texts that replace the placeholders ("%#HEUTE%", "%StNr%" …) of a template.

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>

class QTextDocument;

namespace musterbrief {

struct Art {
    const char* kind;            // "MbFE": the template's name
    const char* menuItem;        // the main window's menu item that opens it
    const char* parentCaption;   // "&Fristverlängerung"; empty for the support message
    const char* itemCaption;     // "wegen &Erkrankung"
    bool datenPruefung;          // warn when personal or office data are missing
};

// The kinds, a closed set: no other name reaches a file.
const std::array<Art, 11>& Arten();
const Art* ArtZu(QStringView kind);
const Art* ArtZuMenue(QStringView menuItem);

// The window title the main window passes: the parent menu's caption, a blank and the item's
// caption; the support message has the item's caption alone.
QString Titel(const Art& art);
// The template of a kind: "<program folder>/<kind>.html".
QString Vorlagenpfad(const Art& art);

// The sender's street line: street, house number, stair and door ("Hauptstraße 5/2/14"), and the
// postcode before the town ("1030 Wien"); what is blank is left out.
QString Strasse();
QString PlzOrt();
// The tax office by its name ("Finanzamt Wien 1/23") for the office field's value
// ("09 - Wien 1/23").
QString FinanzamtName(const QString& office);

// True when one of the fields the letter head prints (office, tax number, names, street,
// postcode, town) is blank.
bool PersoenlicheDatenFehlen();
QString DatenPruefungText();

// The fill text of a placeholder key (blanks around it removed). Keys starting with "#" are
// the program's own, compared without regard to case; any other key names a field of the
// registry, read by name with the case written in the template. The system's texts come from
// modVonPallik::SystemInfo as last read.
QString Fuelltext(const QString& key, const QDate& heute);

// Replaces the placeholders of doc from left to right, each by its fill text in the placeholder's
// character format, inserted as plain text. Fill texts are never searched again, so a value that
// holds "%" stays as typed. The number of placeholders replaced.
int Ausfuellen(QTextDocument& doc, const QDate& heute);

// "Pellinor 2015 (V15.0.0)".
QString VersionText();
QString GrafikText();
QString SpeicherText();
QString ProzessorText();
QString SystemText();

}  // namespace musterbrief
