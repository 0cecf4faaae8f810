#pragma once
// The enable states a new client starts with, and the question whether the section 11a codes
// are to be filled from the yearly amounts.

namespace modValidation {

// Disables the fields that depend on a box or an option of an empty client and enables four
// explicitly (data/rules/start_states.tsv); every other state stays as loading the masks left it.
// Run at program start and for a new client; an opened client gets DisableForData instead.
void DisableDependentFields();

// After a yearly section 11a amount was stored: when KZ794 or KZ795 holds an amount, asks
// whether to overwrite them with the engine's re-taxation amount (KZ794 for a profit, twice the
// amount in KZ795 for a loss). Asks nothing while a client file is being read.
void AskOverwriteKZ794();

}  // namespace modValidation
