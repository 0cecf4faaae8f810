/*
 * Answers the masks' queries for the tax year and its parameters by forwarding each one unchanged
 * to modKonstante.
 */
#include "MaskenParameter.h"

#include "modKonstante.h"

int MaskenParameter::SteuerJahr() const
{
    return modKonstante::SteuerJahr();
}

vb::Variant MaskenParameter::GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr,
                                               bool betragText) const
{
    return modKonstante::GetParameterValue(name, jahr, betragText);
}
