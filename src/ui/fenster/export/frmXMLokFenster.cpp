#include "frmXMLokFenster.h"

#include "Prompt.h"
#include "modFenster.h"
#include "modUpdate.h"
#include "modXML.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace frmXMLok {

namespace {

// The design's sizes: the window's font, and the larger one of the labels and the send button.
constexpr double kSchrift = 8.25;
constexpr double kGrosseSchrift = 9.75;

QLabel* Bild(QWidget* parent, const char* name, const char* datei, const QRect& platz)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(QIcon(QString::fromLatin1(datei)).pixmap(32, 32));
    l->setGeometry(platz);
    return l;
}

QLabel* Text(QWidget* parent, const char* name, const QString& text, const QRect& platz, bool gross, bool fett = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(platz.height() > 20);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(platz);
    if (gross) {
        QFont f = l->font();
        f.setPointSizeF(kGrosseSchrift);
        f.setBold(fett);
        l->setFont(f);
    }
    return l;
}

QPushButton* Knopf(QWidget* parent, const char* name, const QString& text, const QRect& platz)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(platz);
    return b;
}

void LinkAussehen(QLabel* link, bool aktiv)
{
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, aktiv ? QColor(0, 0, 255) : QColor(Qt::black));
    link->setPalette(p);
    if (aktiv)
        link->setCursor(Qt::PointingHandCursor);
    else
        link->unsetCursor();
}

}  // namespace

Fenster::Fenster(Senden senden, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , IstOffline(&modUpdate::IsOffline)
    , senden_(std::move(senden))
{
    using modFenster::Twips;
    setObjectName(QStringLiteral("frmXMLok"));
    setWindowTitle(QString::fromUtf8(kTitel));
    setFixedSize(Twips(0, 0, 5235, 4560).size());
    QFont schrift = font();
    schrift.setPointSizeF(kSchrift);
    setFont(schrift);

    Image1 = Bild(this, "Image1", ":/bilder/haken.svg", Twips(120, 315, 480, 480));
    Label1 = Text(this, "Label1", QStringLiteral("Die FinanzOnline-Datei wurde erfolgreich erzeugt und geschrieben."),
                  Twips(720, 255, 4335, 600), true);
    Label4 = Text(this, "Label4", QStringLiteral("Überprüfung der erstellten Datei:"), Twips(720, 960, 4335, 1005), true);
    Image2 = Bild(this, "Image2", ":/bilder/pfeil_blau.svg", Twips(60, 1200, 480, 480));
    Image3 = Bild(this, "Image3", ":/bilder/haken.svg", Twips(60, 1200, 480, 480));
    Image3->hide();
    cmdViewXML = Knopf(this, "cmdViewXML", QStringLiteral("&erstellte Datei öffnen"), Twips(960, 1440, 1815, 375));
    cmdUeberspringen = Knopf(this, "cmdUeberspringen", QStringLiteral("ü&berspringen"), Twips(2880, 1440, 1815, 375));
    Label2 = Text(this, "Label2", QStringLiteral("Zur Übermittlung der Datei:"), Twips(720, 2160, 4335, 720), true);
    Label3 = Text(this, "Label3", Startseite(), Twips(1320, 2520, 3015, 255), true, true);
    // An address longer than the design's gets the room up to the window's edge.
    Label3->resize(std::clamp(Label3->sizeHint().width(), Label3->width(), width() - Label3->x() - 4), Label3->height());
    Label3->installEventFilter(this);
    lblOder = Text(this, "lblOder", QStringLiteral("oder"), Twips(2715, 3000, 345, 195), false);
    lblOder->adjustSize();
    Image4 = Bild(this, "Image4", ":/bilder/pfeil_gruen.svg", Twips(60, 3420, 480, 480));
    Image4->hide();
    cmdWebservice = Knopf(this, "cmdWebservice", QStringLiteral("Sofort mit &Webservice übermitteln"),
                          Twips(840, 3480, 4095, 375));
    QFont f = cmdWebservice->font();
    f.setPointSizeF(kGrosseSchrift);
    f.setBold(true);
    cmdWebservice->setFont(f);
    cmdWebservice->setEnabled(false);
    cmdClose = Knopf(this, "cmdClose", QStringLiteral("&Schließen"), Twips(2160, 4080, 1455, 375));
    cmdClose->setEnabled(false);
    // The design's tab order: open, skip, close, send.
    setTabOrder(cmdViewXML, cmdUeberspringen);
    setTabOrder(cmdUeberspringen, cmdClose);
    setTabOrder(cmdClose, cmdWebservice);
    // The link looks inactive during step 1.
    LinkAussehen(Label3, false);

    connect(cmdViewXML, &QPushButton::clicked, this, &Fenster::cmdViewXML_Click);
    connect(cmdUeberspringen, &QPushButton::clicked, this, &Fenster::cmdUeberspringen_Click);
    connect(cmdWebservice, &QPushButton::clicked, this, &Fenster::cmdWebservice_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void Fenster::Zeigen(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode)
{
    datei_ = v_strFilename;
    formular_ = v_intFormular;
    periode_ = v_strPeriode;
    QString grund;
    sendbar_ = Sendbar(datei_, formular_, grund);
    cmdWebservice->setToolTip(grund);
    cmdViewXML->setFocus();
    exec();
    datei_.clear();
}

bool Fenster::Uebermitteln() const
{
    return cmdClose->isEnabled();
}

void Fenster::cmdViewXML_Click()
{
    // A file the desktop could not open was not checked: no check marks at step 1.
    Schritt2(modXML::ZeigeImBrowser(datei_));
}

void Fenster::cmdUeberspringen_Click()
{
    Schritt2(false);
}

void Fenster::Schritt2(bool geoeffnet)
{
    Image2->move(Image2->x(), modFenster::Twips(0, 2280, 0, 0).y());
    LinkAussehen(Label3, true);
    if (geoeffnet)
        Image3->show();
    // A file the web service would not take (its form, or a file that fails its schema) cannot
    // be sent: the button stays disabled and says why.
    cmdWebservice->setEnabled(sendbar_);
    Image4->setVisible(sendbar_);
    cmdClose->setEnabled(true);
    if (sendbar_)
        cmdWebservice->setFocus();
    else
        cmdClose->setFocus();
}

void Fenster::Label3_Click()
{
    // The connection is asked first, also in step 1, where the link does nothing else.
    if (IstOffline && IstOffline()) {
        vb::MsgBox(QStringLiteral("Es besteht keine Internetverbindung.\r\n\r\nBitte stellen Sie eine "
                                  "Verbindung her und probieren Sie es nochmals."),
                   prompt::vbOKOnly | prompt::vbInformation);
        return;
    }
    if (!Uebermitteln())
        return;
    QString meldung;
    if (!StartseiteGueltig(Label3->text(), meldung)) {
        vb::MsgBox(meldung, prompt::vbOKOnly | prompt::vbExclamation);
        return;
    }
    // Whether the desktop found a browser is not reported, as the user sees it.
    QDesktopServices::openUrl(QUrl(Label3->text()));
}

void Fenster::cmdWebservice_Click()
{
    // The dialog stays as it is after the upload: the user may send again, open the portal or
    // close.
    if (senden_)
        senden_(datei_, formular_, periode_);
}

bool Fenster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(event);
        if (maus->button() == Qt::LeftButton && Label3->rect().contains(maus->position().toPoint()))
            Label3_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Fenster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Fenster::closeEvent(QCloseEvent* event)
{
    // Only in step 2, where "&Schließen" is enabled, may the window go.
    if (!Uebermitteln()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FensterInstallieren(Fenster::Senden senden)
{
    SetzeAnzeige([senden](const QString& datei, long formular, const QString& periode) {
        Fenster fenster(senden, modFenster::Besitzer());
        fenster.Zeigen(datei, formular, periode);
    });
}

}  // namespace frmXMLok
