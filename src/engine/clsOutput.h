#pragma once
// The walk of the assessment notice's template rows against a source object: rows hidden by
// their condition, blocks repeated by "#FOR"/"#NEXT", separator rows "---", and ordinary rows
// whose text placeholders and three value columns are evaluated (modAusgabeTexte).
// GetFirstLine evaluates the whole template at once and keeps the lines; GetNextLine hands them
// out. The caller passes the rows and the loop state of the walk; the walk keeps neither, so
// two notices can be built one after the other (or side by side) without sharing anything.
//
// Two rules differ on purpose from the way the notice was once built:
// - A line whose text comes out empty no longer ends the notice: the walk ends only at the end
//   of the template, and GetFirstLine/GetNextLine say by their result whether a line was handed
//   out. An empty text is an empty line.
// - A template error shows in its line: a text whose placeholder cannot be expanded, a condition
//   whose evaluation failed, and a loop count that is no whole number each produce a line
//   with an error text "Fehler bei …" instead of vanishing.

#include "BescheidZeile.h"
#include "Variant.h"
#include "modAusgabeTexte.h"

#include <QString>
#include <span>
#include <vector>

namespace byname {
class ByNameObject;
}

// One output line of the notice: the text and eleven values, in the order the report reads
// them. Values 4 to 11 are the template row's flags and format codes as they stand.
struct Ausgabezeile {
    QString Text;
    vb::Variant s1Res, s2Res, s3Res;   // formatted value columns 1 to 3
    vb::Variant Einrueckung, Fett, Pre, Suf;
    vb::Variant us1, us2, us3, SeitenUmbruch;
};

class clsOutput {
public:
    // The object whose members the template reads; the caller sets it before GetFirstLine.
    byname::ByNameObject* c = nullptr;

    // Evaluates the whole template `zeilen` and hands out line 1. `schleife` is the loop state
    // of this walk (reset here; the per-pass reads of the expressions see its pass). False
    // (with the end values) when the template produces no line.
    bool GetFirstLine(std::span<const BescheidZeile> zeilen, modAusgabeTexte::ForSchleifeState& schleife,
                      Ausgabezeile& line);
    // The next kept line; after the last one false and the end values: texts empty, flags 0.
    bool GetNextLine(Ausgabezeile& line);

    // A template table: emptied, or one row appended from its 16 columns. A table holds at most
    // 32,767 rows (the row numbers are 16-bit); one more raises 6.
    static void ClearLines(std::vector<BescheidZeile>& zeilen);
    static void AddLine(std::vector<BescheidZeile>& zeilen, const QString& Text, const vb::Variant& ValueSpalte1,
                        const vb::Variant& FormatSpalte1, const vb::Variant& ValueSpalte2,
                        const vb::Variant& FormatSpalte2, const vb::Variant& ValueSpalte3,
                        const vb::Variant& FormatSpalte3, const vb::Variant& Einrueckung, const vb::Variant& Fett,
                        const QString& Condition, const QString& Pre, const QString& Suf,
                        const vb::Variant& Ueberstreichen1, const vb::Variant& Ueberstreichen2,
                        const vb::Variant& Ueberstreichen3, const vb::Variant& SeitenUmbruch);

private:
    // What one walk reads besides the object: the rows (numbered from 1) and the loop.
    struct Lauf {
        std::span<const BescheidZeile> zeilen;
        modAusgabeTexte::ForSchleifeState& schleife;
        int Anzahl() const { return static_cast<int>(zeilen.size()); }
        const BescheidZeile& Zeile(int row) const { return zeilen[static_cast<std::size_t>(row - 1)]; }
    };
    // Fetches one line; false at the end of the template.
    bool HoleZeile(Lauf& lauf, Ausgabezeile& line);
    void Formatiere(const Lauf& lauf, const BescheidZeile& z, Ausgabezeile& line);
    void HandOut(Ausgabezeile& line) const;
    static void EndValues(Ausgabezeile& line);

    int m_intPos = 0;
    int m_intLineCount = 0;
    std::vector<Ausgabezeile> m_varLines;
};
