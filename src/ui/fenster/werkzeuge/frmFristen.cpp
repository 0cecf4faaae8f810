/*
 * Shows a fixed-size modal dialog with the HTML text of Fristen.html from the program folder and
 * an OK button. The constructor reads the file into a read-only browser and records whether that
 * worked. Zeigen builds the dialog on the stack and checks that flag: if the file could not be
 * opened it shows an error message and returns, otherwise it runs the dialog. The visible OK
 * button and a hidden default push button both end in accept.
 */
#include "frmFristen.h"

#include "Prompt.h"
#include "QVButtonCtl.h"
#include "modMain.h"
#include "modMandant.h"
#include "modVonPallik.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

frmFristen::frmFristen(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFristen"));
    setWindowTitle(QStringLiteral("Fristen"));
    setFixedSize(520, 460);
    RTF1 = new QTextBrowser(this);
    RTF1->setObjectName(QStringLiteral("RTF1"));
    RTF1->setGeometry(8, 8, 504, 402);
    // With link opening off, clicking a link in the text does not replace the shown page.
    RTF1->setOpenLinks(false);

    comOK = new QVButtonCtl(this);
    comOK->setObjectName(QStringLiteral("comOK"));
    comOK->SetCaption(QStringLiteral("OK"));
    comOK->setGeometry(420, 418, 92, 32);
    comOK->SetSound(false);
    connect(comOK, &QVButtonCtl::Click, this, &frmFristen::comOK_Click);

    // The window's default and cancel button, out of sight: Enter and Escape reach it.
    comDEFAULT = new QPushButton(QStringLiteral("&OK"), this);
    comDEFAULT->setObjectName(QStringLiteral("comDEFAULT"));
    // Its y lies 20 pixels below the window's fixed height of 460, yet it stays the default
    // button.
    comDEFAULT->setGeometry(0, height() + 20, 60, 24);
    comDEFAULT->setDefault(true);
    comDEFAULT->setAutoDefault(true);
    connect(comDEFAULT, &QPushButton::clicked, this, &frmFristen::comDEFAULT_Click);

    QFile f(modVonPallik::JoinPath(modMain::ProgramFolder(), QStringLiteral("Fristen.html")));
    if (f.open(QIODevice::ReadOnly)) {
        RTF1->setHtml(QString::fromUtf8(f.readAll()));
        // The constructor cannot fail, so Zeigen reads this flag to decide whether to show the
        // dialog.
        geladen_ = true;
    }
}

void frmFristen::Zeigen(QWidget* parent)
{
    frmFristen fristen(parent);
    if (!fristen.Geladen()) {
        vb::MsgBox(QStringLiteral("Die Datei 'Fristen.html' kann nicht geöffnet werden. Möglicherweise steht sie gerade im Zugriff."),
                   prompt::vbOKOnly | prompt::vbCritical, modMandant::ProgrammTitel());
        return;
    }
    fristen.exec();
}

void frmFristen::comOK_Click()
{
    // OK and the hidden default button share one path, so Enter, Escape and OK all end in accept.
    comDEFAULT_Click();
}

void frmFristen::comDEFAULT_Click()
{
    accept();
}
