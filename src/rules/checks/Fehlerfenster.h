#pragma once
// The message window as the checks reach it. The model shows no window itself: the program
// installs a factory that makes its real window (frmError), tests install a recording stand-in,
// and the command-line tools install none, so that a check there shows nothing.

#include "XmlPruefergebnis.h"

#include <QString>
#include <functional>
#include <memory>

class clsError;

namespace modPlausible {

class Fehlerfenster {
public:
    virtual ~Fehlerfenster() = default;
    // Shows modDaten::Fehlerliste: the shown mask's messages (GesamtPruefung False), or the whole
    // client's grouped by mask, as a plain list (VorAnzeigen False) or with the question whether to
    // go on. True when the user did not confirm going on, False when the user did.
    virtual bool Execute(bool GesamtPruefung = false, bool VorAnzeigen = false) = 0;
    // The findings of a library export (a list made of its log) for the return strFormName.
    // RetVal comes back True only when the user chose to write the file despite them. A
    // window that has no such view shows nothing and leaves RetVal as it was.
    virtual bool ExecuteE1U1K1(const clsError& objErr, const QString& strFormName, bool& RetVal)
    {
        return false;
    }
    // The messages of the program's own writer the driver hands over. True when nothing is to be
    // written: the user did not choose to write the file. A window without such a view writes
    // nothing.
    virtual bool executeL1(const XmlPruefergebnis& writer) { return true; }
    virtual bool executeAS30(const XmlPruefergebnis& writer) { return true; }
    virtual bool executeAS31(const XmlPruefergebnis& writer) { return true; }
    virtual bool executeAS32(const XmlPruefergebnis& writer) { return true; }
    virtual bool executeU30(const XmlPruefergebnis& writer) { return true; }
    virtual bool ExecuteU31(const XmlPruefergebnis& writer) { return true; }
};

using FehlerfensterFabrik = std::function<std::unique_ptr<Fehlerfenster>()>;

// An empty factory removes the installed one.
void SetzeFehlerfensterFabrik(FehlerfensterFabrik fabrik);
// A new window object from the installed factory; nullptr when none is installed.
std::unique_ptr<Fehlerfenster> NeuesFehlerfenster();

}  // namespace modPlausible
