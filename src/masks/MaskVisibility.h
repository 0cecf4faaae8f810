#pragma once
// Masks that appear only while a switch field is set (the rules of modDaten::XA_MaskeSichtbar:
// MName is the mask, ChkboxName the switch field's key). Setting the switch adds the masks to
// the tree; clearing it takes them out again with all their data.

#include <QString>

namespace modMaske {

// Whether clearing the switch field takes masks out, so that the user is asked first. A few
// income switches never ask.
bool HatMaskeSichtbarRegel(const QString& key);

// Applies the switch's rules for its new state. On clearing, a mask stays while another switch
// still needs it: "Werbungskost" while HabeEinkNsa, CheckSonstSEEK or AuslEK is set, and
// "LandForst", "Freiberuf" and "Gewerbebetri" while any business instance has BetriebLuFCheck,
// BetriebSaCheck or BetriebGewerbeCheck set; the switch's other masks are taken out all the same.
void Maskensichtbarkeit(const QString& key, bool state);

// Empties the fields of the node k, of its next siblings and of all their descendants, deepest
// first, and removes their nodes; instances of repeatable masks are deleted with their records.
void KinderDatenLoeschen(const QString& k);

// Takes the nodes "Koest" and "PersGes" out of the tree (their data stays).
void RemoveKoestPersges();

}  // namespace modMaske
