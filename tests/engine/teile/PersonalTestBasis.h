#pragma once
// A fresh registry filled by field name, the repeatable masks of children, wage slips, commuters
// and cross-border income in a small mask directory, and a real engine in modDaten's place. The
// values of other topics that the personal values read (treaty income, the cross-border annex)
// come from their own input fields too.

#include "BerechnungTestBasis.h"
#include "Conversion.h"
#include "modMain.h"

#include <QStringList>
#include <vector>

struct Feldwert {
    const char* feld;
    vb::Variant wert;
};

class PersonalTestBasis : public BerechnungTestBasis {
protected:
    void SetUp() override
    {
        BerechnungTestBasis::SetUp();
        b = &Neu();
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
    // The cross-border annex: the pension box and the amounts of the one-sixth rule (running
    // payments 350, other payments 351), in euros.
    void Grenzgaengereinkuenfte(int n)
    {
        Maske(QStringLiteral("GrenzG"), {"GrenzGPension", "E17EUR", "E17CHF", "E17KZ350", "E17KZ351"}, n);
    }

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

    BerechnungMitSchritten* b = nullptr;
};

inline QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
