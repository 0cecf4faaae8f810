/*
 * Builds the start screen dialog: three toolbar actions from kKnoepfe, a welcome text read from
 * start.html in the program folder, and a check box whose state is saved at once. Each action
 * passes its key to Toolbar1_ButtonClick, which maps it to an Antwort and accepts the dialog;
 * Execute returns that value, or Geschlossen when the dialog is closed any other way. Because the
 * constructor calls chkNextTime_Click with the box checked, merely opening the dialog sets
 * Startbildschirm to false and stores "0".
 */
#include "frmStartWizard.h"

#include "modVonPallik.h"
#include "Settings.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
struct Knopf {
    const char* caption;
    const char* key;
    const char* tooltip;
    const char* bild;
};
// Entries appear in this order on the toolbar; each key must match a string tested in
// Toolbar1_ButtonClick, or pressing that button answers Geschlossen.
const Knopf kKnoepfe[] = {
    {"Fortsetzen", "fortsetzen", "mit letzten Mandanten fortsetzen", ":/bilder/fortsetzen.svg"},
    {"Neu", "neu", "neuer Mandant", ":/icons/neu.svg"},
    {"Öffnen", "oeffnen", "Mandant öffnen", ":/bilder/oeffnen.svg"},
};
}  // namespace

frmStartWizard::frmStartWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStartWizard"));
    setWindowTitle(QStringLiteral("Wählen Sie eine Aktion"));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(32, 32));
    for (const Knopf& k : kKnoepfe) {
        const QString key = QString::fromLatin1(k.key);
        QAction* a = Toolbar1->addAction(QIcon(QString::fromLatin1(k.bild)), QString::fromUtf8(k.caption));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(k.tooltip));
        // The key is captured by value, because the lambda is called long after this loop's
        // variable is gone.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    layout->addWidget(Toolbar1);

    RTF1 = new QTextBrowser(this);
    RTF1->setObjectName(QStringLiteral("RTF1"));
    // Links in the welcome text are not followed, and nothing here connects anchorClicked, so
    // clicking one does nothing.
    RTF1->setOpenLinks(false);
    layout->addWidget(RTF1, 1);

    chkNextTime = new QCheckBox(QStringLiteral("Diesen Dialog beim nächsten Start nicht mehr anzeigen."), this);
    chkNextTime->setObjectName(QStringLiteral("chkNextTime"));
    chkNextTime->setChecked(true);
    connect(chkNextTime, &QCheckBox::clicked, this, &frmStartWizard::chkNextTime_Click);
    layout->addWidget(chkNextTime);

    // The choice of the opened box counts at once, so that the start screen shows once unless
    // the user clears the box.
    chkNextTime_Click();

    const QString datei = modVonPallik::JoinPath(modMain::ProgramFolder(), QStringLiteral("start.html"));
    QFile f(datei);
    // When the file cannot be read, the failure goes to the error log and the text area stays
    // empty; the dialog still shows.
    if (f.open(QIODevice::ReadOnly))
        RTF1->setHtml(QString::fromUtf8(f.readAll()));
    else
        modDaten::ErrorLog.AddToLog(
            QStringLiteral("Die Datei 'start.html' kann nicht geöffnet werden. Möglicherweise steht sie gerade im Zugriff."));
}

int frmStartWizard::Execute()
{
    // The reset makes a close without a button press answer Geschlossen, even after an earlier run
    // of the dialog.
    antwort_ = Geschlossen;
    exec();
    return antwort_;
}

void frmStartWizard::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("neu"))
        antwort_ = Neu;
    else if (key == QLatin1String("fortsetzen"))
        antwort_ = Fortsetzen;
    else if (key == QLatin1String("oeffnen"))
        antwort_ = Oeffnen;
    else
        antwort_ = Geschlossen;
    accept();
}

void frmStartWizard::chkNextTime_Click()
{
    // A checked box means no start screen next time: checked gives false, cleared gives true,
    // which is saved as "1".
    modDaten::Optionen.Startbildschirm = !chkNextTime->isChecked();
    // There may be no main window yet; when there is one, it refreshes how it displays the changed
    // option.
    if (frmApplication* w = frmApplication::Aktuell())
        w->EinstellungenAnzeigen();
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Startbildschirm"),
                    modDaten::Optionen.Startbildschirm ? QStringLiteral("1") : QStringLiteral("0"));
}
