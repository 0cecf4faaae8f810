#include "frmL1XMLStnr.h"

#include "ByName.h"
#include "Conversion.h"
#include "Prompt.h"
#include "modDaten.h"

namespace frmL1XMLStnr {

namespace {
Abfrage& Gesetzt()
{
    static Abfrage abfrage;
    return abfrage;
}
}  // namespace

void SetzeAbfrage(Abfrage abfrage)
{
    Gesetzt() = std::move(abfrage);
}

bool Execute(QString& rstrStNr)
{
    if (const Abfrage& a = Gesetzt())
        return a(rstrStNr);
    QString stNr;
    if (byname::ByNameObject* ef = modDaten::Eingabefelder)
        stNr = vb::TextOf(ef->GetByName(QStringLiteral("StNr"), {}));
    const std::optional<QString> antwort =
        prompt::Current().InputBox(QStringLiteral("Steuernummer:"), QStringLiteral("Steuernummer"), stNr);
    if (!antwort)
        return false;
    rstrStNr = *antwort;
    return true;
}

}  // namespace frmL1XMLStnr
