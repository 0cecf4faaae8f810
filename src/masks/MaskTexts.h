#pragma once
// Captions and help texts of the mask controls: placeholders for the yearly parameters, and the
// help texts broken into lines for the tooltips.
//
// A placeholder is "{" name "}" (a parameter "P_…" or a year key "SJ", "SJ-1" … "SJ-7",
// "SJ+1") or "{" name "(" delimiter yearkey delimiter ")" "}" for a parameter of another year:
// "{P_Pendler('SJ-1')}". The parameter values come from modDaten::AktuelleJahresparameter().

#include "Variant.h"

#include <QString>

namespace modMaske {

// s with every placeholder replaced by its value (amounts as amount texts). A malformed
// placeholder logs a warning and makes the whole text "".
QString ReplaceConstants(const QString& s);

// s broken at blanks into lines of at most `width` characters, joined with CR LF. The blank at
// a break is dropped; a line whose first `width` characters hold no blank is not broken.
QString UmbrechenText(const QString& s, int width = 60);

}  // namespace modMaske
