// Checks of the income-related expenses: the study, the mileage allowance and the other expenses
// with the limit of trips home.

#include "CheckRoutines.h"
#include "Conversion.h"
#include "PruefHilfen.h"
#include "clsEingabefelder.h"

namespace modPlausible {

using namespace pruefen;

namespace {
// § 20 Abs. 1 Z 2 lit. e EStG 1988 limits trips home to the highest commuter allowance; the
// message names the amount, which stands as it is for every year.
constexpr double kFamilienheimfahrtenGrenze = 3672;
// From this many professional kilometres a car is a work asset (actual costs instead of the
// mileage allowance).
constexpr double kKilometerArbeitsmittel = 30000;
}  // namespace

void Check_Arbeitszimme()
{
    clsEingabefelder& f = Felder();
    if (Betrag(f.zz6azflges) < Betrag(f.zz6azfl))
        Melde(QStringLiteral("Die Fläche des Arbeitszimmers kann nicht größer als die Gesamtfläche sein."),
              QStringLiteral("Arbeitszimme"), Fehler);
}

void Check_Kilometergel()
{
    const QString key = QStringLiteral("Kilometergel");
    clsEingabefelder& f = Felder();
    if (Betrag(f.zz6kmarbeitgeb) > Betrag(f.ZZZ_ZZ4KMSummeKm()))
        Melde(QStringLiteral("Die vom Arbeitgeber geleisteten Kostenersätze können nicht höher sein als die gesamten ")
                  + QStringLiteral("Kilometergelder."),
              key, Fehler);
    // The kilometres of the year as the mask stores them and the allowance counts them.
    const double mitAuto = Betrag(f.Kmg08);
    if (Betrag(f.KmgBeif08) > mitAuto)
        Melde(QStringLiteral("Sie können für den Beifahrer nicht mehr Kilometer angeben wie für den Fahrer."), key,
              Fehler);
    if (mitAuto > kKilometerArbeitsmittel || Betrag(f.KmgKrad08) > kKilometerArbeitsmittel
        || Betrag(f.Kmg250Krad08) > kKilometerArbeitsmittel)
        Melde(QStringLiteral("Bei einer beruflichen KM-Leistung von über 30.000 km gilt das KFZ als Arbeitsmittel, ")
                  + QStringLiteral("womit anstelle des pauschalen KM-Geldes alle tatsächlichen Kosten einschl. der "
                                   "Abschreibung geltend zu ")
                  + QStringLiteral("machen sind."),
              key, Warnung);
}

void Check_Art(const QString& suffix)
{
    if (Betrag(Felder().ZZZ_WBKAnrb(suffix)) < 0.0)
        Melde(QStringLiteral("Die Kostenersätze dürfen nicht höher als Gesamtkosten sein."), QStringLiteral("Art") + suffix,
              Fehler);
}

void Check_Art_2()
{
    clsEingabefelder& f = Felder();
    double summe = 0.0;
    QString key;
    for (const QString& k : f.WbkArt.GetMaskKeys().Items()) {
        if (vb::TextOf(Wert(f.WbkArt, k)) == QStringLiteral("Familienheimfahrten")) {
            summe += Betrag(f.ZZZ_WBKAnrb(k));
            key = QStringLiteral("Art") + k;
        }
    }
    if (summe > kFamilienheimfahrtenGrenze)
        Melde(QStringLiteral("Die von Ihnen beantragten Kosten für Familienheimfahrten sind gem. § 20 Abs. 1 Z 2 lit. e "
                             "EStG 1988 mit dem höchsten ")
                  + QStringLiteral("Pendlerpauschale in Höhe von 3672 EUR begrenzt und können nur in diesem Ausmaß "
                                   "berücksichtigt werden."),
              key, Warnung);
}

}  // namespace modPlausible
