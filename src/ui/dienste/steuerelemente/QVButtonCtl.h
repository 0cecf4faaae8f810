#pragma once
// The flat push button of the program's dialogs. It shows its caption, centred, or a picture,
// never both, and frames itself with four lines: hidden or thin while idle, raised while the
// pointer is over it, sunken while the left button is held on it. It tells its window when the
// pointer comes in and goes out (MouseIn, MouseOut) and raises Click; it takes no keyboard input.

#include "PropertyBag.h"

#include <QAbstractButton>
#include <QFont>
#include <QPixmap>
#include <QPoint>

class QVButtonCtl : public QAbstractButton {
    Q_OBJECT

public:
    enum BorderStates { Raised = 0, Pressed = 1, Flat = 2 };

    // One of the four frame lines; from and to in twips of the button's surface.
    struct Linie {
        quint32 Farbe = 0;
        int Breite = 2;  // pixels
        bool Sichtbar = false;
        QPoint Von;
        QPoint Bis;
    };

    // What the face shows.
    enum class Gesicht { Beschriftung, Bild, BildDeaktiviert };

    // A button created in code is a button loaded from empty stored settings: enabled, with the
    // thin idle border once it is shown.
    explicit QVButtonCtl(QWidget* parent = nullptr);

    QPixmap Picture() const { return m_Picture; }
    void SetPicture(const QPixmap& bild);
    QPixmap PictureDisabled() const { return m_PictureDisabled; }
    void SetPictureDisabled(const QPixmap& bild);
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool wert);
    bool RaiseBorder() const { return m_RaiseBorder; }
    void SetRaiseBorder(bool wert);
    // Kept and stored; the button plays no sound.
    bool Sound() const { return m_Sound; }
    void SetSound(bool wert);
    bool NoFlat() const { return m_NoFlat; }
    void SetNoFlat(bool wert);
    QString Caption() const { return m_Caption; }
    void SetCaption(const QString& text);
    quint32 ForeColor() const { return m_ForeColor; }
    void SetForeColor(quint32 farbe);
    QFont Font() const { return font(); }
    void SetFont(const QFont& schrift);
    quint32 BackColor() const { return m_BackColor; }
    void SetBackColor(quint32 farbe);

    // Back to the idle face.
    void RePaint();

    // A button placed new: disabled until its window enables it, captioned with its name.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The state machine; a forced Flat (while disabled) reaches the caller's variable.
    void SetBorderState(int& zustand);
    int BorderState() const { return m_BorderState; }
    bool LeftButtonDown() const { return m_LeftButtonDown; }
    bool MouseInside() const { return m_MouseInside; }
    bool MouseCaptured() const { return m_MouseCaptured; }
    const Linie& lnLeft() const { return m_lnLeft; }
    const Linie& lnTop() const { return m_lnTop; }
    const Linie& lnRight() const { return m_lnRight; }
    const Linie& lnBottom() const { return m_lnBottom; }
    Gesicht Zeichnung() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt; X and Y in twips.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Click();
    // Declared for the windows that connect them; the button never raises them.
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseIn(int Button, int Shift, float X, float Y);
    void MouseOut(int Button, int Shift, float X, float Y);
    // A stored setting changed.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ZustandSetzen(int zustand);
    void Anordnen();
    void Zeichnen();
    void ZeigerBewegt(int button, int shift, float x, float y);
    void Geklickt();
    void Gemeldet(const char* name);

    QPixmap m_Picture;
    QPixmap m_PictureDisabled;
    bool m_Enabled = false;
    bool m_RaiseBorder = false;
    bool m_Sound = false;
    bool m_NoFlat = false;
    QString m_Caption;
    quint32 m_ForeColor = 0;
    quint32 m_BackColor;

    int m_BorderState = Raised;
    int m_PaintedBorderState = Raised;
    bool m_LeftButtonDown = false;
    bool m_MouseInside = false;
    bool m_MouseCaptured = false;
    bool m_MeldetKlick = false;

    Linie m_lnLeft;
    Linie m_lnTop;
    Linie m_lnRight;
    Linie m_lnBottom;
};
