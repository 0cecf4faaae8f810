// Pelnor15: the tax-return program for the tax year 2014.

#include "Fehlerfenster.h"
#include "QtPrompt.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "frmError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelnor15"));
    InstallGermanTranslations();

    QtPrompt prompts;
    prompt::Install(&prompts);
    // The whole-client check shows its messages in a window of its own for each run.
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });

    // The error log comes first, before anything else can log.
    modDaten::ErrorLog.SetFolder(modMain::ProgramFolder());
    modDaten::ErrorLog.read();

    if (!modMain::StartModel())
        return 1;

    frmApplication window;
    prompts.SetParent(&window);
    window.show();
    const int rc = app.exec();
    prompt::Install(nullptr);
    return rc;
}
