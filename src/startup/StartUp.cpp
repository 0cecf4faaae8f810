#include "StartUp.h"

#include "DisableForData.h"
#include "FamilienLocks.h"
#include "MandantDaten.h"
#include "MaskData.h"
#include "MaskLoader.h"
#include "MaskenParameter.h"
#include "Regelbesteuerung.h"
#include "RegistryAccess.h"
#include "StartStates.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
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
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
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
    RegelnAnschliessen();
    if (!GetDataFromMDB())
        return false;
    RegelnStartzustand();
    return true;
}

void RegelnAnschliessen()
{
    // New and Open of a client reach the rules through the client files' hooks.
    modDaten::DisableDependentFields = modValidation::DisableDependentFields;
    modDaten::DisableForData = modValidation::DisableForData;
}

void RegelnStartzustand()
{
    // Loading the masks enabled every control; the program starts as a new, empty client.
    modValidation::DisableDependentFields();
    modValidation::RegelbesteuerungLock(QString());
    modValidation::UnbStpflEK2Lock();
}

}  // namespace modMain
