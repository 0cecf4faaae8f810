// Pelnor15: the tax-return program for the tax year 2014.

#include "Fehlerfenster.h"
#include "QtPrompt.h"
#include "Start.h"
#include "frmError.h"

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

    const int rc = modMain::Main(prompts);
    prompts.SetParent(nullptr);
    prompt::Install(nullptr);
    return rc;
}
