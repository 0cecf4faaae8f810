/*
 * Carries out the shown-mask calls: the two redraw calls go to the mask module's free functions,
 * and the box calls reach the text boxes of the window's mask picture.
 */
#include "AngezeigteMaske.h"

#include "MaskData.h"
#include "MaskPic.h"
#include "MaskFenster.h"
#include "modMaskeFenster.h"

void AngezeigteMaske::SetzeAktivSichtbarAktMaskenFelder(bool beschaeftigtGesetzt)
{
    modMaske::SetzeAktivSichtbarAktMaskenFelder(beschaeftigtGesetzt);
}

void AngezeigteMaske::AktualisiereMaske()
{
    modMaske::AktualisiereMaske();
}

int AngezeigteMaske::Count() const
{
    // The number of boxes is read from the current mask's data, not from the picture's box array.
    return modDaten::AktMaske.AnzahlTextbox;
}

QString AngezeigteMaske::Tag(int index) const
{
    return maskui::Tag(fenster_->Pic()->ATextbox[index]);
}

void AngezeigteMaske::SetText(int index, const QString& text)
{
    fenster_->Pic()->ATextbox[index]->setText(text);
}
