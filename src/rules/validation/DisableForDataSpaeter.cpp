// The later instance blocks of an opened client: percentages a use flag replaces, commuters,
// currencies, acquisitions, the option codes of each instance, the family and VAT locks, and the
// country of a foreign benefit.

#include "DisableForDataSchritte.h"
#include "FamilienLocks.h"
#include "Regelbesteuerung.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace modValidation::laden {

namespace {


// A percentage that a use flag replaces takes no input while the flag is set.
struct Verwendung {
    WWCol clsEingabefelder::*flag;
    const char16_t* prozent;
};
constexpr Verwendung kVerwendungen[] = {
    {&clsEingabefelder::BEVerwendeBE, u"BEProzentBE"},
    {&clsEingabefelder::LFVerwendeLF, u"LFProzentLF"},
    {&clsEingabefelder::SAVerwendeSA, u"SAProzentSA"},
    {&clsEingabefelder::GWVerwendeGW, u"GWProzentGW"},
};

// With public transport the short-distance commuter allowance does not apply: its box is cleared
// and locked.
void Massenverkehrsmittel(WWCol& box, WWCol& entfernung, const QString& entfernungKey)
{
    JedeInstanz(box, [&](const QString& k) {
        if (IstAngehakt(box, k)) {
            SetzeHaken(entfernung, k, false);
            SetzeAktiv(entfernungKey + k, false);
        }
    });
}

}  // namespace

void SpaetereBloecke()
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    BetriebGewinnermittlungsdauer();
    for (const Verwendung& v : kVerwendungen)
        JedeInstanz(f.*(v.flag), [&](const QString& k) {
            if (IstAngehakt(f.*(v.flag), k))
                SetzeAktiv(QString::fromUtf16(v.prozent) + k, false);
        });
    // Without the employer's commuter flat rate there is no commuter euro.
    JedeInstanz(f.PPAG, [&](const QString& k) {
        if (IstAngehakt(f.PPAG, k)) {
            SetzeAktiv(QStringLiteral("EinkNsaPendlereuro") + k, true);
        } else {
            SetzeAktiv(QStringLiteral("EinkNsaPendlereuro") + k, false);
            SetzeInstanzWert(f.EinkNsaPendlereuro, k, vb::Variant(QStringLiteral("0")));
        }
    });
    Massenverkehrsmittel(f.Massenverkehrsmittel, f.Entfernung2, QStringLiteral("Entfernung2"));
    // Representatives' expenses are a flat rate of their own; the name compares exactly.
    JedeInstanz(f.wpbbberufsgruppe, [&](const QString& k) {
        const vb::Variant& v = InstanzWert(f.wpbbberufsgruppe, k);
        if (v.isString() && v.stringValue() == QLatin1String("Vertreter"))
            SetzeAktiv(QStringLiteral("wpbbkostenersatz") + k, false);
    });
    JedeInstanz(f.VerwendeLoGePe, [&](const QString& k) {
        if (IstAngehakt(f.VerwendeLoGePe, k))
            SetzeAktiv(QStringLiteral("LoGePeProzentLoGePe") + k, false);
    });
    Massenverkehrsmittel(f.MassenverkehrsmittelE17, f.Entfernung2E17, QStringLiteral("Entfernung2E17"));
    // Income in euros needs no franc rate; the rate's value stays for a later change back.
    JedeInstanz(f.E17EUR, [&](const QString& k) {
        if (IstAngehakt(f.E17EUR, k)) {
            SetzeHaken(f.E17CHF, k, false);
            SetzeAktiv(QStringLiteral("E17CHFKurs") + k, false);
        }
    });
    Massenverkehrsmittel(f.MassenverkehrsmittelE16, f.Entfernung2E16, QStringLiteral("Entfernung2E16"));
    // An asset is acquired either against payment or free of charge; the depreciation rules of
    // the free acquisition and the codes of the paid one exclude each other.
    JedeInstanz(f.Erwerbentgeltlich, [&](const QString& k) {
        if (IstAngehakt(f.Erwerbentgeltlich, k)) {
            SetzeHaken(f.Erwerbunentgeltlich, k, false);
            SetzeAktiv(QStringLiteral("AFA1618") + k, false);
            SetzeAktiv(QStringLiteral("AUF28VG") + k, false);
            SetzeAktiv(QStringLiteral("KZ9410") + k, true);
            SetzeAktiv(QStringLiteral("KZ9409") + k, true);
        }
        if (IstAngehakt(f.Erwerbunentgeltlich, k)) {
            SetzeHaken(f.Erwerbentgeltlich, k, false);
            SetzeAktiv(QStringLiteral("AFA1618") + k, true);
            SetzeAktiv(QStringLiteral("AUF28VG") + k, true);
            SetzeAktiv(QStringLiteral("KZ9409") + k, false);
            SetzeAktiv(QStringLiteral("KZ9410") + k, false);
        }
    });
    JedeInstanz(f.EinkuenfteWbsch, [&](const QString& k) {
        SetzeAktiv(QStringLiteral("KZ9745") + k, f.OPT_27A);
        SetzeAktiv(QStringLiteral("KZ9746") + k, f.OPT_30A);
    });

    Schritt([] { RegelbesteuerungLock(QString()); });
    Schritt([] { EheBehinderungLock(); });
    Schritt([] { MehrkindzuschlagLock(); });
    Schritt([] { EhepartnerLock(); });
    Schritt([] { UnbStpflEK2Lock(); });

    BetriebKennzahlen();
    JedeInstanz(f.L24_BezugAusland, [&](const QString& k) {
        SetzeAktiv(QStringLiteral("Land_BezugAusland") + k, IstAngehakt(f.L24_BezugAusland, k));
    });
}

}  // namespace modValidation::laden
