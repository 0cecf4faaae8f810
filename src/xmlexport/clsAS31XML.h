#pragma once
// The application AS31, "Antrag auf Übertragung": transfers of a credit to other tax accounts,
// each its own declaration with its record number, receiving account and amount.

#include "XmlSchreiberBasis.h"

#include <vector>

class clsAS31XML : public XmlSchreiberBasis {
public:
    void GetErklaerungen(long lngIndex, QString& rstrSATZNR, QString& rstrFASTNR_ZU, QString& rstrBETRAG_UEB) const;
    void AddErklaerungen(const QString& strSATZNR, const QString& strFA_ZU, const QString& strSTNR_ZU,
                         const QString& strBETRAG_UEB);
    long AnzahlErklaerungen() const { return static_cast<long>(eintraege_.size()); }

    void check() override;

protected:
    xmlschreiber::Element Dokument() const override;
    QString Schema() const override { return QStringLiteral("AS31"); }
    long FormNr() const override { return 23; }

private:
    struct Eintrag {
        QString SATZNR, FASTNR_ZU, BETRAG_UEB;
    };
    std::vector<Eintrag> eintraege_;
};
