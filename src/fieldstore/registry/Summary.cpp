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
    using registry::Num;
    double t = Num(EStKep_NEU.Value());
    t -= Num(MehrkindZuschl_NEU.Value());
    t += Num(UNachz_NEU.Value());
    t -= Num(GesamtsummeBildp.Value());
    t -= Num(GesamtsummeForschp.Value());
    t -= Num(GesamtsummeLehrp.Value());
    return vb::Variant(t);
}
