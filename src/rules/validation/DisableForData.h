#pragma once
// The enable states of an opened client, rebuilt from its stored data.

namespace modValidation {

// Stored data never passes through the rules of a change, so after a client file has been read
// every decision those rules take is taken once, in bulk: the single fields, the mask switches,
// the instances of children, pensions, businesses and the later masks, then the last single
// fields. Called once by opening a client, after its fields and receipts are read and while
// modDaten::LadeVorgang is set; every state is enabled when it begins. A statement that fails is
// logged ("Error in modValidation.DisableForData: " number " - " text) and the next one runs.
void DisableForData();

// The states of a client as opening its file leaves them: every field and business code enabled,
// as a new client's dictionaries start, then DisableForData with modDaten::LadeVorgang set. The
// tools that enter a client from text call it once its fields are stored, so that their forms
// and exports are built as the window builds them for the opened client (a business's VAT
// method is marked only where its box is open).
void ZustaendeWieGeoeffnet();

}  // namespace modValidation
