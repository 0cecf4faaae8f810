#pragma once
// The yearly tax parameters as the mask texts quote them, read from modKonstante.

#include "JahresParameter.h"

class MaskenParameter : public JahresParameter {
public:
    int SteuerJahr() const override;
    vb::Variant GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr,
                                  bool betragText) const override;
};
