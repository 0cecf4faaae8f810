#include "modFenster.h"

#include "Conversion.h"
#include "Settings.h"
#include "VbError.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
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

// Sets the outer size of a window at its first show, when its frame is known; then it goes.
class RahmenAbziehen : public QObject {
public:
    RahmenAbziehen(QWidget& window, QSize aussen) : QObject(&window), window_(window), aussen_(aussen) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            // Changed in between (by the user or the program): that size stays.
            if (window_.size() == aussen_)
                window_.resize(aussen_ - (window_.frameGeometry().size() - window_.geometry().size()));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QSize aussen_;
};

}  // namespace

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
    if (window.isVisible())
        return;
    // A window not shown yet has no frame: taken as its own size, the outer size grew by the
    // frame at every start. Once it shows, the frame is taken off.
    auto* korrektur = new RahmenAbziehen(window, aussen);
    window.installEventFilter(korrektur);
}

void PlatzWiederherstellen(QWidget& window)
{
    try {
        RestoreWindowPos(window);
    } catch (const vb::VbError&) {
    }
    try {
        RestoreWindowSize(window);
    } catch (const vb::VbError&) {
    }
}

void PlatzSpeichern(const QWidget& window)
{
    SaveWindowPos(window);
    SaveWindowSize(window);
}

}  // namespace modFenster
