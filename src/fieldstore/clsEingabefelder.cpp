#include "clsEingabefelder.h"

#include "VbError.h"
#include "modDaten.h"

clsEingabefelder::clsEingabefelder()
{
    NameValueObjects();
}

vb::Variant clsEingabefelder::GetByName(QStringView name, byname::Args args)
{
    return Table().Get(*this, name, args);
}

void clsEingabefelder::LetByName(QStringView name, byname::Args args)
{
    Table().Let(*this, name, args);
}

namespace modDaten {

clsEingabefelder& AktuelleEingabefelder()
{
    if (Eingabefelder == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    auto* registry = dynamic_cast<clsEingabefelder*>(Eingabefelder);
    if (registry == nullptr)
        vb::Raise(vb::ErrTypeMismatch);
    return *registry;
}

}  // namespace modDaten
