#include "ctrlMSIE.h"

#include "modDaten.h"
#include "modMain.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

namespace {

// The toolbar's buttons in order: key, caption, tooltip.
struct Knopfzeile {
    const char* key;
    const char* caption;
    const char* tooltip;
};
const Knopfzeile kKnoepfe[] = {
    {"Back", "Zurück", "Zurück"},     {"Forward", "Vor", "Vorwärts"},        {"Stop", "Stop", "Abbrechen"},
    {"Reload", "Laden", "Aktualisieren"}, {"Home", "Start", "Startseite"},
};

// The pictures of the buttons by key. A picture whose key names no button stays unused.
struct Bild {
    const char* key;
    const char* datei;
};
const Bild kImageList1[] = {
    {"Back", ":/icons/zurueck.svg"}, {"Forward", ":/icons/vor.svg"},     {"Stop", ":/browser/stop.svg"},
    {"Reload", ":/browser/laden.svg"}, {"Home", ":/browser/start.svg"},
};

// The left edge of the address box: right of the buttons, as the window was laid out.
constexpr int kAdresseAbstand = 4;

void Protokolliere(const QString& wo, const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ctrlMSIE.") + wo + QStringLiteral(": ") + text);
}

bool IstSeite(const QFileInfo& info)
{
    const QString endung = info.suffix().toLower();
    return info.isFile() && (endung == QLatin1String("htm") || endung == QLatin1String("html") ||
                             endung == QLatin1String("txt"));
}

}  // namespace

ctrlMSIE::ctrlMSIE(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctrlMSIE"));
    Toolbar1_ = new QToolBar(this);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1_->setIconSize(QSize(20, 20));
    for (const Knopfzeile& k : kKnoepfe) {
        QAction* a = Toolbar1_->addAction(QString::fromUtf8(k.caption));
        a->setObjectName(QString::fromLatin1(k.key));
        a->setToolTip(QString::fromUtf8(k.tooltip));
        const QString key = a->objectName();
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    Toolbar1_->adjustSize();

    txtInput_ = new QComboBox(this);
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    txtInput_->setEditable(true);
    // The list grows by the Enter handler alone, which also adds an address that is listed.
    txtInput_->setInsertPolicy(QComboBox::NoInsert);
    txtInput_->setDuplicatesEnabled(true);
    txtInput_->lineEdit()->installEventFilter(this);
    connect(txtInput_, &QComboBox::activated, this, [this](int) { txtInput_Click(); });

    WebBrowser1_ = new QTextBrowser(this);
    WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    // Every link passes through Navigiere, which decides where it leads.
    WebBrowser1_->setOpenLinks(false);
    WebBrowser1_->setOpenExternalLinks(false);
    WebBrowser1_->viewport()->installEventFilter(this);
    connect(WebBrowser1_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        QString adresse = anker_;
        anker_.clear();
        if (adresse.isEmpty())
            adresse = WebBrowser1_->textCursor().charFormat().anchorHref();
        Navigiere(adresse.isEmpty() ? url.toString() : adresse);
    });
    // The signal comes before source() gives the new address: its argument is the location.
    connect(WebBrowser1_, &QTextBrowser::sourceChanged, this, &ctrlMSIE::WebBrowser1_NavigateComplete2);
    connect(WebBrowser1_, &QTextBrowser::highlighted, this,
            [this](const QUrl& url) { WebBrowser1_StatusTextChange(url.toString()); });

    // The log of the content update lies under the page and shows while the page is hidden.
    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->hide();
    WebBrowser1_->raise();

    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setSizeGripEnabled(false);

    UserControl_Initialize();
}

QAction* ctrlMSIE::Knopf(const QString& key) const
{
    return Toolbar1_->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

QString ctrlMSIE::HomeDatei()
{
    return QDir(modMain::ProgramFolder()).filePath(QStringLiteral("html/home.html"));
}

QUrl ctrlMSIE::HomeAdresse()
{
    return QUrl::fromLocalFile(HomeDatei());
}

bool ctrlMSIE::ExternErlaubt(const QUrl& url)
{
    if (!url.isValid() || !url.userInfo().isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("ftp")) &&
           !url.host().isEmpty();
}

void ctrlMSIE::SetzeOeffner(Oeffner oeffner)
{
    oeffner_ = std::move(oeffner);
}

void ctrlMSIE::UserControl_Initialize()
{
    // A home page lost to a failed content update comes back from its backup.
    const QString home = HomeDatei();
    if (!QFileInfo::exists(home) && QFileInfo::exists(home + QLatin1Char('~')) &&
        !QFile::copy(home + QLatin1Char('~'), home))
        Protokolliere(QStringLiteral("UserControl_Initialize"), QStringLiteral("backup not copied: ") + home);
    if (QFileInfo(home).isFile())
        SeiteOeffnen(HomeAdresse());
    else
        Protokolliere(QStringLiteral("UserControl_Initialize"), QStringLiteral("start page missing: ") + home);

    for (const Bild& b : kImageList1)
        if (QAction* knopf = Knopf(QString::fromLatin1(b.key)))
            knopf->setIcon(QIcon(QString::fromLatin1(b.datei)));
}

void ctrlMSIE::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

void ctrlMSIE::UserControl_Resize()
{
    const int h = Toolbar1_->sizeHint().height();
    const int s = StatusBar1_->sizeHint().height();
    const int W = width();
    const int H = height();
    Toolbar1_->setGeometry(0, 0, Toolbar1_->sizeHint().width(), h);
    // Too small for toolbar and status bar together: the page keeps its last valid size.
    if (H - h - s >= 0) {
        WebBrowser1_->setGeometry(0, h, W, H - h - s);
        Text1_->setGeometry(0, h, W, H - h - s);
    }
    const int links = Toolbar1_->sizeHint().width() + kAdresseAbstand;
    const int boxHoehe = txtInput_->sizeHint().height();
    if (W - links >= 0)
        txtInput_->setGeometry(links, std::max(0, (h - boxHoehe) / 2), W - links, boxHoehe);
    StatusBar1_->setGeometry(0, std::max(0, H - s), W, s);
}

void ctrlMSIE::Toolbar1_ButtonClick(const QString& key)
{
    // What the page cannot do (back without history) does nothing.
    if (key == QLatin1String("Back")) {
        if (WebBrowser1_->isBackwardAvailable())
            WebBrowser1_->backward();
    } else if (key == QLatin1String("Forward")) {
        if (WebBrowser1_->isForwardAvailable())
            WebBrowser1_->forward();
    } else if (key == QLatin1String("Reload")) {
        if (!WebBrowser1_->source().isEmpty())
            WebBrowser1_->reload();
    } else if (key == QLatin1String("Home")) {
        Navigiere(HomeAdresse().toString());
    }
    // "Stop": local pages load at once; there is never a transfer to stop.
}

void ctrlMSIE::txtInput_Click()
{
    const QString text = txtInput_->currentText();
    if (!text.isEmpty())
        Navigiere(text);
}

void ctrlMSIE::txtInput_GotFocus()
{
    txtInput_->lineEdit()->selectAll();
}

void ctrlMSIE::txtInput_KeyDown(int KeyCode, int /*Shift*/)
{
    if (KeyCode != 13)
        return;
    const QString getippt = txtInput_->currentText();
    mstrURL_ = getippt;
    QString box = mstrURL_;
    if (!mstrURL_.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !mstrURL_.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive) &&
        !mstrURL_.startsWith(QLatin1String("file:///")))
        box = QStringLiteral("http://") + mstrURL_;
    txtInput_->setEditText(box);
    // An address without its scheme goes where the box then says, never elsewhere as typed.
    if (!getippt.isEmpty())
        Navigiere(box);
    txtInput_->addItem(box);
    txtInput_->lineEdit()->selectAll();
}

void ctrlMSIE::WebBrowser1_NavigateComplete2(const QUrl& URL)
{
    txtInput_->setEditText(URL.toString());
    txtInput_->lineEdit()->selectAll();
}

void ctrlMSIE::WebBrowser1_StatusTextChange(const QString& Text)
{
    StatusBar1_->showMessage(Text);
}

void ctrlMSIE::Navigiere(const QString& adresse)
{
    bool cancel = false;
    WebBrowser1_BeforeNavigate2(adresse, cancel);
    if (cancel)
        return;
    const QUrl url(adresse);
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("ftp") ||
        schema == QLatin1String("mailto")) {
        Extern(url);
        return;
    }
    // Links are relative to the page that shows them.
    const QUrl ziel = url.isRelative() ? WebBrowser1_->source().resolved(url) : url;
    if (ziel.isLocalFile())
        SeiteOeffnen(ziel);
}

void ctrlMSIE::SeiteOeffnen(const QUrl& url)
{
    // Only pages: any other local file is left alone rather than handed to some program.
    const QUrl ohneAnker = url.adjusted(QUrl::RemoveFragment);
    if (!IstSeite(QFileInfo(ohneAnker.toLocalFile())))
        return;
    WebBrowser1_->setSource(url);
}

void ctrlMSIE::Extern(const QUrl& url)
{
    if (!ExternErlaubt(url))
        return;
    if (oeffner_)
        oeffner_(url);
    else
        QDesktopServices::openUrl(url);
}

bool ctrlMSIE::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == WebBrowser1_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        anker_ = WebBrowser1_->anchorAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (objekt == txtInput_->lineEdit()) {
        if (e->type() == QEvent::KeyPress) {
            auto* taste = static_cast<QKeyEvent*>(e);
            if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
                txtInput_KeyDown(13, (taste->modifiers().toInt() >> 25) & 7);
                return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            txtInput_GotFocus();
        }
    }
    return QWidget::eventFilter(objekt, e);
}
