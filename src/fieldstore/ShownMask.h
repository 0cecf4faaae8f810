#pragma once
// The text boxes of the mask the main window shows, as far as the field store writes into them.

#include <QString>

class ShownMaskTextBoxes {
public:
    virtual ~ShownMaskTextBoxes() = default;
    virtual int Count() const = 0;
    // The field key the text box is bound to ("NameKind|2", or the bare field name).
    virtual QString Tag(int index) const = 0;
    virtual void SetText(int index, const QString& text) = 0;
};

namespace modDaten {
// Set by the main window while it shows a mask.
extern ShownMaskTextBoxes* ATextbox;
}  // namespace modDaten
