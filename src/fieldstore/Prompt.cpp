#include "Prompt.h"

#include <cstdio>

namespace prompt {

QList<int> Buttons(int style)
{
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

int ScriptedPrompt::count(const QString& kind) const
{
    int n = 0;
    for (const auto& a : asked_)
        if (a.kind == kind)
            ++n;
    return n;
}

void ScriptedPrompt::clear()
{
    msgAnswers_.clear();
    inputAnswers_.clear();
    fileAnswers_.clear();
    asked_.clear();
}

int ScriptedPrompt::MsgBox(const QString& text, int style, const QString& title)
{
    const bool scripted = !msgAnswers_.isEmpty();
    asked_.append({QStringLiteral("MsgBox"), text, title, style, scripted, QString(), QString()});
    return scripted ? msgAnswers_.takeFirst() : DefaultAnswer(style);
}

std::optional<QString> ScriptedPrompt::InputBox(const QString& text, const QString& title,
                                                const QString& defaultText)
{
    const bool scripted = !inputAnswers_.isEmpty();
    asked_.append({QStringLiteral("InputBox"), text, title, 0, scripted, QString(), defaultText});
    return scripted ? inputAnswers_.takeFirst() : std::optional<QString>(defaultText);
}

QString ScriptedPrompt::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    const bool scripted = !fileAnswers_.isEmpty();
    asked_.append({QStringLiteral("OpenFile"), filter, title, 0, scripted, folder, QString()});
    return scripted ? fileAnswers_.takeFirst() : QString();
}

QString ScriptedPrompt::SaveFileName(const QString& title, const QString& folder, const QString& filter,
                                     const QString& suggestedName)
{
    const bool scripted = !fileAnswers_.isEmpty();
    asked_.append({QStringLiteral("SaveFile"), filter, title, 0, scripted, folder, suggestedName});
    return scripted ? fileAnswers_.takeFirst() : QString();
}

}  // namespace prompt

namespace vb {

int MsgBox(const QString& text, int style, const QString& title)
{
    return prompt::Current().MsgBox(text, style, title.isEmpty() ? QStringLiteral("Pellinor 2015") : title);
}

QString InputBox(const QString& text, const QString& title, const QString& defaultText)
{
    return prompt::Current()
        .InputBox(text, title.isEmpty() ? QStringLiteral("Pellinor 2015") : title, defaultText)
        .value_or(QString());
}

}  // namespace vb
