// Checks of the profit allowance (§ 10 EStG 1988): the base allowance only for a profit, the
// whole allowance at most 13 % of the profit, and the yearly maximums per business and over all
// businesses.

#include "CheckRoutines.h"
#include "PruefHilfen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modKonstante.h"

namespace modPlausible {

using namespace pruefen;

namespace {

// The text is built at each call because the maximum depends on modDaten::JahrIndex at check time.
// It is shared by the per-business rule and the rule for the E1c mask.
QString GrundfreibetragText()
{
    return QStringLiteral("Der Grundfreibetrag darf höchstens ")
           + Betragstext(modKonstante::P_GrundFBMax(modDaten::JahrIndex), "#,##0")
           + QStringLiteral(",- betragen. Bitte korrigieren Sie Ihre Eingabe.");
}

// This one fixed text is used by both 13 % rules of Check_StMwRe and by the 13 % rules for the
// E1cSonst key.
const QString kDreizehnProzentText = QStringLiteral(
    "Der Gewinnfreibetrag (Grundfreibetrag und investitionsbedingter Gewinnfreibetrag) darf insgesamt höchstens 13% "
    "des (vorläufigen) steuerlichen Gewinns (ohne allfälligen Veräußerungsgewinn im Sinne des § 24 EStG) betragen. "
    "Bitte korrigieren Sie Ihre Eingabe.");

// The allowance exceeds 13 % of the profit it is part of.
bool UeberDreizehnProzent(double freibetrag, double gewinn)
{
    // The profit is taken without the allowance, so the allowance is compared with 13 % of profit
    // plus allowance. For example, profit 10.000 with allowance 1.500 gives 11.500 * 13 / 100 =
    // 1.495 < 1.500, which exceeds. With 1.400 the limit is 1.482, so it passes.
    return (gewinn + freibetrag) * 13 / 100 < freibetrag;
}

}  // namespace

void Check_StMwRe(const QString& suffix)
{
    const QString key = QStringLiteral("StMwRe") + suffix;
    clsEingabefelder& f = Felder();
    const double grundMax = modKonstante::P_GrundFBMax(modDaten::JahrIndex);
    const double gewinnMax = modKonstante::P_GewinnFBMax(modDaten::JahrIndex);
    // The engine computes this business's profit for the suffix, and every 13 % rule in the
    // routine uses this one value.
    const double gewinn = Engine().BerechneGewinnBetrieb(suffix);
    const double grund = Betrag(Wert(f.KZ9221, suffix));
    const double summeVP = Summe(f.KZ9221VP);

    // Zero profit still allows a base allowance; only a loss is reported.
    if (grund != 0.0 && gewinn < 0.0)
        Melde(QStringLiteral("Ein Grundfreibetrag steht nur bei einem steuerlichen Gewinn zu. Bitte korrigieren Sie Ihre "
                             "Eingabe."),
              key, Fehler);
    // These totals run over all instances, so when they exceed the maximum, every instance that
    // runs reports the same message under its own key.
    if (summeVP + Summe(f.KZ9221) > grundMax)
        Melde(QStringLiteral("Die Summe der zugeteilten Grundfreibeträge (KZ 9221) darf höchstens ")
                  + Betragstext(grundMax, "#,##0") + QStringLiteral(",- betragen. Bitte korrigieren Sie Ihre Eingabe."),
              key, Fehler);
    if (grund + summeVP > grundMax)
        Melde(GrundfreibetragText(), key, Fehler);
    // When profit is zero or negative, the 13 % rule is skipped; a loss is already caught by the
    // first rule.
    if (UeberDreizehnProzent(grund, gewinn) && gewinn > 0.0)
        Melde(kDreizehnProzentText, key, Fehler);
    const double investitionen =
        Betrag(Wert(f.KZ9227, suffix)) + Betrag(Wert(f.KZ9229, suffix)) + Betrag(Wert(f.KZ9221Automat, suffix));
    // The investment amounts are compared with 13 % of the profit less this business's
    // ZZZ_FBGewSumme. For example, profit 50.000 less 5.000 gives a limit of 5.850.
    if (investitionen > 0.0 && (gewinn - Betrag(f.ZZZ_FBGewSumme(suffix))) * 13 / 100 < investitionen)
        Melde(kDreizehnProzentText, key, Fehler);
    if (investitionen > gewinnMax)
        Melde(QStringLiteral("Die Investitionen übersteigen den Betrag von , ") + Betragstext(gewinnMax, "#,##0")
                  + QStringLiteral(",-. Bitte korrigieren Sie Ihre Eingabe."),
              key, Fehler);
    if (Summe(f.KZ9227) + Summe(f.KZ9221Automat) + Summe(f.KZ9229) + summeVP > gewinnMax)
        Melde(QStringLiteral("Die Summe aller Investitionen in den betrieblichen Einkünften übersteigen den Betrag von , ")
                  + Betragstext(gewinnMax, "#,##0") + QStringLiteral(",-. Bitte korrigieren Sie Ihre Eingabe."),
              key, Fehler);

    // The allowance of the same business entered on the mask of other E1c data.
    const QString keyVP = QStringLiteral("E1cSonst") + suffix;
    // These two rules report under the E1cSonst key of the same suffix, and Check_E1cSonst checks
    // this amount again.
    const double grundVP = Betrag(Wert(f.KZ9221VP, suffix));
    if (grundVP > grundMax)
        Melde(GrundfreibetragText(), keyVP, Fehler);
    if (UeberDreizehnProzent(grundVP, gewinn) && gewinn > 0.0)
        Melde(kDreizehnProzentText, keyVP, Fehler);
}

void Check_E1cSonst(const QString& suffix)
{
    const QString key = QStringLiteral("E1cSonst") + suffix;
    clsEingabefelder& f = Felder();
    clsBerechnung& engine = Engine();
    const double grundMax = modKonstante::P_GrundFBMax(modDaten::JahrIndex);
    const double grundVP = Betrag(Wert(f.KZ9221VP, suffix));
    // The rest is the total of KZ9221VP less the engine amounts GewinnFBGW, GewinnFBLF and
    // GewinnFBSE. If either the rest or this instance's own amount exceeds the maximum, the
    // routine adds one message, not two.
    const double rest = Summe(f.KZ9221VP) - engine.GewinnFBGW - engine.GewinnFBLF - engine.GewinnFBSE;
    if (rest > grundMax || grundVP > grundMax)
        Melde(GrundfreibetragText(), key, Fehler);
    const double gewinn = engine.BerechneGewinnBetrieb(suffix);
    if (UeberDreizehnProzent(grundVP, gewinn) && gewinn > 0.0)
        Melde(kDreizehnProzentText, key, Fehler);
}

}  // namespace modPlausible
