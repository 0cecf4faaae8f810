// How the profit of a business is determined: three methods (§ 4 Abs. 1, § 5, § 4 Abs. 3) and
// eight flat rates exclude one another within the business. A method given up takes its masks
// with it, but the values entered on the business's sub-masks are kept.

#include "BetriebLocks.h"
#include "MaskVisibility.h"
#include "Regelketten.h"
#include "BetriebRegeln.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "clsPreserveVars.h"

#include <array>
#include <initializer_list>

namespace modValidation {

namespace {

using E = clsEingabefelder;

using Box = BetriebBox;

constexpr Box B41{u"BetriebGewinnB41", &E::BetriebGewinnB41};
constexpr Box B5{u"BetriebGewinnB5", &E::BetriebGewinnB5};
constexpr Box B43{u"BetriebGewinnB43", &E::BetriebGewinnB43};
constexpr Box LuF{u"BetriebPauschLuF", &E::BetriebPauschLuF};
constexpr Box Basis{u"BetriebPauschBasis", &E::BetriebPauschBasis};
constexpr Box KSH{u"BetriebPauschKSH", &E::BetriebPauschKSH};
constexpr Box Sonst{u"BetriebPauschSonst", &E::BetriebPauschSonst};
constexpr Box Sport{u"BetriebPauschSport", &E::BetriebPauschSport};
constexpr Box Drog{u"BetriebPauschDrog", &E::BetriebPauschDrog};
constexpr Box Gast{u"BetriebPauschGast", &E::BetriebPauschGast};
constexpr Box HV{u"BetriebPauschHV", &E::BetriebPauschHV};

constexpr std::array<Box, 7> kAllgemein{Basis, KSH, Sonst, Sport, Drog, Gast, HV};

// The business's sub-masks whose values a full switch-off keeps.
constexpr const char* kUntermasken[] = {"BetrGewE", "BetrEin", "BetrAus", "StMwRe", "StMwRe2"};

WWCol& Feld(const Box& b)
{
    return modDaten::AktuelleEingabefelder().*b.feld;
}

bool Angehakt(const Box& b, const QString& s)
{
    return vb::TextOf(InstanzWert(Feld(b), s)) == QLatin1String("1");
}

void Leeren(const Box& b, const QString& s)
{
    Abhaken(Feld(b), s);
}

// The masks of X go; the values of all five sub-masks are stored again afterwards.
void GanzAusschalten(const Box& x, const QString& s)
{
    if (!Angehakt(x, s))
        return;
    Abhaken(Feld(x), s);
    std::array<clsPreserveVars, 5> sicherung;
    for (std::size_t i = 0; i < sicherung.size(); ++i)
        sicherung[i].AddMaskVariables(QString::fromLatin1(kUntermasken[i]) + s);
    modMaske::Maskensichtbarkeit(QString::fromUtf16(x.name) + s, false);
    for (clsPreserveVars& p : sicherung)
        p.WriteBack();
}

// The masks of X go; the values of the profit mask are stored again afterwards.
// True when X was ticked.
bool GewinnmaskeAusschalten(const Box& x, const QString& s)
{
    if (!Angehakt(x, s))
        return false;
    clsPreserveVars sicherung;
    sicherung.AddMaskVariables(QStringLiteral("BetrGewE") + s);
    Abhaken(Feld(x), s);
    modMaske::Maskensichtbarkeit(QString::fromUtf16(x.name) + s, false);
    sicherung.WriteBack();
    return true;
}

void LeereAlle(std::initializer_list<Box> boxen, const QString& s)
{
    for (const Box& b : boxen)
        Leeren(b, s);
}

}  // namespace

namespace regeln {

void GewinnB41(const QString&, const QString& s)
{
    LeereAlle({B5, B43, Basis, KSH, Sonst, Sport, Drog, Gast, HV}, s);
    GewinnmaskeAusschalten(LuF, s);
    Aktivieren(QStringLiteral("KZ9247") + s);
    BetriebGewErmLock(s);
}

void GewinnB5(const QString&, const QString& s)
{
    LeereAlle({B41, B43, Basis, KSH, Sonst, Sport, Drog, Gast, HV}, s);
    BetriebGewErmLock(s);
    Antr4103bLock(s);
}

void GewinnB43(const QString&, const QString& s)
{
    GanzAusschalten(B41, s);
    GanzAusschalten(B5, s);
    GewinnmaskeAusschalten(LuF, s);
    LeereAlle({Basis, KSH, Sonst, Sport, Drog, Gast, HV}, s);
    Aktivieren(QStringLiteral("KZ9247") + s);
    BetriebGewErmLock(s);
}

void PauschLuF(const QString&, const QString& s)
{
    // The flat rate of agriculture and forestry has no financial year of its own.
    if (GewinnmaskeAusschalten(B41, s)) {
        clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
        SetzeInstanzWert(ef.WJ_A, s, vb::Variant(QString()));
        SetzeInstanzWert(ef.WJ_E, s, vb::Variant(QString()));
        Deaktivieren(QStringLiteral("WJ_A") + s);
        Deaktivieren(QStringLiteral("WJ_E") + s);
    }
    GewinnmaskeAusschalten(B43, s);
    SetzeAktiv(QStringLiteral("KZ9247") + s, !IstAngehakt(Feld(LuF), s));
}

void Pauschalierung(const QString& ausloeser, const QString& s)
{
    GanzAusschalten(B41, s);
    GanzAusschalten(B5, s);
    Leeren(B43, s);
    // The sports flat rate clears only the base and the first two flat rates; the three after
    // it clear it in turn.
    const bool sport = ausloeser == QStringView(Sport.name);
    for (const Box& p : kAllgemein) {
        if (ausloeser == QStringView(p.name))
            continue;
        if (sport && (p.feld == Drog.feld || p.feld == Gast.feld || p.feld == HV.feld))
            continue;
        Leeren(p, s);
    }
    BetriebGewErmLock(s);
}

}  // namespace regeln

}  // namespace modValidation
