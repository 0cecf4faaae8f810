// Personal and family codes of the notice: the name line, the claims of the sole-earner and
// single-parent credits, and two counts about the children. The templates read them by name.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

// Both field sets in one line; the blanks between title, surname and first name always stand.
vb::Variant clsBerechnung::KZ1001()
{
    const clsEingabefelder& ef = Eingabe();
    const QString blank = QStringLiteral(" ");
    return vb::Variant(vb::TextOf(ef.TitelStpfl).trimmed() + blank + vb::TextOf(ef.Namestpfl).trimmed() + blank
                       + vb::TextOf(ef.Vornamestpfl) + vb::TextOf(ef.Kep_TitelStpfl).trimmed() + blank
                       + vb::TextOf(ef.Kep_Namestpfl).trimmed() + blank + vb::TextOf(ef.Kep_Vornamestpfl));
}

// True or Empty, never False: the template tests whether the value is there.
vb::Variant clsBerechnung::KZ1010()
{
    const clsEingabefelder& ef = Eingabe();
    return ef.AVAB || ef.Kep_AVAB ? vb::Variant(true) : vb::Variant();
}

vb::Variant clsBerechnung::KZ1015()
{
    const clsEingabefelder& ef = Eingabe();
    return ef.AEAB || ef.Kep_AEAB ? vb::Variant(true) : vb::Variant();
}

vb::Variant clsBerechnung::KZ1025()
{
    return vb::Variant::Integer(KinderFB_6());
}

// Children with a first month of maintenance entered.
vb::Variant clsBerechnung::KZ1026()
{
    const clsEingabefelder& ef = Eingabe();
    const clsKeys keys = Instanzen(ef.AlimVon);
    long anzahl = 0;
    for (int i = 1; i <= keys.Count(); ++i)
        if (!vb::IsEmptyText(ef.AlimVon.item(vb::Variant(keys.getItem(i)))))
            ++anzahl;
    return vb::Variant::Integer(vb::CInt(vb::Variant(static_cast<double>(anzahl))));
}
