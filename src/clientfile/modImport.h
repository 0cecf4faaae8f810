#pragma once
// Corrections that opening a client file applies to what it read.

#include <QString>

namespace modImport {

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
