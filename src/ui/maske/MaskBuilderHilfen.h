#pragma once
// Small helpers the mask code on the main window shares: the window and its area, reading a
// field of a control by its key, and running a statement the way the mask builder does ("go on
// with the next statement": a failure is logged and the next statement runs).

#include "Variant.h"
#include "VbError.h"

#include <QString>

class MaskFenster;
class MaskPic;
class MaskBereich;
class QWidget;

namespace maskui {

// The window that shows the masks; raises 91 when there is none.
MaskFenster& Fenster();
MaskPic& Pic();
MaskBereich& Bereich();

// Whether the field key is kept per instance (modDaten::VariableMultiple holds 1).
bool IstMultiple(const QString& key);
// Reads the field of a key through its "ZZZ_" accessor, with the instance suffix for a field kept
// per instance; tagMulti or tagPlain names the caller in the log.
vb::Variant LiesFeld(const QString& key, bool multiple, const QString& tagMulti, const QString& tagPlain);
// Stores a value the same way.
void SchreibeFeld(const QString& key, bool multiple, const vb::Variant& wert, const QString& tagMulti,
                  const QString& tagPlain);

// Whether a field's text differs from its stored value: a stored number equals a text of the
// same number, a stored text must equal exactly, and empty equals empty.
bool WertGeaendert(const vb::Variant& gespeichert, const QString& text);

// When the field key is the one the selected instance's mask names its instances by, the
// instance's node reads its caption, ": " and the text, and so do its sub-mask nodes.
void InstanzBeschriften(const QString& key, const QString& text);

// The leading number of a text: blanks skipped, an optional sign, digits with "." as the
// decimal point, up to the first other character; 0 when there is none.
double Val(const QString& text);

// Runs one statement; a vb::VbError is written to the log as "Error in <where>: <number> -
// <text>" followed by suffix, and the caller goes on.
template <class F>
void Schritt(const QString& where, const QString& suffix, F&& statement);

void LogFehler(const QString& where, const vb::VbError& e, const QString& suffix);

template <class F>
void Schritt(const QString& where, const QString& suffix, F&& statement)
{
    try {
        statement();
    } catch (const vb::VbError& e) {
        LogFehler(where, e, suffix);
    }
}

}  // namespace maskui
