#pragma once
// The application AS32, "Antrag auf Rückzahlung": refunds of a credit to recipients at home or
// abroad, each its own declaration, paid to a bank account or to an address.

#include "XmlSchreiberBasis.h"

#include <vector>

class clsAS32XML : public XmlSchreiberBasis {
public:
    void GetErklaerungen(long lngIndex, QString& rstrSATZNR, QString& rstrART_RZ, QString& rstrEMPFAENGER_NAMEE,
                         QString& rstrEMPFAENGER_BETRAG, QString& rstrEMPFAENGER_LKZ, QString& rstrEMPFAENGER_IBAN,
                         QString& rstrEMPFAENGER_BIC, QString& rstrEMPFAENGER_BANK, QString& rstrEMPFAENGER_ORT,
                         QString& rstrEMPFAENGER_PLZE, QString& rstrEMPFAENGER_ADRE) const;
    // blnIsUnbar: paid to the bank account (IBAN, BIC, bank), else to the address.
    void AddErklaerungen(const QString& strSATZNR, bool blnIsUnbar, const QString& strEMPFAENGER_NAMEE,
                         const QString& strEMPFAENGER_BETRAG, const QString& strEMPFAENGER_LKZ,
                         const QString& strEMPFAENGER_IBAN, const QString& strEMPFAENGER_BIC,
                         const QString& strEMPFAENGER_BANK, const QString& strEMPFAENGER_ORT,
                         const QString& strEMPFAENGER_PLZE, const QString& strEMPFAENGER_ADRE);
    long AnzahlErklaerungen() const { return static_cast<long>(eintraege_.size()); }

    void check() override;

    QString SatzNr() const { return SatzNrWert(); }
    void SatzNr(const QString& s) { SatzNrSetzen(s); }
    // Kept for the writer's interface; each entry carries its own kind of refund.
    QString ART_RZ() const { return artRz_; }
    void ART_RZ(const QString& s) { artRz_ = s; }

    // "I" for a recipient at home (no country, "A", "AT", "AUT", "Ö", "ÖST"), else "A".
    static QString ArtRueckzahlung(const QString& land);

protected:
    xmlschreiber::Element Dokument() const override;
    QString Schema() const override { return QStringLiteral("AS32"); }
    long FormNr() const override { return 24; }

private:
    struct Eintrag {
        QString SATZNR, ART_RZ, NAMEE, BETRAG, LKZ, IBAN, BIC, BANK, ORT, PLZE, ADRE;
    };
    std::vector<Eintrag> eintraege_;
    QString artRz_;
};
