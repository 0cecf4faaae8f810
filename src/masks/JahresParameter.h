#pragma once
// The yearly tax parameters as the mask texts quote them ("{SJ}", "{P_Name}",
// "{P_Name('SJ-1')}"). The parameter tables belong to the assessment engine, a layer above the
// masks: the start-up installs a source over modKonstante in modDaten::Jahresparameter. Until
// then the masks know the tax year and the year keys only, and every "P_" name gives no value.

#include "Variant.h"

#include <QString>
#include <optional>

class JahresParameter {
public:
    virtual ~JahresParameter() = default;
    // The tax year the program computes (2014).
    virtual int SteuerJahr() const = 0;
    // A parameter ("P_" + name) for a year (a number or numeric text; by default the tax year),
    // as a number or, with betragText, as an amount text ("1.234,--", "1.234,50"); a year key
    // ("SJ", "SJ-1" … "SJ-7", "SJ+1") as the year's decimal text; Empty for any other name.
    virtual vb::Variant GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr, bool betragText) const = 0;
};

// The tax year and its year keys, without parameter tables.
class NurSteuerjahr : public JahresParameter {
public:
    explicit NurSteuerjahr(int steuerJahr = 2014) : steuerJahr_(steuerJahr) {}
    int SteuerJahr() const override { return steuerJahr_; }
    vb::Variant GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr, bool betragText) const override;

    // The year a year key stands for, relative to the tax year; nothing for other names.
    static std::optional<int> JahrAusSchluessel(const QString& name, int steuerJahr);

private:
    int steuerJahr_;
};
