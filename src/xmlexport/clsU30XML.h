#pragma once
// The VAT advance return U30 as the portal's XML file. Every box is tested when it is set; a
// negative amount the portal does not take in a box is dropped from it with a note, and for most
// boxes carried into KZ067 or KZ090, which the writer computes as it computes KZ000 and KZ070.
// check relates the boxes to each other, corrects the own consumption KZ001 where page 1 would
// not balance, and turns every finding into the messages the message window shows. The boxes
// and what they do are data (U30Kennzahlen.h).

#include "Variant.h"
#include "XmlSchreiberBasis.h"

#include <QHash>
#include <QString>

class clsU30XML : public XmlSchreiberBasis {
public:
    clsU30XML();

    // Set by the driver before anything else; read by nothing.
    bool ExtraPruefungWeglassen = false;
    bool VerwendeUeberschuss = false;
    // Page 3 holds data the file cannot carry (a note); no caller sets it yet.
    bool InfoSeite3 = false;
    bool ErrZusatzSatz = false;
    bool ErrZeitraumEmpty = false;
    bool ErrMonatInvalid = false;
    bool ErrVierteljahrInvalid = false;
    bool ErrKZ020Ziffer = false;
    bool ErrKZ020ZahlOhneZiffer = false;
    bool ErrJahr = false;
    // The rules of check.
    bool ErrCheckSumUms = false;
    bool ErrCheckSumIE = false;
    bool ErrVSTohneKZ020 = false;
    bool ErrKZ020ohneVST = false;
    bool ErrKZ066ohneKZ057 = false;
    bool ErrKZ070klKZ071 = false;
    bool ErrCheckSumXML2 = false;
    bool ErrKZ065oderKZ071ohneKZ070 = false;
    bool ErrCheckSumXML1a = false;
    bool ErrCheckSumXML1b = false;
    bool ErrKZ087NurMitKZ044 = false;
    bool ErrKZ082NurMitKZ048 = false;

    // A box by its code ("KZ022"): Empty, or its amount text ("1234.50"). KZ000, KZ067, KZ070
    // and KZ090 are computed.
    vb::Variant KZ(const QString& kz);
    // Sets a box from a text in the user's number format, a number, or nothing.
    void KZ(const QString& kz, const vb::Variant& value);

    // An additional rate in percent and its base, which the file cannot carry as such.
    QString ZusatzSatzProzent() const { return zusatzProzent_.text; }
    void ZusatzSatzProzent(const vb::Variant& value);
    QString ZusatzSatzBG() const { return zusatzBG_.text; }
    void ZusatzSatzBG(const vb::Variant& value);

    // The Ziffer of § 6 (1) that KZ020 claims: a digit, then up to three digits or letters.
    QString VST() const { return vst_; }
    void VST(const QString& s);
    // "J" when a text was set, else "N".
    QString ARE() const { return are_.isEmpty() ? QStringLiteral("N") : QStringLiteral("J"); }
    void ARE(const QString& s) { are_ = s.trimmed(); }
    QString REPO() const { return repo_.isEmpty() ? QStringLiteral("N") : QStringLiteral("J"); }
    void REPO(const QString& s) { repo_ = s.trimmed(); }

    QString SatzNr() const { return SatzNrWert(); }
    void SatzNr(const QString& s) { SatzNrSetzen(s); }

    // The period as YYYY-MM.
    QString ZRVON() const { return zrvon_; }
    void ZRVON_set(const QString& year, const QString& month);
    QString ZRBIS() const { return zrbis_; }
    void ZRBIS_set(const QString& year, const QString& month);

    void check() override;

    // The amount text of a box: rounded to three decimals first, then to cents.
    static QString FormatAmount(double value, bool keepZero);
    static double RoundTo(double value, int places);

protected:
    // The log text, with the reason, goes to U30XML.log; the user is told to look there.
    void Schreibfehler(const QString& grund) override;
    xmlschreiber::Element Dokument() const override;
    QString Schema() const override { return QStringLiteral("U30"); }
    long FormNr() const override { return 20; }

private:
    struct Kasten {
        QString text;          // what the Get returns and the file holds
        double betrag = 0;     // the entered amount
        double negativ = 0;    // the magnitude of the last negative amount the box dropped
    };

    bool PruefeKZWert(const QString& kz, vb::Variant& value, double& amount);
    void LetBetrag(const QString& kz, Kasten& k, const vb::Variant& value, bool mitBetrag);
    // A box's value as its Get gives it, without recording anything.
    vb::Variant Wert(const QString& kz) const;
    // The Gets that compute their result.
    double Summe000() const;
    vb::Variant KZ067() const;
    vb::Variant KZ070() const;
    vb::Variant KZ090() const;
    // Their amounts before the text is made (KZ070: eine tells whether a box counted).
    double Summe067() const;
    double Summe070(bool& eine) const;
    double Summe090() const;
    // KZ067, KZ070 and KZ090 beyond the limits go into the key lists, as KZ000 does.
    void PruefeGrenzen();
    // Whether the box of a rate pair counts in the period.
    bool Gilt(const QString& kz) const;
    // Entered amount and exported amount (of the Get) of a box.
    double Eingegeben(const QString& kz) const;
    double Exportiert(const QString& kz);
    bool HatWert(const QString& kz);
    void AdjustKZ001();
    void BuildMsgLists();

    QHash<QString, Kasten> kaesten_;
    Kasten zusatzProzent_, zusatzBG_;
    QString vst_, are_, repo_, zrvon_, zrbis_;
    bool zeitraumAb200707_ = false;
    // A total of KZ000 above the limit is recorded once, however often it is read.
    bool kz000ZuGrossVermerkt_ = false;
};
