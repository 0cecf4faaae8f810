#pragma once
// The payment allocation U31 as the portal's XML file (declaration kind "SB"): the period of the
// VAT advance return it refers to and the allocation lines, each a tax type, an amount and a
// period. Every part of a line is tested when the line is added; a part that fails stays empty in
// its line, which is kept and numbered all the same. check turns the flags and key lists into
// the messages the message window shows.

#include "Verrechnungsweisungen.h"
#include "XmlSchreiberBasis.h"

#include <QString>

class clsU31XML : public XmlSchreiberBasis {
public:
    // Set by the driver when the form's period is missing or not recognised.
    bool ErrZeitraumEmpty = false;
    bool ErrMonatInvalid = false;
    bool ErrVierteljahrInvalid = false;
    bool ErrJahr = false;
    // Nothing sets a customer note, so nothing sets this.
    bool ErrKundenInfoTooLong = false;

    // The four texts of line lngIndex (1 to the number of lines), unchanged.
    void GetVerrechnungsweisungen(long lngIndex, QString& rstrAA, QString& rstrBETRAG, QString& rstrZRVON,
                                  QString& rstrZRBIS) const
    {
        zeilen_.Get(lngIndex, rstrAA, rstrBETRAG, rstrZRVON, rstrZRBIS);
    }
    // Appends a line and tests its tax type, amount (the user's number format) and period
    // (MMJJJJ or MMMMJJJJ).
    void AddVerrechnungsweisungen(const QString& strAA, const QString& strBETRAG, const QString& strZeitraum);
    long AnzahlVerrechnungsweisungen() const { return zeilen_.Anzahl(); }

    // The referred period as YYYY-MM, or "".
    QString UVAZRVON() const { return uvazrvon_; }
    void UVAZRVON_set(const QString& year, const QString& month);
    QString UVAZRBIS() const { return uvazrbis_; }
    void UVAZRBIS_set(const QString& year, const QString& month);
    QString KUNDENINFO() const { return {}; }

    QString SatzNr() const { return SatzNrWert(); }
    void SatzNr(const QString& s) { SatzNrSetzen(s); }

    void check() override;

    // The amount text of a line: the cents of the value itself ("1234.50", "-12.00").
    static QString FormatAmount(double value, bool keepZero) { return MakeBetragText(value, keepZero); }
    // What the done dialog says of the period: "März 2003", "2. Quartal 2003", or "".
    static QString PeriodenText(const QString& von, const QString& bis);

protected:
    void VorDemSchreiben() override { IsHeaderComplete(); }
    void Schreibfehler(const QString& grund) override;
    xmlschreiber::Element Dokument() const override;
    QString Schema() const override { return QStringLiteral("U31"); }
    long FormNr() const override { return 21; }
    QString Periode() const override { return PeriodenText(uvazrvon_, uvazrbis_); }

private:
    // The file's code of a tax type; the choice "KA/KB" also notes that it goes out as "KA".
    bool IsValidAbgabenart(const QString& strAA, QString& code);
    // A line's period; false when it is not MMJJJJ or MMMMJJJJ of real months and years.
    static bool LiesZeitraum(const QString& text, QString& von, QString& bis);
    void SetzeJahrMonat(const QString& name, const QString& year, const QString& month, QString& ziel);
    // Notes every header value that is missing in the log; true when none is.
    bool IsHeaderComplete();
    void BuildMsgLists();

    xmlexport::Verrechnungsweisungen zeilen_;
    QString uvazrvon_, uvazrbis_;
};
