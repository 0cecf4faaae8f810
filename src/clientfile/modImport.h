#pragma once
// The imports into the open client (the import button of a mask), and the corrections that
// opening a client file applies to what it read.

#include <QString>

namespace modImport {

// The import button of the shown mask, by its caption: "Import U30-Jahreswerte" and "Import E1a"
// ask for a text file and import it, "Import Lohnzettel" downloads and imports the wage slips
// (ImportLohnzettel.h). False for a caption it does not serve, and for the wage slips while no
// portal download is installed.
bool cmdImport_Click(const QString& caption);

// The annual VAT values of an accounting program's export (the whole text of `datei`) into the
// U1 fields; shows the mask "U1". A file with a line that cannot be read changes nothing. True
// when imported.
bool ImportU1(const QString& text, const QString& datei = QString());

// The E1a values of an accounting program's export into the business instance of the node
// selected in the tree, after the period check and the question whether to overwrite entered
// values. True when imported.
bool ImportE1A(const QString& text, const QString& datei = QString());

// The commands "Nur Stammdaten" and "Alle Daten inkl. Beträge" of File ▸ Importieren ▸ Pellinor
// 2014: the save question, the choice of the previous year's client file (the folder of the last
// choice, "ImportPathL", else the home folder) and its import at level 0 or 2.
void Mnu_StammdatenL_Click();
void Mnu_ZahlenL_Click();

// The current name of a tax office for the name a file of an earlier year stored (offices that
// were merged, renamed or dissolved); compared exactly, letter case and blanks counting. Any
// other text, every current name among them, comes back unchanged. The table is
// data/clientfile/Finanzamtsnamen.tsv.
QString MapTaxOfficeName(const QString& name);

// For every business instance that determines its profit by one of the three ways of
// BetriebGewinnB41, BetriebGewinnB5 and BetriebGewinnB43 ("1"), sets its seven flat-rate flags
// to "0": a flat rate is not open to them. Runs for imported files only.
void ConvertImportFlags();

// The two earlier wordings of the marital status that files may hold, in their current form;
// any other text unchanged.
QString FamstandAktuell(const QString& value);

}  // namespace modImport
