// The appendix sections of E1 and L1 at their places in the builds, each under its condition.

#include "Anhang.h"
#include "FillRoutines.h"
#include "clsBerechnung.h"

namespace modFormulare {

void AnhangTitel(long formId, const QString& titel)
{
    // The title alone does not mark the appendix as used: only a section's line does.
    AnhangStilTitel(formId);
    AnhangText(formId, titel);
}

void AnhangVersicherungenWennNoetig(FormBuildKontext& k, long formId)
{
    if (k.b.KZ455() != 0 || k.b.KZ456() != 0 || k.b.KZ450() != 0)
        AnhangVersicherungen(k, formId);
}

void AnhangWerbungskostenWennNoetig(FormBuildKontext& k, long formId)
{
    if (k.b.KZ279() != 0)
        AnhangWerbungskosten(k, QString::number(formId));
}

void AnhangWBKWennNoetig(FormBuildKontext& k, long formId)
{
    if (k.b.KZ277() != 0)
        AnhangWBK(k, QString::number(formId));
}

void AnhangBerufsgruppenWennNoetig(FormBuildKontext& k, long formId)
{
    if (k.b.BerufPauschAnz() <= 2)
        return;
    AnhangBerufsgruppe(k, formId);
    AnhangZeile(formId, 1, {QStringLiteral("\r\n\r\n\r\n")});
}

void AnhangAussergBelastungenWennNoetig(FormBuildKontext& k, long formId)
{
    if (k.b.KZ472() != 0)
        AnhangAussergBelastungen(k, QString::number(formId));
}

}  // namespace modFormulare
