// Checks of the income kinds, of the choice between the tariff and final taxation of capital
// income, and of the minimum profits of the flat rates.

#include "CheckRoutines.h"
#include "PruefHilfen.h"
#include "clsEingabefelder.h"
#include "modKonstante.h"

namespace modPlausible {

using namespace pruefen;

namespace {

// Capital income is taxed either at the tariff on application or finally, never both.
void PruefeKapitalOption(bool tarif, const vb::Variant& endbesteuert, const char* text, const char* key)
{
    // The warning needs both conditions: an applied tariff taxation and a final-taxed amount whose
    // Betrag is nonzero. A final-tax amount without the tariff choice passes, and so does the
    // tariff choice with a zero final-tax field.
    if (tarif && Betrag(endbesteuert) != 0.0)
        Melde(QString::fromUtf8(text), QString::fromLatin1(key), Warnung);
}

}  // namespace

// Both rules report under the one key "Einkuenfte". They are checked independently of each other,
// so a single run can add both warnings.
void Check_Einkuenfte()
{
    const QString key = QStringLiteral("Einkuenfte");
    clsEingabefelder& f = Felder();
    // A loss in KZ 372 is accepted as soon as either income flag is set. The warning comes only
    // when neither rental nor capital income is given.
    if (Betrag(f.KZ372) != 0.0 && !f.HabeEinkVv && !f.HabeEinkKv)
        Melde(QStringLiteral("Sie haben in der KZ 372 Verluste geltend gemacht, ohne daß Sie Einkünfte aus Vermietung "
                             "und Verpachtung oder aus Kapitalvermögen angegeben haben."),
              key, Warnung);
    // Only a positive KZ 806 triggers the rule, and a zero or negative KZ 802 counts as missing.
    // For example, 806 = 500 with 802 = 0 warns, while 806 = -500 never does.
    if (Betrag(f.KZ806) > 0.0 && Betrag(f.KZ802) <= 0.0)
        Melde(QStringLiteral("Bei einer Eingabe in der Kennzahl 806 (Einkünfte aus der Veräußerung von Beteiligungen) "
                             "auf der Maske \"Sonstige Einkünfte Art\" muss auch ein Wert bei der Kennzahl 802 (Antrag "
                             "gemäß § 31 Abs. 2 Z 2 auf Nichtfestsetzung der Steuerschuld) auf der Maske "
                             "\"Tarifbegünstigungen\" erfasst werden."),
              key, Warnung);
}

void Check_LandForst()
{
    clsEingabefelder& f = Felder();
    // Any nonzero KZ780 counts as the tariff choice, whether it is positive or negative.
    PruefeKapitalOption(Betrag(f.KZ780) != 0.0, f.KZ781,
                        "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ780) oder die "
                        "KESt-Endbesteuerung (KZ781) möglich.",
                        "LandForst");
}

void Check_Freiberuf()
{
    clsEingabefelder& f = Felder();
    PruefeKapitalOption(Betrag(f.KZ782) != 0.0, f.KZ783,
                        "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ782) oder die "
                        "KESt-Endbesteuerung (KZ783) möglich.",
                        "Freiberuf");
}

void Check_Gewerbebetri()
{
    clsEingabefelder& f = Felder();
    PruefeKapitalOption(Betrag(f.KZ784) != 0.0, f.KZ785,
                        "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ784) oder die "
                        "KESt-Endbesteuerung (KZ785) möglich.",
                        "Gewerbebetri");
}

void Check_KapKESt()
{
    clsEingabefelder& f = Felder();
    // Here the tariff choice spans two fields. Either KZ755 or KZ756 being nonzero is enough, and
    // KZ754 is the final-taxed amount.
    PruefeKapitalOption(Betrag(f.KZ755) != 0.0 || Betrag(f.KZ756) != 0.0, f.KZ754,
                        "Für Kapitaleinkünfte ist entweder nur die beantragte Tarifversteuerung (KZ755/KZ756) oder die "
                        "KESt-Endbesteuerung (KZ754) möglich.",
                        "KapKESt");
}

// This routine runs per instance. The suffix "|n" selects the instance's values and is appended to
// the key, so a suffix of "|2" reports under "GewPausch|2".
void Check_GewPausch(const QString& suffix)
{
    const QString key = QStringLiteral("GewPausch") + suffix;
    clsEingabefelder& f = Felder();
    const vb::Variant& gaststaette = Wert(f.KZ9005, suffix);
    // Both minimums are read at modDaten::JahrIndex, so the thresholds follow the tax year in use
    // when the check runs.
    const double gastMindest = modKonstante::P_PauschGastMindest(modDaten::JahrIndex);
    // A field that Leer reports as empty is not checked at all. A filled value below the minimum
    // warns, and a value equal to the minimum passes.
    if (!Leer(gaststaette) && Betrag(gaststaette) < gastMindest)
        Melde(QStringLiteral("Die Pauschalierung bei Gaststätteneinkünften ist erst ab einem Mindestgewinn von ")
                  + Betragstext(gastMindest, "#,##0") + QStringLiteral(",- möglich."),
              key, Warnung);
    const vb::Variant& lebensmittel = Wert(f.KZ9006, suffix);
    const double lebensmittelMindest = modKonstante::P_PauschLebensmittelMindest(modDaten::JahrIndex);
    // Uses the same pattern as the restaurant rule and is independent of it, so one instance can
    // receive both warnings.
    if (!Leer(lebensmittel) && Betrag(lebensmittel) < lebensmittelMindest)
        Melde(QStringLiteral("Die Pauschalierung bei Einkünften im Lebensmittel-/Einzelhandel ist erst ab einem "
                             "Betriebsgewinn von ")
                  + Betragstext(lebensmittelMindest, "#,##0") + QStringLiteral(",- möglich."),
              key, Warnung);
}

}  // namespace modPlausible
