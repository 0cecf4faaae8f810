#pragma once
// Writing a file so that it is either wholly new or left as it was: the content goes into a
// temporary file beside the target, which replaces the target only when everything was written.
// A writer that fails or throws leaves the old file untouched.

#include <QString>
#include <functional>

class QIODevice;

namespace modMain {

// Whether the new content is flushed to the disk before it replaces the old file. A document the
// user keeps is; a file the program rewrites all the time (the error log) only replaces the old
// one whole, so that a crash or a power cut leaves the old or the new file, never a torn one,
// without holding the caller up until the disk has written it.
enum class AufPlatte { Sichern, NichtSichern };

// `schreiben` writes the content into the device and says whether it succeeded. On failure
// `fehler` holds the reason in German (with the system's own text where there is one).
bool DateiAtomarSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben,
                          QString& fehler, AufPlatte platte = AufPlatte::Sichern);

}  // namespace modMain
