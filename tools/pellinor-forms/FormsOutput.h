#pragma once
// The output side of pellinor-forms: the form content as text lines, in form-number order,
// each list's instances after their number.
//
//   E1.KZ245=1.234,50                 a box of a form
//   L1k#2@Bezeichnung=…  L1k#2@Schluessel=2  L1k#2.NameKind1=Huber   an instance
//   E1a#0.Staat=…                     a box written into a list's spare object
//   E1@Anhang=ja                      the form has an appendix (with --anhang), then its
//   E1@Anhang.12=[8pt fett Einzug 500 Tabs 4600,7000,8300] text   paragraphs
//
// Texts are printed as stored with "\" tab CR LF escaped as \\ \t \r \n, in double quotes when
// a blank stands at either end; "Box=" is an empty text; an absent box prints nothing.

#include <QString>
#include <QStringList>

class clsTaxFormsContent;

namespace formstool {

// The lines of the forms named in codes (member names, "E1", "L1k"; all forms when empty).
QStringList Zeilen(clsTaxFormsContent& inhalt, const QStringList& codes, bool anhang);

// A box text as printed.
QString Maskiert(const QString& text);

}  // namespace formstool
