/*
 * Gets the tax number the L1 export writes. An installed Abfrage answers when one is set;
 * otherwise the prompt service's input box asks, prefilled with the client's StNr.
 */
#include "frmL1XMLStnr.h"

#include "Prompt.h"
#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace frmL1XMLStnr {

namespace {

Abfrage& Gesetzt()
{
    // The function-local static holds the installed Abfrage, which stays empty until SetzeAbfrage.
    static Abfrage abfrage;
    return abfrage;
}

}  // namespace

QString StNrDesMandanten()
{
    // The cast gives null when the registry holds no clsEingabefelder, which yields "".
    const auto* felder = dynamic_cast<const clsEingabefelder*>(modDaten::Eingabefelder);
    return felder ? vb::TextOf(felder->StNr) : QString();
}

void SetzeAbfrage(Abfrage abfrage)
{
    Gesetzt() = std::move(abfrage);
}

bool Execute(QString& rstrStNr)
{
    if (const Abfrage& a = Gesetzt())
        return a(rstrStNr);
    const std::optional<QString> bestaetigt =
        prompt::Current().InputBox(QString::fromUtf8(kHinweis), QString::fromUtf8(kTitel), StNrDesMandanten());
    if (!bestaetigt)
        return false;
    rstrStNr = *bestaetigt;
    return true;
}

}  // namespace frmL1XMLStnr
