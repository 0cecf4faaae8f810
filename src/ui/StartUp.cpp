/*
 * Sets up the shared objects of a fresh start, then loads the mask definitions; StartFormLoad runs
 * the two in that order.
 */
#include "StartUp.h"

#include "MaskData.h"
#include "MaskLoader.h"
#include "MaskenParameter.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"
#include "modKonstante.h"

#include <memory>

namespace modMain {

namespace {
constexpr int kSteuerJahr = 2014;
}

void CreateGlobalObjects()
{
    modKonstante::InitFuerSteuerjahr(kSteuerJahr);
    // Static, so the object that Jahresparameter points to lives for the whole run, and a second
    // call reuses it.
    static MaskenParameter parameter;
    modDaten::Jahresparameter = &parameter;
    modDaten::NeueEingabefelder();
    modDaten::SAF = std::make_unique<clsSAF>();
}

bool StartFormLoad()
{
    CreateGlobalObjects();
    return GetDataFromMDB();
}

}  // namespace modMain
