#pragma once
// Where the user's own files go.

#include <QString>

namespace modMain {

// The user's documents folder (the home folder where there is none): where the file choosers of
// clients, exports and PDFs start. The program folder holds the program, never the user's files.
QString DocumentsFolder();

}  // namespace modMain
