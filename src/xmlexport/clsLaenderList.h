#pragma once
// The country list of the exports: international vehicle codes and German long names. Several
// long names may share a code; "USA" is both a long name and a code. Searches compare without
// regard to letter case and trim nothing.

#include <QList>
#include <QString>

class clsLaenderList {
public:
    void AddLine(const QString& strKuerzel, const QString& strLangbez);
    bool ExistsLangbez(const QString& strLangbez) const;
    QString GetKuerzelByLangbez(const QString& strLangbez) const;
    bool ExistsKuerzel(const QString& strKuerzel) const;
    int Count() const { return static_cast<int>(zeilen_.size()); }

private:
    struct Zeile {
        QString kuerzel, langbez;
    };
    QList<Zeile> zeilen_;
};

namespace modDaten {
// The program's country list, filled once.
const clsLaenderList& LaenderList();
}  // namespace modDaten
