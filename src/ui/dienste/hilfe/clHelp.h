#pragma once
// The one way the program opens its help: a help window that shows the page of a help number
// from the program folder's html/ folder, found through the context-help map.

#include <QPointer>
#include <QString>

class QLineEdit;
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

    // Shows the topic of help number dwData (HH_HELP_CONTEXT), the contents (HH_DISPLAY_TOPIC,
    // HH_DISPLAY_TOC), the index of all pages (HH_DISPLAY_INDEX) or the search page
    // (HH_DISPLAY_SEARCH) in the one help window, owned by hParent's window (or no window). A
    // number without a page of its own shows the contents. True when a page is shown.
    bool RH_ShowHelp(QWidget* hParent, int uCommand, int dwData);

    // Shows a page of the help folder by its file name; false when the folder lacks it.
    bool SeiteZeigen(QWidget* hParent, const QString& datei);

    // The search: the pages that hold every word of suchtext, listed in the help window.
    void Suchen(const QString& suchtext);
    QLineEdit* Suchfeld() const;

    // The help window and its page; nullptr before the first help was shown.
    QWidget* Fenster() const;
    QTextBrowser* Browser() const;

private:
    QString Ordner() const;
    // The help window, made on first use; its search row shows only on the search page.
    QTextBrowser* Browser(QWidget* hParent, bool suche);

    QString mstrHelpFile;
    QPointer<QTextBrowser> browser_;
    QPointer<QWidget> suchzeile_;
    QPointer<QLineEdit> suchfeld_;
};

namespace modVonPallik {
// How to use the help: the page "hilfezurhilfe.htm" in the help window.
void ShowHelpOnHelp();
// The help's search page, for the windows' "&Suchen".
void ShowHelpSearch();
}  // namespace modVonPallik

namespace modMain {
// The help object of the running program.
clHelp& Help();
}  // namespace modMain
