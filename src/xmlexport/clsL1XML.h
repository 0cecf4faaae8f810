#pragma once
// The employee assessment L1 with its children as the portal's file. Every element is a
// property whose Let checks and normalises its text the moment it is set ("1234.50", "--03--",
// "J"), and whose Get returns what was stored; the children are records added with Add_Kind.
// check relates the values to each other by the portal's plausibility rules; WriteXML writes
// the document in ISO-8859-1.
//
// The properties are declared once, in data/xmlexport/L1Eigenschaften.tsv: their accessors and
// their order in the document come from there.

#include "L1Eigenschaften.h"
#include "XmlSchreiberBasis.h"

#include <QString>
#include <array>
#include <vector>

class clsL1XML : public XmlSchreiberBasis {
public:
    // The fields of a child, in the order Add_Kind takes them.
    struct KindAngaben {
        QString FAMNAME, VORNAME, VNRKIN_K, GEBKIN_K, EUROKV, KIF220, KIF132, KIFNHAUS, ALIM_K_A, ALIM_K_E, UNTAUSL,
            AUSL_K_A, AUSL_K_E, AUSKIB, KOSTRA_K, PLZ_K, STAAT_K, KOERPER_K, DIAET_K_Z, DIAET_K_G, DIAET_K_M, FBERH_K_A,
            FBERH_K_E, PFLEGE_K, PFLEGE_K_A, PFLEGE_K_E, KZ28_K, KZ71_K, KZ29_K, BEHINPAS_K, NVSTAGZ, AGBEL_K, MMBERU_K;
    };

    // The tax year of the assessment engine at creation.
    clsL1XML();

    // More professional-group flat rates than the two the file can carry.
    bool TooManyWKBerufe = false;
    // Labels of the amounts that were negative (L1 refuses every negative amount).
    clsKeys ErrKZneg;

    QString ZR() const { return zr_; }
    void ZR(const QString& s_ZR) { zr_ = s_ZR; }
    QString SatzNr() const { return SatzNrWert(); }
    void SatzNr(const QString& s) { SatzNrSetzen(s); }

#include "L1Zugriff.inc"

    // Any property by its row; the generated accessors call these.
    QString Wert(l1::Eig e) const;
    void Setze(l1::Eig e, const QString& s);

    void WkZeitraum1_Set(const QString& s);
    void WkZeitraum2_Set(const QString& s);

    // Checks and stores one child; a failed field stays empty. VNRKIN_K carries the first four
    // digits of the insurance number, GEBKIN_K the birth date TTMMJJ, which is also its date part.
    void Add_Kind(const KindAngaben& k);
    // A child as its L1k page holds it, with the insurance number as the child's mask takes it:
    // ten digits, blanks anywhere, or only the birth date TTMMJJ in place of a number not yet
    // given. Add_Kind gets its first four digits beside the birth date; a date part that is not
    // the birth date is an error on the child's number, which then stays out of the file.
    void Add_KindWieEingegeben(KindAngaben k);
    int AnzahlKinder() const { return static_cast<int>(kinder_.size()) - 1; }
    // The child Index (1 …) as the document holds it: the six flags as "J" or empty.
    KindAngaben Get_KIND_AUSBILDUNG_BEHINDERUNG(int Index) const;
    // The child as stored, for the plausibility rules.
    const KindAngaben& Kind(int Index) const { return kinder_.at(static_cast<std::size_t>(Index)); }

    // The value checks; each clears `out` and fills it only on True.
    bool IsValidBetrag(const QString& s, QString& out, const QString& Feld);
    bool IsValidAnzahl(const QString& s, QString& out, const QString& Feld);
    bool IsValidProzent(const QString& s, QString& out, const QString& Feld);
    bool IsValidMonat(const QString& s, QString& out, const QString& Feld);
    bool IsValidZeitraum(const QString& s, QString& Von, QString& Bis, const QString& Feld);
    bool IsValidStaatenKuerzel(const QString& s, QString& out, const QString& Feld);
    bool IsValidBerufsgruppe(const QString& s, QString& out, const QString& Feld);
    bool IsValidPLZ(const QString& s, QString& out, const QString& Feld);
    bool IsValidVersNr(const QString& s, QString& out, const QString& Feld);
    bool IsValidGebDatum(const QString& s, QString& out, const QString& Feld);
    bool CheckBerufLaenge(const QString& s, const QString& Feld);
    static QString JaNeinWert(const QString& s);

    // The text helpers of the period check.
    static bool IsValidDayMonth(const QString& s, QString& RetTag, QString& RetMonat);
    static int SubStrFreq(const QString& MainString, const QString& Substring);
    static QString ClearDoubleSpace(const QString& s);
    static void Split3(const QString& MainString, QString& Part1, QString& Part2, QString& Part3);

    // The plausibility rules read amounts, counts and percentages with the core's reader.
    static double Betrag2Double(const QString& s) { return GetKZAmount(s); }
    // A value of nothing but blanks is as empty as no value: no element stands for it. So is a
    // value of nothing the file can hold, which the check reports on its field: a file written
    // despite the findings leaves it out instead of holding an empty element its schema refuses.
    static bool IstLeerString(const QString& s) { return !xmlschreiber::HatInhalt(s); }

    using XmlSchreiberBasis::AddToMsgList;
    void check() override;

protected:
    xmlschreiber::Element Dokument() const override;
    QByteArray Kodiere(const xmlschreiber::Element& wurzel) const override;
    QString Schema() const override { return QStringLiteral("L1"); }
    long FormNr() const override { return 1; }

private:
    bool Zahl(const QString& s, double& wert) const;
    // A number, whole, within the limits; otherwise the message on the field and False.
    bool GanzzahlImBereich(const QString& s, double& wert, const QString& Feld, double min, const QString& zuKlein,
                           double max, const QString& zuGross);
    // The rules of check, by section; the closing step returns its messages joined.
    void RegelnAbsetzbetraege();
    void RegelnBehinderung();
    void RegelnKinder();
    void RegelnFreibetragGruppenPaesse();
    void RegelnPassKinder();
    void RegelnEinkuenfte();
    QString GetKopfUndWertFehler();
    void RegelnZeichen();

    QString zr_;
    std::array<QString, l1::kAnzahl> werte_;
    // Position 0 stands for no child.
    std::vector<KindAngaben> kinder_{1};
};
