#pragma once
// What the mask code needs of the window that shows the masks: its mask area, the handlers of a
// list field that the builder runs once it filled the list, and the status bar's panels. The
// main window is that window; it installs itself while it lives, so that the mask code below it
// never names it.

class MaskBereich;
class MaskPic;
class QString;

class MaskFenster {
public:
    virtual ~MaskFenster() = default;

    virtual MaskBereich* Bereich() const = 0;
    virtual MaskPic* Pic() const = 0;
    // The handlers of a list field (Index = the element of the control array).
    virtual void ACombo_Validate(int Index, bool& Cancel) = 0;
    virtual void AComboNurWerte_Click(int Index) = 0;
    // The text of a status-bar panel by its key ("S1", "S2", "S3").
    virtual void SetPanelText(const QString& key, const QString& text) = 0;
    // Draws the window again (after its mask area was cleared).
    virtual void Neuzeichnen() = 0;
};

namespace maskui {

// Installs the window that shows the masks; nullptr for none. The caller keeps ownership.
void SetFenster(MaskFenster* fenster);
// The window installed now (the main window made last and not yet closed); nullptr for none.
MaskFenster* AktuellesFenster();

}  // namespace maskui
