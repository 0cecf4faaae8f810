#pragma once
// The country list of the exports: the country's sign in international road traffic and its
// German name, as the user types the country on the annexes. Several names share a code ("GB"
// stands for three), and "USA" is both a name and a code. The searches compare the upper-case
// letters of both texts, umlauts included, and trim nothing: " Italien" is not "Italien".

#include <QList>
#include <QString>
#include <QStringList>

class clsLaenderList {
public:
    // Filled with the rows of data/xmlexport/Laender.tsv, in their order.
    clsLaenderList();

    // Appends a row; nothing is tested, as the table is the program's own.
    void AddLine(const QString& strKuerzel, const QString& strLangbez);
    bool ExistsKuerzel(const QString& strKuerzel) const;
    bool ExistsLangbez(const QString& strLangbez) const;
    // The code of the first row with that name; "" for a name not in the list.
    QString GetKuerzelByLangbez(const QString& strLangbez) const;

    // The rows added, the empty row that leads the list not counted.
    int Count() const { return static_cast<int>(Laender.size()) - 1; }

    // The columns of Laender.tsv.
    static const QStringList kSpalten;

private:
    struct Zeile {
        QString Kuerzel, Langbez;
        QString KuerzelGross, LangbezGross;   // compared
    };
    // The index of the first row from 1 whose column equals the text in upper case; 0 for none.
    qsizetype Suche(const QString& text, QString Zeile::*spalte) const;
    // Row 0 stays empty and is never compared, so an empty search text finds nothing.
    QList<Zeile> Laender;
};

namespace modDaten {
// The program's country list. Its table is part of the program and never changes, so the one
// instance lives for the whole run.
const clsLaenderList& LaenderList();
}  // namespace modDaten
