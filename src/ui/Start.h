#pragma once
// The program's start: one instance only, the error log, the format check, the shared objects,
// the splash while the masks load, the main window, and then the start screen or last time's
// client.

#include <QString>
#include <chrono>
#include <memory>

class QLockFile;
class QWidget;
class QtPrompt;
class frmApplication;
class frmStartL;
namespace MaskLoader {
class Vorlauf;
}

namespace modMain {

// The main window for the whole run, set by the start sequence.
extern QWidget* MainForm;

// The lock that keeps a second instance from starting: "Pelnor.lock" in the per-user runtime
// folder, taken over when the run that held it has ended. Nothing when another instance runs.
std::unique_ptr<QLockFile> InstanzSperre();

// How a run starts. The program runs with the defaults; the start benchmark sets the splash's
// while to 0 and ends the run once the main window is shown, so that only the start is timed.
struct StartWeise {
    // The splash's least while on screen (the start's fixed wait).
    std::chrono::milliseconds splash = std::chrono::milliseconds(2500);
    // False: return once the main window is shown and its events are processed, instead of
    // running the event loop until it closes.
    bool ereignisschleife = true;
};

// The whole start, then the event loop until the main window closes; the exit code.
int Main(QtPrompt& prompts, const StartWeise& weise = {});

// The program's entry: the application with its names and translations, the prompt service,
// the message window, then Main. The process ends in it once Main has returned, without tearing
// the program down; it returns the exit code only while the clipboard holds the program's copy.
int Programm(int& argc, char** argv, const StartWeise& weise = {});

// Writes the format samples that differ to the log and asks whether to go on: true when they
// all match or the user goes on.
bool Laenderpruefung();

// The start sequence behind the splash, which stays at least `mindestens` (measured with a
// monotonic clock, waiting in the event loop). The masks are those that `vorlauf` reads: Main
// begins the reading before it builds the main window, so that it runs while the window is
// built and the splash waits. False when the masks cannot be loaded: the program cannot start.
bool StartFormLoad(frmStartL& frm, frmApplication& window, MaskLoader::Vorlauf& vorlauf,
                   std::chrono::milliseconds mindestens = std::chrono::milliseconds(2500));
// The same with a reading of the program folder's mask database begun as the splash shows.
bool StartFormLoad(frmStartL& frm, frmApplication& window,
                   std::chrono::milliseconds mindestens = std::chrono::milliseconds(2500));

// Opens the client file named by "MandantZuleztOpen" when that file exists; a missing file
// opens nothing and says nothing.
void ReopenLastClient();

}  // namespace modMain
