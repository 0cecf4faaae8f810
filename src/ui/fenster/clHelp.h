#pragma once
// The one way the program opens its help: a help window that shows the page of a help number
// from the program folder's html/ folder, found through the context-help map.

#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

class clHelp {
public:
    // The commands of the help engine the program has always named.
    static constexpr int HH_DISPLAY_TOPIC = 0;
    static constexpr int HH_DISPLAY_TOC = 1;
    static constexpr int HH_DISPLAY_INDEX = 2;
    static constexpr int HH_DISPLAY_SEARCH = 3;
    static constexpr int HH_HELP_CONTEXT = 15;
    static constexpr int HELP_CONTEXT = 1;
    // The topic of the tax-law explanations: the help's contents.
    static constexpr int kErlaeuterungen = 8000;

    // The folder of the help pages.
    void InitHelp(const QString& pstrHelpfolder);
    QString HelpFolder() const { return mstrHelpFile; }

    // Shows the topic of help number dwData (HH_HELP_CONTEXT) or the contents
    // (HH_DISPLAY_TOPIC, HH_DISPLAY_TOC) in the one help window, owned by hParent's window (or no
    // window). A number without a page of its own shows the contents. True when a page is shown.
    bool RH_ShowHelp(QWidget* hParent, int uCommand, int dwData);

    // The help window and its page; nullptr before the first help was shown.
    QWidget* Fenster() const;
    QTextBrowser* Browser() const { return browser_; }

private:
    QString mstrHelpFile;
    QPointer<QTextBrowser> browser_;
};

namespace modMain {
// The help object of the running program.
clHelp& Help();
}  // namespace modMain
