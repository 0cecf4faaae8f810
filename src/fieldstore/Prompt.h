#pragma once
// The one way the model reaches the user: message boxes, input boxes and file choosers. The
// windows install a service built on Qt dialogs; tests install one with the answers they expect
// to give (tests/support/ScriptedPrompt.h, which the shipped programs do not link). Without
// either, prompts go to standard error and take the default answer, so command-line tools
// never block.

#include <QList>
#include <QString>
#include <optional>

namespace prompt {

// Buttons, icons and default button of a message box, and its answers, with the numbers the
// program's procedures were written against.
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum Answer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The answers a style offers, in button order, and the one its default button gives.
QList<int> Buttons(int style);
int DefaultAnswer(int style);

class PromptService {
public:
    virtual ~PromptService() = default;
    virtual int MsgBox(const QString& text, int style, const QString& title) = 0;
    // Nothing when the user cancels.
    virtual std::optional<QString> InputBox(const QString& text, const QString& title,
                                            const QString& defaultText) = 0;
    // Filters are written "Mandanten (*.qdr)|*.qdr|Alle Dateien (*.*)|*.*". "" when cancelled.
    virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& title, const QString& folder, const QString& filter,
                                 const QString& suggestedName) = 0;
};

PromptService& Current();
// Installs a service; nullptr restores the console service. The caller keeps ownership.
void Install(PromptService* service);

// Installs a service for the lifetime of a scope.
class ScopedPrompt {
public:
    explicit ScopedPrompt(PromptService& service) { Install(&service); }
    ~ScopedPrompt() { Install(nullptr); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;
};

}  // namespace prompt

namespace vb {
int MsgBox(const QString& text, int style = prompt::vbOKOnly, const QString& title = QString());
// The text entered, "" when cancelled.
QString InputBox(const QString& text, const QString& title = QString(), const QString& defaultText = QString());
}  // namespace vb
