#pragma once
// Box fixtures of pellinor-xml: the lines pellinor-forms prints ("E1.KZ245=1.234,00",
// "E1a#2.Staat=Österreich", "L1k#3@Schluessel=generic"), read back into a form content.
// Values are unmasked as pellinor-forms masks them (\\, \t, \r, \n; quotes around a text with
// blanks at an end). The lines of appendices, instance labels and keys ("@…") and comments
// ("#…") are skipped; instance 0 is the list's spare object, which no export reads.
// "K10@Gehalten=ja" says that the window has left form K10: its lines are then the texts the
// window kept of it, and its content stays empty.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class clsTaxFormsContent;

namespace xmltool {

// The texts the window kept of a form it left, in box order.
using GehalteneTexte = std::vector<std::pair<QString, QString>>;

// Checks a line's form and box; "" when the line may stand, else why not.
using Kastenpruefung = std::function<QString(int formNr, const QString& form, const QString& kasten)>;

// Fills the content and the kept texts (by form number); every refused line as "Zeile n: …".
QStringList LiesKaesten(const QString& text, clsTaxFormsContent& inhalt, std::map<int, GehalteneTexte>* gehalten = nullptr,
                        const Kastenpruefung& pruefung = {});

}  // namespace xmltool
