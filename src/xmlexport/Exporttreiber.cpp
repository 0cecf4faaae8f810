/*
 * Maps each driver name to its run function. Library exports are entered directly. Own-writer
 * exports are wrapped in lambdas that drop options they do not take and turn their Treiberergebnis
 * into an Exportergebnis through Eigen. TreiberNamens searches the table by exact name.
 */
#include "Exporttreiber.h"

namespace xmlexport {

namespace {

// An own writer's run as every driver reports it.
modXML::Exportergebnis Eigen(Treiberergebnis t)
{
    modXML::Exportergebnis e;
    e.Geschrieben = t.Geschrieben;
    // The writer's messages only set Befunde. Befundtext and Fehler stay empty, because the
    // messages travel with the writer.
    e.Befunde = t.Meldungen;
    e.Schreiber = std::move(t.Schreiber);
    return e;
}

}  // namespace

const std::vector<Exporttreiber>& Treiber()
{
    using modXML::Exportoptionen;
    // The table is a function-local static built on the first call, so pointers from TreiberNamens
    // stay valid afterwards. Only the U31 entry has a Vorab step.
    static const std::vector<Exporttreiber> treiber = {
        {"XMLExportE1", modXML::XMLExportE1, true},
        {"XMLExportU1", modXML::XMLExportU1, true},
        {"XMLExportE6", modXML::XMLExportE6, true},
        {"XMLExportK1", modXML::XMLExportK1, true},
        {"XMLExportVerf60", modXML::XMLExportVerf60, true},
        {"XMLExportL1",
         [](const QString& f, Formularquelle& q, const Exportoptionen& o) { return Eigen(modXML::XMLExportL1(f, q, o)); },
         false},
        {"XMLExportU30",
         [](const QString& f, Formularquelle& q, const Exportoptionen&) { return Eigen(modXML::XMLExportU30(f, q)); },
         false},
        {"XMLExportU31",
         [](const QString& f, Formularquelle& q, const Exportoptionen&) { return Eigen(modXML::XMLExportU31(f, q)); },
         false, modXML::U31Vorwarnungen},
        {"XMLExportAS30",
         [](const QString& f, Formularquelle& q, const Exportoptionen&) { return Eigen(modXML::XMLExportAS30(f, q)); },
         false},
        {"XMLExportAS31",
         [](const QString& f, Formularquelle& q, const Exportoptionen&) { return Eigen(modXML::XMLExportAS31(f, q)); },
         false},
        {"XMLExportAS32",
         [](const QString& f, Formularquelle& q, const Exportoptionen&) { return Eigen(modXML::XMLExportAS32(f, q)); },
         false},
    };
    return treiber;
}

const Exporttreiber* TreiberNamens(const QString& name)
{
    // The search is linear, and the first entry whose name matches exactly is returned.
    for (const Exporttreiber& t : Treiber())
        if (name == QLatin1String(t.Name))
            return &t;
    return nullptr;
}

}  // namespace xmlexport
