/*
 * Maps a message-box style to its buttons and default answer, and routes vb::MsgBox and
 * vb::InputBox through the installed PromptService. When none is installed, a console service
 * prints to stderr and answers with the default button or the default text. Install(nullptr) goes
 * back to the console.
 */
#include "Prompt.h"

#include <cstdio>

namespace prompt {

QList<int> Buttons(int style)
{
    // The low three bits choose the button set; any value not listed gives OK alone.
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int DefaultAnswer(int style)
{
    const QList<int> buttons = Buttons(style);
    // Bits 8 to 11 give the default button's position: 0x100 picks the second button, so vbYesNo
    // with 0x100 answers vbNo. A position past the set falls back to the first button.
    const int index = (style & 0xF00) / 256;
    return buttons.value(index, buttons.front());
}

namespace {

class ConsolePrompt : public PromptService {
public:
    int MsgBox(const QString& text, int style, const QString& title) override
    {
        std::fprintf(stderr, "%s%s%s\n", qPrintable(title), title.isEmpty() ? "" : ": ", qPrintable(text));
        return DefaultAnswer(style);
    }
    std::optional<QString> InputBox(const QString& text, const QString&, const QString& defaultText) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return defaultText;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }
};

ConsolePrompt g_console;
PromptService* g_current = nullptr;

}  // namespace

PromptService& Current()
{
    return g_current ? *g_current : static_cast<PromptService&>(g_console);
}

void Install(PromptService* service)
{
    g_current = service;
}

}  // namespace prompt

namespace vb {

int MsgBox(const QString& text, int style, const QString& title)
{
    // An empty title is replaced by the program's fixed title before the service sees it.
    return prompt::Current().MsgBox(text, style, title.isEmpty() ? QStringLiteral("Pellinor 2015") : title);
}

QString InputBox(const QString& text, const QString& title, const QString& defaultText)
{
    // An InputBox that returns no value becomes an empty string, so callers cannot tell a cancel
    // from an empty answer.
    return prompt::Current()
        .InputBox(text, title.isEmpty() ? QStringLiteral("Pellinor 2015") : title, defaultText)
        .value_or(QString());
}

}  // namespace vb
