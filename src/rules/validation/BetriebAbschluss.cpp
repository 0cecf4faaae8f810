#include "BetriebAbschluss.h"

#include "BetriebLocks.h"
#include "MaskData.h"
#include "MaskVisibility.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"

namespace modValidation {

namespace {

bool BetriebGezeigt()
{
    return modDaten::AktMaske.Name.left(8) == QLatin1String("Betrieb|");
}

// A box of the business counts when it reads "1" as text.
bool Text1(const WWCol& feld, const QString& s)
{
    return vb::TextOf(InstanzWert(feld, s)) == QLatin1String("1");
}

bool ZustandText1(const QString& key)
{
    return vb::TextOf(modDaten::FelderAktiv.Item(key)) == QLatin1String("1");
}

// A state read here counts 0 when it is missing.
bool ZustandNull(const QString& key)
{
    return !modDaten::FelderAktiv.Exists(key) || vb::TextOf(modDaten::FelderAktiv.Item(key)) == QLatin1String("0");
}

bool IrgendeinerAngehakt(const clsEingabefelder& ef, const QString& s,
                         std::initializer_list<WWCol clsEingabefelder::*> felder)
{
    for (WWCol clsEingabefelder::*f : felder)
        if (Text1(ef.*f, s))
            return true;
    return false;
}

// Receipts follow the income-expense method; the agricultural flat rate closes the fields of
// the period of profit determination.
bool TeilEins(clsEingabefelder& ef, const QString& s)
{
    bool neu = false;
    const QString beleg = QStringLiteral("BetriebBelegCheck") + s;
    if (Text1(ef.BetriebGewinnB43, s)) {
        if (!IstAktiv(beleg))
            neu = true;
        Aktivieren(beleg);
        Aktivieren(QStringLiteral("BetriebInfolabel2") + s);
    } else {
        if (!ZustandNull(beleg))
            neu = true;
        Abhaken(ef.BetriebBelegCheck, s);
        Deaktivieren(beleg);
        Deaktivieren(QStringLiteral("BetriebInfolabel2") + s);
        modMaske::Maskensichtbarkeit(beleg, false);
    }

    if (Text1(ef.BetriebPauschLuF, s) && ZustandText1(QStringLiteral("BetriebPauschLuF") + s)) {
        SetzeInstanzWert(ef.GewErmDauerGewinnermittlung, s, vb::Variant(QString()));
        Deaktivieren(QStringLiteral("GewErmDauerGewinnermittlung") + s);
        Abhaken(ef.BetriebGewErmEntlCheck, s);
        Deaktivieren(QStringLiteral("BetriebGewErmEntlCheck") + s);
        Abhaken(ef.BetriebGewErmUmgrCheck, s);
        Deaktivieren(QStringLiteral("BetriebGewErmUmgrCheck") + s);
        SetzeInstanzWert(ef.WJ_A, s, vb::Variant(QString()));
        SetzeInstanzWert(ef.WJ_E, s, vb::Variant(QString()));
        Deaktivieren(QStringLiteral("WJ_A") + s);
        Deaktivieren(QStringLiteral("WJ_E") + s);
        SetzeAktiv(QStringLiteral("KZ9745") + s, ef.OPT_27A);
        SetzeAktiv(QStringLiteral("KZ9746") + s, ef.OPT_30A);
    } else {
        for (const char* f :
             {"GewErmDauerGewinnermittlung", "BetriebGewErmEntlCheck", "BetriebGewErmUmgrCheck", "WJ_A", "WJ_E"})
            Aktivieren(QString::fromLatin1(f) + s);
        Deaktivieren(QStringLiteral("KZ9745") + s);
        Deaktivieren(QStringLiteral("KZ9746") + s);
    }
    return neu;
}

// The net method goes with the income-expense account or a general flat rate; the codes of the
// income-expense account follow.
bool TeilZwei(clsEingabefelder& ef, const QString& s)
{
    bool neu = false;
    using E = clsEingabefelder;
    const QString netto = QStringLiteral("BetriebNettoCheck") + s;
    if (IrgendeinerAngehakt(ef, s,
                            {&E::BetriebGewinnB43, &E::BetriebPauschBasis, &E::BetriebPauschSonst,
                             &E::BetriebPauschKSH, &E::BetriebPauschSport, &E::BetriebPauschDrog,
                             &E::BetriebPauschGast, &E::BetriebPauschHV})) {
        if (!IstAktiv(netto)) {
            neu = true;
            Aktivieren(netto);
        }
    } else if (!ZustandNull(netto)) {
        // The box keeps its value; only its masks go.
        neu = true;
        Deaktivieren(netto);
        modMaske::Maskensichtbarkeit(netto, false);
    }

    const bool einnahmenAusgaben = Text1(ef.BetriebGewinnB43, s) && ZustandText1(QStringLiteral("BetriebGewinnB43") + s)
                                   && !(Text1(ef.BetriebNettoCheck, s) && ZustandText1(netto));
    if (einnahmenAusgaben) {
        Aktivieren(QStringLiteral("KZ9093") + s);
        Aktivieren(QStringLiteral("KZ9233") + s);
        Aktivieren(QStringLiteral("BetrEinInfolabel4") + s);
    } else {
        Deaktivieren(QStringLiteral("KZ9093") + s);
        Deaktivieren(QStringLiteral("BetrEinInfolabel4") + s);
        SetzeAktiv(QStringLiteral("KZ9233") + s, Text1(ef.BetriebPauschBasis, s));
    }
    return neu;
}

// Codes of the balance-sheet methods, codes a flat rate excludes, the applications, and the
// states of the income and expense codes.
void TeilDrei(clsEingabefelder& ef, const QString& s)
{
    using E = clsEingabefelder;
    const bool bilanz = Text1(ef.BetriebGewinnB41, s) || Text1(ef.BetriebGewinnB5, s);
    for (const char* code : {"KZ9070", "KZ9080", "KZ9140"})
        SetzeAktiv(QString::fromLatin1(code) + s, bilanz);

    if (IrgendeinerAngehakt(ef, s,
                            {&E::BetriebPauschBasis, &E::BetriebPauschKSH, &E::BetriebPauschSonst,
                             &E::BetriebPauschSport, &E::BetriebPauschDrog, &E::BetriebPauschGast,
                             &E::BetriebPauschHV})) {
        Abhaken(ef.KZ9227, s);
        Abhaken(ef.KZ9229, s);
        Deaktivieren(QStringLiteral("KZ9227") + s);
        Deaktivieren(QStringLiteral("KZ9229") + s);
    } else {
        Aktivieren(QStringLiteral("KZ9227") + s);
        Aktivieren(QStringLiteral("KZ9229") + s);
    }

    SetzeAktiv(QStringLiteral("Antr5Abs2") + s, Text1(ef.BetriebGewinnB5, s));
    // Revoking the application needs a trade that has answered "no" to § 5: an empty box is no
    // answer.
    SetzeAktiv(QStringLiteral("Antr5Abs2Widerruf") + s,
               Text1(ef.BetriebGewerbeCheck, s)
                   && vb::TextOf(InstanzWert(ef.BetriebGewinnB5, s)) == QLatin1String("0"));

    if (Text1(ef.BetriebPauschBasis, s))
        BasisPauschalierungLock(s, QStringLiteral("0"));
    else
        BetriebsEinAusgabenLock(s, Text1(ef.BetriebBelegCheck, s) ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace

bool BetriebAbschluss(const QString& s)
{
    bool neu = false;
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // Each part asks again: a part may have switched masks, and with them the shown one.
    if (BetriebGezeigt() && TeilEins(ef, s))
        neu = true;
    if (BetriebGezeigt() && TeilZwei(ef, s))
        neu = true;
    if (BetriebGezeigt())
        TeilDrei(ef, s);
    return neu;
}

}  // namespace modValidation
