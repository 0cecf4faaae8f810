#pragma once
// Where the user's own files go.

#include <QString>

namespace modMain {

// The user's documents folder (the home folder where there is none): where the file choosers of
// clients, exports and PDFs start. The program folder holds the program, never the user's files.
QString DocumentsFolder();

// Where the export commands' file chooser ("Als XML speichern") starts: the folder "data" of the
// program folder (made when it is missing), or the documents folder when the program folder
// cannot be written, as in an installation the user may only read.
QString ExportFolder();

}  // namespace modMain
