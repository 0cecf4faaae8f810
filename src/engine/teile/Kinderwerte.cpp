// The children for whom maintenance was paid, as the forms name them, and the childcare-cost
// allowance of § 34 Abs. 9 EStG 1988.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <algorithm>
#include <optional>

namespace {

// The instance key of the NR-th child for whom maintenance was paid; none when fewer children
// have it.
std::optional<vb::Variant> KindMitUnterhalt(const clsBerechnung& b, std::int16_t nr)
{
    const clsEingabefelder& ef = b.Eingabe();
    const clsKeys keys = b.Instanzen(ef.AlimBezahlt);
    int gezaehlt = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        if (vb::IsTicked(ef.AlimBezahlt.item(key)) && ++gezaehlt == nr)
            return key;
    }
    return std::nullopt;
}

// A form text of the child: what cannot be read leaves the text empty rather than stopping the
// form that asks for it.
template <typename F>
QString Formtext(const clsBerechnung& b, std::int16_t nr, F lesen)
{
    try {
        if (const auto key = KindMitUnterhalt(b, nr))
            return lesen(*key);
    } catch (const vb::VbError&) {
    }
    return QString();
}

QString ZweistelligerMonat(const vb::Variant& monat)
{
    if (vb::IsEmptyText(monat))
        return QString();
    const QString zahl = QString::number(modFormeln::MonthNameToInt(vb::TextOf(monat)));
    return zahl.size() == 1 ? QStringLiteral("0") + zahl : zahl;
}

}  // namespace

// Children with maintenance over at least two months (last − first of 1 or more).
std::int16_t clsBerechnung::KinderUH()
{
    const clsEingabefelder& ef = Eingabe();
    const clsKeys keys = Instanzen(ef.AlimVon);
    long anzahl = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        const vb::Variant erster = ef.AlimVon.item(key);
        const vb::Variant letzter = ef.AlimBis.item(key);
        if (vb::IsEmptyText(erster) || vb::IsEmptyText(letzter))
            continue;
        if (modFormeln::MonthNameToInt(vb::TextOf(letzter)) - modFormeln::MonthNameToInt(vb::TextOf(erster)) >= 1)
            ++anzahl;
    }
    return vb::CInt(vb::Variant(static_cast<double>(anzahl)));
}

QString clsBerechnung::KindUHSVNR(std::int16_t NR)
{
    return Formtext(*this, NR, [this](const vb::Variant& key) {
        return vb::TextOf(Eingabe().KindVersNr.item(key));
    });
}

QString clsBerechnung::KindUHName(std::int16_t NR)
{
    return Formtext(*this, NR, [this](const vb::Variant& key) {
        return vb::TextOf(Eingabe().NameKind.item(key));
    });
}

QString clsBerechnung::KindUHGebDat(std::int16_t NR)
{
    return Formtext(*this, NR, [this](const vb::Variant& key) {
        return vb::TextOf(Eingabe().GebJahrKind.item(key));
    });
}

// The maintenance months as two digits: "von", "bis", or both joined with " - ".
QString clsBerechnung::KindUHVonBis(std::int16_t NR, const QString& Zeitraum)
{
    return Formtext(*this, NR, [this, &Zeitraum](const vb::Variant& key) {
        const clsEingabefelder& ef = Eingabe();
        const QString von = ZweistelligerMonat(ef.AlimVon.item(key));
        const QString bis = ZweistelligerMonat(ef.AlimBis.item(key));
        if (Zeitraum == QStringLiteral("von"))
            return von;
        if (Zeitraum == QStringLiteral("bis"))
            return bis;
        return von + QStringLiteral(" - ") + bis;
    });
}

// Each child's costs up to the yearly maximum, and the partner edition's children at most the
// maximum each.
double clsBerechnung::Berechne_KinderbetrKosten()
{
    const clsEingabefelder& ef = Eingabe();
    const double hoechstbetrag = Parameter(modKonstante::P_KinderBetreuKosten);
    double summe = 0.0;
    const clsKeys keys = Instanzen(ef.Kinderbetreuung);
    for (int i = 1; i <= keys.Count(); ++i) {
        const double kosten = V2D(ef.Kinderbetreuung.item(vb::Variant(keys.getItem(i))));
        if (kosten > 0.0)
            summe += std::min(kosten, hoechstbetrag);
    }
    summe += std::min(hoechstbetrag * V2D(ef.Kep_AnzKmFB), V2D(ef.Kep_KiBetKo));
    KinderbetrKosten = summe;
    return KinderbetrKosten;
}
