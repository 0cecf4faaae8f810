#pragma once
// The start of the program's model, before any window is shown. The program and the developer
// tools start through the same routine, so that a tool computes a client exactly as the
// program would.

namespace modMain {

// The objects the program's entry creates before the start sequence: the registry and the
// assessment engine, whose creation sets the tax year and its parameters, and the masks' view
// of those parameters.
void CreateProgramObjects();

// The shared objects of the start sequence: emptied field dictionaries, the registry of a new
// client and the form-logic predicates.
void CreateGlobalObjects();

// The client files' hooks into the dependency rules (New and Open rebuild the rules' states).
void RegelnAnschliessen();
// The rules' start state of a new, empty client, once the masks are loaded.
void RegelnStartzustand();

// The model's part of the start: the objects above and the mask definitions of the program
// folder. False when the program cannot start (the user has been told why through the prompt
// service).
bool StartModel();

}  // namespace modMain
