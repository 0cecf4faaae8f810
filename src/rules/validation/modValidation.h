#pragma once
// The field dependency rules: what the main window, the client files, the start and the tools
// call.

#include "BetriebLocks.h"
#include "DisableForData.h"
#include "Dispatcher.h"
#include "Einheitswert.h"
#include "FamilienLocks.h"
#include "Regelbesteuerung.h"
#include "StartStates.h"
