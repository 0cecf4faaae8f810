/*
 * Loads pairs of country code and long name from a bundled tab table into a list whose row 0 is
 * empty. Each row also holds upper-cased copies, so lookups ignore case. Suche returns the index
 * of the first match, or 0 when nothing matches, so GetKuerzelByLangbez returns row 0's empty code
 * for an unknown name. modDaten::LaenderList builds one shared list on its first call.
 */
#include "clsLaenderList.h"

#include "Tabellendatei.h"
#include "modDaten.h"

namespace {

// Upper case letter by letter, as the list compares: "ß" has no capital and stays, so
// "Weissrussland" is not "Weißrussland".
QString Gross(const QString& s)
{
    // Working on whole code points keeps characters outside the basic plane intact.
    QList<uint> zeichen = s.toUcs4();
    for (uint& c : zeichen)
        c = QChar::toUpper(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()), zeichen.size());
}

}  // namespace

const QStringList clsLaenderList::kSpalten{QStringLiteral("kuerzel"), QStringLiteral("langbez")};

clsLaenderList::clsLaenderList()
{
    // Row 0 is the empty row that Suche returns for no match.
    Laender.append(Zeile{});
    QList<xmlexport::Tabellenzeile> zeilen;
    QString fehler;
    if (!xmlexport::LiesTabelle(QStringLiteral(":/xmlexport/Laender.tsv"), kSpalten, zeilen, fehler))
        modDaten::ErrorLog.AddToLog(QStringLiteral("Country list not loaded: ") + fehler);
    for (const xmlexport::Tabellenzeile& z : zeilen)
        AddLine(z.zellen[0], z.zellen[1]);
}

void clsLaenderList::AddLine(const QString& strKuerzel, const QString& strLangbez)
{
    Laender.append(Zeile{strKuerzel, strLangbez, Gross(strKuerzel), Gross(strLangbez)});
}

qsizetype clsLaenderList::Suche(const QString& text, QString Zeile::*spalte) const
{
    const QString gesucht = Gross(text);
    // The loop starts at 1 to skip the empty row. Among duplicates, the first one wins.
    for (qsizetype i = 1; i < Laender.size(); ++i)
        if (Laender[i].*spalte == gesucht)
            return i;
    return 0;
}

bool clsLaenderList::ExistsKuerzel(const QString& strKuerzel) const
{
    return Suche(strKuerzel, &Zeile::KuerzelGross) > 0;
}

bool clsLaenderList::ExistsLangbez(const QString& strLangbez) const
{
    return Suche(strLangbez, &Zeile::LangbezGross) > 0;
}

QString clsLaenderList::GetKuerzelByLangbez(const QString& strLangbez) const
{
    return Laender[Suche(strLangbez, &Zeile::LangbezGross)].Kuerzel;
}

namespace modDaten {

const clsLaenderList& LaenderList()
{
    // A function-local static is built once, on the first call.
    static const clsLaenderList liste;
    return liste;
}

}  // namespace modDaten
