#pragma once
// Adding an instance of a repeatable mask for the imports. The main window installs its add
// command, which also selects and shows the new instance; without it (the tools, the tests) the
// masks model adds the instance as the add command does.

#include <QString>
#include <functional>

namespace Instanzbefehle {

// Adds an instance next to the node `key` ("Arbeitsgeber|1") and gives the new instance's key.
QString Hinzufuegen(const QString& key);

// Installs the window's add command; an empty function restores the masks model's.
void Installieren(std::function<QString(const QString&)> hinzufuegen);

}  // namespace Instanzbefehle
