#include "InfolabelHoehe.h"

#include "MaskPic.h"
#include "MaskData.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <climits>

namespace maskui {

namespace {

// Where an element stands on the mask area, in pixels.
QRect AufFlaeche(const QWidget& w, const QWidget& flaeche)
{
    QPoint p = w.pos();
    for (const QWidget* e = w.parentWidget(); e != nullptr && e != &flaeche; e = e->parentWidget())
        p += e->pos();
    return {p, w.size()};
}

// The shown mask's elements: the controls with their captions, the notes and the frames.
QList<const QWidget*> Elemente(MaskPic& pic)
{
    const auto& akt = modDaten::AktMaske;
    QList<const QWidget*> e;
    for (int i = 0; i < akt.AnzahlTextbox; ++i)
        e << pic.ATextbox[i] << pic.ATextboxLabel[i];
    for (int i = 0; i < akt.AnzahlCombo; ++i)
        e << pic.ACombo[i] << pic.AComboLabel[i];
    for (int i = 0; i < akt.AnzahlComboNurWerte; ++i)
        e << pic.AComboNurWerte[i] << pic.AComboNurWerteLabel[i];
    for (int i = 0; i < akt.AnzahlCheckbox; ++i)
        e << pic.ACheckbox[i];
    for (int i = 0; i < akt.AnzahlInfolabel; ++i)
        e << pic.AInfolabel[i];
    for (int i = 0; i < akt.AnzahlFrame; ++i)
        e << pic.AFrame[i];
    return e;
}

}  // namespace

void NachTextErhoehen(QLabel* note, int hoehe, MaskPic& pic)
{
    const int mindestens = Px(hoehe);
    const int noetig = note->text().isEmpty() ? 0 : note->heightForWidth(note->width());
    const QRect hier = AufFlaeche(*note, pic);
    // The lowest bottom edge the note may reach, on the area.
    int grenze = INT_MAX;
    const QWidget* behaelter = note->parentWidget();
    if (behaelter != &pic && behaelter != nullptr)
        grenze = AufFlaeche(*behaelter, pic).top() + behaelter->contentsRect().bottom() + 1;
    for (const QWidget* w : Elemente(pic)) {
        if (w == note || w->isAncestorOf(note))
            continue;
        const QRect r = AufFlaeche(*w, pic);
        // Only what starts below the note's top and stands beside it in its column.
        if (r.isEmpty() || r.top() < hier.top() || r.right() < hier.left() || r.left() > hier.right())
            continue;
        grenze = std::min(grenze, r.top());
    }
    const int raum = grenze == INT_MAX ? noetig : std::min(noetig, grenze - hier.top());
    const int neu = std::max(mindestens, raum);
    if (neu != note->height()) {
        note->resize(note->width(), neu);
        pic.PasseGroesseAn();
    }
}

}  // namespace maskui
