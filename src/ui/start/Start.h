#pragma once
// The program's start: one instance only, the error log, the format check, the shared objects,
// the splash while the masks load, the main window, and then the start screen or last time's
// client.

#include "Updatepruefung.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QLockFile;
class QWidget;
class QtPrompt;
class frmApplication;
class frmStartL;

namespace modMain {

// The main window for the whole run, set by the start sequence.
extern QWidget* MainForm;

// The lock that keeps a second instance from starting: "Pelnor.lock" in the per-user runtime
// folder, taken over when the run that held it has ended. Nothing when another instance runs.
std::unique_ptr<QLockFile> InstanzSperre();

// How a run starts. The program runs with the defaults; the start benchmark ends the run once
// the main window is shown, so that only the start is timed, learns when the start's work behind
// the splash is done, and may set the splash's while to 0.
struct StartWeise {
    // The splash's least while on screen (the start's fixed wait).
    std::chrono::milliseconds splash = std::chrono::milliseconds(2500);
    // False: return once the main window is shown and its events are processed, instead of
    // running the event loop until it closes.
    bool ereignisschleife = true;
    // Called once the masks are loaded and the main window is complete, before the rest of the
    // splash's while.
    std::function<void()> bereit;
    // Called once the start is done and the main window is on screen.
    std::function<void()> gezeigt;
    // What the automatic update check uses once the window shows (tests: their server's
    // authority and key).
    modUpdate::Pruefumgebung update;
};

// The whole start, then the event loop until the main window closes; the exit code.
int Main(QtPrompt& prompts, const StartWeise& weise = {});

// The program's entry: the application with its names and translations, the prompt service,
// the message window, then Main; the exit code.
int Programm(int& argc, char** argv, const StartWeise& weise = {});

// Writes the format samples that differ to the log and asks whether to go on: true when they
// all match or the user goes on.
bool Laenderpruefung();

// Shows the splash with the program title as its caption and lets it paint once.
void SplashZeigen(frmStartL& frm);

// The start sequence: the splash shows and paints (unless it is on screen already), then the
// program's objects, the settings and the mask database are loaded and the main window made
// ready behind it (then `bereit` is called); the window shows once the splash has been on screen
// for `mindestens` since it first showed (measured with a monotonic clock, waiting in the event
// loop). False when the masks cannot be loaded: the program cannot start.
bool StartFormLoad(frmStartL& frm, frmApplication& window,
                   std::chrono::milliseconds mindestens = std::chrono::milliseconds(2500),
                   const std::function<void()>& bereit = {});

// Opens the client file named by "MandantZuleztOpen" when that file exists; a missing file
// opens nothing and says nothing.
void ReopenLastClient();

}  // namespace modMain
