// Bringing the shown mask up to date without building it again: every bound control after the
// dependency rules changed values, or only the computed fields after a stored change.

#include "Conversion.h"
#include "Format.h"
#include "MaskPic.h"
#include "MaskBuilderHilfen.h"
#include "MaskData.h"
#include "MaskFenster.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "modDaten.h"
#include "modFormeln.h"
#include "modMaskeFenster.h"

using namespace maskui;

namespace modMaske {

// Writes each bound control's stored field back into the control. A template node of a multiple
// mask is left alone, and so is a control whose tag is empty.
void AktualisiereMaske()
{
    if (AktuellesFenster() == nullptr)
        return;
    const int b = ErmittleBKArrInd(modDaten::AktMaske.Name);
    if (b == -1) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modMaske.AktualisiereMaske: BKArrind = -1"));
        return;
    }
    // A template has no instance whose fields could be read.
    if (IstMultipleVorlage(b))
        return;
    MaskPic& pic = Pic();
    const auto& akt = modDaten::AktMaske;
    auto tag = [](int n) { return QStringLiteral("AktualisiereMaske %1").arg(n); };
    for (int i = 0; i < akt.AnzahlTextbox; ++i) {
        QLineEdit* box = pic.ATextbox[i];
        const QString key = Tag(box);
        if (key.isEmpty())
            continue;
        box->setText(vb::TextOf(LiesFeld(key, IstMultiple(key), tag(1), tag(2))));
    }
    for (int i = 0; i < akt.AnzahlCheckbox; ++i) {
        QCheckBox* box = pic.ACheckbox[i];
        const QString key = Tag(box);
        if (key.isEmpty())
            continue;
        const bool multi = IstMultiple(key);
        const vb::Variant v = LiesFeld(key, multi, tag(3), tag(4));
        // A per-instance value is read as text and its leading number is taken, so "2 x" gives 2
        // and the box is checked. A plain field goes through CBool and then BoolToInt. Any nonzero
        // result ticks the box.
        const int state = multi ? static_cast<int>(Val(vb::TextOf(v))) : modFormeln::BoolToInt(vb::CBool(v));
        box->setChecked(state != 0);
    }
    for (int i = 0; i < akt.AnzahlComboNurWerte; ++i) {
        QComboBox* combo = pic.AComboNurWerte[i];
        const QString key = Tag(combo);
        if (key.isEmpty())
            continue;
        const bool multi = IstMultiple(key);
        // An empty stored value leaves the list-only box on its current entry. Otherwise the field
        // is read a second time, under its own log tags, and the text is set through
        // AComboNurWerteSetText.
        if (vb::IsEmptyText(LiesFeld(key, multi, tag(5), tag(7))))
            continue;
        AComboNurWerteSetText(vb::TextOf(LiesFeld(key, multi, tag(6), tag(8))), combo);
    }
    for (int i = 0; i < akt.AnzahlCombo; ++i) {
        QComboBox* combo = pic.ACombo[i];
        const QString key = Tag(combo);
        if (key.isEmpty())
            continue;
        combo->setEditText(vb::TextOf(LiesFeld(key, IstMultiple(key), tag(9), tag(10))));
    }
}

// Does nothing while a mask is being built or cleared, or while a file is loading. It takes the
// node from the tree's selection, not from AktMaske.
void AktulisiereWertFormelFelder()
{
    if (modDaten::MaskeWirdAufgebaut || modDaten::MaskeWirdGeleert || modDaten::LadeVorgang)
        return;
    if (AktuellesFenster() == nullptr)
        return;
    const int b = ErmittleBKArrInd(modDaten::MaskenBaum().SelectedKey());
    if (IstMultipleVorlage(b))
        return;
    MaskPic& pic = Pic();
    const BaumKnoten& k = modDaten::Maskentabelle()[b];
    // A field is read per instance on a multiple node and on a node belonging to one.
    const bool proInstanz = k.Multiple || k.KindofMultipe;
    auto tag = [](int n) { return QStringLiteral("AktulisiereWertFormelFelder %1").arg(n); };
    for (int i = 0; i < k.ControlCount(); ++i) {
        const MaskenControl& c = k.Controls[static_cast<std::size_t>(i)];
        if (!c.WertFormel || c.ControlType != ControlType::TextBox)
            continue;
        QLineEdit* e = pic.ATextbox[c.ControlIndex];
        const QString t = Tag(e);
        const vb::Variant wert = c.Waehrung ? LiesFeld(t, proInstanz, tag(1), tag(3))
                                            : LiesFeld(t, proInstanz, tag(2), tag(4));
        // Currency fields are formatted with a thousands separator and two decimals, so 1234.5
        // shows as "1,234.50".
        e->setText(c.Waehrung ? vb::Format(wert, u"##,##0.00") : vb::TextOf(wert));
    }
    // The status bar is refreshed here only when the option asks for an update on every field.
    if (modDaten::Optionen.StatuszeileTyp == modMaske::kStatuszeileJedesFeld)
        AktualisiereStatusleiste(false);
}

}  // namespace modMaske
