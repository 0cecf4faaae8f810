#include "modKonstante.h"

#include "Conversion.h"
#include "Rounding.h"
#include "VbError.h"
#include "modDaten.h"

#include <cmath>
#include <limits>

namespace modKonstante {

namespace {

// The program computes one tax year; a fresh start stands for it until the engine says so.
constexpr int kProgrammSteuerjahr = 2014;

int steuerJahr = kProgrammSteuerjahr;

constexpr std::int16_t IndexFuer(int jahr)
{
    return static_cast<std::int16_t>(jahr - ErstesJahr);
}

constexpr std::int16_t StellenFuer(int jahr)
{
    // Schilling amounts were rounded to whole hundreds, euro amounts to the third decimal.
    return jahr >= 2002 ? 3 : -2;
}

// The year a year key stands for, relative to the tax year.
std::optional<int> JahrAusSchluessel(const QString& name, int jahr)
{
    if (name == u"SJ")
        return jahr;
    if (name == u"SJ+1")
        return jahr + 1;
    if (name.size() == 4 && name.startsWith(u"SJ-") && name.at(3) >= u'1' && name.at(3) <= u'7')
        return jahr - (name.at(3).unicode() - u'0');
    return std::nullopt;
}

// A whole entry comes back as an integer (16 bit where it fits), any other as a double, as the
// table writes them (132, 60000, 29.2): a caller that looks at the type sees the table's.
vb::Variant AlsZahl(double wert)
{
    if (wert != std::floor(wert))
        return vb::Variant(wert);
    if (wert >= std::numeric_limits<std::int16_t>::min() && wert <= std::numeric_limits<std::int16_t>::max())
        return vb::Variant::Integer(static_cast<std::int16_t>(wert));
    return vb::Variant::Long(static_cast<std::int32_t>(wert));
}

[[maybe_unused]] const bool kResetAngemeldet = [] {
    modDaten::AddResetHook([] { InitFuerSteuerjahr(kProgrammSteuerjahr); });
    return true;
}();

}  // namespace

std::int16_t RundungsStellen = StellenFuer(kProgrammSteuerjahr);

int SteuerJahr()
{
    return steuerJahr;
}

void InitFuerSteuerjahr(int jahr)
{
    steuerJahr = jahr;
    ParameterJahrIndex = IndexFuer(jahr);
    RundungsStellen = StellenFuer(jahr);
}

vb::Variant GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr, bool betragText)
{
    try {
        // The index comes first, whatever the name: a year that is no number fails even for a
        // year key.
        const double index = (jahr ? vb::CDbl(*jahr) : static_cast<double>(steuerJahr)) - ErstesJahr;

        if (const auto schluesselJahr = JahrAusSchluessel(name, steuerJahr))
            return vb::Variant(QString::number(*schluesselJahr));

        const Jahreswerte* parameter = FindeParameter(name);
        if (parameter == nullptr || !parameter->perNamen)
            return vb::Variant();

        // A fractional year rounds as an array subscript does, half to even.
        const double wert = (*parameter)(vb::CLng(vb::Variant(index)));
        return betragText ? modMaske::FormatBetrag(wert) : AlsZahl(wert);
    } catch (const vb::VbError& e) {
        const QString jahrText = jahr ? vb::DebugText(*jahr) : QString::number(steuerJahr);
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modKonstante.GetParameterValue: ")
                                    + QString::number(e.number()) + QStringLiteral(" - ") + e.description()
                                    + QStringLiteral(" (") + name + QStringLiteral(", ") + jahrText
                                    + QStringLiteral(")"));
        return vb::Variant();
    }
}

}  // namespace modKonstante
