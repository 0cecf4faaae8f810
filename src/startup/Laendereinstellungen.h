#pragma once
// The check of the number and date format at start. The program formats and reads amounts and
// dates with its own Austrian layer and with Qt's default locale, which start-up sets to German
// (Austria); the check looks at exactly these, so a sound build always passes it.

#include <QString>

namespace modMain {

// The three samples of a format: the decimal separator alone, 1234,56 grouped ("#,##0.##")
// and the date separator alone.
struct Regionalwerte {
    QString Dezimaltrennzeichen;
    QString Gruppiert;
    QString Datumstrenner;
};

// The samples of the program's own conversion layer.
Regionalwerte ProgrammRegionalwerte();
// The samples of Qt's default locale; when it writes no group separators (as the program sets
// it), the grouped sample is the program layer's.
Regionalwerte QtRegionalwerte();
// Qt's default locale as the program sets it at start: German (Austria), without group
// separators.
void QtLocaleSetzen();

// True when the samples are ",", "1.234,56" and "."; otherwise one log line per wrong separator
// ("Dezimaltrennzeichen: ','", "Tausendertrennzeichen: …", "Datumstrenner: …") and false.
bool RegionalwertePruefen(const Regionalwerte& werte);

}  // namespace modMain
