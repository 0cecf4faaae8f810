// Clearing the mask area before the next mask is built: the loaded elements are removed (the
// controls a frame holds before the frame, a frame's strips before the frame), the elements 0
// hidden, emptied and put back on the area, the counts set to 0.

#include "MaskBereich.h"
#include "Conversion.h"
#include "MaskBuilderHilfen.h"
#include "MaskFenster.h"
#include "MaskPic.h"
#include "MaskData.h"
#include "modDaten.h"
#include "modMaskeFenster.h"

using namespace maskui;

namespace modDaten {
bool MaskeWirdGeleert = false;
QString AktKnotenKey;
QPointer<QWidget> ErstesControl;

namespace {
// Runs once during static initialisation and registers a reset hook that returns the three shared
// values to their start state; the bool exists only so the lambda is run.
const bool registered = [] {
    AddResetHook([] {
        MaskeWirdGeleert = false;
        AktKnotenKey.clear();
        ErstesControl = nullptr;
    });
    return true;
}();
}  // namespace
}  // namespace modDaten

namespace {

// Location name passed to every Schritt call in this file.
const QString kWo = QStringLiteral("modMaske.MaskenPicLeeren");

// Reparents only when w is not already a direct child of pic, and moves it back to the same
// coordinates it had in its old parent.
void Zurueck(QWidget* w, QWidget* pic)
{
    if (w->parentWidget() != pic) {
        const QPoint pos = w->pos();
        w->setParent(pic);
        w->move(pos);
    }
}

// Unloads indices 1 to anzahl-1 and always keeps element 0, each in its own Schritt; anzahl 3
// unloads 1 and 2, while 0 or 1 unloads nothing.
template <class T>
void Entferne(maskui::ControlArray<T>& array, int anzahl)
{
    for (int i = 1; i <= anzahl - 1; ++i)
        Schritt(kWo, QString(), [&] { array.Unload(i); });
}

// Gives w's Base and Window the colour that a default-constructed palette has for role farbe, so
// element 0 loses any colour the last mask set.
template <class T>
void Hintergrund(T* w, QPalette::ColorRole farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QPalette().color(farbe));
    p.setColor(QPalette::Window, QPalette().color(farbe));
    w->setPalette(p);
}

}  // namespace

namespace modMaske {

// Zeroes the counts and clears the name, but does not touch any widget, unlike MaskenPicLeeren.
void AktMaskeInit()
{
    auto& akt = modDaten::AktMaske;
    akt.AnzahlTextbox = akt.AnzahlCheckbox = akt.AnzahlCombo = akt.AnzahlComboNurWerte = 0;
    akt.AnzahlFrame = akt.AnzahlInfolabel = 0;
    akt.Name.clear();
}

// Stays true until the end, so code that checks MaskeWirdGeleert can tell that hiding and emptying
// come from clearing and not from the user.
void MaskenPicLeeren()
{
    modDaten::MaskeWirdGeleert = true;
    auto& akt = modDaten::AktMaske;
    MaskFenster* fenster = AktuellesFenster();
    if (fenster != nullptr) {
        MaskPic& pic = *fenster->Pic();
        // Saved so that the previous busy state is restored at the end instead of being forced to
        // false.
        const bool blocked = modDaten::Beschaeftigt;
        // Resetting element 0 must not reach the handlers.
        modDaten::Beschaeftigt = true;

        // A text box and its label share an index, so both are unloaded in the same pass.
        for (int i = 1; i <= akt.AnzahlTextbox - 1; ++i) {
            Schritt(kWo, QString(), [&] { pic.ATextbox.Unload(i); });
            Schritt(kWo, QString(), [&] { pic.ATextboxLabel.Unload(i); });
        }
        Schritt(kWo, QString(), [&] {
            QLineEdit* box = pic.ATextbox[0];
            QLabel* label = pic.ATextboxLabel[0];
            box->hide();
            label->hide();
            SetOffen(box);
            Hintergrund(label, QPalette::Button);
            SetTag(box, QString());
            box->clear();
            // Element 0 may have been placed inside a frame; returning it to pic before the frames
            // are unloaded keeps it from depending on a frame that is about to go.
            Zurueck(box, &pic);
            Zurueck(label, &pic);
        });

        Entferne(pic.ACheckbox, akt.AnzahlCheckbox);
        Schritt(kWo, QString(), [&] {
            QCheckBox* box = pic.ACheckbox[0];
            box->hide();
            Hintergrund(box, QPalette::Button);
            SetTag(box, QString());
            box->setChecked(false);
            Zurueck(box, &pic);
        });

        // Shared by both combo kinds, each with its own label array and count.
        auto combos = [&](maskui::ControlArray<QComboBox>& array, maskui::ControlArray<QLabel>& labels, int anzahl) {
            for (int i = 1; i <= anzahl - 1; ++i) {
                Schritt(kWo, QString(), [&] { array.Unload(i); });
                Schritt(kWo, QString(), [&] { labels.Unload(i); });
            }
            Schritt(kWo, QString(), [&] {
                QComboBox* combo = array[0];
                QLabel* label = labels[0];
                combo->hide();
                label->hide();
                SetOffen(combo);
                Hintergrund(label, QPalette::Button);
                SetTag(combo, QString());
                Zurueck(combo, &pic);
                Zurueck(label, &pic);
            });
        };
        combos(pic.ACombo, pic.AComboLabel, akt.AnzahlCombo);
        combos(pic.AComboNurWerte, pic.AComboNurWerteLabel, akt.AnzahlComboNurWerte);

        Entferne(pic.AInfolabel, akt.AnzahlInfolabel);
        Schritt(kWo, QString(), [&] {
            QLabel* label = pic.AInfolabel[0];
            label->hide();
            Hintergrund(label, QPalette::Button);
            Zurueck(label, &pic);
        });

        // The top and bottom strips go before the frame with the same index, and all controls were
        // already handled above.
        for (int i = 1; i <= akt.AnzahlFrame - 1; ++i) {
            Schritt(kWo, QString(), [&] { pic.AFrameLabelOben.Unload(i); });
            Schritt(kWo, QString(), [&] { pic.AFrameLabelUnten.Unload(i); });
            Schritt(kWo, QString(), [&] { pic.AFrame.Unload(i); });
        }
        Schritt(kWo, QString(), [&] {
            QGroupBox* frame = pic.AFrame[0];
            frame->hide();
            Hintergrund(frame, QPalette::Button);
            Hintergrund(pic.AFrameLabelOben[0], QPalette::Button);
            Hintergrund(pic.AFrameLabelUnten[0], QPalette::Button);
            Zurueck(frame, &pic);
        });

        Schritt(kWo, QString(), [&] { fenster->Bereich()->tgEinBelege->hide(); });
        Schritt(kWo, QString(), [&] { fenster->Bereich()->tgAusBelege->hide(); });
        // An empty list leaves no tab order from the old mask.
        pic.SetzeTabFolge({});
        fenster->Neuzeichnen();
        modDaten::Beschaeftigt = blocked;
    }
    // Zeroed only after the loops, which read these counts, and also when no window exists.
    akt.AnzahlTextbox = akt.AnzahlCheckbox = akt.AnzahlCombo = akt.AnzahlComboNurWerte = 0;
    akt.AnzahlFrame = akt.AnzahlInfolabel = 0;
    // A reference kept from the mask left would reach an element that now shows another field.
    modDaten::ErstesControl = nullptr;
    modDaten::MaskeWirdGeleert = false;
}

}  // namespace modMaske
