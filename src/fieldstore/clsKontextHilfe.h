#pragma once
// The context-help map: help numbers of masks and fields to the pages of the HTML help and back.
// It is fed one statement of the map file at a time, in the form the help compiler writes:
//     SetCsh(0,"Start",1000,"Start.htm");
// Numbers and pages are kept in lower case, so that lookups ignore case.

#include <QHash>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

class clsKontextHilfe {
public:
    clsKontextHilfe();

    // Adds the entry of one statement unless its help number is present already (the first
    // statement for a number wins). A statement of another form raises error 9 and adds nothing.
    void AddLine(const QString& strLine);
    void AddLine(QStringView strLine);
    // The page of a help number; "" when the map lacks it.
    QString GetHelpFile(const QString& strID) const;
    // The help number of a page (the first added); "" when the map lacks it.
    QString GetHelpID(const QString& strFile) const;

    // Room for about `anzahl` entries, so that a whole map is read without growing the table.
    void Reservieren(qsizetype anzahl);

    // The entries after the empty row 0.
    int Anzahl() const { return int(mxaHelpMap.size()) - 1; }

private:
    void Eintragen(std::size_t zeile);

    // Row 0 stays empty; column 0 the number, column 1 the page.
    std::vector<std::pair<QString, QString>> mxaHelpMap;
    // The row of each number and page, the first one added; kept with the rows, so that a map
    // of a thousand statements is not searched row by row for every statement and lookup.
    QHash<QString, std::size_t> zeileZuNummer_;
    QHash<QString, std::size_t> zeileZuSeite_;
};

namespace modDaten {
// The map of the running program: made anew when the main window loads.
extern clsKontextHilfe KontextHilfe;
}  // namespace modDaten
