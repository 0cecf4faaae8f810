/*
 * Routes instance adds through an installable command, else through the masks model.
 */
#include "Instanzbefehle.h"

#include "InstanceAdd.h"

namespace Instanzbefehle {

namespace {
std::function<QString(const QString&)>& Befehl()
{
    // Empty until Installieren; moving an empty function in restores the fallback.
    static std::function<QString(const QString&)> f;
    return f;
}
}  // namespace

QString Hinzufuegen(const QString& key)
{
    return Befehl() ? Befehl()(key) : modMaske::InstanzHinzufuegen(key);
}

void Installieren(std::function<QString(const QString&)> hinzufuegen)
{
    Befehl() = std::move(hinzufuegen);
}

}  // namespace Instanzbefehle
