#pragma once
// The income and expense codes of the businesses that keep receipts, summed from the receipt
// journals by the engine's receipt computation (teile/Belege.cpp).

namespace modMaske {

// For every business instance of the tree whose BetriebBelegCheck holds "1", the engine sets
// its income codes and then its expense codes from its receipts.
void BerechneBelegeSummen();

}  // namespace modMaske
