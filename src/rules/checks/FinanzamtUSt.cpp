// Checks of the tax office and tax number of business shares and co-ownerships, and of the masks
// of the annual VAT return: office data, business years, standard taxation and input tax.

#include "CheckRoutines.h"
#include "Dates.h"
#include "PruefHilfen.h"
#include "Rounding.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace modPlausible {

using namespace pruefen;

namespace {

// A business year of the VAT return; complete when both its dates read as dates.
struct Wirtschaftsjahr {
    std::optional<double> beginn;
    std::optional<double> ende;
    bool Vollstaendig() const { return beginn && ende; }
    bool Halb() const { return beginn.has_value() != ende.has_value(); }
    // Days from the first to the last day, as many as the dates are apart (a year mistyped by
    // a thousand is simply far too long).
    double Laenge() const { return std::floor(*ende) - std::floor(*beginn); }
};

}  // namespace

void Check_BeteiligungG(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.EinkGwGeFA, suffix), Wert(f.EinkGwGeStNr, suffix),
                                QStringLiteral("BeteiligungG") + suffix);
}

void Check_Miteigentum(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.EinkVvMitFA, suffix), Wert(f.EinkVvMitStNr, suffix),
                                QStringLiteral("Miteigentum") + suffix);
}

void Check_UAmtAng()
{
    clsEingabefelder& f = Felder();
    // The number however the two fields hold it: whole in the first, in both, or in two parts.
    PruefeFinanzamtSteuernummer(f.UFA, LiesSteuernummer(vb::TextOf(f.UStNr), vb::TextOf(f.UStNr2)), f.UStNr,
                                QStringLiteral("UAmtAng"));
}

void Check_U1()
{
    const QString key = QStringLiteral("U1");
    clsEingabefelder& f = Felder();
    const Wirtschaftsjahr erstes{Datum(f.UWjVom), Datum(f.UWjBis)};
    const Wirtschaftsjahr zweites{Datum(f.UWj2Vom), Datum(f.UWj2Bis)};
    const int jahr = Steuerjahr();

    if (erstes.Halb() || zweites.Halb())
        Melde(QStringLiteral("Es muß immer ein Von- und ein Bis-Datum angegeben werden."), key, Fehler);
    if ((erstes.ende && vb::Year(*erstes.ende) != jahr) || (zweites.ende && vb::Year(*zweites.ende) != jahr))
        Melde(QStringLiteral("Ende des Wirtschaftsjahres muß im Steuerjahr liegen."), key, Fehler);

    std::vector<double> laengen;
    if (erstes.Vollstaendig())
        laengen.push_back(erstes.Laenge());
    if (zweites.Vollstaendig())
        laengen.push_back(zweites.Laenge());
    if (std::any_of(laengen.begin(), laengen.end(), [](double l) { return l > 365; }))
        Melde(QStringLiteral("Dauer des Wirtschaftsjahres kann max. ein Jahr sein."), key, Fehler);
    if (std::any_of(laengen.begin(), laengen.end(), [](double l) { return l < 0; }))
        Melde(QStringLiteral("Ende des Wirtschaftsjahres muß nach Beginn sein."), key, Fehler);
    if (erstes.Vollstaendig() && zweites.Vollstaendig() && std::floor(*zweites.beginn) - std::floor(*erstes.ende) < 0)
        Melde(QStringLiteral("Zweites Wirtschaftsjahr muß nach dem ersten Wirtschaftsjahr beginnen."), key, Fehler);
}

void Check_U30Ber()
{
    // The mask has no rule; the routine gives its key a place in the driver's tables.
}

void Check_URegelbest()
{
    const QString key = QStringLiteral("URegelbest");
    clsEingabefelder& f = Felder();
    const std::optional<int> antrag = Jahr(f.URegelbestAm);
    if (antrag && *antrag < 1994)
        Melde(QStringLiteral("Ein Regelbesteuerungsantrag konnte erst ab 1.1.1994 gestellt werden."), key, Fehler);
    // Whether the turnover stays within the small-business limit is asked exactly as the lock of
    // the opt-in asks it: at the limit of the tax year. (It was once read at the 2002 entry,
    // 22.000, which let a turnover between 22.000 and 30.000 pass without the hint.)
    const bool umsatzsteuer = Betrag(f.USumUStS2_1.Value()) != 0.0 || Betrag(f.USumVSt_1.Value()) != 0.0;
    if (umsatzsteuer && clsSAF().UmsatzKleinerGleichRegelumsatz(f) && !f.URegelbest && !f.URegelbesteuerung
        && !f.URegelErstmaligUeberschr)
        Melde(QStringLiteral("Achtung: Sie fallen unter die Kleinunternehmerregelung und müssen Umsätze bzw ")
                  + QStringLiteral("Vorsteuern nur dann erklären, wenn Sie für die Regelbesteuerung optieren."),
              key, Fehler);
}

void Check_VStBer()
{
    const QString key = QStringLiteral("VStBer");
    clsEingabefelder& f = Felder();
    if (modMaske::Runden(Betrag(f.USumUStIE_1.Value()), 2) != modMaske::Runden(Betrag(f.U065), 2))
        Melde(QStringLiteral("Achtung! Die Vorsteuern [KZ 065] aus ig. Erwerben sollten im Regelfall (voller VSt-Abzug) ")
                  + QStringLiteral("gleich der USt aus den ig. Erwerben sein."),
              key, Warnung);
    if (Betrag(f.U066) != Betrag(f.U057))
        Melde(QStringLiteral("Achtung! Die Vorsteuern [KZ 066] sollten im Regelfall (voller VSt-Abzug) gleich der ")
                  + QStringLiteral("entsprechenden Steuerschuld [KZ 057] sein."),
              key, Warnung);
}

}  // namespace modPlausible
