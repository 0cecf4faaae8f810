#pragma once
// The shown mask as model code reaches it (ShownMask.h): the dependency rules redraw its field
// states and values, the field store writes into its text boxes. The main window installs one
// while it exists.

#include "ShownMask.h"

class MaskFenster;

class AngezeigteMaske : public ShownMask, public ShownMaskTextBoxes {
public:
    explicit AngezeigteMaske(MaskFenster* fenster) : fenster_(fenster) {}

    void SetzeAktivSichtbarAktMaskenFelder(bool beschaeftigtGesetzt) override;
    void AktualisiereMaske() override;

    int Count() const override;
    QString Tag(int index) const override;
    void SetText(int index, const QString& text) override;

private:
    MaskFenster* fenster_;
};
