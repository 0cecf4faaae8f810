#pragma once
// The export runs through the export library: E1 with its annexes, U1, E6 with its annexes, K1
// with its annexes and Verf60. A run reads the boxes
// through the forms window's box access, hands them element by element to the library, and then
// writes the file and shows the done dialog, or shows the findings in the message window and
// writes only when the user chooses to export despite them. No run-time error leaves a run: it
// writes no file, logs one line and tells the user.

#include "EigenerTreiber.h"

#include <QString>
#include <functional>
#include <memory>

class Formularquelle;
class XMLExport;

namespace modXML {

struct Exportoptionen {
    // The library object of the run; the developer tool passes one that records the calls.
    XMLExport* bibliothek = nullptr;
    // The number of professional-group flat rates claimed in the assessment the forms were
    // filled from, as the caller reads it there (the export holds no assessment of its own);
    // none: 0.
    std::function<int()> berufPauschAnz;
};

struct Exportergebnis {
    bool Geschrieben = false;
    bool Befunde = false;       // the library or the run found something
    QString Befundtext;         // the log with the run's own findings behind it
    QString Fehler;             // why the run stopped, or why the file could not be written
    // An own writer's run: the writer with its messages; none for the library's runs, or when
    // the run ended before it made one.
    std::shared_ptr<XmlSchreiberBasis> Schreiber;
};

Exportergebnis XMLExportE1(const QString& FileName, Formularquelle& q, const Exportoptionen& o = {});
Exportergebnis XMLExportU1(const QString& FileName, Formularquelle& q, const Exportoptionen& o = {});
Exportergebnis XMLExportE6(const QString& FileName, Formularquelle& q, const Exportoptionen& o = {});
Exportergebnis XMLExportK1(const QString& FileName, Formularquelle& q, const Exportoptionen& o = {});
Exportergebnis XMLExportVerf60(const QString& FileName, Formularquelle& q, const Exportoptionen& o = {});

// The applications AS30, AS31 and AS32 from the boxes of the form on screen, through the
// program's own writers; the result holds the writer with its messages.
xmlexport::Treiberergebnis XMLExportAS30(const QString& FileName, Formularquelle& q);
xmlexport::Treiberergebnis XMLExportAS31(const QString& FileName, Formularquelle& q);
xmlexport::Treiberergebnis XMLExportAS32(const QString& FileName, Formularquelle& q);

// The VAT advance return U30 through the program's own writer.
xmlexport::Treiberergebnis XMLExportU30(const QString& FileName, Formularquelle& q);

// The payment allocation U31 through the program's own writer: the first seven allocation lines
// of the form on screen.
xmlexport::Treiberergebnis XMLExportU31(const QString& FileName, Formularquelle& q);
// What the U31 command says before the file is chosen: more lines than the form prints (the
// user may stop there: false), and a credit's use the file cannot carry.
bool U31Vorwarnungen(Formularquelle& q);

// The employee assessment L1 with its annexes through the program's own writer: asks for the
// tax number first.
xmlexport::Treiberergebnis XMLExportL1(const QString& FileName, Formularquelle& q, const Exportoptionen& o = {});

// The pre-step of E1: shows every instance of the annexes the window can show and has not
// left yet, so that their texts are kept, and ends on the E1.
void CalcWertformelE1Subs(Formularquelle& q);
void CalcWertformelSubForm(Formularquelle& q, long FormNumber);
// The pre-step of E6: shows E61 and every offered annex the window has not left yet (trade
// first), and ends on the E6.
void CalcWertformelE6Subs(Formularquelle& q);

}  // namespace modXML
