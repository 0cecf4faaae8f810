#include "InfolabelHoehe.h"

#include "MaskPic.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <climits>

namespace maskui {

void NachTextErhoehen(QLabel* note, int hoehe, MaskPic& pic)
{
    const int mindestens = Px(hoehe);
    const int noetig = note->text().isEmpty() ? 0 : note->heightForWidth(note->width());
    const QRect hier = pic.AufFlaeche(*note);
    // The lowest bottom edge the note may reach, on the area.
    int grenze = INT_MAX;
    const QWidget* behaelter = note->parentWidget();
    if (behaelter != &pic && behaelter != nullptr)
        grenze = pic.AufFlaeche(*behaelter).top() + behaelter->contentsRect().bottom() + 1;
    for (const QWidget* w : pic.Elemente()) {
        if (w == note || w->isAncestorOf(note))
            continue;
        const QRect r = pic.AufFlaeche(*w);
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
