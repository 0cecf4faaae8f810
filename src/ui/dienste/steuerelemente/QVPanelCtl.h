#pragma once
// A plain surface framed by a bevel: two one-pixel lines on each side, each side's look chosen by
// a number. It passes the mouse and key events of its surface on to its window and tells the
// window first whenever it lays out its lines (Resize).

#include "PropertyBag.h"

#include <QFrame>
#include <QPixmap>
#include <QPoint>

#include <array>

class QVPanelCtl : public QFrame {
    Q_OBJECT

public:
    // Side styles: 0 no lines, 1 sunken, 2 raised, 3 dark top and left, 4 light top and left.
    // Any other number shows the lines in the colours they last had.
    struct Linie {
        quint32 Farbe = 0;
        bool Sichtbar = true;
        QPoint Von;  // twips
        QPoint Bis;
    };
    using Seite = std::array<Linie, 2>;

    explicit QVPanelCtl(QWidget* parent = nullptr);

    quint32 BackColor() const { return m_BackColor; }
    void SetBackColor(quint32 farbe);
    quint32 ForeColor() const { return m_ForeColor; }
    void SetForeColor(quint32 farbe);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool wert);
    QFont Font() const { return font(); }
    void SetFont(const QFont& schrift);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_BackStyle; }
    void SetBackStyle(int stil);
    // Shown at the top-left corner at its natural size.
    QPixmap Picture() const { return m_Picture; }
    void SetPicture(const QPixmap& bild);
    int BorderLeft() const { return m_BorderLeft; }
    void SetBorderLeft(int stil);
    int BorderRight() const { return m_BorderRight; }
    void SetBorderRight(int stil);
    int BorderTop() const { return m_BorderTop; }
    void SetBorderTop(int stil);
    int BorderBottom() const { return m_BorderBottom; }
    void SetBorderBottom(int stil);

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    const Seite& lnLeft() const { return m_lnLeft; }
    const Seite& lnTop() const { return m_lnTop; }
    const Seite& lnRight() const { return m_lnRight; }
    const Seite& lnBottom() const { return m_lnBottom; }

Q_SIGNALS:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    // Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt; X and Y in twips.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // Raised at the start of every layout of the lines, also when only a side style changed.
    void Resize();
    // A stored setting changed.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Anordnen();
    void Gemeldet(const char* name);

    quint32 m_BackColor;
    quint32 m_ForeColor;
    int m_BackStyle = 1;
    QPixmap m_Picture;
    int m_BorderLeft = 4;
    int m_BorderRight = 4;
    int m_BorderTop = 4;
    int m_BorderBottom = 4;
    bool m_KlickMoeglich = false;

    Seite m_lnLeft;
    Seite m_lnTop;
    Seite m_lnRight;
    Seite m_lnBottom;
};
