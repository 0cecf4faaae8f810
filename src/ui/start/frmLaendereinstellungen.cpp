/*
 * Builds a modal dialog that says the system's regional settings do not fit the program, shows the
 * path of an instruction page in the program folder as a clickable label, and returns the user's
 * choice to go on with the start or stop it. The constructor only builds the widgets. Execute
 * resets the answer, runs the dialog and returns what cmdYes_Click or cmdNo_Click set. The label
 * has no click signal of its own, so the dialog's eventFilter catches its mouse release and passes
 * it to lblFile_Click.
 */
#include "frmLaendereinstellungen.h"

#include "Desktop.h"
#include "frmApplication.h"
#include "modMain.h"
#include "modVonPallik.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLaendereinstellungen::frmLaendereinstellungen(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLaendereinstellungen"));
    setWindowTitle(QStringLiteral("Ländereinstellungen inkompatibel"));
    auto* layout = new QVBoxLayout(this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral("Die Ländereinstellungen Ihres Systems sind mit dem ") + frmApplication::ProgramTitle(2014) +
                    QStringLiteral(" nicht kompatibel. ") +
                    QStringLiteral("Bitte ändern Sie diese anhand der folgenden Anleitungen für Ihr Betriebsystem."));
    layout->addWidget(Label1);

    // One instruction for the desktops of Linux, a page of the program folder.
    auto* zeilen = new QGridLayout;
    zeilen->addWidget(new QLabel(QStringLiteral("Linux:"), this), 0, 0);
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile(0)"));
    // The label's text is the full path itself, and lblFile_Click opens exactly that text, so
    // changing what the label shows changes what the click opens.
    lblFile->setText(modVonPallik::JoinPath(modMain::ProgramFolder(), QStringLiteral("html/laendereinstellungen.html")));
    lblFile->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblFile->setCursor(Qt::PointingHandCursor);
    // QLabel emits no click signal; the dialog watches the label's events instead, in eventFilter.
    lblFile->installEventFilter(this);
    zeilen->addWidget(lblFile, 0, 1);
    zeilen->setColumnStretch(1, 1);
    layout->addLayout(zeilen);

    layout->addWidget(new QLabel(QStringLiteral("Wollen Sie den Startvorgang fortsetzen (nicht empfohlen!)?"), this));
    auto* knoepfe = new QHBoxLayout;
    cmdYes = new QPushButton(QStringLiteral("Startvorgang fortsetzen"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdNo = new QPushButton(QStringLiteral("Startvorgang abbrechen"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    connect(cmdYes, &QPushButton::clicked, this, &frmLaendereinstellungen::cmdYes_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmLaendereinstellungen::cmdNo_Click);
    knoepfe->addWidget(cmdYes);
    knoepfe->addWidget(cmdNo);
    layout->addLayout(knoepfe);
}

bool frmLaendereinstellungen::Execute()
{
    // The reset makes a repeated Execute start from false; closing the box or pressing Escape ends
    // exec without either button handler, so the answer stays false.
    antwort_ = false;
    exec();
    return antwort_;
}

void frmLaendereinstellungen::cmdYes_Click()
{
    antwort_ = true;
    accept();
}

void frmLaendereinstellungen::cmdNo_Click()
{
    antwort_ = false;
    reject();
}

void frmLaendereinstellungen::lblFile_Click(int)
{
    // A page that cannot be opened changes nothing: the dialog stays.
    modVonPallik::ShellExecuteFile(lblFile->text());
}

bool frmLaendereinstellungen::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse button's release over the label counts as a click; the event still goes on to the
    // base filter, so the label handles it as usual.
    if (watched == lblFile && event->type() == QEvent::MouseButtonRelease)
        lblFile_Click(0);
    return QDialog::eventFilter(watched, event);
}
