// The rules that combine several masks: mileage allowance against actual car costs, the
// capital-gains tax against the income that carries it, spread income against its kind, the
// all-or-nothing tariff option of capital income, the comparison of its two variants, retained
// profits at the half rate, and the limit of research and humanitarian donations.

#include "CheckRoutines.h"
#include "Conversion.h"
#include "MaskKeys.h"
#include "PruefHilfen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

#include <cmath>

namespace modPlausible {

using namespace pruefen;

namespace {

const QString kEinkuenfte = QStringLiteral("Einkuenfte");
const QString kKapitalEK = QStringLiteral("KapitalEK");

double Positiv(double x)
{
    return x >= 0.0 ? x : 0.0;
}

double Betraege(std::initializer_list<const vb::Variant*> felder)
{
    double summe = 0.0;
    for (const vb::Variant* v : felder)
        summe += Betrag(*v);
    return summe;
}

// Income spread over 3, 5 or 10 years cannot exceed the income of its kind.
void PruefeVerteilung(double verteilt, double einkuenfte, const QString& text, const char* key)
{
    if (verteilt > einkuenfte && verteilt > 0.0)
        Melde(text, QString::fromLatin1(key), Warnung);
}

}  // namespace

void Check_MaskenUebergreifend(const clsBerechnung& lauf)
{
    clsEingabefelder& f = Felder();
    clsBerechnung& engine = Engine();

    // 1. Flat mileage allowance and actual car costs exclude each other; one message at most.
    const double kilometergeld = Betrag(f.ZZZ_ZZ4KMSummeKm());
    for (const QString& k : f.WbkArt.GetMaskKeys().Items()) {
        if (vb::TextOf(Wert(f.WbkArt, k)) == QStringLiteral("Tatsächliche KFZ Kosten") && kilometergeld != 0.0
            && Betrag(f.ZZZ_WBKAnrb(k)) != 0.0) {
            Melde(QStringLiteral("Sie haben sowohl pauschale Kilometergelder (Maske 'Kilometergeld') als auch ")
                      + QStringLiteral("tatsächliche Kfz-Kosten (Maske 'Andere WK') geltend gemacht. Bitte überprüfen "
                                       "Sie die Eingaben."),
                  QStringLiteral("Art") + k, Fehler);
            break;
        }
    }

    // 2. Creditable capital-gains tax on code 367 needs income that carries it. The two amounts
    // are read like every amount: a text that is no number counts 0 instead of ending the check.
    const double betrieblich = engine.KZ310(false) + engine.KZ320(false) + engine.KZ330(false);
    const double kestPflichtig = Betrag(f.EinkKvPflKESt);
    const double anrechenbar = Betrag(f.KEStAnrechenb);
    const bool kapitalMaske = modMaske::KnotenExistiert(kKapitalEK);
    if (betrieblich + kestPflichtig == 0.0 && anrechenbar != 0.0) {
        if (kapitalMaske)
            Melde(QStringLiteral("Sie haben eine auf Kennzahl 367 bzw. auf in betrieblichen Einkünften enthaltene ")
                      + QStringLiteral("Kapitalerträge entfallende KESt eingegeben, ohne entsprechende Einkünfte geltend "
                                       "zu machen."),
                  kKapitalEK, Fehler);
    } else if (betrieblich == 0.0 && anrechenbar != 0.0 && kestPflichtig != 0.0 && 0.25 * kestPflichtig < anrechenbar) {
        if (kapitalMaske)
            Melde(QStringLiteral("Die auf Kennzahl 367 bzw. auf in betrieblichen Einkünften enthaltene Kapitalerträge ")
                      + QStringLiteral("entfallende KESt sollte idR. maximal 25% der KESt-pflichtigen Einkünfte aus "
                                       "Kapitalvermögen ")
                      + QStringLiteral("(Kennzahl 367) sein, da keine zusätzlichen betrieblichen Einkünfte geltend "
                                       "gemacht wurden."),
                  kKapitalEK, Fehler);
    }

    // 3. Spread income against the income of its kind.
    const QString verteilungText =
        QStringLiteral("Sie haben bei dieser Einkunftsart niedrigere Einkünfte als bei der Verteilung von ")
        + QStringLiteral("Einkünften auf 3/5/10 Jahre angegeben. Bitte überprüfen Sie diese Angaben.");
    PruefeVerteilung(Betraege({&f.KZ311, &f.KZ312, &f.KZ315}), Betrag(f.EinkLfEu) + Betrag(f.ZZZ_EinkLfEASumme()),
                     verteilungText, "LandForst");
    PruefeVerteilung(Betraege({&f.KZ321, &f.KZ322, &f.KZ316, &f.SumPosEink}),
                     Betrag(f.EinkSaEu) + Betrag(f.ZZZ_EinkSaEASumme()),
                     QStringLiteral("Sie haben bei dieser Einkunftsart insgesamt niedrigere Einkünfte als bei der ")
                         + QStringLiteral("Verteilung von Einkünften auf 3/5/10 Jahre bzw als im Feld für die Beantragung "
                                          "der Verteilung von ")
                         + QStringLiteral("Einkünften als Künstler/Autor auf dieses und die beiden vorangegangenen Jahre "
                                          "angegeben. Bitte ")
                         + QStringLiteral("überprüfen Sie diese Angaben."),
                     "Freiberuf");
    PruefeVerteilung(Betraege({&f.KZ327, &f.KZ328, &f.KZ317}), Betrag(f.EinkGwEu) + Betrag(f.ZZZ_EinkGwEASumme()),
                     verteilungText, "Gewerbebetri");

    // 4. The tariff option of capital income holds only for all of it.
    const double tarif =
        Betraege({&f.KZ782, &f.KZ784, &f.EinkKvEndbVoll, &f.EinkKvEndbHalb, &f.KZ755, &f.KZ756, &f.KZ780});
    const double sondersatz = Betraege({&f.KZ783, &f.KZ785, &f.KZ754, &f.EinkKvPflKESt, &f.KZ781});
    if (tarif != 0.0 && sondersatz != 0.0)
        Melde(QStringLiteral("Für Kapitaleinkünfte (einschließlich Substanzgewinnen aus Fonds) ist die (beantragte) ")
                  + QStringLiteral("Tarifbesteuerung (oder Halbsatzbesteuerung) in Fällen, in denen normalerweise eine ")
                  + QStringLiteral("KESt-Endbesteuerung oder ein fixer Satz von 25% vorgesehen ist, nur insgesamt (also "
                                   "für alle solche ")
                  + QStringLiteral("Einkünfte) möglich. Bitte überprüfen Sie Ihre Angaben."),
              kEinkuenfte, Fehler);

    // 5. and 6. The comparison of the two variants, as the check's run left it.
    if (lauf.bolWarnungKapEKGuenstigkeit && kapitalMaske) {
        const QString tarifBetrag = Betragstext(lauf.StNachz_KapErtrTarif, "#,##0.00");
        const QString endBetrag = Betragstext(lauf.StNachz_KapErtrEnd, "#,##0.00");
        if (lauf.bolKapEKTarifDefault)
            Melde(QStringLiteral("Die Steuerschuld unter Einbeziehung der endbesteuerten oder zu festen Sätzen (25%) ")
                      + QStringLiteral("besteuerten Einkünfte aus Kapitalvermögen beträgt EUR ") + tarifBetrag
                      + QStringLiteral(". Dagegen beträgt die Steuerschuld ohne Einbeziehung dieser Einkünfte in die ")
                      + QStringLiteral("Tarifberechnung EUR ") + endBetrag + QStringLiteral("."),
                  kKapitalEK, Hinweis);
        else
            Melde(QStringLiteral("Die Steuerschuld ohne Einbeziehung der endbesteuerten oder zu festen Sätzen (25%) ")
                      + QStringLiteral("besteuerten Einkünfte aus Kapitalvermögen in die Tarifberechnung beträgt EUR ")
                      + endBetrag + QStringLiteral(". Dagegen beträgt die Steuerschuld mit Einbeziehung ")
                      + QStringLiteral("dieser Einkünfte in die Tarifberechnung EUR ") + tarifBetrag
                      + QStringLiteral("."),
                  kKapitalEK, Hinweis);
    }

    // 7. The codes of the run's engine, which describe the client's current input.
    const double kz310 = engine.KZ310(false);
    const double kz320 = engine.KZ320(false);
    const double kz330 = engine.KZ330(false);
    const double uebrige =
        std::abs(engine.KZ341()) + std::abs(engine.KZ342()) - std::abs(engine.KZ332()) - std::abs(engine.KZ346());
    const double kz793 = engine.KZ793();
    const bool nachversteuerung = engine.KZ794() > 0.0 || engine.KZ795() > 0.0 || engine.KZ796() > 0.0;

    // 8. Retained profits at the half rate (§ 11a EStG 1988) only out of business income.
    if (kz793 > Positiv(kz310) + Positiv(kz320) + Positiv(kz330) + uebrige)
        Melde(QStringLiteral("Die mit dem Hälftesteuersatz zu versteuernden nicht entnommenen Gewinne dürfen nicht ")
                  + QStringLiteral("höher sein als die erklärten betrieblichen Einkünfte (Land- und "
                                   "Forstwirtschaft/selbständige ")
                  + QStringLiteral("Arbeit/Gewerbebetrieb)."),
              kEinkuenfte, Fehler);

    // 9. Subsequent taxation needs business income.
    if (engine.KZ794() + engine.KZ795() + engine.KZ796() > 0.0 && kz310 + kz320 + kz330 + uebrige == 0.0)
        Melde(QStringLiteral("Nachversteuerungen mit dem Hälftesteuersatz sind nur erforderlich, wenn Einkünfte aus ")
                  + QStringLiteral("Gewerbebetrieb, Selbständiger Arbeit oder Land- und Forstwirtschaft vorliegen."),
              kEinkuenfte, Warnung);

    // 10. Retained profits need profit by comparison of business assets.
    int betriebe = 0;
    int bilanzierend = 0;
    for (const QString& k : f.BetriebName.GetMaskKeys().Items()) {
        if (!(GleichZahl(Wert(f.BetriebSaCheck, k), 1) || GleichZahl(Wert(f.BetriebGewerbeCheck, k), 1)
              || GleichZahl(Wert(f.BetriebLuFCheck, k), 1)))
            continue;
        ++betriebe;
        if (GleichZahl(Wert(f.BetriebGewinnB41, k), 1) || GleichZahl(Wert(f.BetriebGewinnB5, k), 1))
            ++bilanzierend;
    }
    if (kz793 > 0.0 && bilanzierend == 0)
        Melde(QStringLiteral("Voraussetzung für die Inanspruchnahme der begünstigen Besteuerung nicht entnommener ")
                  + QStringLiteral("Gewinne ist die Gewinnermittlung durch Betriebsvermögensvergleich (Bilanzierung)."),
              kEinkuenfte, Fehler);

    // 11. and 12. The flat subsequent taxation at 10 % excludes the other two.
    const double kz826 = engine.KZ826();
    if (kz826 > 0.0 && betriebe < 2 && nachversteuerung)
        Melde(QStringLiteral("Die pauschale Nachversteuerung nichtentnommener Gewinne mit 10% kann nicht gleichzeitig ")
                  + QStringLiteral("mit einer Nachversteuerung bei Gewinnen (KZ 794) oder bei Verlusten (KZ 795, KZ 796) "
                                   "in Anspruch genommen werden."),
              kEinkuenfte, Fehler);
    if (kz826 > 0.0 && kz793 > 0.0)
        Melde(QStringLiteral("Die pauschale Nachversteuerung nichtentnommener Gewinne mit 10% kann nicht gleichzeitig ")
                  + QStringLiteral("mit einer Neudotierung nicht entnommener Gewinne (KZ 793) in Anspruch genommen "
                                   "werden."),
              kEinkuenfte, Fehler);

    // 13. Research and humanitarian donations up to 10 % of the income (§ 4a EStG 1988); the
    // law counts the previous year's, the check the current one.
    const double grenze = 0.1 * lauf.GesamtbEink;
    const double forschung = Betrag(f.KZ451);
    const double humanitaer = Betrag(f.SoAuForschung);
    if ((forschung > 0.0 && forschung > grenze) || (humanitaer > 0.0 && humanitaer > grenze))
        Melde(QStringLiteral("Forschungsspenden bzw. humanitäre Spenden dürfen max. in Höhe von jeweils 10 % der ")
                  + QStringLiteral("Vorjahres-Gesamteinkünfte eingetragen werden. Für die Prüfung wurden die "
                                   "Gesamteinkünfte des ")
                  + QStringLiteral("Veranlagungsjahres herangezogen, bitte prüfen Sie Ihre Eingaben, ob mit den "
                                   "Vorjahreseinkünften diese Grenzen überschritten werden."),
              QStringLiteral("Sonderausgab"), Warnung);
}

}  // namespace modPlausible
