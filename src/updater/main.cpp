// The update starter "Update": installs the packages waiting in Updates/ToDo when the program
// has closed, and starts it again.

#include "Meldungsbox.h"
#include "Pruefung.h"
#include "Starter.h"
#include "StarterMeldungen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's names: its lock and settings are found under them.
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Update"));
    InstallGermanTranslations();
    updater::StarterMeldungen meldungen;
    prompt::ScopedPrompt scope(meldungen);
    return updater::StarterMain(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(),
                                updater::EingebauterSchluessel());
}
