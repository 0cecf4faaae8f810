/*
 * Each prompt method first records what was asked and whether a scripted answer remained, then
 * takes the oldest queued answer of its kind, or a default when that queue is empty: the style's
 * default answer for a message box, the default text for an input box, an empty path for a file
 * chooser.
 */
#include "ScriptedPrompt.h"

namespace prompt {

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
    // Both choosers draw from the one file queue, so scripted paths are used in the order the
    // choosers open, whatever their kind; the record keeps the filter as its text.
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
