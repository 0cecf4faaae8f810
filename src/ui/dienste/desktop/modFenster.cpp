#include "modFenster.h"

#include "Conversion.h"
#include "Settings.h"
#include "VbError.h"

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace modFenster {

namespace {

constexpr int kTwipsProPixel = 15;

QString Sektion(const QWidget& window)
{
    return window.objectName();
}

void Speichern(const QWidget& window, const char* key, int a, int b)
{
    // The twips of the original layout, written as number texts (decimal comma for a fraction).
    const QString text = vb::NumberText(static_cast<float>(a) * kTwipsProPixel) + QLatin1Char('|') +
                         vb::NumberText(static_cast<float>(b) * kTwipsProPixel);
    vb::SaveSetting(modMain::kAppName, Sektion(window), QString::fromLatin1(key), text);
}

// The two whole numbers of "a|b": split at the first "|", so "1|2|3" has the second part "2|3",
// which is no number. Each part is rounded half to even; an error leaves the window as it is.
std::pair<int, int> Lesen(const QWidget& window, const char* key)
{
    const QString text = vb::GetSetting(modMain::kAppName, Sektion(window), QString::fromLatin1(key));
    const qsizetype strich = text.indexOf(QLatin1Char('|'));
    if (strich < 0)
        vb::Raise(5);   // "Ungültiger Prozeduraufruf oder ungültiges Argument"
    const int a = vb::CLng(vb::Variant(text.left(strich)));
    const int b = vb::CLng(vb::Variant(text.mid(strich + 1)));
    return {a, b};
}

int Pixel(int twips)
{
    return twips / kTwipsProPixel;
}

// The frame kept within the available area of the screen it is mostly on (the primary screen when
// it is on none): never larger, never beyond an edge, so that title bar and status bar show.
QRect ImBildschirm(QRect aussen)
{
    const QScreen* bildschirm = QGuiApplication::screenAt(aussen.center());
    if (bildschirm == nullptr)
        bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr)
        return aussen;
    const QRect frei = bildschirm->availableGeometry();
    aussen.setSize(aussen.size().boundedTo(frei.size()));
    aussen.moveLeft(std::clamp(aussen.left(), frei.left(), frei.right() + 1 - aussen.width()));
    aussen.moveTop(std::clamp(aussen.top(), frei.top(), frei.bottom() + 1 - aussen.height()));
    return aussen;
}

// The outer frame a window was given, held until the window manager has framed the window: only
// then are the frame's widths known and the window's own size can be set so that the frame has
// the size it had. On the first show the frame is not there yet under X11 (the manager reparents
// the window after it is mapped), so taking it off there took off nothing, and the window grew by
// its frame at every start.
class Rahmenwaechter : public QObject {
public:
    Rahmenwaechter(QWidget& window, QRect aussen, bool platz)
        : QObject(&window), window_(window), aussen_(aussen), innen_(window.size()), platz_(platz)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest:
            break;
        default:
            return false;
        }
        if (!window_.isVisible() || window_.frameGeometry().size() == window_.geometry().size())
            return false;
        // Resized in between (by the user or the program): that size stays.
        if (window_.size() == innen_)
            Anwenden(window_, ImBildschirm(platz_ ? aussen_ : QRect(window_.frameGeometry().topLeft(), aussen_.size())), true);
        window_.removeEventFilter(this);
        deleteLater();
        return false;
    }

    // Sets the window so that its frame is `aussen` (its size alone without `platz`), as far as
    // the frame is known now.
    static void Anwenden(QWidget& window, QRect aussen, bool platz)
    {
        const QMargins rand = Rand(window);
        window.resize(aussen.size().shrunkBy(rand).expandedTo(QSize(1, 1)));
        if (platz)
            window.move(aussen.topLeft());
    }

    static QMargins Rand(const QWidget& window)
    {
        const QRect a = window.frameGeometry();
        const QRect i = window.geometry();
        return {i.left() - a.left(), i.top() - a.top(), a.right() - i.right(), a.bottom() - i.bottom()};
    }

private:
    QWidget& window_;
    QRect aussen_;
    QSize innen_;
    bool platz_;
};

}  // namespace

QRect Daneben(QSize rahmen, QRect arbeit, QRect eingaben, QRect frei, int mindestBreite)
{
    const QSize groesse = rahmen.boundedTo(frei.size());
    const int mindest = std::min(mindestBreite, groesse.width());
    const int y = std::clamp(arbeit.top(), frei.top(), frei.bottom() + 1 - groesse.height());
    // The screen's room right or left of a rectangle.
    const auto raum = [&frei](QRect r, bool rechts) {
        return std::max(rechts ? frei.right() - r.right() : r.left() - frei.left(), 0);
    };
    // Beside the whole work, close to it, as wide as the room there allows.
    const bool rechts = raum(arbeit, true) >= raum(arbeit, false);
    if (const int r = raum(arbeit, rechts); r >= mindest) {
        const int breite = std::min(r, groesse.width());
        return {rechts ? arbeit.right() + 1 : arbeit.left() - breite, y, breite, groesse.height()};
    }
    // Beside the input boxes: over the tree or the captions, at the screen's edge, so that as much
    // of the mask shows as the window's width allows; at its least width where the room is
    // narrower.
    const QRect meiden = eingaben.isValid() ? eingaben : arbeit;
    const bool eRechts = raum(meiden, true) >= raum(meiden, false);
    const int breite = std::clamp(raum(meiden, eRechts), mindest, groesse.width());
    return {eRechts ? frei.right() + 1 - breite : frei.left(), y, breite, groesse.height()};
}

QRect Zentriert(QSize rahmen, QRect ueber, QRect frei)
{
    const QSize groesse = rahmen.boundedTo(frei.size());
    QRect r(QPoint(0, 0), groesse);
    r.moveCenter(ueber.center());
    r.moveLeft(std::clamp(r.left(), frei.left(), frei.right() + 1 - groesse.width()));
    r.moveTop(std::clamp(r.top(), frei.top(), frei.bottom() + 1 - groesse.height()));
    return r;
}

QRect Arbeitsbereich(const QWidget& window)
{
    if (const auto* arbeit = dynamic_cast<const Arbeitsfenster*>(&window))
        return arbeit->Arbeitsbereich();
    return window.frameGeometry();
}

QRect Eingabebereich(const QWidget& window)
{
    if (const auto* arbeit = dynamic_cast<const Arbeitsfenster*>(&window))
        return arbeit->Eingabebereich();
    return Arbeitsbereich(window);
}

namespace {

// The frame a window will get: its own once the window manager framed it, else the one the
// window manager gave the window it opens from.
QMargins Rahmenrand(const QWidget& window, const QWidget& andere)
{
    if (window.isVisible() && window.frameGeometry().size() != window.geometry().size())
        return Rahmenwaechter::Rand(window);
    return Rahmenwaechter::Rand(*andere.window());
}

QRect FreiUm(QRect wo)
{
    const QScreen* bildschirm = QGuiApplication::screenAt(wo.center());
    if (bildschirm == nullptr)
        bildschirm = QGuiApplication::primaryScreen();
    return bildschirm != nullptr ? bildschirm->availableGeometry() : wo;
}

// Sets the window so that its frame stands at `ziel`, and once the window manager framed it,
// sets it again with the frame it really has, within the screen.
void Oeffnen(QWidget& window, QRect ziel, QMargins rand)
{
    window.resize(ziel.size().shrunkBy(rand).expandedTo(QSize(1, 1)));
    window.move(ziel.topLeft());
    if (!window.isVisible())
        window.installEventFilter(new Rahmenwaechter(window, QRect(ziel.topLeft(), window.size().grownBy(rand)), true));
}

}  // namespace

void NebenOeffnen(QWidget& window, const QWidget& neben, int mindestBreite)
{
    const QMargins rand = Rahmenrand(window, neben);
    const QRect arbeit = Arbeitsbereich(neben);
    const QRect ziel = Daneben(window.size().grownBy(rand), arbeit, Eingabebereich(neben), FreiUm(arbeit),
                               mindestBreite + rand.left() + rand.right());
    Oeffnen(window, ziel, rand);
}

void UeberOeffnen(QWidget& window, const QWidget& ueber)
{
    const QMargins rand = Rahmenrand(window, ueber);
    const QRect aussen = ueber.window()->frameGeometry();
    Oeffnen(window, Zentriert(window.size().grownBy(rand), aussen, FreiUm(aussen)), rand);
}

QWidget* Besitzer(QWidget* sonst)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    return sonst;
}

QRect Twips(int left, int top, int width, int height)
{
    return {left / kTwipsProPixel, top / kTwipsProPixel, width / kTwipsProPixel, height / kTwipsProPixel};
}

void SaveWindowPos(const QWidget& window)
{
    const QRect r = window.frameGeometry();
    Speichern(window, "WindowPos", r.left(), r.top());
}

void SaveWindowSize(const QWidget& window)
{
    const QRect r = window.frameGeometry();
    Speichern(window, "WindowSize", r.width(), r.height());
}

void RestoreWindowPos(QWidget& window)
{
    const auto [links, oben] = Lesen(window, "WindowPos");
    QPoint ziel(Pixel(links), Pixel(oben));
    // A place saved on a screen that is gone would put the window out of sight: such a window
    // comes back at the top left of the primary screen instead.
    const QRect rahmen(ziel, window.frameGeometry().size());
    bool sichtbar = false;
    for (const QScreen* s : QGuiApplication::screens())
        sichtbar = sichtbar || s->availableGeometry().intersects(rahmen);
    if (!sichtbar && QGuiApplication::primaryScreen() != nullptr)
        ziel = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    window.move(ziel);
}

void RestoreWindowSize(QWidget& window)
{
    const auto [breite, hoehe] = Lesen(window, "WindowSize");
    const QSize aussen(Pixel(breite), Pixel(hoehe));
    // The stored size is the outer frame; the window's own size lies inside it.
    const QSize rand = window.frameGeometry().size() - window.geometry().size();
    window.resize(aussen - rand);
}

bool PlatzWiederherstellen(QWidget& window)
{
    // The frame as it is, or as it would be without a frame while the window is not framed yet.
    const bool gerahmt = window.isVisible() && window.frameGeometry().size() != window.geometry().size();
    QRect aussen = gerahmt ? window.frameGeometry() : QRect(window.pos(), window.size());
    // A window without a stored place is placed by the window manager, within the screen.
    bool platz = window.isVisible();
    bool gespeichert = false;
    try {
        RestoreWindowPos(window);
        aussen.moveTopLeft(window.frameGeometry().topLeft());
        platz = true;
        gespeichert = true;
    } catch (const vb::VbError&) {
    }
    try {
        const auto [breite, hoehe] = Lesen(window, "WindowSize");
        aussen.setSize(QSize(Pixel(breite), Pixel(hoehe)));
    } catch (const vb::VbError&) {
    }
    // The screen's available area is what a window manager leaves free of its panels: it is
    // kept once the manager frames the window.
    if (gerahmt)
        aussen = ImBildschirm(aussen);
    Rahmenwaechter::Anwenden(window, aussen, platz);
    if (!gerahmt)
        window.installEventFilter(new Rahmenwaechter(window, aussen, platz));
    return gespeichert;
}

void PlatzSpeichern(const QWidget& window)
{
    SaveWindowPos(window);
    SaveWindowSize(window);
}

}  // namespace modFenster
