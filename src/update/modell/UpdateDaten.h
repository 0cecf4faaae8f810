#pragma once
// The update settings: the first row of UPDATEDATA in the installation's database "bts.dll".
// bolAuto switches the automatic check on; intTage is its interval in days, Null or 0 meaning
// every start. The table may be empty: then no check runs, and the dialog's first save adds the
// row.

#include <QString>
#include <QVariant>

namespace update {

struct UpdateDaten {
    bool vorhanden = false;  // the table has a row
    QVariant bolAuto;        // Null, or 0/1 (−1 from older writers counts as on)
    QVariant intTage;        // Null or the days
};

// The path of "bts.dll" in the program folder.
QString BtsPfad();

// The database driver's text for a missing file: "Datei '<path>' nicht gefunden.".
QString DateiFehltText(const QString& pfad);

// Reads the first row. False with the reason in fehler when the file is missing (the text of
// DateiFehltText) or cannot be read.
bool LiesUpdateDaten(const QString& btsPfad, UpdateDaten& daten, QString& fehler);

// Writes the first row, adding it when the table is empty: intTage Null when invalid.
bool SchreibeUpdateDaten(const QString& btsPfad, const QVariant& intTage, bool bolAuto, QString& fehler);

// True when the value means "switched on" (Null counts as off).
bool IstAn(const QVariant& bolAuto);
// True when the interval means "every start" (Null or 0).
bool JederStart(const QVariant& intTage);

}  // namespace update
