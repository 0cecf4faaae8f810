#pragma once
// The starter's own message boxes. The starter runs while the program is closed and links none of
// its windows, so it answers the prompt service itself: the message box the program shows too
// (Meldungsbox.h), nothing else (it asks for no text and no file).

#include "Prompt.h"

namespace updater {

class StarterMeldungen : public prompt::PromptService {
public:
    int MsgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override { return QString(); }
};

}  // namespace updater
