// The businesses of an opened client: their kinds of income, methods and flat rates decide which
// of their fields and codes take input.

#include "BetriebLocks.h"
#include "Conversion.h"
#include "DisableForDataSchritte.h"
#include "Einheitswert.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace modValidation::laden {

namespace {

void Zustaende(std::initializer_list<const char16_t*> keys, const QString& k, bool an)
{
    for (const char16_t* key : keys)
        SetzeAktiv(QString::fromUtf16(key) + k, an);
}

bool IrgendeinAngehakt(std::initializer_list<WWCol clsEingabefelder::*> felder, const clsEingabefelder& f,
                       const QString& k)
{
    for (WWCol clsEingabefelder::*feld : felder)
        if (IstAngehakt(f.*feld, k))
            return true;
    return false;
}

// The base flat rate and the six flat rates of particular kinds of business.
constexpr std::initializer_list<WWCol clsEingabefelder::*> kPauschalierungen = {
    &clsEingabefelder::BetriebPauschBasis, &clsEingabefelder::BetriebPauschSonst,
    &clsEingabefelder::BetriebPauschKSH,   &clsEingabefelder::BetriebPauschSport,
    &clsEingabefelder::BetriebPauschDrog,  &clsEingabefelder::BetriebPauschGast,
    &clsEingabefelder::BetriebPauschHV,
};

// Whether a box holds the unticked state "0" (as text or number); an empty box does not.
bool HaeltNull(const vb::Variant& v)
{
    if (v.isString())
        return v.stringValue() == QLatin1String("0");
    return v.isNumber() && vb::AmountOrZero(v) == 0.0;
}

void BetriebRegeln(clsEingabefelder& f, const QString& k)
{
    Schritt([&] {
        if (!IstAngehakt(f.BetriebLuFCheck, k) && !IstAngehakt(f.BetriebSaCheck, k) && !IstAngehakt(f.BetriebGewerbeCheck, k))
            // Opening only disables the block: clearing its boxes and taking their masks out, as
            // unticking the last kind of income does, would delete a stored business's receipts
            // on the mere reading of the file.
            BetriebGewinnNurSperren(k);
        else if (IstAngehakt(f.BetriebLuFCheck, k))
            Zustaende({u"BetriebGewinnB5", u"BetriebPauschBasis", u"BetriebPauschKSH", u"BetriebPauschSonst",
                       u"BetriebPauschSport", u"BetriebPauschDrog", u"BetriebPauschGast", u"BetriebPauschHV"},
                      k, false);
        else if (IstAngehakt(f.BetriebSaCheck, k))
            Zustaende({u"BetriebGewinnB5", u"BetriebInfolabel4", u"BetriebPauschLuF"}, k, false);
        else
            Zustaende({u"BetriebInfolabel4", u"BetriebPauschLuF"}, k, false);
    });
    // Under the full flat rate the business is identified by the return itself. A stored value
    // that is no truth value counts as not set.
    Schritt([&] {
        const bool voll = vb::IsTicked(InstanzWert(f.VollpauschCheck, k));
        Zustaende({u"BetriebName", u"BetriebPLZ", u"BetriebOrt", u"BetriebStrHN", u"BetriebInfolabel0",
                   u"BetriebStaatA", u"BetriebStaatanderer", u"BetriebStaatandererAngabe", u"BranchenKZ",
                   u"MischbetriebCheck"},
                  k, !voll);
    });
    Schritt([&] {
        if (!IstAngehakt(f.BetriebStaatanderer, k))
            SetzeAktiv(QStringLiteral("BetriebStaatandererAngabe") + k, false);
    });
    Schritt([&] {
        if (!IstAngehakt(f.BetriebGewinnB43, k))
            Zustaende({u"BetriebInfolabel2", u"BetriebBelegCheck"}, k, false);
    });
    Schritt([&] {
        SetzeAktiv(QStringLiteral("BetriebNettoCheck") + k,
                IstAngehakt(f.BetriebGewinnB43, k) || IrgendeinAngehakt(kPauschalierungen, f, k));
    });
    Schritt([&] {
        if (IstAngehakt(f.BetriebGewinnB43, k) && !IstAngehakt(f.BetriebNettoCheck, k)) {
            Zustaende({u"KZ9093", u"KZ9233", u"BetrEinInfolabel4"}, k, true);
            return;
        }
        SetzeInstanzWert(f.KZ9093, k, kLeererText);
        Zustaende({u"KZ9093", u"BetrEinInfolabel4"}, k, false);
        if (IstAngehakt(f.BetriebPauschBasis, k)) {
            SetzeAktiv(QStringLiteral("KZ9233") + k, true);
        } else {
            SetzeInstanzWert(f.KZ9233, k, kLeererText);
            SetzeAktiv(QStringLiteral("KZ9233") + k, false);
        }
    });
    Schritt([&] {
        Zustaende({u"KZ9070", u"KZ9080", u"KZ9140"}, k,
                  IrgendeinAngehakt({&clsEingabefelder::BetriebGewinnB41, &clsEingabefelder::BetriebGewinnB5,
                                     &clsEingabefelder::BetriebGewinnB43},
                                    f, k));
    });
    Schritt([&] { SetzeAktiv(QStringLiteral("BetriebKZ9010") + k, IstAngehakt(f.BetriebGewErmWechselCheck, k)); });
    Schritt([&] {
        if (IstAngehakt(f.BetriebGewErmVeraeuCheck, k))
            SetzeAktiv(QStringLiteral("BetriebKZ9020") + k, true);
        else
            Zustaende({u"BetriebKZ9020", u"BetriebGewErmAntragCheck"}, k, false);
    });
    Schritt([&] { Zustaende({u"WJ_A", u"WJ_E", u"KZ9247"}, k, !IstAngehakt(f.BetriebPauschLuF, k)); });
    Schritt([&] { SetzeAktiv(QStringLiteral("KZ9221") + k, !IstAngehakt(f.GrundFB, k)); });
    Schritt([&] { SetzeAktiv(QStringLiteral("KZ9221VP") + k, !IstAngehakt(f.GRUNDFBVP, k)); });
    Schritt([&] { Zustaende({u"KZ9227", u"KZ9229"}, k, !IrgendeinAngehakt(kPauschalierungen, f, k)); });
    Schritt([&] { SetzeAktiv(QStringLiteral("KZ9010") + k, IstAngehakt(f.PauschGewErmWechselCheck, k)); });
    Schritt([&] {
        Zustaende({u"KZ9020", u"PauschGewErmAntragCheck"}, k, IstAngehakt(f.PauschGewErmBetrVerCheck, k));
    });
    // The application of section 5 (2) goes with the box of that method; its revocation is open
    // to a trade business only when that box is explicitly unticked.
    Schritt([&] { SetzeAktiv(QStringLiteral("Antr5Abs2") + k, IstAngehakt(f.BetriebGewinnB5, k)); });
    Schritt([&] {
        SetzeAktiv(QStringLiteral("Antr5Abs2Widerruf") + k,
                IstAngehakt(f.BetriebGewerbeCheck, k) && HaeltNull(InstanzWert(f.BetriebGewinnB5, k)));
    });
    Schritt([&] { Antr4103bLock(k); });
}

}  // namespace

void BetriebInstanzen()
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    JedeInstanz(f.BetriebName, [&](const QString& k) { BetriebRegeln(f, k); });
    // The codes of annex E1c that its total unit value decides.
    JedeInstanz(f.KZ9610, [](const QString& k) { EinheitswertLock(k); });
}

void BetriebGewinnermittlungsdauer()
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    // The agricultural flat rate has no method change or sale of its own profit determination.
    JedeInstanz(f.BetriebKZ9010, [&](const QString& k) {
        if (IstAngehakt(f.BetriebPauschLuF, k) && IstAktiv(QStringLiteral("BetriebPauschLuF") + k)) {
            SetzeInstanzWert(f.GewErmDauerGewinnermittlung, k, kLeererText);
            SetzeAktiv(QStringLiteral("GewErmDauerGewinnermittlung") + k, false);
            SetzeHaken(f.BetriebGewErmEntlCheck, k, false);
            SetzeAktiv(QStringLiteral("BetriebGewErmEntlCheck") + k, false);
            SetzeHaken(f.BetriebGewErmUmgrCheck, k, false);
            SetzeAktiv(QStringLiteral("BetriebGewErmUmgrCheck") + k, false);
        } else {
            Zustaende({u"GewErmDauerGewinnermittlung", u"BetriebGewErmEntlCheck", u"BetriebGewErmUmgrCheck"}, k,
                      true);
        }
    });
}

void BetriebKennzahlen()
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    // Codes covered by the base flat rate, or taken from the receipts, take no input.
    JedeInstanz(f.BetriebBelegCheck, [&](const QString& k) {
        if (IstAngehakt(f.BetriebPauschBasis, k))
            BasisPauschalierungLock(k, QStringLiteral("0"));
        else if (!IstAngehakt(f.BetriebBelegCheck, k))
            BetriebsEinAusgabenLock(k, QStringLiteral("1"));
        else
            BetriebsEinAusgabenLock(k, QStringLiteral("0"));
    });
}

}  // namespace modValidation::laden
