#pragma once
// The tests' answers to the prompt service: a script of answers given in order, and a record of
// every prompt asked. It lives with the tests so that the shipped programs carry none of it.

#include "Prompt.h"

namespace prompt {

// Answers prompts from a script. Every prompt is recorded; a prompt with no scripted answer
// left takes the default answer (and is recorded as unscripted).
class ScriptedPrompt : public PromptService {
public:
    struct Asked {
        QString kind;   // "MsgBox", "InputBox", "OpenFile", "SaveFile"
        QString text;
        QString title;
        int style = 0;
        bool scripted = false;
        QString folder;      // a file chooser's starting folder
        QString suggested;   // the name a save chooser proposes, an input box's default text
    };

    void AnswerMsgBox(int answer) { msgAnswers_.append(answer); }
    void AnswerInput(std::optional<QString> text) { inputAnswers_.append(std::move(text)); }
    void AnswerFile(const QString& path) { fileAnswers_.append(path); }

    const QList<Asked>& asked() const { return asked_; }
    int count(const QString& kind) const;
    void clear();

    int MsgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> InputBox(const QString& text, const QString& title,
                                    const QString& defaultText) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& folder, const QString& filter,
                         const QString& suggestedName) override;

private:
    QList<int> msgAnswers_;
    QList<std::optional<QString>> inputAnswers_;
    QList<QString> fileAnswers_;
    QList<Asked> asked_;
};

}  // namespace prompt
