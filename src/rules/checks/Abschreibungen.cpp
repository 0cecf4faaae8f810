// Checks of the depreciation of the assets of agriculture and forestry, self-employment and
// business, of trade assets and work equipment, and of the disaster premium.

#include "CheckRoutines.h"
#include "PruefHilfen.h"
#include "clsEingabefelder.h"

namespace modPlausible {

using namespace pruefen;

namespace {

// The boxes of one asset list; ksp is the disaster-premium box, nullptr where the mask has none.
struct Anlageliste {
    const char* maske;
    WWCol clsEingabefelder::*prozent;
    WWCol clsEingabefelder::*ausschliesslich;
    WWCol clsEingabefelder::*kosten;
    WWCol clsEingabefelder::*anschaffung;
    WWCol clsEingabefelder::*inbetriebnahme;
    WWCol clsEingabefelder::*nutzungsdauer;
    WWCol clsEingabefelder::*ksp;
};

constexpr Anlageliste kLF{"LFAbschreib", &clsEingabefelder::LFProzentLF, &clsEingabefelder::LFVerwendeLF,
                          &clsEingabefelder::LFAnschaffungskosten, &clsEingabefelder::LFAnschaffungsdatum,
                          &clsEingabefelder::LFInbetriebnahme, &clsEingabefelder::LFNutzungsdauer,
                          &clsEingabefelder::LFKSP};
constexpr Anlageliste kSA{"SAAbschreib", &clsEingabefelder::SAProzentSA, &clsEingabefelder::SAVerwendeSA,
                          &clsEingabefelder::SAAnschaffungskosten, &clsEingabefelder::SAAnschaffungsdatum,
                          &clsEingabefelder::SAInbetriebnahme, &clsEingabefelder::SANutzungsdauer,
                          &clsEingabefelder::SAKSP};
constexpr Anlageliste kBE{"BEAbschreib", &clsEingabefelder::BEProzentBE, &clsEingabefelder::BEVerwendeBE,
                          &clsEingabefelder::BEAnschaffungskosten, &clsEingabefelder::BEAnschaffungsdatum,
                          &clsEingabefelder::BEInbetriebnahme, &clsEingabefelder::BENutzungsdauer, nullptr};
constexpr Anlageliste kGW{"GWAbschreib", &clsEingabefelder::GWProzentGW, &clsEingabefelder::GWVerwendeGW,
                          &clsEingabefelder::GWAnschaffungskosten, &clsEingabefelder::GWAnschaffungsdatum,
                          &clsEingabefelder::GWInbetriebnahme, &clsEingabefelder::GWNutzungsdauer,
                          &clsEingabefelder::GWKSP};
constexpr Anlageliste kWK{"Abschreibung", &clsEingabefelder::LoGePeProzentLoGePe, &clsEingabefelder::VerwendeLoGePe,
                          &clsEingabefelder::Anschaffungskosten, &clsEingabefelder::Anschaffungsdatum,
                          &clsEingabefelder::Inbetriebnahme, &clsEingabefelder::Nutzungsdauer, nullptr};

void PruefeAnlageliste(const Anlageliste& l, const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeAnlage({f.*l.prozent, f.*l.ausschliesslich, f.*l.kosten, f.*l.anschaffung, f.*l.inbetriebnahme,
                  f.*l.nutzungsdauer, l.ksp != nullptr ? &(f.*l.ksp) : nullptr},
                 suffix, QString::fromLatin1(l.maske) + suffix);
}

}  // namespace

void Check_LFAbschreib(const QString& suffix) { PruefeAnlageliste(kLF, suffix); }
void Check_SAAbschreib(const QString& suffix) { PruefeAnlageliste(kSA, suffix); }
void Check_BEAbschreib(const QString& suffix) { PruefeAnlageliste(kBE, suffix); }
void Check_GWAbschreib(const QString& suffix) { PruefeAnlageliste(kGW, suffix); }
void Check_Abschreibung(const QString& suffix) { PruefeAnlageliste(kWK, suffix); }

void Check_KSPMaske(const QString& suffix)
{
    // Reported under the instance's own node: a message under the bare mask name marked no node,
    // since the tree has only the instances of this mask.
    if (VorKatastrophenStichtag(Wert(Felder().KatastrophDatum, suffix)))
        MeldeKatastrophenpraemie(QStringLiteral("KSPMaske") + suffix);
}

}  // namespace modPlausible
