#pragma once
// Writing a file so that it is either wholly new or left as it was: the content goes into a
// temporary file beside the target, which replaces the target only when everything was written
// and synced. A writer that fails or throws leaves the old file untouched.

#include <QString>
#include <functional>

class QIODevice;

namespace modMain {

// `schreiben` writes the content into the device and says whether it succeeded. On failure
// `fehler` holds the reason in German (with the system's own text where there is one).
bool DateiAtomarSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben,
                          QString& fehler);

}  // namespace modMain
