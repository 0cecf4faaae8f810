#include "Exportbefehle.h"

#include "ByName.h"
#include "Conversion.h"
#include "RegistryAccess.h"
#include "WWCol.h"
#include "modDaten.h"

namespace xmlexport {

namespace {

// A value the user entered: not empty, no unticked box.
bool Eingegeben(const vb::Variant& v)
{
    if (v.type() == vb::VarType::Boolean)
        return v.boolValue();
    const QString t = vb::TextOf(v).trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

bool FeldHatWert(byname::ByNameObject& ef, const RegistryField& f)
{
    const QLatin1String art(f.kind);
    const QString name = QString::fromLatin1(f.name);
    if (art == QLatin1String("repeat")) {
        const vb::Variant o = ef.GetByName(name, {});
        auto* feld = dynamic_cast<WWCol*>(o.objectValue());
        for (int i = 1; feld && i <= feld->StoredCount(); ++i)
            if (Eingegeben(*feld->Stored(feld->Index2Key(i))))
                return true;
        return false;
    }
    if (art == QLatin1String("plain") || art == QLatin1String("check"))
        return Eingegeben(ef.GetByName(name, {}));
    return false;
}

}  // namespace

bool HatErklaerung(const Exportbefehl& befehl)
{
    const QString bedingung = QString::fromLatin1(befehl.Bedingung);
    if (bedingung == QLatin1String("immer"))
        return true;
    byname::ByNameObject* ef = modDaten::Eingabefelder;
    if (bedingung == QLatin1String("nie") || ef == nullptr)
        return false;
    const QString wert = bedingung.section(QLatin1Char(':'), 1);
    const bool thema = bedingung.startsWith(QLatin1String("thema:"));
    for (const RegistryField& f : RegistryFields()) {
        if (thema ? wert != QLatin1String(f.topic) : wert != QLatin1String(f.name))
            continue;
        if (FeldHatWert(*ef, f))
            return true;
    }
    return false;
}

bool Angeboten(const Exportbefehl& befehl, long gezeigteNummer, bool formularZeigbar)
{
    if (formularZeigbar)
        return gezeigteNummer == befehl.Formular;
    return HatErklaerung(befehl);
}

}  // namespace xmlexport
