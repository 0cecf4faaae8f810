#pragma once
// The mask code that works on the main window's mask area: building a mask from its record,
// clearing the area, the field states of the shown mask, refreshing its values and the
// status-bar totals. The window that shows the masks is the one installed (MaskFenster.h); without
// one the refresh calls do nothing.

#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;

namespace modDaten {
// Set while the mask area is cleared: the computed fields are not read then.
extern bool MaskeWirdGeleert;
// The key of the tree node last selected.
extern QString AktKnotenKey;
// The element that takes the focus when a build is over. Held weakly: a removed element, or
// one of an earlier mask, is never focused (the clearing forgets it).
extern QPointer<QWidget> ErstesControl;
}  // namespace modDaten

namespace modMaske {

// When the status-bar totals are computed again (modDaten::Optionen.StatuszeileTyp).
inline constexpr int kStatuszeileBerechnung = 0;    // on computing or showing, and on "Gesamt"
inline constexpr int kStatuszeileMaskenwechsel = 1;  // after every mask switch
inline constexpr int kStatuszeileJedesFeld = 2;      // after every stored change

// The shown-mask state back to no mask (start sequence).
void AktMaskeInit();
// Removes the controls of the shown mask from the area; the elements 0 stay, hidden and reset.
void MaskenPicLeeren();
// Builds the mask of the node key into the area and binds its controls to their fields.
void MaskeAufbauen(const QString& key);
// The help text of the shown mask's control whose caption is element index of the named array
// ("ATextboxLabel", "ACheckbox", "AComboLabel", "AComboNurWerteLabel", "AInfolabel"); "" for none.
QString GetBubbleHelp(const QString& name, int index);

// Applies the field-state tables to the shown mask and sets up its buttons. With true the caller
// holds modDaten::Beschaeftigt.
void SetzeAktivSichtbarAktMaskenFelder(bool beschaeftigtGesetzt);
// Every loaded control open (true) or locked (false).
void SetzeAlleMaskenFelderAktiv(bool aktiv);

// Reads every bound control's field again.
void AktualisiereMaske();
// Reads the computed fields of the shown mask again; the status-bar totals follow when the
// status line follows every change.
void AktulisiereWertFormelFelder();
// A whole assessment run and the three totals of the status bar.
void AktualisiereStatusleiste(bool ausMaskenwechsel);

// Selects the entry of a list-only box by its text. A value the list lacks is shown as an extra
// last entry marked as not in the list (the value stays stored).
void AComboNurWerteSetText(const QString& text, QComboBox* combo);
// The value a list-only box stands for: the text of its entry, or the kept value of the extra
// entry.
QString ComboWert(const QComboBox* combo);

}  // namespace modMaske
