#pragma once
// The mask the main window shows, as far as model code reaches it: the field store writes into
// its text boxes, the dependency rules redraw its field states and values after they changed
// them. The window installs both; without a window (tools, most tests) nothing is redrawn.

#include <QString>

class ShownMaskTextBoxes {
public:
    virtual ~ShownMaskTextBoxes() = default;
    virtual int Count() const = 0;
    // The field key the text box is bound to ("NameKind|2", or the bare field name).
    virtual QString Tag(int index) const = 0;
    virtual void SetText(int index, const QString& text) = 0;
};

class ShownMask {
public:
    virtual ~ShownMask() = default;
    // Brings every shown control in line with the field-state tables. beschaeftigtGesetzt says the
    // caller already holds modDaten::Beschaeftigt.
    virtual void SetzeAktivSichtbarAktMaskenFelder(bool beschaeftigtGesetzt) = 0;
    // Reads every bound control's field again.
    virtual void AktualisiereMaske() = 0;
};

namespace modDaten {
// Set by the main window while it shows a mask.
extern ShownMaskTextBoxes* ATextbox;
extern ShownMask* AngezeigteMaske;
}  // namespace modDaten
