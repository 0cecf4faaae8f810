#include "StartUp.h"

#include "MaskData.h"
#include "MaskLoader.h"
#include "MaskenParameter.h"
#include "RegistryAccess.h"
#include "clsBerechnung.h"
#include "clsError.h"
#include "clsSAF.h"
#include "clsTaxFormsContent.h"

#include <memory>

namespace modMain {

void CreateProgramObjects()
{
    static MaskenParameter parameter;
    modDaten::Jahresparameter = &parameter;
    modDaten::NeueEingabefelder();
    // Some stores call the engine (the let of KZ9221 asks it for the automatic allowance), so
    // it must be there before the first value is stored, the mask's initial values included.
    modDaten::NeueBerechnung();
    modDaten::NeueTaxFormsContent();
}

void CreateGlobalObjects()
{
    modDaten::FeldDictionariesLeeren();
    modDaten::NeueEingabefelder();
    modDaten::SAF = std::make_unique<clsSAF>();
    modDaten::Fehlerliste = std::make_unique<clsError>();
}

bool StartModel()
{
    CreateProgramObjects();
    CreateGlobalObjects();
    return GetDataFromMDB();
}

}  // namespace modMain
