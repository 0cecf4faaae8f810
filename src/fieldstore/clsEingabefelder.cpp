#include "clsEingabefelder.h"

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
