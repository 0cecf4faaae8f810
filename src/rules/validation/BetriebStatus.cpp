// Receipts, net method and change of method of a business, its full flat rate, its applications
// and its base profit allowance.

#include "BetriebLocks.h"
#include "BetriebRegeln.h"
#include "MaskVisibility.h"
#include "Regelketten.h"
#include "RuleOps.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

namespace modValidation {

namespace {

using E = clsEingabefelder;

// The fields of the business mask the full flat rate closes, in their order.
constexpr const char* kVollpauschFelder[] = {
    "BetriebGewinnB41",  "BetriebGewinnB5",   "BetriebGewinnB43",   "BetriebBelegCheck",
    "BetriebPauschBasis", "BetriebPauschKSH", "BetriebPauschSonst", "BetriebPauschSport",
    "BetriebPauschDrog", "BetriebPauschGast", "BetriebPauschHV",    "BetriebPauschLuF",
    "BetriebNettoCheck", "BranchenKZ",        "MischbetriebCheck",  "BetriebInfolabel4",
    "BetriebName",       "BetriebPLZ",        "BetriebOrt",         "BetriebStrHN",
    "BetriebInfolabel0", "BetriebStaatA",     "BetriebStaatanderer", "BetriebStaatandererAngabe"};

using Art = BetriebBox;

// In the order the full flat rate unticks them.
constexpr Art kArten[] = {
    {u"BetriebLuFCheck", &E::BetriebLuFCheck},
    {u"BetriebSaCheck", &E::BetriebSaCheck},
    {u"BetriebGewerbeCheck", &E::BetriebGewerbeCheck},
};

void BelegeNeuBerechnen(const QString& s)
{
    modDaten::Berechnung->BerechneBelege(QStringLiteral("LF"), s);
    modDaten::Berechnung->BerechneBelegeSummen();
}

}  // namespace

namespace regeln {

void BelegCheck(const QString&, const QString& s)
{
    // Ticked: the codes come from the receipts; unticked: they are entered by hand again, with
    // the amounts they last had.
    if (IstAngehakt(modDaten::AktuelleEingabefelder().BetriebBelegCheck, s)) {
        BetriebsEinAusgabenLock(s, QStringLiteral("0"));
        modDaten::Berechnung->BerechneBelegeSummen();
    } else {
        BetriebsEinAusgabenLock(s, QStringLiteral("1"));
    }
}

void NettoCheck(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (IstAngehakt(ef.BetriebNettoCheck, s)) {
        // Net receipts leave no VAT to enter as an expense.
        SetzeInstanzWert(ef.KZ9093, s, vb::Variant(QString()));
        Deaktivieren(QStringLiteral("KZ9093") + s);
        Deaktivieren(QStringLiteral("BetrEinInfolabel4") + s);
    } else {
        Aktivieren(QStringLiteral("KZ9093") + s);
        Aktivieren(QStringLiteral("BetrEinInfolabel4") + s);
    }
    BelegeNeuBerechnen(s);
}

void GewErmWechsel(const QString&, const QString& s)
{
    SetzeAktiv(QStringLiteral("BetriebKZ9010") + s,
               IstAngehakt(modDaten::AktuelleEingabefelder().BetriebGewErmWechselCheck, s));
    Antr4103bLock(s);
}

void Vollpauschalierung(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // The full flat rate (§ 17 Abs. 4 and 5) replaces the business's own accounts and kinds.
    if (vb::IsTicked(InstanzWert(ef.VollpauschCheck, s))) {
        for (const Art& a : kArten) {
            if (!IstAngehakt(ef.*a.feld, s))
                continue;
            Abhaken(ef.*a.feld, s);
            // One call: the kind's masks stay while another business still has the kind. (They
            // once went by the stored values' positions, whichever businesses those were.)
            modMaske::Maskensichtbarkeit(QString::fromUtf16(a.name), false);
        }
    }
    if (!vb::IsTicked(InstanzWert(ef.VollpauschCheck, s))) {
        for (const char* f : kVollpauschFelder)
            Aktivieren(QString::fromLatin1(f) + s);
    } else {
        BetriebGewinnLock(s);
        for (const char* f : kVollpauschFelder)
            Deaktivieren(QString::fromLatin1(f) + s);
        Deaktivieren(QStringLiteral("KZ9010") + s);
        Deaktivieren(QStringLiteral("KZ9020") + s);
        Deaktivieren(QStringLiteral("PauschGewErmAntragCheck") + s);
    }
    Antr4103bLock(s);
}

void Antr5Abs2(const QString&, const QString& s)
{
    Abhaken(modDaten::AktuelleEingabefelder().Antr5Abs2Widerruf, s);
    Antr4103bLock(s);
}

void Grundfreibetrag(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (IstAngehakt(ef.GrundFB, s)) {
        Abhaken(ef.KZ9221, s);
        Deaktivieren(QStringLiteral("KZ9221") + s);
    } else {
        Aktivieren(QStringLiteral("KZ9221") + s);
    }
    // The automatic base allowance depends on every business's profit and claim.
    modDaten::Berechnung->SetKZ9221automat(QString());
}

}  // namespace regeln

}  // namespace modValidation
