#pragma once
// The few operations every dependency rule is made of. A rule reads boxes of the registry, writes
// boxes and field states, and now and then tells the user something; doing each of these in one
// place keeps the readings the same everywhere (a box stored by a click is the number 1, by a
// client file or a rule the text "1"; a field state is the text "1" or the loader's number 1).

#include "Variant.h"

#include <QString>
#include <QStringList>

class WWCol;

namespace modValidation {

// The value of a repeatable field for one instance ("|2"), Empty when none is stored. Silent:
// an instance without a value is the normal case for the rules, and a log line for each such
// read would push the useful lines out of the log.
const vb::Variant& InstanzWert(const WWCol& feld, const QString& suffix);

// A box counts as ticked when it holds the text "1" or the number 1; anything else (Empty, "",
// "0", a Boolean, other numbers) does not.
bool IstAngehakt(const vb::Variant& wert);
bool IstAngehakt(const WWCol& feld, const QString& suffix);

// A box of an instance is set to the text "1" or "0" (SetValue: the client counts as changed).
void SetzeHaken(WWCol& feld, const QString& suffix, bool angehakt);
inline void Anhaken(WWCol& feld, const QString& suffix) { SetzeHaken(feld, suffix, true); }
inline void Abhaken(WWCol& feld, const QString& suffix) { SetzeHaken(feld, suffix, false); }
// Any value of an instance ("" to empty a field).
void SetzeInstanzWert(WWCol& feld, const QString& suffix, const vb::Variant& wert);

// Field states in modDaten::FelderAktiv, under the control name and the instance suffix. Written
// as the text "1" or "0"; read as enabled for the text "1" and the number 1 (the loader's form),
// a missing key is disabled.
void SetzeAktiv(const QString& key, bool aktiv);
inline void Aktivieren(const QString& key) { SetzeAktiv(key, true); }
inline void Deaktivieren(const QString& key) { SetzeAktiv(key, false); }
bool IstAktiv(const QString& key);
bool IstAktivWert(const vb::Variant& zustand);

// A message with an OK button and the program's title; the lines are joined by CR LF.
void Meldung(const QStringList& zeilen);
// A question with Yes and No and the program's title; True for Yes.
bool FrageJa(const QString& text);

}  // namespace modValidation
