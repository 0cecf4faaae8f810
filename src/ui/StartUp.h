#pragma once
// The start sequence of the program, before the main window is shown.

namespace modMain {

// The shared objects of a fresh start: the registry of a new client, the form-logic predicates
// and the yearly tax parameters of the tax year.
void CreateGlobalObjects();

// Creates the shared objects and loads the mask definitions. False when the program cannot
// start (the user has been told why).
bool StartFormLoad();

}  // namespace modMain
