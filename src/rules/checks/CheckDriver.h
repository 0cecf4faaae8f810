#pragma once
// The plausibility checks of the open client: the whole-client check, the check of the mask the
// user leaves, and the error marks of the tree of masks. The routines and their order are the
// tables of CheckSteps.h; the messages go to modDaten::Fehlerliste.

#include "CheckSteps.h"

#include <QString>
#include <span>

namespace modPlausible {

// Runs every check. v_blnAnzeigen False only renews the tree marks. With v_blnAnzeigen True,
// v_blnNurPruefen True is the check command (a plain list, or a box saying nothing was found);
// False is the check before computing or showing the forms (the list asks whether to go on).
// False only when the user did not go on past the messages in that second mode.
bool Check_Plausible_All(bool v_blnAnzeigen, bool v_blnNurPruefen);

// Empties the list and runs the routines of one mask key ("Kind|2": the child check of
// instance 2). A key no row names runs nothing. No marks, nothing shown.
void Check_Plausible_Mask(const QString& v_strMaskKey);

// Marks every node whose key has messages with the error image 6, and gives a node whose
// messages are gone its mask's own icon back.
void MarkErrorNodes();

// One node's mark: the error image, or its mask's own icon. The mask switch sets it after a
// single-mask check.
void SetzeFehlerMarke(const QString& key, bool fehler);

// The two entry points over other tables (tests run them on recording routines).
bool Check_Plausible_All(bool v_blnAnzeigen, bool v_blnNurPruefen, std::span<const CheckStep> steps);
void Check_Plausible_Mask(const QString& v_strMaskKey, std::span<const CheckKey> keys);

// The tree's image number of the error mark.
inline constexpr int kFehlerBild = 6;

}  // namespace modPlausible
