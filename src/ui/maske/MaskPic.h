#pragma once
// The mask area of the main window: the picture on which the mask builder places the controls
// of the shown mask, with their control arrays. Positions and
// sizes of the masks are in twips (15 twips make one pixel); the helpers below convert.
//
// The area is at least 7095 × 5895 twips and grows to the extent of the built mask, so that a
// mask larger than that scrolls in the window instead of being cut off.

#include "ControlArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace maskui {

inline constexpr int kTwipsProPixel = 15;
inline constexpr int kFlaecheBreite = 7095;
inline constexpr int kFlaecheHoehe = 5895;

inline int Px(int twips)
{
    return (twips >= 0 ? twips + kTwipsProPixel / 2 : twips - kTwipsProPixel / 2) / kTwipsProPixel;
}
inline int Twips(int px)
{
    return px * kTwipsProPixel;
}

// Position and size of a widget in twips, relative to its container.
int Left(const QWidget* w);
int Top(const QWidget* w);
int Width(const QWidget* w);
int Height(const QWidget* w);
void SetLeft(QWidget* w, int twips);
void SetTop(QWidget* w, int twips);
// A negative width or height is refused (error 380), as the controls of the masks refused it.
void SetWidth(QWidget* w, int twips);
void SetHeight(QWidget* w, int twips);

// The two looks of an input field: open (editable, window background) and locked (read-only,
// button-face background). A locked combo box takes no choice.
void SetOffen(QWidget* w);
void SetGesperrt(QWidget* w);
bool IstGesperrt(const QWidget* w);

}  // namespace maskui

class MaskPic : public QWidget {
    Q_OBJECT
    // Before the arrays: their elements 0 are set up while they are made.
    std::function<void(QWidget*)> einrichtung_;

public:
    explicit MaskPic(QWidget* parent = nullptr);

    // The font of the captions and fields, set by the program (not the desktop theme), so that
    // every machine measures the captions alike.
    static QFont CaptionFont();
    static QFont Fett825Font();
    static QFont Fett975Font();

    // The width in twips the caption needs in the captions' font (Testlabel) and in 8.25-point
    // bold (Testlabel10Fett).
    int Testlabel(const QString& caption) const;
    int Testlabel10Fett(const QString& caption) const;

    // Sizes the area to the larger of its fixed size and the extent of its visible children.
    void PasseGroesseAn();

    // Where an element of the area (on it or in one of its frames) stands on the area, in pixels.
    QRect AufFlaeche(const QWidget& w) const;
    // The shown mask's elements: its controls with their captions, its notes and its frames.
    QList<QWidget*> Elemente() const;

    maskui::ControlArray<QLineEdit> ATextbox;
    maskui::ControlArray<QLabel> ATextboxLabel;
    maskui::ControlArray<QCheckBox> ACheckbox;
    maskui::ControlArray<QComboBox> ACombo;
    maskui::ControlArray<QLabel> AComboLabel;
    maskui::ControlArray<QComboBox> AComboNurWerte;
    maskui::ControlArray<QLabel> AComboNurWerteLabel;
    maskui::ControlArray<QLabel> AInfolabel;
    maskui::ControlArray<QGroupBox> AFrame;
    maskui::ControlArray<QLabel> AFrameLabelOben;
    maskui::ControlArray<QLabel> AFrameLabelUnten;

    // The tab order of the shown mask's elements (the builder's result), applied to the window.
    void SetzeTabFolge(const QList<QWidget*>& folge);
    QList<QWidget*> TabFolge() const;

    // The window's set-up of every element (its handlers, its event filter): runs at once for
    // the elements that exist and later for each element made.
    void SetzeEinrichtung(std::function<void(QWidget*)> einrichtung);

private:
    void Einrichten(QWidget* element);
    QList<QPointer<QWidget>> tabFolge_;
};
