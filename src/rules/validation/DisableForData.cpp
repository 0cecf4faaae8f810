#include "DisableForData.h"

#include "DisableForDataSchritte.h"
#include "RuleOps.h"
#include "LoadStateTables.h"
#include "MaskData.h"
#include "MaskVisibility.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace modValidation {

namespace laden {

namespace {

using tabellen::LadeRegel;

void Anwenden(const LadeRegel& regel)
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    switch (regel.wirkung) {
    case LadeRegel::Sperren:
        if (regel.test(f))
            for (QStringView key : regel.keys)
                SetzeAktiv(key.toString(), false);
        break;
    case LadeRegel::Folgen: {
        const bool an = regel.test(f);
        for (QStringView key : regel.keys)
            SetzeAktiv(key.toString(), an);
        break;
    }
    case LadeRegel::Loeschen:
        if (regel.test(f))
            regel.aktion(f);
        break;
    case LadeRegel::Aufruf:
        regel.aktion(f);
        break;
    }
}

void Anwenden(std::span<const LadeRegel> regeln)
{
    for (const LadeRegel& regel : regeln)
        Schritt([&] { Anwenden(regel); });
}

// The boxes whose masks hold the accounts and receipts of the three income kinds, in the order
// they are switched.
struct Schalter {
    const char16_t* name;
    bool clsEingabefelder::*feld;
};
constexpr Schalter kBelegSchalter[] = {
    {u"HabeEinkLfEABelege", &clsEingabefelder::HabeEinkLfEABelege},
    {u"HabeEinkLfEARechnung", &clsEingabefelder::HabeEinkLfEARechnung},
    {u"HabeEinkGwEABelege", &clsEingabefelder::HabeEinkGwEABelege},
    {u"HabeEinkGwEARechnung", &clsEingabefelder::HabeEinkGwEARechnung},
    {u"HabeEinkSaEABelege", &clsEingabefelder::HabeEinkSaEABelege},
    {u"HabeEinkSaEARechnung", &clsEingabefelder::HabeEinkSaEARechnung},
};

}  // namespace

void FehlerProtokollieren(int number, const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modValidation.DisableForData: ") + QString::number(number)
                                + QStringLiteral(" - ") + text);
}

void EinzelneFelder()
{
    Anwenden(tabellen::LadeRegeln());
}

void Maskenschalter()
{
    // Each box gets the masks its stored state calls for. Switching all six off, whatever they
    // held, deleted the accounts and receipts of every opened client that had them.
    for (const Schalter& s : kBelegSchalter)
        Schritt([&] {
            const bool gesetzt = modDaten::AktuelleEingabefelder().*(s.feld);
            modMaske::Maskensichtbarkeit(QString::fromUtf16(s.name), gesetzt);
        });
    Schritt([] {
        if (modDaten::AktuelleEingabefelder().HabeEinkBetriebl)
            modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkBetriebl"), true);
    });
}

void LetzteFelder()
{
    Anwenden(tabellen::LadeFlags());
}

}  // namespace laden

void DisableForData()
{
    // Each block guards its statements; the guard around it catches what fails before its first
    // statement (no registry, an instance list that cannot be read), so the next block still runs.
    for (void (*block)() : {laden::EinzelneFelder, laden::Maskenschalter, laden::KindInstanzen, laden::RentenInstanzen,
                            laden::BetriebInstanzen, laden::SpaetereBloecke, laden::LetzteFelder})
        laden::Schritt(block);
}

void ZustaendeWieGeoeffnet()
{
    for (StringDictionary* d : {&modDaten::FelderAktiv, &modDaten::BetriebFelderAktiv})
        for (const QString& key : d->Keys())
            d->SetItem(key, vb::Variant::Integer(1));
    const bool vorher = modDaten::LadeVorgang;
    modDaten::LadeVorgang = true;
    DisableForData();
    modDaten::LadeVorgang = vorher;
}

}  // namespace modValidation
