#pragma once
// Message boxes, input boxes and file choosers as Qt dialogs. The message box is the one the
// update starter shows too, with the loading of Qt's German texts (Meldungsbox.h).

#include "Meldungsbox.h"
#include "Prompt.h"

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

private:
    // The owner of the next dialog: the modal or active window, else the window given.
    QWidget* Eltern() const;

    QWidget* parent_;
};
