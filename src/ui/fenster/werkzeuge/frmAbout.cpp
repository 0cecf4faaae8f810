/*
 * Builds the about box in code and fills it anew on each Execute, reading its texts from files in
 * the program folder and a fresh system snapshot. The constructor installs the dialog as event
 * filter on the logo, both address labels and OK, and eventFilter turns their mouse events into
 * the Click and MouseDown handlers. Execute stores the address and mail texts in url_ and email_,
 * which the later clicks open, so a click before the first Execute opens an empty text.
 */
#include "frmAbout.h"

#include "Format.h"
#include "Prompt.h"
#include "Settings.h"
#include "clsBerechnung.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"
#include "modVonPallik.h"

#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A text of the program folder's about texts; "" and a log line when it cannot be read.
QString Text(const char* name)
{
    // Only a failed open is logged; a file that opens but reads short gives whatever was read.
    QFile f(modVonPallik::JoinPath(modMain::ProgramFolder(), QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly)) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmAbout.Execute: the text ") + QString::fromLatin1(name) +
                                    QStringLiteral(" cannot be read."));
        return QString();
    }
    // Trimming takes off a trailing line break, so a one-line file gives just its text.
    return QString::fromUtf8(f.readAll()).trimmed();
}

// A label styled as a link; it only reacts to clicks once the dialog's event filter is installed
// on it.
QLabel* Verweis(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// The free share of a total, "0.0" with the decimal comma, " / " and the total in gigabytes
// ("23,5 GB": eleven digits of bytes read as nothing); nothing for a total of 0, which has no
// share.
QString Anteil(std::int64_t frei, std::int64_t gesamt)
{
    // A total of 0 or less (a snapshot without that memory figure) yields "", which Speicher reads
    // as "leave this part out".
    if (gesamt <= 0)
        return QString();
    constexpr double kGigabyte = 1024.0 * 1024.0 * 1024.0;
    // For 2 GiB free of 8 GiB this gives 25 in the "0.0" format, then "% / ", then 8 in the same
    // format and " GB".
    return vb::Format(vb::Variant(static_cast<double>(frei) / static_cast<double>(gesamt) * 100.0), u"0.0") +
           QStringLiteral("% / ") + vb::Format(vb::Variant(static_cast<double>(gesamt) / kGigabyte), u"0.0") +
           QStringLiteral(" GB");
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Über das Programm"));
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    picVeltrane = new QLabel(this);
    picVeltrane->setObjectName(QStringLiteral("picVeltrane(0)"));
    picVeltrane->setPixmap(QIcon(QStringLiteral(":/bilder/logo.svg")).pixmap(64, 64));
    picVeltrane->setCursor(Qt::PointingHandCursor);
    // The dialog filters the logo's events, and eventFilter fires picVeltrane_Click on a mouse
    // release over it.
    picVeltrane->installEventFilter(this);
    kopf->addWidget(picVeltrane);
    labCaptionX = new QLabel(this);
    labCaptionX->setObjectName(QStringLiteral("labCaptionX"));
    QFont f = labCaptionX->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    labCaptionX->setFont(f);
    kopf->addWidget(labCaptionX, 1);
    layout->addLayout(kopf);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Caps the authors box; a longer list scrolls rather than pushing down the rows below.
    Text1->setMaximumHeight(110);
    layout->addWidget(Text1);

    labHinweis = new QLabel(this);
    labHinweis->setObjectName(QStringLiteral("labHinweis"));
    labHinweis->setWordWrap(true);
    layout->addWidget(labHinweis);
    lblURL = Verweis(this, "lblURL");
    lblURL->installEventFilter(this);
    layout->addWidget(lblURL);
    lblEmail = Verweis(this, "lblEmail");
    lblEmail->installEventFilter(this);
    layout->addWidget(lblEmail);

    auto* werte = new QFormLayout;
    // Each snapshot row is a form row: its caption on the left, a wrapping value label on the
    // right that Execute fills.
    auto wert = [this, werte](const char* name, const char* beschriftung) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        werte->addRow(QString::fromUtf8(beschriftung), l);
        return l;
    };
    labGrafik = wert("labGrafik", "Grafik: ");
    labProzessor = wert("labProzessor", "Prozessor: ");
    labSystem = wert("labSystem", "System: ");
    labSpeicher = wert("labSpeicher", "Speicher: ");
    layout->addLayout(werte);

    cmd_OK = new QPushButton(QStringLiteral("&OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    cmd_OK->setDefault(true);
    // The filter on OK is what catches the Shift + right click; the clicked signal alone only
    // closes.
    cmd_OK->installEventFilter(this);
    connect(cmd_OK, &QPushButton::clicked, this, &frmAbout::cmd_OK_Click);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(cmd_OK);
    layout->addLayout(unten);
    // Only the starting size; the layout lets the user resize the box.
    resize(520, 460);
}

QString frmAbout::Grafik(const modVonPallik::SystemInfoDaten& s)
{
    return QStringLiteral("%1 x %2 / %3 , Fonts: %4 , Twips: %5 x %6")
        .arg(s.ScreenWidth)
        .arg(s.ScreenHeight)
        .arg(s.ColourResolution)
        .arg(s.FontCount)
        .arg(s.TwipsPerPixelX)
        .arg(s.TwipsPerPixelY);
}

QString frmAbout::Prozessor(const modVonPallik::SystemInfoDaten& s)
{
    return s.ProcessorType + QStringLiteral(" (") + QString::number(s.ProcessorCount) + QStringLiteral(" Stück)");
}

QString frmAbout::System(const modVonPallik::SystemInfoDaten& s)
{
    return s.OsText + QLatin1Char(' ') + s.ServicePack;
}

QString frmAbout::Speicher(const modVonPallik::SystemInfoDaten& s)
{
    QString text;
    const QString phys = Anteil(s.PhysFree, s.PhysTotal);
    if (!phys.isEmpty())
        text = QStringLiteral("Phys: ") + phys;
    const QString page = Anteil(s.PageFileFree, s.PageFileTotal);
    if (!page.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("  , ")) + QStringLiteral("Pagefile: ") + page;
    return text;
}

void frmAbout::Execute(QWidget* /*f*/)
{
    labCaptionX->setText(modMandant::ProgrammTitel() +
                         QStringLiteral(" (V%1.%2.%3)")
                             .arg(PELLINOR_VERSION_MAJOR)
                             .arg(PELLINOR_VERSION_MINOR)
                             .arg(PELLINOR_VERSION_PATCH));
    QStringList autoren;
    // Empty lines are dropped and each line is trimmed (a CR of a CRLF file included) before the
    // four-space indent, and the lines are joined again with CRLF.
    for (const QString& zeile : Text("about_autoren.txt").split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        autoren << QStringLiteral("    ") + zeile.trimmed();
    Text1->setPlainText(QStringLiteral("Autoren:\r\n") + autoren.join(QStringLiteral("\r\n")));
    picVeltrane->show();
    const QStringList kontakt = Text("about_kontakt.txt").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // value() yields "" when the contact file has fewer than one or two lines, so the labels then
    // show no address.
    url_ = kontakt.value(0).trimmed();
    email_ = kontakt.value(1).trimmed();
    lblURL->setText(url_);
    lblEmail->setText(QStringLiteral("Email: ") + email_);
    // The edition is named after the year after the tax year it is for.
    const int steuerJahr = modDaten::Berechnung != nullptr ? modDaten::Berechnung->SteuerJahr : 2014;
    labHinweis->setText(Text("about_hinweis.txt") + QLatin1Char(' ') + QString::number(steuerJahr + 1));

    // Refreshes the shared SystemInfo; it must run before the reference below is read, or the rows
    // show the last snapshot.
    modVonPallik::GetSystemInfoText();
    const modVonPallik::SystemInfoDaten& s = modVonPallik::SystemInfo;
    labGrafik->setText(Grafik(s));
    labProzessor->setText(Prozessor(s));
    labSystem->setText(System(s));
    labSpeicher->setText(Speicher(s));
    exec();
}

void frmAbout::cmd_OK_Click()
{
    accept();
}

void frmAbout::cmd_OK_MouseDown(int Button, int Shift)
{
    // Both values must match exactly: Shift together with Ctrl or Alt gives another mask and does
    // nothing.
    if (Button != 2 || Shift != 1)
        return;
    // Only a Yes answer writes; the stored value becomes "", and any other answer leaves the
    // setting as it was.
    if (vb::MsgBox(QStringLiteral("Wollen Sie wirklich die Einstellung bezüglich des zuletzt geöffneten Formulars rücksetzen?"),
                   prompt::vbYesNo | prompt::vbQuestion, modMandant::ProgrammTitel()) == prompt::vbYes)
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QString());
}

void frmAbout::lblURL_Click()
{
    modVonPallik::ShellExecuteFile(url_);
}

void frmAbout::lblEmail_Click()
{
    modVonPallik::ShellExecuteFile(QStringLiteral("mailto:") + email_);
}

void frmAbout::picVeltrane_Click()
{
    modVonPallik::ShellExecuteFile(url_);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmd_OK && event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // Left maps to 1 and right to 2; middle and every other button map to 4, so they never
        // meet the check in cmd_OK_MouseDown.
        const int button = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4;
        // Shift, Ctrl and Alt are bits 1, 2 and 4 of one mask, so Shift with Ctrl gives 3.
        int shift = 0;
        if (m->modifiers() & Qt::ShiftModifier)
            shift |= 1;
        if (m->modifiers() & Qt::ControlModifier)
            shift |= 2;
        if (m->modifiers() & Qt::AltModifier)
            shift |= 4;
        cmd_OK_MouseDown(button, shift);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblURL)
            lblURL_Click();
        else if (watched == lblEmail)
            lblEmail_Click();
        else if (watched == picVeltrane)
            picVeltrane_Click();
    }
    // Nothing is swallowed here: each event goes on to QDialog's own filter, so OK still receives
    // its press.
    return QDialog::eventFilter(watched, event);
}
