// The professional-group flat rates claimed per wage slip as the forms list them: how many are
// claimed, and for the n-th claim its group code, its period and its cost reimbursement.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Dates.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <array>
#include <optional>

namespace {

struct Kurzbezeichnung {
    const char16_t* gruppe;
    const char16_t* code;
};

// The group texts of the professional-group list and the short codes of the forms.
constexpr std::array<Kurzbezeichnung, 11> Kurzbezeichnungen{{
    {u"Mitglieder einer Stadt-, Gemeinde- oder Ortsvertretung", u"P"},
    {u"Vertreter", u"V"},
    {u"Forstarbeiter (mit eigener Motorsäge)", u"FM"},
    {u"Forstarbeiter (ohne Motorsäge), Förster und Berufsjäger", u"FO"},
    {u"Musiker", u"M"},
    {u"Journalisten", u"J"},
    {u"Fernsehschaffende", u"F"},
    {u"Bühnenangehörige, Filmschauspieler", u"B"},
    {u"Artisten", u"A"},
    {u"Heimarbeiter", u"HE"},
    {u"Hausbesorger", u"HA"},
}};

// The wage slip of the NR-th claim, counting the slips whose box is ticked in tree order.
std::optional<vb::Variant> Anspruch(const clsBerechnung& b, std::int16_t nr)
{
    const clsEingabefelder& ef = b.Eingabe();
    const clsKeys keys = b.Instanzen(ef.HabeWBKB);
    int gezaehlt = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        if (vb::IsTicked(ef.HabeWBKB.item(key)) && ++gezaehlt == nr)
            return key;
    }
    return std::nullopt;
}

// "dd.mm." of a period date; empty when the field holds no date.
QString TagUndMonat(const vb::Variant& datum)
{
    if (!vb::IsDate(datum))
        return QString();
    const double d = vb::CDate(datum).doubleValue();
    return QStringLiteral("%1.%2.").arg(vb::Day(d), 2, 10, QLatin1Char('0')).arg(vb::Month(d), 2, 10, QLatin1Char('0'));
}

}  // namespace

std::int16_t clsBerechnung::BerufPauschAnz()
{
    const clsEingabefelder& ef = Eingabe();
    const clsKeys keys = Instanzen(ef.HabeWBKB);
    long anzahl = 0;
    for (int i = 1; i <= keys.Count(); ++i)
        if (vb::IsTicked(ef.HabeWBKB.item(vb::Variant(keys.getItem(i)))))
            ++anzahl;
    return vb::CInt(vb::Variant(static_cast<double>(anzahl)));
}

QString clsBerechnung::Berufsgruppe2Kubez(const QString& Berufsgruppe)
{
    for (const Kurzbezeichnung& k : Kurzbezeichnungen)
        if (Berufsgruppe == QString::fromUtf16(k.gruppe))
            return QString::fromUtf16(k.code);
    return QString();
}

// The forms' appendix asks for these while it is drawn: a value that cannot be read leaves its
// column empty instead of stopping the form.
QString clsBerechnung::BerufPauschKubez(std::int16_t NR)
{
    try {
        if (const auto key = Anspruch(*this, NR))
            return Berufsgruppe2Kubez(vb::TextOf(Eingabe().wpbbberufsgruppe.item(*key)));
    } catch (const vb::VbError&) {
    }
    return QString();
}

QString clsBerechnung::BerufPauschZeitOderAuftritte(std::int16_t NR)
{
    try {
        if (const auto key = Anspruch(*this, NR)) {
            const clsEingabefelder& ef = Eingabe();
            return TagUndMonat(ef.EinkNsaVon.item(*key)) + QStringLiteral(" - ") + TagUndMonat(ef.EinkNsaBis.item(*key));
        }
    } catch (const vb::VbError&) {
    }
    return QString();
}

// A representative's reimbursements are no part of the claim's line (the flat rate for
// representatives is already net of them).
vb::Variant clsBerechnung::BerufPauschKostenErs(std::int16_t NR)
{
    try {
        if (const auto key = Anspruch(*this, NR)) {
            const clsEingabefelder& ef = Eingabe();
            if (Berufsgruppe2Kubez(vb::TextOf(ef.wpbbberufsgruppe.item(*key))) != QStringLiteral("V"))
                return ef.wpbbkostenersatz.item(*key);
        }
    } catch (const vb::VbError&) {
    }
    return vb::Variant();
}
