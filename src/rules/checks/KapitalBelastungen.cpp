// Checks of capital income, of gains from investment funds taxed at the tariff, and of the
// disability masks of the taxpayer, the partner and the children.

#include "CheckRoutines.h"
#include "PruefHilfen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modKonstante.h"

namespace modPlausible {

using namespace pruefen;

namespace {

// Months of a disability period, given as month numbers: both or none, the first first.
void PruefeBehinderungsmonate(const vb::Variant& vonFeld, const vb::Variant& bisFeld, const QString& key)
{
    // A month whose Betrag is zero counts as not given.
    const double von = Betrag(vonFeld);
    const double bis = Betrag(bisFeld);
    // Exactly one zero gives the first message. The else branch runs only when both months are
    // given or both are zero, and two zeros pass because 0 > 0 is false. For example, from 5 to 3
    // gives the second message.
    if ((von == 0.0) != (bis == 0.0))
        Melde(QStringLiteral("Sie müssen immer ein VON und BIS Monat oder beide nicht angeben"), key, Fehler);
    else if (von > bis)
        Melde(QStringLiteral("Es muß immer Zuerst das VON Monat und dann das BIS Monat angegeben werden."), key, Fehler);
}

// A disability of the taxpayer or the partner: the months, and either the own car's flat amount
// or taxi costs up to their monthly maximum (§ 3 of the regulation on extraordinary burdens).
void PruefeBehinderung(const vb::Variant& von, const vb::Variant& bis, const vb::Variant& kfz,
                       const vb::Variant& taxi, const QString& key)
{
    // The month rules run first, then the car and taxi rules; a single call can report all of
    // them.
    PruefeBehinderungsmonate(von, bis, key);
    const double kfzPauschale = modKonstante::P_ArgeBelPKFZ(modDaten::JahrIndex);
    const double taxiMonat = modKonstante::P_ArgeBelPTaxi(modDaten::JahrIndex);
    const double taxiKosten = Betrag(taxi);
    // The car field only has to be non-empty, while the taxi costs must be nonzero. Taxi costs
    // alone, or the car field alone, pass.
    if (!Leer(kfz) && taxiKosten != 0.0)
        Melde(QStringLiteral("Körperbehinderte können bei entsprechenden Nachweis entweder die Kosten des eigenen KFZ ")
                  + QStringLiteral("mit dem Pauschbetrag von EUR ") + Betragstext(kfzPauschale, "#,##0")
                  + QStringLiteral(",- oder Taxikosten bis zu EUR ") + Betragstext(taxiMonat, "#,##0")
                  + QStringLiteral(",- mtl. geltend machen. Sie haben jedoch beides angegeben."),
              key, Fehler);
    // The yearly limit is always twelve monthly maximums, whatever months the disability period
    // covers. With a monthly maximum of 100, taxi costs above 1.200 are reported.
    if (taxiKosten > 12 * taxiMonat)
        Melde(QStringLiteral("Sie können maximal nachgewiesene Taxikosten bis zur Höhe von EUR ")
                  + Betragstext(taxiMonat, "#,##0") + QStringLiteral(",- pro Monat (d.s. EUR ")
                  + Betragstext(12 * taxiMonat, "#,##0") + QStringLiteral(",- pro Jahr) geltend machen."),
              key, Fehler);
}

}  // namespace

void Check_KapitalEK()
{
    const QString key = QStringLiteral("KapitalEK");
    clsEingabefelder& f = Felder();
    const double ertraege = Betrag(f.EinkKvEndbHalb) + Betrag(f.EinkKvEndbVoll);
    const double kest = Betrag(f.EinkKvEndbKESt);
    // The else-if means the 25 % rule is skipped whenever the KESt-without-income message is
    // given. For example, income 1.000 with KESt 300 exceeds 250 and is reported, unless KZ444 or
    // KZ448 is nonzero.
    if (ertraege == 0.0 && kest != 0.0)
        Melde(QStringLiteral("Sie haben eine auf Kennzahl 366 bzw. 369 entfallende KESt eingegeben, ohne entsprechende ")
                  + QStringLiteral("Einkünfte (Kennzahlen 366 bzw. 369) geltend zu machen."),
              key, Fehler);
    else if (0.25 * ertraege < kest && Betrag(f.EinkSeKZ444) == 0.0 && Betrag(f.EinkSeKZ448) == 0.0)
        Melde(QStringLiteral("Die KESt aus den Kennzahlen 366 und 369 kann nicht größer als 25% der Summe aus den ")
                  + QStringLiteral("Kennzahlen 366 und 369 sein."),
              key, Fehler);
    // Either of two cases reports the message. The first is a zero creditable KESt while
    // EinkKvPflKESt is nonzero. The second is income present while the KESt and both source fields
    // are all zero.
    if ((Betrag(f.KEStAnrechenb) == 0.0 && Betrag(f.EinkKvPflKESt) != 0.0)
        || (kest + Betrag(f.EinkKvEndbVollQuellen) + Betrag(f.EinkKvEndbHalbQuellen) == 0.0 && ertraege != 0.0))
        Melde(QStringLiteral("Sie haben kapitalertragsteuerpflichtige Einkünfte eingetragen, ohne die darauf ")
                  + QStringLiteral("entfallende Kapitalertragsteuer zu indizieren."),
              key, Fehler);
}

// The taxpayer's fields are passed through the same helper that the partner mask uses, each under
// its own key.
void Check_EigenerBehin()
{
    clsEingabefelder& f = Felder();
    PruefeBehinderung(f.AgBelEigPflG, f.AgBelEigPflGBis, f.AgBelEigKfz, f.AgBelEigTaxi,
                      QStringLiteral("EigenerBehin"));
}

void Check_EheBehinderu()
{
    clsEingabefelder& f = Felder();
    PruefeBehinderung(f.AgBelEhePflG, f.AgBelEhePflGBis, f.AgBelEheKfz, f.AgBelEheTaxi,
                      QStringLiteral("EheBehinderu"));
}

// The two periods are checked one after the other under the one instance key, so both can report
// for the same child.
void Check_KindBehinder(const QString& suffix)
{
    const QString key = QStringLiteral("KindBehinder") + suffix;
    clsEingabefelder& f = Felder();
    PruefeBehinderungsmonate(Wert(f.AgBelKieFB, suffix), Wert(f.AgBelKieFBBis, suffix), key);
    PruefeBehinderungsmonate(Wert(f.AgBelKiPflG, suffix), Wert(f.AgBelKiPFlgBis, suffix), key);
}

// The two warnings are independent, and only positive values of KZ444 and KZ448 take part.
void Check_SonstigeEK()
{
    const QString key = QStringLiteral("SonstigeEK");
    clsEingabefelder& f = Felder();
    const double kz409 = Betrag(f.EinkSeKZ409);
    const double kz444 = Betrag(f.EinkSeKZ444);
    const double kz448 = Betrag(f.EinkSeKZ448);
    // The total of the last assessment run; before any run it is 0 and the rule stays silent.
    if (Engine().SummeEk > 10000 && (kz444 > 0.0 || kz448 > 0.0))
        Melde(QStringLiteral("Die Tarifbesteuerung von Substanzgewinnen aus Investmentfonds ist bei einem Einkommen ")
                  + QStringLiteral("über 10.000 EUR idR ungünstig. Bitte überprüfen Sie, ob Sie Ihre Daten richtig "
                                   "eingegeben haben."),
              key, Warnung);
    // KZ409 must be positive together with KZ444 or KZ448. KZ444 and KZ448 without KZ409 do not
    // trigger the warning.
    if ((kz444 > 0.0 && kz409 > 0.0) || (kz409 > 0.0 && kz448 > 0.0))
        Melde(QStringLiteral("Sie haben Substanzgewinne aus in- oder ausländischen Investmentfonds der Besteuerung ")
                  + QStringLiteral("zum allgemeinen Tarif unterzogen und/oder auf Kennzahl 366/369 keine Einkünfte "
                                   "indiziert und/oder auch ")
                  + QStringLiteral("die Kennzahl 409 indiziert. Beachten Sie, dass bei dieser Vorgangsweise alle "
                                   "endbesteuerungsfähigen ")
                  + QStringLiteral("Kapitalerträge/Substanzgewinne der Tarifbesteuerung unterzogen werden müssen. Falls "
                                   "Sie dies nicht ")
                  + QStringLiteral("wollen, überprüfen Sie bitte die eingegebenen Daten."),
              key, Warnung);
}

void Check_AussergBelas()
{
    clsEingabefelder& f = Felder();
    // Without a partner disability, the routine reports nothing.
    if (!f.HabeEheBehinderung)
        return;
    // The warning is suppressed only when a partner is given and one of AVAB, ERH_PAB or the
    // engine's AlleinverdienerohneKind holds. The engine is asked only when both flags are false.
    if (f.Eheg && (f.AVAB || f.ERH_PAB || Engine().AlleinverdienerohneKind()))
        return;
    // The amount in this text is read at modKonstante::ParameterJahrIndex, not at the
    // modDaten::JahrIndex that the other limits use.
    Melde(QStringLiteral("Außergewöhnliche Belastungen bei Behinderung des (Ehe-)Partners können nur geltend ")
              + QStringLiteral("gemacht werden, falls Anspruch auf den Alleinverdienerabsetzbetrag oder den erhöhten ")
              + QStringLiteral("Pensionistenabsetzbetrag besteht oder falls Sie Alleinverdiener sind und die Einkünfte "
                               "des (Ehe-)Partners ")
              + QStringLiteral("höchstens ") + Zahltext(modKonstante::P_AVABGKind(modKonstante::ParameterJahrIndex))
              + QStringLiteral(" EUR betragen. Bislang wurde kein (Ehe-)Partner angegeben bzw. ")
              + QStringLiteral("kein Alleinverdienerabsetzbetrag oder erhöhter Pensionistenabsetzbetrag beansprucht und "
                               "keine ")
              + QStringLiteral("Angabe zu den Einkünften des (Ehe-)Partners gemacht. Bitte überprüfen Sie Ihre Angaben."),
          QStringLiteral("AussergBelas"), Warnung);
}

}  // namespace modPlausible
