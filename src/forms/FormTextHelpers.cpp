#include "FormTextHelpers.h"

#include "Conversion.h"
#include "Dates.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace modFormulare {

QString CutAtDash(const QString& text)
{
    const qsizetype p = text.indexOf(QStringLiteral(" -"));
    return p > 0 ? text.left(p) : text;
}

const Anlagenregister kAnlagenregister[4] = {
    {"LF", &clsEingabefelder::LFWirtschaftsgut, &clsEingabefelder::LFAnschaffungsdatum, &clsEingabefelder::LFKSP, nullptr},
    {"SA", &clsEingabefelder::SAWirtschaftsgut, &clsEingabefelder::SAAnschaffungsdatum, &clsEingabefelder::SAKSP, nullptr},
    {"GW", &clsEingabefelder::GWWirtschaftsgut, &clsEingabefelder::GWAnschaffungsdatum, &clsEingabefelder::GWKSP, nullptr},
    {"BE", &clsEingabefelder::BEWirtschaftsgut, &clsEingabefelder::BEAnschaffungsdatum, &clsEingabefelder::BEKSP,
     &clsEingabefelder::BEIZP},
};

const Anlagenregister* FindeAnlagenregister(const QString& code)
{
    for (const Anlagenregister& r : kAnlagenregister)
        if (code == QLatin1String(r.code))
            return &r;
    return nullptr;
}

bool AnlageGelistet(const vb::Variant& anschaffungsdatum, const vb::Variant& praemie, const vb::Variant& ausgeschlossen,
                    int steuerJahr, const QString& logAs)
{
    if (vb::IsTicked(ausgeschlossen))
        return false;
    if (anschaffungsdatum.isEmpty() || anschaffungsdatum.isNull())
        return false;   // no date: the year 1899, never the tax year
    int jahr = 0;
    try {
        jahr = vb::Year(vb::CDate(anschaffungsdatum).doubleValue());
    } catch (const vb::VbError& e) {
        // A date that is a text but no date is no date: the asset is not listed, and the build
        // goes on.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modFormulare.%1: %2 - %3")
                                        .arg(logAs)
                                        .arg(e.number())
                                        .arg(e.description()));
        return false;
    }
    if (jahr != steuerJahr)
        return false;
    if (praemie.isNull())
        return false;
    // The masks store an unticked premium box as the text "0", which a comparison with False
    // never matched: every business asset was dropped. Only a ticked box keeps it off the list.
    return !vb::IsTicked(praemie);
}

namespace {

// The stored value of an instance, Empty when there is none (a flag never ticked is no error).
vb::Variant Gespeichert(const WWCol& feld, const QString& key)
{
    const vb::Variant* v = feld.Stored(key);
    return v != nullptr ? *v : vb::Variant();
}

}  // namespace

vb::Variant Ausgeschlossen(clsEingabefelder& f, const Anlagenregister& r, const QString& key)
{
    return Gespeichert(f.*r.ausgeschlossen, key);
}

std::int16_t CountEntries(FormBuildKontext& k)
{
    // The same selection as the list itself, over all four registers, so that the count decides
    // truly whether the list fits the ten rows of form 16.
    clsEingabefelder& ef = k.f;
    const int jahr = k.b.SteuerJahr;
    std::int16_t n = 0;
    for (const Anlagenregister& r : kAnlagenregister) {
        const clsKeys keys = (ef.*r.bezeichnung).GetMaskKeys();
        for (const QString& key : keys.Items()) {
            const vb::Variant praemie = r.praemie != nullptr ? Gespeichert(ef.*r.praemie, key) : vb::Variant();
            if (AnlageGelistet(Gespeichert(ef.*r.anschaffungsdatum, key), praemie, Ausgeschlossen(ef, r, key), jahr,
                               QStringLiteral("CountEntries")))
                ++n;
        }
    }
    return n;
}

}  // namespace modFormulare
