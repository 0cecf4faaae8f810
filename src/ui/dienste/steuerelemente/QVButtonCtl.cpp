#include "QVButtonCtl.h"

#include "MausCodes.h"
#include "OleFarbe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QCursor>
#include <QGuiApplication>

#include <cmath>

namespace {

constexpr double TwipsProPixel = 15.0;
// HIMETRIC units (0.01 mm) per pixel at 96 dots per inch.
constexpr double HimetricProPixel = 2540.0 / 96.0;

using mauscodes::KnopfCode;
using mauscodes::ShiftCode;
using mauscodes::Twips;

}  // namespace

QVButtonCtl::QVButtonCtl(QWidget* parent)
    : QAbstractButton(parent), m_BackColor(OleFarbe::vbButtonFace)
{
    // The lines as the window definition of the control placed them.
    m_lnLeft.Farbe = OleFarbe::vb3DHighlight;
    m_lnTop.Farbe = OleFarbe::vb3DHighlight;
    m_lnRight.Farbe = OleFarbe::Grau;
    m_lnBottom.Farbe = OleFarbe::Grau;
    // No keyboard input: no focus, no access key (the caption is never the button's text()).
    setFocusPolicy(Qt::NoFocus);
    // Moves without a button held tell the button that the pointer came in.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    connect(this, &QAbstractButton::clicked, this, &QVButtonCtl::Geklickt);
    ReadProperties(PropertyBag());
    Anordnen();
}

QSize QVButtonCtl::sizeHint() const
{
    const QFontMetrics fm(font());
    QSize text(fm.horizontalAdvance(m_Caption) + 16, fm.height() + 10);
    if (!m_Picture.isNull())
        text = text.expandedTo(m_Picture.deviceIndependentSize().toSize() + QSize(8, 8));
    return text.expandedTo(QSize(75, 25));
}

void QVButtonCtl::Gemeldet(const char* name)
{
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
}

void QVButtonCtl::SetPicture(const QPixmap& bild)
{
    m_Picture = bild;
    Gemeldet("Picture");
    Anordnen();
    Zeichnen();
}

void QVButtonCtl::SetPictureDisabled(const QPixmap& bild)
{
    m_PictureDisabled = bild;
    Gemeldet("PictureDisabled");
    Anordnen();
    Zeichnen();
}

void QVButtonCtl::SetEnabled(bool wert)
{
    if (m_Enabled && !wert) {
        m_MouseCaptured = false;
        ZustandSetzen(Flat);
        Zeichnen();
    }
    m_Enabled = wert;
    Gemeldet("Enabled");
    Zeichnen();
}

void QVButtonCtl::SetRaiseBorder(bool wert)
{
    m_RaiseBorder = wert;
    Gemeldet("RaiseBorder");
}

void QVButtonCtl::SetSound(bool wert)
{
    m_Sound = wert;
    Gemeldet("Sound");
}

void QVButtonCtl::SetNoFlat(bool wert)
{
    // The lines keep their look until the next state is applied.
    m_NoFlat = wert;
    Gemeldet("NoFlat");
    Anordnen();
    Zeichnen();
}

void QVButtonCtl::SetCaption(const QString& text)
{
    m_Caption = text;
    setAccessibleName(text);
    Gemeldet("Caption");
    Zeichnen();
}

void QVButtonCtl::SetForeColor(quint32 farbe)
{
    m_ForeColor = farbe;
    Gemeldet("ForeColor");
    Zeichnen();
}

void QVButtonCtl::SetFont(const QFont& schrift)
{
    setFont(schrift);
    Gemeldet("Font");
    Zeichnen();
}

void QVButtonCtl::SetBackColor(quint32 farbe)
{
    m_BackColor = farbe;
    Gemeldet("BackColor");
    update();
}

void QVButtonCtl::RePaint()
{
    ZustandSetzen(Flat);
    Zeichnen();
}

void QVButtonCtl::ZustandSetzen(int zustand)
{
    SetBorderState(zustand);
}

void QVButtonCtl::SetBorderState(int& zustand)
{
    if (!m_Enabled)
        zustand = Flat;
    m_BorderState = zustand;
    if (m_PaintedBorderState != m_BorderState) {
        Zeichnen();
        m_PaintedBorderState = m_BorderState;
    }
    Linie* linien[] = {&m_lnLeft, &m_lnTop, &m_lnRight, &m_lnBottom};
    if (zustand == Raised) {
        m_lnTop.Farbe = m_lnLeft.Farbe = OleFarbe::vb3DHighlight;
        m_lnBottom.Farbe = m_lnRight.Farbe = OleFarbe::vbButtonShadow;
    } else if (zustand == Pressed) {
        m_lnTop.Farbe = m_lnLeft.Farbe = OleFarbe::vbButtonShadow;
        m_lnBottom.Farbe = m_lnRight.Farbe = OleFarbe::vb3DHighlight;
    }
    // The program has no design mode: the lines show by RaiseBorder alone.
    const bool sichtbar = (zustand != Flat || m_NoFlat) && m_RaiseBorder;
    const int breite = (zustand == Flat && m_NoFlat) ? 1 : 2;
    for (Linie* l : linien) {
        l->Sichtbar = sichtbar;
        l->Breite = breite;
    }
    update();
}

void QVButtonCtl::Anordnen()
{
    const int w = int(std::lround(width() * TwipsProPixel - 10));
    const int h = int(std::lround(height() * TwipsProPixel - 10));
    m_lnLeft.Von = QPoint(1, 1);
    m_lnLeft.Bis = QPoint(1, h);
    m_lnTop.Von = QPoint(1, 1);
    m_lnTop.Bis = QPoint(w, 1);
    m_lnRight.Von = QPoint(w, 1);
    m_lnRight.Bis = QPoint(w, h);
    m_lnBottom.Von = QPoint(1, h);
    m_lnBottom.Bis = QPoint(w, h);
}

void QVButtonCtl::Zeichnen()
{
    update();
}

QVButtonCtl::Gesicht QVButtonCtl::Zeichnung() const
{
    if (m_BorderState != Raised && m_BorderState != Pressed && !m_PictureDisabled.isNull())
        return Gesicht::BildDeaktiviert;
    if (!m_Picture.isNull())
        return Gesicht::Bild;
    return Gesicht::Beschriftung;
}

void QVButtonCtl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // Qt draws every frame anew, so the face is always filled first.
    p.fillRect(rect(), OleFarbe::Farbe(m_BackColor, pal));

    const Gesicht gesicht = Zeichnung();
    if (gesicht == Gesicht::Beschriftung) {
        p.setPen(OleFarbe::Farbe(m_Enabled ? m_ForeColor : OleFarbe::vbGrayText, pal));
        p.setFont(font());
        const QFontMetricsF fm(font());
        const qreal x = (width() - fm.horizontalAdvance(m_Caption)) / 2.0;
        const qreal y = (height() - fm.height()) / 2.0;
        // One line, no clipping, no wrapping, and an "&" is a character, not an access key.
        p.drawText(QPointF(x, y + fm.ascent()), m_Caption);
    } else {
        const QPixmap& bild = gesicht == Gesicht::Bild ? m_Picture : m_PictureDisabled;
        const QSizeF natuerlich = bild.deviceIndependentSize();
        const double pw = std::round(natuerlich.width() * HimetricProPixel);
        const double ph = std::round(natuerlich.height() * HimetricProPixel);
        const double bl = m_lnLeft.Breite;
        const double bt = m_lnTop.Breite;
        const double W = width() * HimetricProPixel;
        const double H = height() * HimetricProPixel;
        // The drawing call has always taken these HIMETRIC figures as twips: the picture lands at
        // about its natural size, its corner at about 0.44 of the free width and height. The part
        // of the (larger) source rectangle beyond the picture stays transparent.
        const double x1 = (W - 2 * bl - pw) / 4 + bl;
        const double y1 = (H - 2 * bt - ph) / 4 + bt;
        const double zielB = (pw - 2 * bl) / TwipsProPixel;
        const double zielH = (ph - 2 * bt) / TwipsProPixel;
        const double quelleB = pw / TwipsProPixel;
        const double quelleH = ph / TwipsProPixel;
        if (quelleB > 0 && quelleH > 0) {
            const double sx = zielB / quelleB;
            const double sy = zielH / quelleH;
            p.drawPixmap(QRectF(x1 / TwipsProPixel, y1 / TwipsProPixel, natuerlich.width() * sx,
                                natuerlich.height() * sy),
                         bild, QRectF(QPointF(0, 0), QSizeF(bild.size())));
        }
    }

    // The wide lines grow into the face, so that the right and bottom ones stay on the surface.
    const Linie* linien[] = {&m_lnLeft, &m_lnTop, &m_lnRight, &m_lnBottom};
    for (const Linie* l : linien) {
        if (!l->Sichtbar)
            continue;
        const int x0 = int(l->Von.x() / TwipsProPixel);
        const int y0 = int(l->Von.y() / TwipsProPixel);
        const int x1 = int(l->Bis.x() / TwipsProPixel);
        const int y1 = int(l->Bis.y() / TwipsProPixel);
        const QColor farbe = OleFarbe::Farbe(l->Farbe, pal);
        if (l == &m_lnLeft)
            p.fillRect(QRect(x0, y0, l->Breite, y1 - y0 + 1), farbe);
        else if (l == &m_lnTop)
            p.fillRect(QRect(x0, y0, x1 - x0 + 1, l->Breite), farbe);
        else if (l == &m_lnRight)
            p.fillRect(QRect(x0 - l->Breite + 1, y0, l->Breite, y1 - y0 + 1), farbe);
        else
            p.fillRect(QRect(x0, y0 - l->Breite + 1, x1 - x0 + 1, l->Breite), farbe);
    }
}

void QVButtonCtl::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    Anordnen();
}

void QVButtonCtl::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    // Showing applies the current state again, so that the loaded NoFlat and RaiseBorder reach
    // the lines at once and idle buttons show their thin border from the start.
    ZustandSetzen(m_BorderState);
}

void QVButtonCtl::ZeigerBewegt(int button, int shift, float x, float y)
{
    m_MouseInside = x >= 0 && x <= Twips(width()) && y >= 0 && y <= Twips(height());
    m_LeftButtonDown = (button & 1) != 0;
    if (m_MouseInside) {
        ZustandSetzen(m_LeftButtonDown ? Pressed : Raised);
        if (!m_MouseCaptured) {
            m_MouseCaptured = true;
            Q_EMIT MouseIn(button, shift, x, y);
        }
    } else if (m_LeftButtonDown) {
        ZustandSetzen(Raised);
    } else {
        ZustandSetzen(Flat);
        m_MouseCaptured = false;
        Q_EMIT MouseOut(button, shift, x, y);
    }
    Q_EMIT MouseMove(button, shift, x, y);
}

void QVButtonCtl::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held Qt keeps sending the moves here, inside or out, as the mouse capture
    // did; without one, the leave event below stands for the first move outside.
    const QPointF pos = event->position();
    ZeigerBewegt(KnopfCode(event->buttons()), ShiftCode(event->modifiers()), Twips(pos.x()),
                 Twips(pos.y()));
    QAbstractButton::mouseMoveEvent(event);
}

void QVButtonCtl::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    const QPointF pos = mapFromGlobal(QCursor::pos());
    float x = Twips(pos.x());
    float y = Twips(pos.y());
    // The pointer has left, even when it stands on the right or bottom edge that the move test
    // still counts as inside.
    if (x >= 0 && x <= Twips(width()) && y >= 0 && y <= Twips(height()))
        x = -TwipsProPixel;
    ZeigerBewegt(KnopfCode(QGuiApplication::mouseButtons()),
                 ShiftCode(QGuiApplication::keyboardModifiers()), x, y);
}

void QVButtonCtl::mousePressEvent(QMouseEvent* event)
{
    const int button = KnopfCode(Qt::MouseButtons(event->button()));
    if (button & 1) {
        m_LeftButtonDown = true;
        ZustandSetzen(Pressed);
    }
    const QPointF pos = event->position();
    Q_EMIT MouseDown(button, ShiftCode(event->modifiers()), Twips(pos.x()), Twips(pos.y()));
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    else
        event->accept();
}

void QVButtonCtl::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = KnopfCode(Qt::MouseButtons(event->button()));
    if (button & 1) {
        m_LeftButtonDown = false;
        ZustandSetzen(Raised);
    }
    m_MouseCaptured = true;
    const QPointF pos = event->position();
    Q_EMIT MouseUp(button, ShiftCode(event->modifiers()), Twips(pos.x()), Twips(pos.y()));
    // The click follows the release, as it always has.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mouseReleaseEvent(event);
    else
        event->accept();
}

void QVButtonCtl::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void QVButtonCtl::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void QVButtonCtl::Geklickt()
{
    if (!m_Enabled)
        return;
    // A click that arrives while the window still handles the previous one is dropped.
    if (m_MeldetKlick)
        return;
    m_MeldetKlick = true;
    QPointer<QVButtonCtl> selbst(this);
    const bool hatteZeiger = m_MouseCaptured;
    m_MouseCaptured = false;
    Q_EMIT MouseOut(-1, -1, -1.0f, -1.0f);
    if (selbst)
        Q_EMIT Click();
    if (selbst)
        Q_EMIT MouseIn(-1, -1, -1.0f, -1.0f);
    if (!selbst)
        return;
    if (hatteZeiger)
        m_MouseCaptured = true;
    Zeichnen();
    m_MeldetKlick = false;
}

void QVButtonCtl::InitProperties()
{
    // The values of a control just placed, before its window sets any.
    m_Picture = QPixmap();
    m_PictureDisabled = QPixmap();
    m_Enabled = false;
    m_NoFlat = false;
    m_ForeColor = OleFarbe::Schwarz;
    m_BackColor = OleFarbe::vbButtonFace;
    ZustandSetzen(Raised);
    m_RaiseBorder = true;
    m_Sound = false;
    m_Caption = objectName();
    SetFont(parentWidget() ? parentWidget()->font() : QFont());
}

void QVButtonCtl::ReadProperties(const PropertyBag& bag)
{
    // The program has no design mode: loading applies the idle state.
    ZustandSetzen(Flat);
    m_Picture = bag.ReadProperty(QStringLiteral("Picture"), QPixmap()).value<QPixmap>();
    m_PictureDisabled = bag.ReadProperty(QStringLiteral("PictureDisabled"), QPixmap()).value<QPixmap>();
    m_Enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    m_RaiseBorder = bag.ReadProperty(QStringLiteral("RaiseBorder"), true).toBool();
    m_Sound = bag.ReadProperty(QStringLiteral("Sound"), false).toBool();
    m_NoFlat = bag.ReadProperty(QStringLiteral("NoFlat"), true).toBool();
    m_Caption = bag.ReadProperty(QStringLiteral("Caption"), QString()).toString();
    setAccessibleName(m_Caption);
    m_ForeColor = bag.ReadProperty(QStringLiteral("ForeColor"), OleFarbe::vbButtonText).toUInt();
    const QFont fensterSchrift = parentWidget() ? parentWidget()->font() : QFont();
    SetFont(bag.ReadProperty(QStringLiteral("Font"), fensterSchrift).value<QFont>());
    m_BackColor = bag.ReadProperty(QStringLiteral("BackColor"), OleFarbe::vbButtonFace).toUInt();
}

void QVButtonCtl::WriteProperties(PropertyBag& bag) const
{
    // A picture has no equality: none is the default, so only a set picture is written.
    if (!m_Picture.isNull())
        bag.WriteProperty(QStringLiteral("Picture"), m_Picture, QVariant());
    if (!m_PictureDisabled.isNull())
        bag.WriteProperty(QStringLiteral("PictureDisabled"), m_PictureDisabled, QVariant());
    bag.WriteProperty(QStringLiteral("Enabled"), m_Enabled, true);
    bag.WriteProperty(QStringLiteral("RaiseBorder"), m_RaiseBorder, true);
    bag.WriteProperty(QStringLiteral("Sound"), m_Sound, false);
    bag.WriteProperty(QStringLiteral("NoFlat"), m_NoFlat, true);
    bag.WriteProperty(QStringLiteral("Caption"), m_Caption, QString());
    bag.WriteProperty(QStringLiteral("ForeColor"), m_ForeColor, OleFarbe::vbButtonText);
    const QFont fensterSchrift = parentWidget() ? parentWidget()->font() : QFont();
    bag.WriteProperty(QStringLiteral("Font"), font(), fensterSchrift);
    bag.WriteProperty(QStringLiteral("BackColor"), m_BackColor, OleFarbe::vbButtonFace);
}
