#pragma once
// The application AS30, "Antrag auf Buchung von Selbstbemessungsabgaben": the period of the
// application and up to five allocation lines of tax type, amount and period.

#include "Verrechnungsweisungen.h"
#include "XmlSchreiberBasis.h"

#include <optional>
#include <utility>

class clsAS30XML : public XmlSchreiberBasis {
public:
    bool ErrZeitraumEmpty = false;
    bool ErrMonatInvalid = false;
    bool ErrVierteljahrInvalid = false;
    bool ErrJahr = false;
    bool ErrKundenInfoTooLong = false;   // nothing sets a customer note

    void GetVerrechnungsweisungen(long lngIndex, QString& rstrAA, QString& rstrBETRAG, QString& rstrZRVON,
                                  QString& rstrZRBIS) const
    {
        zeilen_.Get(lngIndex, rstrAA, rstrBETRAG, rstrZRVON, rstrZRBIS);
    }
    void AddVerrechnungsweisungen(const QString& strAA, const QString& strBETRAG, const QString& strZeitraum);
    long AnzahlVerrechnungsweisungen() const { return zeilen_.Anzahl(); }

    void check() override;

    QString SatzNr() const { return SatzNrWert(); }
    void SatzNr(const QString& s) { SatzNrSetzen(s); }
    QString KUNDENINFO() const { return {}; }
    QString UVAZRVON() const { return von_; }
    QString UVAZRBIS() const { return bis_; }
    void UVAZRVON_set(const QString& year, const QString& month);
    void UVAZRBIS_set(const QString& year, const QString& month);

    // The file's code of a tax type, compared exactly.
    static bool GetAbgabenartCode(const QString& strAA, QString& code);
    // The first and last month of a quarter key "0103", "0406", "0709", "1012".
    static std::optional<std::pair<QString, QString>> Quartal(const QString& schluessel);

protected:
    QString EigeneKopfregeln() override;
    xmlschreiber::Element Dokument() const override;
    QString Schema() const override { return QStringLiteral("AS30"); }
    long FormNr() const override { return 22; }

private:
    bool Jahrmonat(const QString& year, const QString& month, QString& ziel);

    xmlexport::Verrechnungsweisungen zeilen_;
    QString von_, bis_;
};
