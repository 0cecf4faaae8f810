// Checks of the sole-earner and single-parent credits, the multi-child supplement and the raised
// pensioner credit.

#include "CheckRoutines.h"
#include "PruefHilfen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modKonstante.h"

namespace modPlausible {

using namespace pruefen;

namespace {
// Both routines report every message under this one key, so the sole-earner, single-parent,
// multi-child and pensioner findings all mark the same tree node.
const QString kKey = QStringLiteral("AlleinVerdie");
// The partner-income limits of the sole-earner credit hold in this form from 2011 on.
constexpr int kAbJahr = 2011;
}  // namespace

// Takes the whole-client check's engine run, but reads only its VerstEinkEcht; everything else
// comes from the input fields. Each rule is tested on its own, so one input can draw several
// messages.
void Check_AlleinVerdie_2(const clsBerechnung& lauf)
{
    clsEingabefelder& f = Felder();
    const double partnerEinkommen = Betrag(f.EinkEheg);
    const double grenzeMitKind = modKonstante::P_AVABGKind(modDaten::JahrIndex);

    // The children are the mask keys of FBVon. getItem counts from 1, hence the loop from 1 to
    // Count. With no children both counters stay at 0.
    const clsKeys kinder = f.FBVon.GetMaskKeys();
    int mitBeihilfe = 0;
    int mehrAlsSechsMonate = 0;
    for (int i = 1; i <= kinder.Count(); ++i) {
        const QString k = kinder.getItem(i);
        // A child counts as drawing family allowance when its FBVon entry is not empty, whatever
        // its months.
        if (!Leer(Wert(f.FBVon, k)))
            ++mitBeihilfe;
        // At least 7 months is the texts' "more than six months": 6 months do not count, 7 do.
        if (Betrag(f.ZZZ_KindFBMonate(k)) >= 7)
            ++mehrAlsSechsMonate;
    }

    // Only these two rules depend on the year; the rules below apply in every year.
    if (f.AVAB && Steuerjahr() >= kAbJahr) {
        // Strictly greater: partner income exactly at the limit passes, one cent above it warns.
        if (partnerEinkommen > grenzeMitKind)
            Melde(QStringLiteral("Der Alleinverdienerabsetzbetrag steht nur Alleinverdienern zu. Alleinverdiener ist ein "
                                 "Steuerpflichtiger, der mehr als sechs Monate verheiratet ist oder in Partnerschaft "
                                 "lebt und für mindestens ein Kind Familienbeihilfe bezieht. Die Einkünfte des "
                                 "(Ehe-)Partners dürfen ")
                      + Betragstext(grenzeMitKind, "#,##0")
                      + QStringLiteral(" EUR nicht übersteigen. Bitte kontrollieren Sie die Höhe der Einkünfte Ihres "
                                       "(Ehe-)Partners."),
                  kKey, Warnung);
        // Warns when no child has an FBVon entry, or when neither hEinkEheg nor kEinkEheg is set.
        // It can fire together with the warning above.
        if (mitBeihilfe < 1 || !(f.hEinkEheg || f.kEinkEheg))
            Melde(QStringLiteral("Der Alleinverdienerabsetzbetrag steht nur Alleinverdienern zu, die im "
                                 "Veranlagungsjahr für mindestens ein Kind Familienbeihilfe bezogen haben und deren "
                                 "(Ehe-)Partner Einkünfte von ingesamt höchstens ")
                      + Betragstext(grenzeMitKind, "#,##0")
                      + QStringLiteral(" erzielt. Bitte kontrollieren Sie die Eingabe auf der Maske Kinder bzw. "
                                       "Alleinverdiener/-erzieher."),
                  kKey, Warnung);
    }
    // Unlike the rules above, this is an error, reported in any year whenever the credit is chosen
    // without Eheg.
    if (f.AVAB && !f.Eheg)
        Melde(QStringLiteral("Der Alleinverdienerabsetzbetrag steht nur Steuerpflichtigen zu, die mehr als sechs Monate "
                             "verheiratet sind oder in eheähnlicher Gemeinschaft leben und für mindestens ein Kind "
                             "Familienbeihilfe beziehen. Bitte überprüfen Sie Ihre Angaben."),
              kKey, Fehler);
    if (f.MehrkindzuB) {
        const double grenze = modKonstante::P_MKZG(modDaten::JahrIndex);
        // An amount equal to the limit passes; only an amount above it is reported, as an error.
        if (lauf.VerstEinkEcht > grenze)
            Melde(QStringLiteral("Da bereits das von Ihnen hier angegebene Einkommen die Grenze für das "
                                 "Familieneinkommen beim Mehrkindzuschlag ")
                      + Betragstext(grenze, "###,##0")
                      + QStringLiteral(" EUR überschreitet, kann der Zuschlag nicht beansprucht werden."),
                  kKey, Fehler);
    }
    // Depends on the months, not on FBVon entries: a child with an FBVon entry but only 6 months
    // leaves the count at 0, and this warns.
    if (f.AEAB && mehrAlsSechsMonate == 0)
        Melde(QStringLiteral("Sie haben den Alleinerzieherabsetzbetrag gewählt, obwohl Sie nicht mindestens ein Kind "
                             "mit Familienbeihilfebezug von mehr als 6 Monaten angegeben haben."),
              kKey, Warnung);
}

// Reads the engine's last run through Engine() instead of a passed run; in the whole-client check
// that run has just been renewed.
void Check_AlleinVerdie()
{
    if (Steuerjahr() < kAbJahr)
        return;
    clsEingabefelder& f = Felder();
    clsBerechnung& engine = Engine();
    // Any nonzero raised pensioner credit from the engine counts as claimed; all three rules below
    // need it.
    const bool erhoeht = engine.PABErhoeh() != 0.0;
    const double grenzeOhneKind = modKonstante::P_AVABGoKind(modDaten::JahrIndex);
    const double grenzeMitKind = modKonstante::P_AVABGKind(modDaten::JahrIndex);

    // Compares the input partner income with the limit without child, strictly: income exactly at
    // the limit passes.
    if (Betrag(f.EinkEheg) > grenzeOhneKind && erhoeht)
        Melde(QStringLiteral("Der erhöhte Pensionistenabsetzbetrag steht nur einem Steuerpflichtigen nur dann zu wenn "
                             "er/sie mehr als sechs Monate verheiratet ist oder in einer Partnerschaft lebt und der "
                             "(Ehe-)Partner Einkünfte von insgesamt höchstens ")
                  + Betragstext(grenzeOhneKind, "#,##0")
                  + QStringLiteral(" EUR erzielt. Bitte überprüfen Sie Ihre Angaben."),
              kKey, Warnung);
    if (engine.Arbeitnehmer() && erhoeht)
        Melde(QStringLiteral("Der erhöhte Pensionistenabsetzbetrag steht nur dann zu wenn Anspruch auf den Bezug des "
                             "Pensionistenabsetzbetrags besteht. Bitte überprüfen Sie Ihre Angaben auf der Maske "
                             "Lohneinkünfte bzw. Ihre Angabe zum Bezug des erhöhten Pensionistenabsetzbetrags."),
              kKey, Warnung);
    // Here the partner income comes from the engine, not the input field, and income equal to the
    // limit with child still qualifies for this suggestion.
    if (engine.Pensionist() && engine.KinderFB_6() >= 1 && erhoeht && engine.EhegEink() <= grenzeMitKind)
        Melde(QStringLiteral("Als Pensionist steht Ihnen der Alleinverdienerabsetzbetrag zu, falls Sie mehr als sechs "
                             "Monate verheiratet sind oder in einer Partnerschaft leben, für mindestens ein Kind "
                             "Familienbeihilfe beziehen und der (Ehe-)Partner Einkünfte von insgesamt höchstens ")
                  + Betragstext(grenzeMitKind, "#,##0")
                  + QStringLiteral(" EUR erzielt. Bitte wählen Sie die Checkbox für den Alleinverdienerabsetzbetrag "
                                   "statt dem erhöhten Pensionistenabsetzbetrag."),
              kKey, Warnung);
}

}  // namespace modPlausible
