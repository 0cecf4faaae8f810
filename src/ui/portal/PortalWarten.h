#pragma once
// The modal progress window of the portal's transfers: a running bar, the step's text and
// "Abbrechen". The program's other work goes on meanwhile (the transfer is asynchronous).

#include <QString>
#include <functional>

namespace portalfenster {

// Shows the window with `text` until `fertig()` reports true; "Abbrechen" calls `abbrechen`,
// which must end the transfer (so that `fertig()` becomes true).
void Warten(const QString& text, const std::function<bool()>& fertig, const std::function<void()>& abbrechen);

}  // namespace portalfenster
