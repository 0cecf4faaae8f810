#pragma once
// The start page's small browser: a toolbar (back, forward, stop, reload, home), an address box,
// the page and a status bar. It shows the local pages of the program's html/ folder; addresses
// on the web (http, https, ftp) and e-mail links go to the desktop's browser, and only after
// they passed a check. The pseudo link "HTTP://<UPDATE>/" on the pages starts the content update
// of these pages, which logs into the box Text1 while the page is hidden.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QPlainTextEdit;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QAction;

namespace netz {
class HttpsVerbindung;
}
namespace seitenupdate {
class Neufassung;
}

// Where the content update may fetch from and whom it trusts. The program runs with the
// defaults; tests hand in their test authority and their key.
struct Inhaltsumgebung {
    QString caDatei;        // further authorities for the HTTPS core; "" the system's only
    QByteArray schluessel;  // empty: the key built into the program
    int zeitlimitMs = 30000;  // a transfer that stands still this long fails
};

class ctrlMSIE : public QWidget {
public:
    // Hands an address to the desktop's browser; true when it took it.
    using Oeffner = std::function<bool(const QUrl&)>;

    explicit ctrlMSIE(QWidget* parent = nullptr);

    // The constituent controls, for the host and for tests.
    QTextBrowser* WebBrowser1() const { return WebBrowser1_; }
    QPlainTextEdit* Text1() const { return Text1_; }
    QComboBox* txtInput() const { return txtInput_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    QStatusBar* StatusBar1() const { return StatusBar1_; }
    // The toolbar's button with the key ("Back", "Forward", "Stop", "Reload", "Home").
    QAction* Knopf(const QString& key) const;

    // The home page: html/home.html of the program folder, and its backup "home.html~".
    static QString HomeDatei();
    static QUrl HomeAdresse();

    // True for an address the desktop's browser may be given: http, https or ftp with a host,
    // or mailto with an addressee; nothing with credentials in it.
    static bool ExternErlaubt(const QUrl& url);

    // Replaces the desktop's browser (tests); nullptr restores it.
    void SetzeOeffner(Oeffner oeffner);
    void SetzeUmgebung(const Inhaltsumgebung& umgebung) { umgebung_ = umgebung; }

    // The handlers.
    void UserControl_Initialize();
    void UserControl_Resize();
    void Toolbar1_ButtonClick(const QString& key);
    void txtInput_Click();
    void txtInput_GotFocus();
    void txtInput_KeyDown(int KeyCode, int Shift);
    void WebBrowser1_NavigateComplete2(const QUrl& URL);
    void WebBrowser1_StatusTextChange(const QString& Text);
    // Called before every navigation; Cancel stops it.
    void WebBrowser1_BeforeNavigate2(const QString& URL, bool& Cancel);

    // Goes to an address: the pseudo link, a local page, or the desktop's browser.
    void Navigiere(const QString& adresse);

    // The address last confirmed with Enter in the address box.
    const QString& mstrURL() const { return mstrURL_; }
    // The content update's state and log (the text of Text1, lines ending in CR LF).
    bool mblnTransferDone() const { return mblnTransferDone_; }
    bool mblnTransferFailed() const { return mblnTransferFailed_; }
    const QString& Protokoll() const { return protokoll_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void SeiteOeffnen(const QUrl& url);
    void Extern(const QUrl& url);

    // The content update (ctrlMSIEUpdate.cpp). A Pruefer says what is wrong with a file that
    // arrived ("" for nothing); it may fetch more over the same connection.
    using Pruefer = std::function<QString(const QByteArray& daten, netz::HttpsVerbindung& verbindung,
                                          const QUrl& adresse)>;
    void InhaltAktualisieren();
    // One transfer with its log line; the file's path below html/ when it arrived and passed.
    std::optional<QString> DownloadHtmlFile(const QString& strServer, const QString& strRemoteFile,
                                            const QString& strLocalFile, const Pruefer& pruefe);
    void ProtokollAnhaengen(const QString& text);

    QTextBrowser* WebBrowser1_ = nullptr;
    QPlainTextEdit* Text1_ = nullptr;
    QComboBox* txtInput_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    QStatusBar* StatusBar1_ = nullptr;
    Oeffner oeffner_;
    Inhaltsumgebung umgebung_;
    // The link under the mouse when it was released: the address as the page writes it, which
    // a QUrl cannot hold for the pseudo link.
    QString anker_;
    QString mstrURL_;
    bool mblnTransferDone_ = false;
    bool mblnTransferFailed_ = false;
    QString protokoll_;
    // The copy of the page folder that a running update fills.
    seitenupdate::Neufassung* neu_ = nullptr;
};
