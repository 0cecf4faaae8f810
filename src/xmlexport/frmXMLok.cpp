#include "frmXMLok.h"

#include "Prompt.h"

namespace frmXMLok {

namespace {
Anzeige& Gesetzt()
{
    static Anzeige anzeige;
    return anzeige;
}
}  // namespace

void SetzeAnzeige(Anzeige anzeige)
{
    Gesetzt() = std::move(anzeige);
}

void Execute(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode)
{
    if (const Anzeige& a = Gesetzt()) {
        a(v_strFilename, v_intFormular, v_strPeriode);
        return;
    }
    vb::MsgBox(QStringLiteral("Die FinanzOnline-Datei wurde erstellt:\r\n") + v_strFilename,
               prompt::vbOKOnly | prompt::vbInformation);
}

}  // namespace frmXMLok
