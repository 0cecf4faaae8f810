// The amounts payable after an assessment, for the summary page. They read the engine's
// results of its last run as they stand: reading them never starts a run.

#include "RegistryFormulas.h"

// Income tax to pay (or credit) less the part too small to be assessed.
vb::Variant clsEingabefelder::ZZZ_EStKep_NEU()
{
    FieldEngine& engine = registry::Engine();
    return vb::Variant(engine.SteuerNachzahlung() - engine.BAOnichtfestsetzbar());
}

vb::Variant clsEingabefelder::ZZZ_MehrkindZuschl_NEU()
{
    const double zuschlag = registry::Engine().Mehrkindzuschlag();
    if (zuschlag == 0)
        return vb::Variant();
    return vb::Variant(zuschlag);
}

// Income tax and VAT payable together: the multi-child supplement is paid out and the
// research, education and apprentice premiums are credited, so they lower the amount.
vb::Variant clsEingabefelder::ZZZ_EStuUSt_NEU()
{
    using modFormeln::Variant2Double;
    double t = Variant2Double(EStKep_NEU.Value());
    t -= Variant2Double(MehrkindZuschl_NEU.Value());
    t += Variant2Double(UNachz_NEU.Value());
    t -= Variant2Double(GesamtsummeBildp.Value());
    t -= Variant2Double(GesamtsummeForschp.Value());
    t -= Variant2Double(GesamtsummeLehrp.Value());
    return vb::Variant(t);
}
