#pragma once
// Message boxes, input boxes and file choosers as Qt dialogs.

#include "Prompt.h"

class QMessageBox;
class QWidget;

class QtPrompt : public prompt::PromptService {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    int MsgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> InputBox(const QString& text, const QString& title,
                                    const QString& defaultText) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& folder, const QString& filter,
                         const QString& suggestedName) override;

    // "Mandanten (*.qdr)|*.qdr|Alle Dateien (*.*)|*.*" → "Mandanten (*.qdr);;Alle Dateien (*.*)"
    static QString QtFilter(const QString& filter);
    // A chosen name without extension gets the one of the filter's first pattern
    // ("Kunde" with "*.qdr|*.qdr" gives "Kunde.qdr").
    static QString MitEndung(const QString& path, const QString& filter);

    // The width a window needs for its title in a window manager's title bar.
    static int TitelBreite(const QWidget& box, const QString& title);

private:
    static void TitelPlatz(QMessageBox& box, const QString& title);
    // The owner of the next dialog: the modal or active window, else the window given.
    QWidget* Eltern() const;

    QWidget* parent_;
};

// Loads Qt's German translations, so that standard buttons read "Ja", "Nein", "Abbrechen".
void InstallGermanTranslations();
