/*
 * Draws a panel framed by two one-pixel lines per side. Their ends are kept in twips, recomputed
 * by Anordnen on every resize or side-style change, and painted by paintEvent over the optional
 * background fill and picture. Each property setter stores its value, reports the name through
 * PropertyChanged, then repaints or lays out again. Mouse and key events are passed on as signals
 * with button and shift codes and twip positions, and a Click is built from a left press and
 * release that match. ReadProperties and WriteProperties use the same names and defaults.
 */
#include "QVPanelCtl.h"

#include "MausCodes.h"
#include "OleFarbe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Layout positions are kept in twips and paintEvent divides by this again, so a value of 1490
// lands on pixel column 99.
constexpr double TwipsProPixel = 15.0;
constexpr quint32 H = OleFarbe::vb3DHighlight;
constexpr quint32 S = OleFarbe::vbButtonShadow;

struct Farbpaar {
    quint32 innen0;  // the line of index 0
    quint32 linie1;  // the line of index 1
};

// Colours per side and style 1 to 4. With the placement of the lines, style 1 is a sunken bevel on
// every side, 2 a raised one, 3 a two-pixel dark top and left, 4 a two-pixel light top and left.
constexpr Farbpaar RechtsFarben[4] = {{H, S}, {S, H}, {H, H}, {S, S}};
constexpr Farbpaar LinksFarben[4] = {{H, S}, {S, H}, {S, S}, {H, H}};
constexpr Farbpaar ObenFarben[4] = {{S, H}, {H, S}, {S, S}, {H, H}};
constexpr Farbpaar UntenFarben[4] = {{H, S}, {S, H}, {H, H}, {S, S}};

void SeiteSetzen(QVPanelCtl::Seite& seite, int stil, const Farbpaar (&farben)[4])
{
    // Style 0 hides both lines and any other number shows them, but only styles 1 to 4 take new
    // colours from the table, at index stil - 1.
    seite[0].Sichtbar = seite[1].Sichtbar = stil != 0;
    if (stil >= 1 && stil <= 4) {
        seite[0].Farbe = farben[stil - 1].innen0;
        seite[1].Farbe = farben[stil - 1].linie1;
    }
}

using mauscodes::KnopfCode;
using mauscodes::ShiftCode;
using mauscodes::Twips;

}  // namespace

QVPanelCtl::QVPanelCtl(QWidget* parent)
    : QFrame(parent), m_BackColor(OleFarbe::vbButtonFace), m_ForeColor(OleFarbe::vbButtonText)
{
    setFrameShape(QFrame::NoFrame);
    // These colours last only until the first Anordnen, because the default style 4 replaces the
    // colour pair of every side.
    m_lnLeft[0].Farbe = m_lnTop[0].Farbe = OleFarbe::vb3DHighlight;
    m_lnRight[0].Farbe = m_lnBottom[0].Farbe = OleFarbe::Weiss;
    for (Seite* s : {&m_lnLeft, &m_lnTop, &m_lnRight, &m_lnBottom})
        (*s)[1].Farbe = OleFarbe::Grau;
    // The side styles stand at 4; the lines take their places and colours with the first
    // resize, which Qt sends before the panel is first shown.
}

void QVPanelCtl::Gemeldet(const char* name)
{
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
}

void QVPanelCtl::SetBackColor(quint32 farbe)
{
    m_BackColor = farbe;
    Gemeldet("BackColor");
    update();
}

void QVPanelCtl::SetForeColor(quint32 farbe)
{
    m_ForeColor = farbe;
    QPalette pal = palette();
    // Only the palette's WindowText gets the fore colour; paintEvent draws no text with it.
    pal.setColor(QPalette::WindowText, OleFarbe::Farbe(farbe, palette()));
    setPalette(pal);
    Gemeldet("ForeColor");
}

void QVPanelCtl::SetEnabled(bool wert)
{
    setEnabled(wert);
    Gemeldet("Enabled");
}

void QVPanelCtl::SetFont(const QFont& schrift)
{
    setFont(schrift);
    Gemeldet("Font");
}

void QVPanelCtl::SetBackStyle(int stil)
{
    m_BackStyle = stil;
    Gemeldet("BackStyle");
    update();
}

void QVPanelCtl::SetPicture(const QPixmap& bild)
{
    m_Picture = bild;
    Gemeldet("Picture");
    update();
}

void QVPanelCtl::SetBorderLeft(int stil)
{
    m_BorderLeft = stil;
    Gemeldet("BorderLeft");
    // Anordnen lays out every side again and emits Resize even though the size has not changed.
    Anordnen();
}

void QVPanelCtl::SetBorderRight(int stil)
{
    m_BorderRight = stil;
    Gemeldet("BorderRight");
    Anordnen();
}

void QVPanelCtl::SetBorderTop(int stil)
{
    m_BorderTop = stil;
    Gemeldet("BorderTop");
    Anordnen();
}

void QVPanelCtl::SetBorderBottom(int stil)
{
    m_BorderBottom = stil;
    Gemeldet("BorderBottom");
    Anordnen();
}

void QVPanelCtl::Anordnen()
{
    Q_EMIT Resize();
    // A width of 100 pixels gives 1500 - 10 = 1490 twips, which paints at 1490 / 15 = 99, the last
    // column; without the 10 the far lines would land on column 100, outside the panel.
    const int W = int(std::lround(width() * TwipsProPixel - 10));
    const int H_ = int(std::lround(height() * TwipsProPixel - 10));
    m_lnTop[0].Von = QPoint(1, 1);
    m_lnTop[0].Bis = QPoint(W, 1);
    // The second line sits 15 twips, one pixel, inside the first, so at width 100 the inner top
    // line covers pixels 1 to 98 on row 1.
    m_lnTop[1].Von = QPoint(16, 16);
    m_lnTop[1].Bis = QPoint(W - 15, 16);
    m_lnBottom[0].Von = QPoint(1, H_);
    m_lnBottom[0].Bis = QPoint(W, H_);
    m_lnBottom[1].Von = QPoint(16, H_ - 15);
    m_lnBottom[1].Bis = QPoint(W - 15, H_ - 15);
    m_lnLeft[0].Von = QPoint(16, 16);
    m_lnLeft[0].Bis = QPoint(16, H_ - 15);
    m_lnLeft[1].Von = QPoint(1, 1);
    m_lnLeft[1].Bis = QPoint(1, H_);
    m_lnRight[0].Von = QPoint(W, 16);
    m_lnRight[0].Bis = QPoint(W, H_ - 15);
    m_lnRight[1].Von = QPoint(W - 15, 1);
    m_lnRight[1].Bis = QPoint(W - 15, H_);
    // Positions are set before colours, and the colours depend only on each side's style.
    SeiteSetzen(m_lnRight, m_BorderRight, RechtsFarben);
    SeiteSetzen(m_lnLeft, m_BorderLeft, LinksFarben);
    SeiteSetzen(m_lnTop, m_BorderTop, ObenFarben);
    SeiteSetzen(m_lnBottom, m_BorderBottom, UntenFarben);
    update();
}

void QVPanelCtl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fill first, then the picture, then the lines, so the border is always drawn over the
    // picture.
    if (m_BackStyle != 0)
        p.fillRect(rect(), OleFarbe::Farbe(m_BackColor, palette()));
    if (!m_Picture.isNull())
        p.drawPixmap(QPointF(0, 0), m_Picture);
    // Sides are drawn left, top, right, bottom, and where lines share a corner pixel the later
    // side's colour wins, as the right inner line does over the top outer line.
    for (const Seite* s : {&m_lnLeft, &m_lnTop, &m_lnRight, &m_lnBottom}) {
        for (const Linie& l : *s) {
            if (!l.Sichtbar)
                continue;
            // The integer conversion truncates, and a QRect built from two points includes both,
            // so each line becomes a rectangle one pixel thick.
            const QPoint von(int(l.Von.x() / TwipsProPixel), int(l.Von.y() / TwipsProPixel));
            const QPoint bis(int(l.Bis.x() / TwipsProPixel), int(l.Bis.y() / TwipsProPixel));
            p.fillRect(QRect(von, bis), OleFarbe::Farbe(l.Farbe, palette()));
        }
    }
}

void QVPanelCtl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Anordnen();
}

void QVPanelCtl::mousePressEvent(QMouseEvent* event)
{
    // A press that is not left cancels any pending click.
    m_KlickMoeglich = event->button() == Qt::LeftButton;
    const QPointF pos = event->position();
    Q_EMIT MouseDown(KnopfCode(Qt::MouseButtons(event->button())), ShiftCode(event->modifiers()), Twips(pos.x()),
                   Twips(pos.y()));
}

void QVPanelCtl::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // Unlike press and release, a move reports every button held, not the one that changed.
    Q_EMIT MouseMove(KnopfCode(event->buttons()), ShiftCode(event->modifiers()), Twips(pos.x()),
                   Twips(pos.y()));
}

void QVPanelCtl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    Q_EMIT MouseUp(KnopfCode(Qt::MouseButtons(event->button())), ShiftCode(event->modifiers()), Twips(pos.x()),
                 Twips(pos.y()));
    // MouseUp is sent first. Click follows only when both the press and the release were left and
    // the release lies inside the panel, so dragging out before releasing cancels it.
    const bool klick = m_KlickMoeglich && event->button() == Qt::LeftButton && rect().contains(pos.toPoint());
    m_KlickMoeglich = false;
    if (klick)
        Q_EMIT Click();
}

void QVPanelCtl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is reported as the double click alone.
    m_KlickMoeglich = false;
    if (event->button() == Qt::LeftButton)
        Q_EMIT DblClick();
}

void QVPanelCtl::keyPressEvent(QKeyEvent* event)
{
    const int shift = ShiftCode(event->modifiers());
    Q_EMIT KeyDown(event->key(), shift);
    // KeyDown always comes first. KeyPress follows only for keys that produce text, carrying the
    // first UTF-16 unit of it.
    if (!event->text().isEmpty())
        Q_EMIT KeyPress(event->text().at(0).unicode());
}

void QVPanelCtl::keyReleaseEvent(QKeyEvent* event)
{
    Q_EMIT KeyUp(event->key(), ShiftCode(event->modifiers()));
}

void QVPanelCtl::InitProperties()
{
    SetFont(parentWidget() ? parentWidget()->font() : QFont());
    // The styles are set with no Anordnen or PropertyChanged, so the lines follow them at the next
    // resize.
    m_BorderLeft = m_BorderRight = m_BorderTop = m_BorderBottom = 4;
}

void QVPanelCtl::ReadProperties(const PropertyBag& bag)
{
    m_BackColor = bag.ReadProperty(QStringLiteral("BackColor"), OleFarbe::vbButtonFace).toUInt();
    m_ForeColor = bag.ReadProperty(QStringLiteral("ForeColor"), OleFarbe::vbButtonText).toUInt();
    // Enabled is set directly and reports nothing, while SetFont and SetPicture below each emit
    // PropertyChanged during loading.
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    const QFont fensterSchrift = parentWidget() ? parentWidget()->font() : QFont();
    SetFont(bag.ReadProperty(QStringLiteral("Font"), fensterSchrift).value<QFont>());
    m_BackStyle = bag.ReadProperty(QStringLiteral("BackStyle"), 1).toInt();
    SetPicture(bag.ReadProperty(QStringLiteral("Picture"), QPixmap()).value<QPixmap>());
    m_BorderLeft = bag.ReadProperty(QStringLiteral("BorderLeft"), 4).toInt();
    m_BorderRight = bag.ReadProperty(QStringLiteral("BorderRight"), 4).toInt();
    m_BorderTop = bag.ReadProperty(QStringLiteral("BorderTop"), 4).toInt();
    m_BorderBottom = bag.ReadProperty(QStringLiteral("BorderBottom"), 4).toInt();
    // The loaded styles reach the lines with the next layout (a resize or a side setter).
    update();
}

void QVPanelCtl::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("BackColor"), m_BackColor, OleFarbe::vbButtonFace);
    bag.WriteProperty(QStringLiteral("ForeColor"), m_ForeColor, OleFarbe::vbButtonText);
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    const QFont fensterSchrift = parentWidget() ? parentWidget()->font() : QFont();
    bag.WriteProperty(QStringLiteral("Font"), font(), fensterSchrift);
    bag.WriteProperty(QStringLiteral("BackStyle"), m_BackStyle, 1);
    // An empty picture is not written at all.
    if (!m_Picture.isNull())
        bag.WriteProperty(QStringLiteral("Picture"), m_Picture, QVariant());
    bag.WriteProperty(QStringLiteral("BorderLeft"), m_BorderLeft, 4);
    bag.WriteProperty(QStringLiteral("BorderRight"), m_BorderRight, 4);
    bag.WriteProperty(QStringLiteral("BorderTop"), m_BorderTop, 4);
    bag.WriteProperty(QStringLiteral("BorderBottom"), m_BorderBottom, 4);
}
