// The update starter "Update": installs the packages waiting in Updates/ToDo when the program
// has closed, and starts it again.

#include "Pruefung.h"
#include "QtPrompt.h"
#include "Starter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's names: its lock and settings are found under them.
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Update"));
    InstallGermanTranslations();
    QtPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    return updater::StarterMain(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(),
                                updater::EingebauterSchluessel());
}
