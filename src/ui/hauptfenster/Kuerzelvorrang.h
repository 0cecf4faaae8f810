#pragma once
// The program's menu shortcuts act wherever the focus is in the main window. A text box takes
// some of them for itself ("Strg+A" selects its text, so "S&teuererklärung anzeigen" did nothing
// while the cursor stood in a mask field, which is nearly always); the program's own keys come
// first, as in the original, where a text box had no such key. Keys that are no menu shortcut
// (copy, paste, the arrows) stay with the text box.

#include <QObject>
#include <QPointer>

class QMainWindow;

class Kuerzelvorrang : public QObject {
public:
    // Watches the application's key events for the window's widgets.
    explicit Kuerzelvorrang(QMainWindow& fenster);
    ~Kuerzelvorrang() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QMainWindow> fenster_;
};
