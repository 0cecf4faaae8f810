#pragma once
// Box fixtures of pellinor-xml: the lines pellinor-forms prints ("E1.KZ245=1.234,00",
// "E1a#2.Staat=Österreich", "L1k#3@Schluessel=generic"), read back into a form content.
// Values are unmasked as pellinor-forms masks them (\\, \t, \r, \n; quotes around a text with
// blanks at an end). The lines of appendices, instance labels and keys ("@…") and comments
// ("#…") are skipped; instance 0 is the list's spare object, which no export reads.

#include <QString>
#include <QStringList>

class clsTaxFormsContent;

namespace xmltool {

// Fills the content; every refused line as "Zeile n: …".
QStringList LiesKaesten(const QString& text, clsTaxFormsContent& inhalt);

}  // namespace xmltool
