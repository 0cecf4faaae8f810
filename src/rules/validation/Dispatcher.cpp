#include "Dispatcher.h"

#include "BetriebAbschluss.h"
#include "BetriebBelege.h"
#include "Einheitswert.h"
#include "EinfacheRegeln.h"
#include "MaskData.h"
#include "Regelbesteuerung.h"
#include "Regelketten.h"
#include "RuleOps.h"
#include "ShownMask.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace modValidation {

namespace {

// The busy flag is set for the whole run and cleared on every way out, a failing rule
// included: left set, it would silence every field of the window from then on.
class Beschaeftigt {
public:
    Beschaeftigt() { modDaten::Beschaeftigt = true; }
    ~Beschaeftigt() { modDaten::Beschaeftigt = false; }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;
};

const Ketteneintrag* Suche(std::span<const Ketteneintrag> kette, const QString& ausloeser)
{
    // The first equal trigger wins; one listed twice keeps its first rule.
    for (const Ketteneintrag& e : kette)
        if (ausloeser == QStringView(e.ausloeser))
            return &e;
    return nullptr;
}

void FuehreAus(const Ketteneintrag& e, const QString& ausloeser, const QString& suffix)
{
    switch (e.art) {
    case Regelart::Einfach: FuehreEinfacheRegelAus(e, suffix); break;
    case Regelart::Kodiert: e.regel(ausloeser, suffix); break;
    case Regelart::Leer:
    case Regelart::Verdeckt: break;
    }
}

// OPT_30A and OPT_303 together open the codes 575 and 576.
void OptionsSchritt()
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const bool offen = ef.OPT_30A || ef.OPT_303;
    SetzeAktiv(QStringLiteral("KZ575"), offen);
    SetzeAktiv(QStringLiteral("KZ576"), offen);
}

void ZeigeNeu()
{
    if (ShownMask* maske = modDaten::AngezeigteMaske) {
        maske->SetzeAktivSichtbarAktMaskenFelder(true);
        maske->AktualisiereMaske();
    }
}

void Lauf(const QString& key)
{
    bool neuZeigen = true;
    const qsizetype strich = key.indexOf(QLatin1Char('|'));
    const QString suffix = strich < 0 ? QString() : key.mid(strich);
    const QString ausloeser = Ausloeser(strich < 0 ? key : key.left(strich));

    const Ketteneintrag* e = Suche(strich < 0 ? EinfacheKette() : InstanzKette(), ausloeser);
    if (e == nullptr) {
        neuZeigen = false;
    } else {
        // A change that would throw away the receipts of a business is asked first; No puts the
        // box back and leaves everything else as it was.
        if (!BelegeVerwerfenBestaetigt(ausloeser, suffix)) {
            ZeigeNeu();
            return;
        }
        FuehreAus(*e, ausloeser, suffix);
    }

    if (EinheitswertEingabe(ausloeser) && !suffix.isEmpty()) {
        EinheitswertLock(suffix);
        neuZeigen = true;
    }

    if (key == QLatin1String("OPT_30A") || key == QLatin1String("OPT_303")) {
        neuZeigen = true;
        OptionsSchritt();
    }

    if (modDaten::AktMaske.Name.left(8) == QLatin1String("Betrieb|")) {
        if (BetriebAbschluss(suffix))
            neuZeigen = true;
    }

    if (neuZeigen)
        ZeigeNeu();
}

}  // namespace

QString Ausloeser(const QString& feld)
{
    for (const Alias& a : Aliase())
        if (feld == QStringView(a.feld))
            return QString::fromUtf16(a.ausloeser);
    return feld;
}

void ValidateField(const QString& key)
{
    Beschaeftigt beschaeftigt;
    try {
        Lauf(key);
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modValidation.ValidateField: ") + key
                                    + QStringLiteral(" - ") + QString::number(e.number()) + QStringLiteral(" - ")
                                    + e.description());
        throw;
    } catch (const std::exception& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modValidation.ValidateField: ") + key
                                    + QStringLiteral(" - ") + QString::fromUtf8(e.what()));
        throw;
    }
}

void BetragGespeichert(const QString& key)
{
    RegelbesteuerungLock(QString());
    const qsizetype strich = key.indexOf(QLatin1Char('|'));
    if (strich > 0 && EinheitswertEingabe(key.left(strich)))
        EinheitswertLock(key.mid(strich));
}

}  // namespace modValidation
