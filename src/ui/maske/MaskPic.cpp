/*
 * Keeps each control's position and size in twips next to the pixel geometry Qt uses, gives input
 * fields an open or a locked look, and builds the mask area with its control arrays. Each Set call
 * stores the twips as a widget property and moves or resizes the widget in rounded pixels. The
 * getters return the stored twips only while the widget still stands at the pixel those twips
 * give. The area's constructor sizes element 0 of every array, and the set-up installed by
 * SetzeEinrichtung reaches every element as it is made. Elemente reads the element counts the
 * builder keeps in modDaten::AktMaske.
 */
#include "MaskPic.h"

#include "ComboBreite.h"
#include "MaskData.h"

#include <QFontMetrics>

namespace maskui {

// The twips a position was set in are kept with the widget, so that sums of positions (a
// label's width from its frame's) come out as exact as the masks were laid out; the pixels are
// what the widget shows.
namespace {
// A stored value counts only while it still rounds to px. A stored 1207 with x at 80 gives 1207,
// since Px(1207) is 80. Once the widget has moved to 81 pixels, the result is 1215. A widget
// without the property gives px × 15.
int Gemerkt(const QWidget* w, const char* name, int px)
{
    const QVariant v = w->property(name);
    if (v.isValid() && Px(v.toInt()) == px)
        return v.toInt();
    return Twips(px);
}
}  // namespace

// The getters give twips relative to the widget's parent, so a control moved into a frame reports
// its place in that frame.
int Left(const QWidget* w) { return Gemerkt(w, "twLeft", w->x()); }
int Top(const QWidget* w) { return Gemerkt(w, "twTop", w->y()); }
int Width(const QWidget* w) { return Gemerkt(w, "twWidth", w->width()); }
int Height(const QWidget* w) { return Gemerkt(w, "twHeight", w->height()); }

void SetLeft(QWidget* w, int twips)
{
    w->setProperty("twLeft", twips);
    w->move(Px(twips), w->y());
}

void SetTop(QWidget* w, int twips)
{
    w->setProperty("twTop", twips);
    w->move(w->x(), Px(twips));
}

void SetWidth(QWidget* w, int twips)
{
    // A negative value raises error 380 before the property is written or the widget is resized.
    if (twips < 0)
        vb::Raise(380, QStringLiteral("Ungültiger Eigenschaftswert"));
    w->setProperty("twWidth", twips);
    w->resize(Px(twips), w->height());
}

void SetHeight(QWidget* w, int twips)
{
    if (twips < 0)
        vb::Raise(380, QStringLiteral("Ungültiger Eigenschaftswert"));
    w->setProperty("twHeight", twips);
    w->resize(w->width(), Px(twips));
}

namespace {
// The colour comes from a default QPalette, not from the widget's own palette, so the role's
// application colour replaces whatever the widget had. Base and Window are both set because text
// fields paint with Base and labels and frames with Window.
void SetzeHintergrund(QWidget* w, QPalette::ColorRole farbe)
{
    QPalette p = w->palette();
    const QColor c = QPalette().color(farbe);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}
}  // namespace

void SetOffen(QWidget* w)
{
    // IstGesperrt reads this property. Only a QLineEdit also becomes editable again; other kinds
    // change only the property and the background.
    w->setProperty("Locked", false);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(false);
    SetzeHintergrund(w, QPalette::Base);
}

void SetGesperrt(QWidget* w)
{
    // Combo boxes and check boxes are not made read-only here; only the property and the
    // button-face background mark them.
    w->setProperty("Locked", true);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(true);
    SetzeHintergrund(w, QPalette::Button);
}

bool IstGesperrt(const QWidget* w)
{
    return w->property("Locked").toBool();
}

}  // namespace maskui

using namespace maskui;

namespace {
// Heights of the design's elements 0, in twips.
constexpr int kHoeheTextbox = 285;
constexpr int kHoeheCombo = 315;
constexpr int kHoeheCheckbox = 255;
constexpr int kHoeheLabel = 195;
constexpr int kHoeheStreifen = 45;
}  // namespace

// Each array gets a callback that runs for every element it makes, element 0 included, and ends
// with Einrichten so the window's set-up reaches it.
MaskPic::MaskPic(QWidget* parent)
    : QWidget(parent)
    , ATextbox(QStringLiteral("ATextbox"), this, [this](QLineEdit* e) { Einrichten(e); })
    , ATextboxLabel(QStringLiteral("ATextboxLabel"), this, [this](QLabel* e) { Einrichten(e); })
    , ACheckbox(QStringLiteral("ACheckbox"), this, [this](QCheckBox* e) { Einrichten(e); })
    , ACombo(QStringLiteral("ACombo"), this, [this](QComboBox* e) {
        e->setEditable(true);
        // NoInsert keeps text typed into the editable combo out of its list.
        e->setInsertPolicy(QComboBox::NoInsert);
        EintraegeGanzZeigen(e);
        Einrichten(e);
    })
    , AComboLabel(QStringLiteral("AComboLabel"), this, [this](QLabel* e) { Einrichten(e); })
    , AComboNurWerte(QStringLiteral("AComboNurWerte"), this, [this](QComboBox* e) {
        EintraegeGanzZeigen(e);
        Einrichten(e);
    })
    , AComboNurWerteLabel(QStringLiteral("AComboNurWerteLabel"), this, [this](QLabel* e) { Einrichten(e); })
    , AInfolabel(QStringLiteral("AInfolabel"), this, [this](QLabel* e) {
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Einrichten(e);
    })
    , AFrame(QStringLiteral("AFrame"), this, [this](QGroupBox* e) { Einrichten(e); })
    , AFrameLabelOben(QStringLiteral("AFrameLabelOben"), AFrame[0], [this](QLabel* e) { Einrichten(e); })
    , AFrameLabelUnten(QStringLiteral("AFrameLabelUnten"), AFrame[0], [this](QLabel* e) { Einrichten(e); })
{
    setObjectName(QStringLiteral("MaskPic"));
    setFont(CaptionFont());
    setAutoFillBackground(true);
    // The fixed size rounds to 473 × 393 pixels: Px(7095) = 7102 / 15 and Px(5895) = 5902 / 15,
    // truncated.
    resize(Px(kFlaecheBreite), Px(kFlaecheHoehe));

    // The design's elements 0; loaded elements copy their size.
    ATextbox[0]->resize(Px(1200), Px(kHoeheTextbox));
    ATextboxLabel[0]->resize(Px(1200), Px(kHoeheLabel));
    ACheckbox[0]->resize(Px(1200), Px(kHoeheCheckbox));
    ACombo[0]->resize(Px(1200), Px(kHoeheCombo));
    AComboLabel[0]->resize(Px(1200), Px(kHoeheLabel));
    AComboNurWerte[0]->resize(Px(1200), Px(kHoeheCombo));
    AComboNurWerteLabel[0]->resize(Px(1200), Px(kHoeheLabel));
    AInfolabel[0]->resize(Px(1200), Px(kHoeheLabel));
    AFrame[0]->resize(Px(2000), Px(1000));
    AFrameLabelOben[0]->resize(Px(1000), Px(kHoeheStreifen));
    AFrameLabelUnten[0]->resize(Px(1000), Px(kHoeheStreifen));
}

QFont MaskPic::CaptionFont()
{
    // 8.25 points at 96 dots per inch; pixels keep it alike on every screen.
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(11);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont MaskPic::Fett825Font()
{
    QFont f = CaptionFont();
    f.setBold(true);
    return f;
}

QFont MaskPic::Fett975Font()
{
    QFont f = Fett825Font();
    // 13 pixels are 9.75 points at 96 dots per inch, as 11 pixels are 8.25.
    f.setPixelSize(13);
    return f;
}

int MaskPic::Testlabel(const QString& caption) const
{
    // The advance of the whole caption in pixels, times 15: a caption 40 pixels wide measures 600
    // twips.
    return Twips(QFontMetrics(CaptionFont()).horizontalAdvance(caption));
}

int MaskPic::Testlabel10Fett(const QString& caption) const
{
    return Twips(QFontMetrics(Fett825Font()).horizontalAdvance(caption));
}

QRect MaskPic::AufFlaeche(const QWidget& w) const
{
    // mapTo walks up through any frame, so an element inside a frame still gets its place on the
    // area.
    return {w.mapTo(this, QPoint(0, 0)), w.size()};
}

// Takes elements 0 to count − 1 of each array by the counts of the current mask. The frames' strip
// labels are not listed.
QList<QWidget*> MaskPic::Elemente() const
{
    const auto& akt = modDaten::AktMaske;
    QList<QWidget*> e;
    for (int i = 0; i < akt.AnzahlTextbox; ++i)
        e << ATextbox[i] << ATextboxLabel[i];
    for (int i = 0; i < akt.AnzahlCombo; ++i)
        e << ACombo[i] << AComboLabel[i];
    for (int i = 0; i < akt.AnzahlComboNurWerte; ++i)
        e << AComboNurWerte[i] << AComboNurWerteLabel[i];
    for (int i = 0; i < akt.AnzahlCheckbox; ++i)
        e << ACheckbox[i];
    for (int i = 0; i < akt.AnzahlInfolabel; ++i)
        e << AInfolabel[i];
    for (int i = 0; i < akt.AnzahlFrame; ++i)
        e << AFrame[i];
    return e;
}

// Only direct children are united, so a control inside a frame counts through its frame's
// geometry. Hidden children are left out.
void MaskPic::PasseGroesseAn()
{
    QRect umfang;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w != nullptr && !w->isHidden())
            umfang |= w->geometry();
    }
    // A margin of one text line below and right of the last control, where it reaches past the
    // fixed size: a mask that ends within the fixed size keeps it, even when its last control
    // ends right at its edge (the receipt frames are as wide as the area).
    QSize groesse(Px(kFlaecheBreite), Px(kFlaecheHoehe));
    // With no visible child the rectangle is invalid and the area keeps its fixed size. A control
    // whose right() is 499 gives width 500 + 8 = 508, because Px(120) is 8. One ending at 472
    // keeps 473.
    if (umfang.isValid()) {
        if (umfang.right() + 1 > groesse.width())
            groesse.setWidth(umfang.right() + 1 + Px(120));
        if (umfang.bottom() + 1 > groesse.height())
            groesse.setHeight(umfang.bottom() + 1 + Px(120));
    }
    if (groesse != size())
        resize(groesse);
}

// Elements 0 were made in the constructor while einrichtung_ was still empty, so they get the
// set-up here. An empty function clears the set-up and runs nothing.
void MaskPic::SetzeEinrichtung(std::function<void(QWidget*)> einrichtung)
{
    einrichtung_ = std::move(einrichtung);
    if (!einrichtung_)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{ATextbox[0], ATextboxLabel[0], ACheckbox[0], ACombo[0],
                                                      AComboLabel[0], AComboNurWerte[0], AComboNurWerteLabel[0],
                                                      AInfolabel[0], AFrame[0], AFrameLabelOben[0],
                                                      AFrameLabelUnten[0]})
        einrichtung_(w);
}

void MaskPic::Einrichten(QWidget* element)
{
    if (einrichtung_)
        einrichtung_(element);
}

// Every widget is kept for TabFolge, but only focusable ones are chained. For [box, label with
// NoFocus, combo] the tab goes box → combo, while TabFolge still returns all three.
void MaskPic::SetzeTabFolge(const QList<QWidget*>& folge)
{
    tabFolge_.clear();
    QWidget* vorher = nullptr;
    for (QWidget* w : folge) {
        tabFolge_.append(w);
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (vorher != nullptr)
            QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

QList<QWidget*> MaskPic::TabFolge() const
{
    QList<QWidget*> folge;
    // QPointer turns null when a widget is deleted, so deleted elements drop out of the result.
    for (const QPointer<QWidget>& w : tabFolge_) {
        if (w != nullptr)
            folge.append(w);
    }
    return folge;
}
