#pragma once
// A fresh registry filled by field name, the repeatable masks of children, wage slips, commuters
// and cross-border income in a small mask directory, and a real engine in modDaten's place. The
// form codes of other topics that the personal values read (treaty income, cross-border values)
// answer from a table, so that each test sets exactly the inputs it is about.

#include "BerechnungTestFake.h"
#include "Conversion.h"
#include "modMain.h"

#include <QStringList>
#include <vector>

class PersonalBerechnung : public clsBerechnung {
public:
    using clsBerechnung::clsBerechnung;
    std::map<QString, double> fremd;
    double Fremd(const char* name) const
    {
        const auto it = fremd.find(QString::fromLatin1(name));
        return it == fremd.end() ? 0.0 : it->second;
    }
    double KZ440() override { return Fremd("KZ440"); }
    double KZ331() override { return Fremd("KZ331"); }
    double KZ332() override { return Fremd("KZ332"); }
    double KZ2277() override { return Fremd("KZ2277"); }
    double KZ351() override { return Fremd("KZ351"); }
    double GrenzBasisSechstel() override { return Fremd("GrenzBasisSechstel"); }
    double GrenzSechstelUeberhang() override { return Fremd("GrenzSechstelUeberhang"); }
};

struct Feldwert {
    const char* feld;
    vb::Variant wert;
};

class PersonalTestBasis : public BerechnungTestBasis {
protected:
    void SetUp() override
    {
        BerechnungTestBasis::SetUp();
        b = &Neu<PersonalBerechnung>();
    }

    // A fresh program state for the next row of a case table.
    void Neustart()
    {
        TearDown();
        masks = FakeMasks{};
        SetUp();
    }

    void Kinder(int n)
    {
        Maske(QStringLiteral("Kind"),
              {"NameKind", "FBVon", "FBBis", "AlimVon", "AlimBis", "AlimBezahlt", "KinderFreiBAllein",
               "KinderFreiBStpfl", "AlimenteKFBCheck", "KindAGZuschuss"},
              n);
    }
    void Lohnzettel(int n)
    {
        Maske(QStringLiteral("Lohnzettel"),
              {"ZZ6Pension", "EinkNsa210", "EinkNsa215", "EinkNsa220", "EinkNsa225", "EinkNsa230", "EinkNsa240",
               "EinkNsa243", "EinkNsaPendlereuro", "OeGBZahl"},
              n);
    }
    void Grenzgaengereinkuenfte(int n) { Maske(QStringLiteral("GrenzG"), {"GrenzGPension"}, n); }

    void Fuelle(const std::vector<Feldwert>& werte)
    {
        for (const Feldwert& w : werte)
            Setze(QString::fromUtf8(w.feld), w.wert);
    }
    void Fuelle(int instanz, const std::vector<Feldwert>& werte)
    {
        for (const Feldwert& w : werte)
            Setze(QString::fromUtf8(w.feld), instanz, w.wert);
    }

    // An engine member by name, as the notice templates read it.
    vb::Variant Mitglied(const char* name) { return b->GetByName(QString::fromLatin1(name), {}); }

    PersonalBerechnung* b = nullptr;
};

inline QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
