/*
 * Passes the starter's message boxes on to meldungsbox::Zeige and returns its answer.
 */
#include "StarterMeldungen.h"

#include "Meldungsbox.h"

namespace updater {

int StarterMeldungen::MsgBox(const QString& text, int style, const QString& title)
{
    return meldungsbox::Zeige(text, style, title);
}

}  // namespace updater
